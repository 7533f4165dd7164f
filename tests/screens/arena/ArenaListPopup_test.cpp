// The arena list against the loopback game server, worked through the UI driver: the main call
// and both panels (ranks, power, the locked world panel), a tap in a settlement break (the box
// with the rest, nothing opened), a playing tutorial opening the arena anyway, the world panel
// opening the world arena screen, the area window's arena button opening the list behind the
// wipe, the mailbox asked at the end of the world arena's day and of the general season on the
// manual clock, the general panel's power of the defence deck shortened, and the panels' pictures
// from the arena's texture bundle.

#include "screens/arena/ArenaListPopup.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/StatusEnvironment.h"
#include "battle/setup/BattleStageManager.h"
#include "content/RequestFixture.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroManager.h"
#include "core/AssetBundleManager.h"
#include "core/TimeManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "screens/arena/ArenaTrainningPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

constexpr const char* kListFrame = "Front/ArenaListPopup/Frame/";

// The general season of the arena screens' tests (settlement in its first hour); world seasons of
// a week from 2024-03-04 with daily breaks of 10 minutes; the world arena unlocked or not.
class ArenaListPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    ArenaListPopup::Register();
    WorldArenaPopup::Register();
    Tables(true);
    At("2024-03-06T12:00:00");
  }
  void TearDown() override {
    ArenaListHooks::IsTutorialPlaying = nullptr;
    ArenaHooks::ShowWorldArenaNewRecord = nullptr;
    TroopEditorServices::ReopenWorldArenaFight = nullptr;
    StatusEnvironment::TotalPowerHero = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  static void Tables(bool worldUnlocked) {
    auto group = registrytest::MakeMinimalGroup();
    arenatest::AddArenaSeason(*group);
    for (auto [name, value] : {std::pair{"WorldArenaSeasonStart", "2024-03-04T00:00:00"},
                               {"WorldArenaSeasonRotation", "7"},
                               {"DailyBreakTime", "10"}}) {
      auto row = registrytest::AddRow(group->ArenaConfigTable);
      row->Name = name;
      row->Value = value;
    }
    // Unlocked by a step that is always done; locked without an unlock row.
    if (worldUnlocked) {
      auto unlock = registrytest::AddRow(group->ContentUnlockTable);
      unlock->Index = 1;
      unlock->ContentId = engine::enum_name(ContentType::WorldArena);
      unlock->QuestGroupId = "WorldArenaOpen";
      auto step = registrytest::AddRow(group->QuestGroupTable);
      step->Index = 1;
      step->TYPE = "Gacha";
      step->QuestGroupID = "WorldArenaOpen";
      step->QuestID = "none";
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  static void At(const char* when) {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(when));
  }
  ArenaListPopup* Open(const std::string& main) {
    Answer(Area::Arena, Action::Main, main);
    auto* popup = GuiManager::Instance()->Show<ArenaListPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->InitializePopup();
    Done();
    world().tick();
    return popup;
  }
  static std::string Shown(const std::string& path) {
    return drv::visible(kListFrame + path) ? "shown" : "hidden";
  }
  static std::string Text(const std::string& path) {
    engine::SceneObject* o = drv::find(kListFrame + path);
    LocalizeString* label = o ? o->get_component<LocalizeString>() : nullptr;
    return label ? label->GetText() : std::string();
  }
  size_t Sent(const char* path) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r.path == path ? 1 : 0;
    return n;
  }
  static std::string BoxMessage() { return drv::text_of("MostFront/ConfirmPopup/Frame/Message"); }
  static void CloseBox() {
    if (auto* box = GuiManager::Instance()->Find<ConfirmPopup>()) box->OnExit();
  }
};

TEST(ArenaListText, RanksReadFromOneAndTheBreakPartsHaveTwoDigits) {
  const struct {
    int32_t rank;
    const char* text;
  } ranks[] = {{-1, "-"}, {0, "-"}, {1, "1"}, {57, "57"}};
  for (const auto& r : ranks) EXPECT_EQ(ArenaCategoryEntity::RankText(r.rank), r.text) << r.rank;
  EXPECT_EQ(ArenaCategoryEntity::BreakParts(engine::TimeSpan::from_minutes(40)),
            (std::array<std::string, 3>{"00", "00", "40"}));
  EXPECT_EQ(ArenaCategoryEntity::BreakParts(engine::TimeSpan::from_minutes(60 * 26 + 5)),
            (std::array<std::string, 3>{"01", "02", "05"}));
}

TEST_F(ArenaListPopupTest, TheBreakRestIsTheTimeToMidnightLessTheOpenPartOfTheDay) {
  // 00:20 with a settlement of one hour: 40 minutes left; the world arena at 00:05 with a break
  // of 10 minutes: 5 minutes left.
  EXPECT_EQ(ArenaCategoryEntity::BreakParts(ArenaCategoryEntity::BreakRest(
                D::ArenaSubType::GENERAL,
                engine::TimeSpan::from_hours(23) + engine::TimeSpan::from_minutes(40))),
            (std::array<std::string, 3>{"00", "00", "40"}));
  EXPECT_EQ(ArenaCategoryEntity::BreakParts(ArenaCategoryEntity::BreakRest(
                D::ArenaSubType::WORLD,
                engine::TimeSpan::from_hours(23) + engine::TimeSpan::from_minutes(55))),
            (std::array<std::string, 3>{"00", "00", "05"}));
}

TEST_F(ArenaListPopupTest, OpeningAsksForTheMainDataAndFillsBothPanels) {
  struct Case {
    bool unlocked;
    std::string main;
    const char* generalRank;
    const char* worldRank;
  };
  const Case cases[] = {
      {true, R"("rank":-1,"tier":3,"worldrank":0)", "-", "-"},
      {true, R"("rank":0,"tier":3,"worldrank":12)", "1", "12"},
      {false, R"("rank":4,"tier":3,"worldrank":12)", "5", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.main);
    Tables(c.unlocked);
    const size_t seen = Sent("/Arena/Main");
    BattleStageManager::Instance()->SetCurrentStatBonus_My(nullptr);
    ArenaListPopup* popup = Open(c.main);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Sent("/Arena/Main"), seen + 1);
    EXPECT_EQ(Shown("General"), "shown");
    EXPECT_EQ(Shown("World"), "shown");
    EXPECT_EQ(Text("General/Title"), "ui_localize_title_generalarena");
    EXPECT_EQ(Text("World/Title"), "ui_localize_world_arena");
    EXPECT_EQ(Text("General/LeftPanel/Desc"), c.generalRank);
    EXPECT_EQ(Shown("General/RightPanel"), "shown");
    EXPECT_EQ(Shown("General/Season"), "shown");
    EXPECT_EQ(Shown("General/TopRight"), "hidden");
    EXPECT_EQ(Shown("World/Season"), "hidden");
    EXPECT_EQ(Shown("World/RightPanel"), "hidden");
    const char* world = c.unlocked ? "shown" : "hidden";
    EXPECT_EQ(Shown("World/LeftPanel"), world);
    EXPECT_EQ(Shown("World/TopRight"), world);
    EXPECT_EQ(Shown("World/CenterTier"), world);
    if (c.unlocked) EXPECT_EQ(Text("World/LeftPanel/Desc"), c.worldRank);
    EXPECT_EQ(Text("General/RightPanel/Title"), "ui_localize_hero_total_power");
    EXPECT_EQ(Text("General/RightPanel/Desc"), "0");
    EXPECT_EQ(Text("General/Season/Text"), "ui_localize_desc_arena_seasontime");
    // The player's stat bonus is taken for the deck power before the panels fill.
    EXPECT_NE(BattleStageManager::Instance()->CurrentStatBonus_My, nullptr);
    popup->GuiBase::OnExit();
  }
}

TEST_F(ArenaListPopupTest, ARefusedMainCallKeepsBothPanelsHidden) {
  game_.answer_result(Area::Arena, Action::Main, 5);
  auto* popup = GuiManager::Instance()->Show<ArenaListPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup();
  Done();
  world().tick();
  EXPECT_EQ(Sent("/Arena/Main"), 1u);
  EXPECT_EQ(Shown("General"), "hidden");
  EXPECT_EQ(Shown("World"), "hidden");
  EXPECT_EQ(Sent("/Mail/Inbox"), 0u);
}

TEST_F(ArenaListPopupTest, ATapInASettlementBreakShowsTheRestAndOpensNothing) {
  ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
  ASSERT_NE(popup, nullptr);
  texts_["ui_localize_time_day"] = "<%1%>d";
  texts_["ui_localize_time_hours"] = "<%1%>h";
  texts_["ui_localize_time_min"] = "<%1%>m";
  // The general season's settlement, its first hour: at 00:20, 40 minutes are left.
  At("2024-03-04T00:20:00");
  ASSERT_TRUE(drv::click(std::string(kListFrame) + "General"));
  Done();
  world().tick();
  EXPECT_EQ(Sent("/Arena/Enter"), 0u);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GeneralArenaPopup>());
  EXPECT_EQ(BoxMessage(), "ui_localize_arean_not_use_time : 00d 00h 40m");
  CloseBox();
  world().tick();
  // The world season's break at 00:05: nothing opens, the box shows.
  At("2024-03-11T00:05:00");
  const size_t seen = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kListFrame) + "World"));
  world().tick();
  EXPECT_EQ(game_.requests().size(), seen);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<WorldArenaPopup>());
  EXPECT_EQ(BoxMessage(), "ui_localize_arean_not_use_time : 00d 00h 05m");
  CloseBox();
  world().tick();
  // A playing tutorial opens the world arena in its break all the same.
  ArenaListHooks::IsTutorialPlaying = [] { return true; };
  Answer(Area::WorldArena, Action::Enter, R"("currentseason":2,"mytier":3,"arenafree":1)");
  ASSERT_TRUE(drv::click(std::string(kListFrame) + "World"));
  Done();
  world().tick();
  EXPECT_EQ(Sent("/WorldArena/Enter"), 1u);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<WorldArenaPopup>());
}

TEST_F(ArenaListPopupTest, TheAreaWindowsArenaButtonOpensTheListBehindTheWipe) {
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  AreaMainWindow::Register();
  ASSERT_NE(GuiManager::Instance()->Show<AreaMainWindow>(GuiManager::ELayerType::Back, true),
            nullptr);
  Answer(Area::Arena, Action::Main, R"("rank":0,"tier":3,"worldrank":12)");
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Back/AreaMainWindow/AreaHeroes"));
  Done();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ArenaListPopup>()) << "not before the wipe";
  world().run_seconds(0.7);
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), Strings{"/Arena/Main"});
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ArenaListPopup>());
  EXPECT_EQ(Text("General/LeftPanel/Desc"), "1");
  EXPECT_EQ(Text("World/LeftPanel/Desc"), "12");
}

TEST_F(ArenaListPopupTest, ATapOnTheLockedWorldPanelDoesNothing) {
  Tables(false);
  ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
  ASSERT_NE(popup, nullptr);
  // In the world arena's break too: no box either.
  At("2024-03-11T00:05:00");
  const size_t seen = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kListFrame) + "World"));
  Done();
  world().tick();
  EXPECT_EQ(game_.requests().size(), seen);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<WorldArenaPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
}

TEST_F(ArenaListPopupTest, TheWorldPanelOpensTheWorldArenaOnItsFightTab) {
  ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
  ASSERT_NE(popup, nullptr);
  Answer(Area::WorldArena, Action::Enter, R"("currentseason":2,"mytier":3,"arenafree":1)");
  ASSERT_TRUE(drv::click(std::string(kListFrame) + "World"));
  Done();
  world().tick();
  EXPECT_EQ(Sent("/WorldArena/Enter"), 1u);
  auto* screen = GuiManager::Instance()->Find<WorldArenaPopup>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->m_eCurrentTapType, WorldArenaTapType::Fight);
}

TEST_F(ArenaListPopupTest, TheWorldPanelsCornerButtonOpensTheTraining) {
  ArenaTrainningPopup::Register();
  ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
  ASSERT_NE(popup, nullptr);
  const std::string corner = std::string(kListFrame) + "World/TopRight";
  engine::SceneObject* icon = drv::find(corner + "/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->get_component<AtlasImage>()->GetImageName(), "Icon_Training1");
  EXPECT_EQ(popup->m_WorldArena->m_TopRightBtnText->key, "ui_localize_training");
  ASSERT_TRUE(drv::click(corner));
  Done();
  world().tick();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ArenaTrainningPopup>());
}

TEST_F(ArenaListPopupTest, TheMailboxIsAskedAtTheDayAndTheSeasonEnds) {
  // 30 seconds before the world arena's day ends (and 4 days before the season does).
  At("2024-03-06T23:59:30");
  int mailDots = 0;
  const engine::Connection dots = RedDotManager::OnRefresh.add(
      [&mailDots](RedDotType type) { mailDots += type == RedDotType::MAIL; });
  ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
  ASSERT_NE(popup, nullptr);
  time_->set_step(1.0);
  for (int i = 0; i < 25; ++i) world().tick();
  EXPECT_EQ(Sent("/Mail/Inbox"), 0u);
  const int dotsBefore = mailDots;
  for (int i = 0; i < 10; ++i) world().tick();
  Done();
  EXPECT_EQ(Sent("/Mail/Inbox"), 1u);
  // The reply redraws the mail dots.
  EXPECT_GT(mailDots, dotsBefore);
  RedDotManager::OnRefresh.remove(dots);
  // 30 seconds before the general season ends, which is also a day's end: both timers ask.
  time_->set_step(0.001);
  At("2024-03-10T23:59:30");
  popup->Initialize();
  time_->set_step(1.0);
  for (int i = 0; i < 35; ++i) world().tick();
  Done();
  EXPECT_EQ(Sent("/Mail/Inbox"), 3u);
}

TEST_F(ArenaListPopupTest, TheGeneralPanelShowsTheDefenceDecksPowerShortened) {
  // Each hero's power is its level in thousands; the deck holds heroes by id, 0 for a free place.
  StatusEnvironment::TotalPowerHero = [](const Shared<D::SHero>& hero, const D::SStatBonus&,
                                         int32_t) {
    return hero ? int64_t{hero->level} * 1000 : int64_t{0};
  };
  auto roster = MakeSharedList<Shared<D::SHero>>();
  for (auto [id, level] : {std::pair{1, 9}, {2, 4}, {3, 12000}, {4, 345}}) {
    auto hero = std::make_shared<D::SHero>();
    hero->heroid = id;
    hero->tableid = 100 + id;
    hero->level = level;
    roster->push_back(hero);
  }
  HeroManager::Instance()->SetHeroList(roster);
  const struct {
    std::vector<int32_t> deck;
    const char* power;
  } cases[] = {
      {{0, 0, 0, 0, 0}, "0"},     // an empty deck
      {{1, 0, 0, 0, 0}, "9000"},  // four digits stay as they are
      {{1, 2, 0, 0, 0}, "13K"},   // 13 000
      {{3, 4, 0, 0, 0}, "12M"},   // 12 345 000
      {{1, 2, 3, 4, 0}, "12M"},   // 12 358 000
      {{0, 0, 9, 0, 0}, "0"},     // a hero no longer owned counts nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.power);
    ArenaManager::Instance()->SetArenaDeck(c.deck);
    ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text("General/RightPanel/Desc"), c.power);
    popup->GuiBase::OnExit();
    world().tick();
  }
}

// The arena list with the arena's texture bundle shipped: each panel draws its own picture.
class ArenaListPicturesTest : public ArenaListPopupTest {
 protected:
  void SetUp() override {
    temp_.emplace();
    ArenaListPopupTest::SetUp();
  }
  void TearDown() override {
    ArenaListPopupTest::TearDown();
    temp_.reset();
  }
  // A picture atlas of one sprite of that name.
  static engine::BundleFile Picture(const char* name) {
    return {name, "spriteatlas", "png",
            std::string(R"({"sprites": [{"name": ")") + name + R"(", "rect": [0, 0, 900, 600]}]})"};
  }
  void ShipArenaTextures(const std::vector<engine::BundleFile>& files) {
    ASSERT_TRUE(engine::pack_bundle(
                    temp_->paths().shipped / "AssetBundle" /
                        AssetBundleManager::GetBundleName(AssetBundleType::Texture_Arena, {"png"}),
                    files)
                    .ok());
  }
  static std::string PictureOf(const std::string& panel) {
    engine::SceneObject* o = drv::find(kListFrame + panel);
    engine::ui::Image* image = o ? o->get_component<engine::ui::Image>() : nullptr;
    if (!image) return "no image";
    return image->sprite ? engine::ui::strip_clone(image->sprite->name) : std::string("none");
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(ArenaListPicturesTest, EachPanelDrawsItsPictureFromTheArenaTextures) {
  ShipArenaTextures({Picture("Arena_List1"), Picture("Arena_List2")});
  ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PictureOf("General"), "Arena_List1");
  EXPECT_EQ(PictureOf("World"), "Arena_List2");
  // Drawn again on the next initialization, each still its own.
  popup->Initialize();
  EXPECT_EQ(PictureOf("General"), "Arena_List1");
  EXPECT_EQ(PictureOf("World"), "Arena_List2");
}

TEST_F(ArenaListPicturesTest, APanelWhosePictureIsMissingDrawsNone) {
  ShipArenaTextures({Picture("Arena_List1")});
  ArenaListPopup* popup = Open(R"("rank":3,"tier":3,"worldrank":5)");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(PictureOf("General"), "Arena_List1");
  EXPECT_EQ(PictureOf("World"), "none");
}

}  // namespace
