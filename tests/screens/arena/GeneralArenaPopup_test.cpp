// The general arena screen against the loopback game server, through the UI driver: opening sends
// Arena/Enter and lists the rankers from 1 with the player's own row (a refused Enter leaves both
// empty); saving the defence deck while it is open enters again; Match opens the opponent list
// only in the fight times; Store opens the arena shop behind the wipe after ContentShop/Enter;
// Reward and Help open their popups; the season countdown switches to seconds in its last minute.

#include "screens/arena/GeneralArenaPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../heroes/troops/TroopFixture.h"
#include "account/AccountManager.h"
#include "content/arena/ArenaManager.h"
#include "core/TimeManager.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "screens/arena/GeneralArenaRewardPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;

using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

constexpr const char* kGeneralFrame = "Front/GeneralArenaPopup/Frame/";
constexpr const char* kRankers =
    R"("ranks":[{"playerid":21,"nickname":"Alpha","profileids":"11;1;1","level":30,"cp":900,)"
    R"("arenapoint":1600},{"playerid":22,"nickname":"Beta","profileids":"21;1;1","level":28,)"
    R"("cp":800,"arenapoint":1550}])";

// The arena screens' general season (settlement in its first hour), the arena's help row and an
// arena shop; two heroes to put in the defence deck.
class GeneralArenaPopupTest : public trooptest::TroopScreenTest {
 protected:
  void SetUp() override {
    TroopScreenTest::SetUp();
    auto group = BaseGroup();
    arenatest::AddArenaSeason(*group);
    auto help = registrytest::AddRow(group->ContentHelpTable);
    help->Index = 1, help->ContentId = "GeneralArena", help->HelpId = "help_general_arena";
    help->helponoff = true;
    auto shop = registrytest::AddRow(group->ContentShopTable);
    shop->Index = 40;
    shop->ShopCatogoryId = "Arena";
    ASSERT_TRUE(TableManager::Init(group).ok());
    PopupTemplates::RegisterCommonPopups();
    ServicePopups::Register();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    GeneralArenaPopup::Register();
    ArenaMatchPopup::Register();
    ArenaRecordPopup::Register();
    GeneralArenaRewardPopup::Register();
    ContentShopPopup::Register();
    Roster({{1, 101}, {2, 102}});
    At("2024-03-06T12:00:00");
    LobbySources::BeginTutorial = [this](const std::string& type) { tutorials.push_back(type); };
  }
  void TearDown() override {
    LobbySources::BeginTutorial = nullptr;
    TroopScreenTest::TearDown();
  }
  static void At(const char* when) {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(when));
  }
  GeneralArenaPopup* Open() {
    auto* popup =
        GuiManager::Instance()->Show<GeneralArenaPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->InitializePopup();
    Done();
    tick();
    return popup;
  }
  // The shown rows as "place nickname", in list order.
  static Strings Rows(GeneralArenaPopup& popup) {
    Strings rows;
    ScrollContent_RankBoardRankEntity* list = popup.m_ScrollContent.get();
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::SceneObject* o = list->GetInstanceObject(i);
      auto* row = o ? o->get_component<RankBoardRankEntity>() : nullptr;
      if (row) rows.push_back(std::to_string(row->m_nRank) + " " + row->m_strNickname);
    }
    return rows;
  }
  static bool Shown(const char* window) { return GuiManager::Instance()->IsShowExistGUI(window); }
  // Lets the wipe reach its event.
  void Wipe() { world().run_seconds(0.7); }

  Strings tutorials;
};

TEST_F(GeneralArenaPopupTest, OpeningEntersAndListsTheRankersWithTheOwnRow) {
  const struct {
    const char* name;
    int32_t myrank;
    int32_t ownPlace;
  } cases[] = {{"ranked 5th", 4, 5}, {"first", 0, 1}, {"without a rank", -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = game_.requests().size();
    Answer(Area::Arena, Action::Enter,
           std::string(kRankers) + R"(,"myrank":)" + std::to_string(c.myrank) +
               R"(,"mypoint":1500,"mycp":12345,"rewardindex":3)");
    GeneralArenaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PathsSince(before), Strings{"/Arena/Enter"});
    EXPECT_EQ(Rows(*popup), (Strings{"1 Alpha", "2 Beta"}));
    RankBoardRankEntity* mine = popup->m_MyRankEntity.get();
    ASSERT_TRUE(engine::ui::driver::visible(&mine->object()));
    EXPECT_EQ(mine->m_eBoardType, RankingBoardType::ARENA);
    EXPECT_EQ(mine->m_nRank, c.ownPlace);
    EXPECT_EQ(mine->m_strFloor, "1500");
    EXPECT_EQ(mine->m_strIconName, GeneralArenaPopup::kPointIcon);
    // The deck power of the reply, shortened: 12 345 reads "12K".
    EXPECT_EQ(mine->m_Power->GetText(), "12K");
    EXPECT_EQ(tutorials, Strings{"JoinArena"});
    tutorials.clear();
    popup->OnExit();
    tick();
  }
  // A refused Enter: the list stays empty and the own row hidden.
  game_.answer_result(Area::Arena, Action::Enter, 5);
  GeneralArenaPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Rows(*popup).empty());
  EXPECT_FALSE(popup->m_MyRankEntity->object().active_self());
  EXPECT_TRUE(tutorials.empty());
}

TEST_F(GeneralArenaPopupTest, APlayerWithoutAChosenNicknameIsAskedForOneOnEntering) {
  int asked = 0;
  WorldArenaScreenHooks::OpenForcedNicknamePopup = [&asked] { ++asked; };
  Answer(Area::Arena, Action::Enter, std::string(kRankers) + R"(,"myrank":4)");
  for (bool nickfree : {false, true}) {
    SCOPED_TRACE(nickfree);
    asked = 0;
    // The flag as the account's first state brings it.
    arenatest::FirstDataNickFree(nickfree);
    GeneralArenaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(asked, nickfree ? 1 : 0);
    popup->GuiBase::OnExit();
    tick();
  }
  WorldArenaScreenHooks::OpenForcedNicknamePopup = nullptr;
}

TEST_F(GeneralArenaPopupTest, SavingTheDefenceDeckWhileOpenEntersAgain) {
  Answer(Area::Arena, Action::Enter, std::string(kRankers) + R"(,"myrank":4,"mycp":100)");
  GeneralArenaPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(std::string(kGeneralFrame) + "Troop"));
  tick();
  editor = GuiManager::Instance()->Find<HeroTroopPopup_New>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(HeroTroopPopup_New::CurGameMode, Battle::GameModeType::ARENA);
  EXPECT_TRUE(HeroTroopPopup_New::IsDefenseMode);
  ASSERT_TRUE(Tap(2));
  const size_t before = game_.requests().size();
  Answer(Area::Arena, Action::UpdateDeck, "");
  Answer(Area::Arena, Action::Enter, std::string(kRankers) + R"(,"myrank":4,"mycp":2500000)");
  ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Save"));
  Done();
  tick();
  Done();
  tick();
  EXPECT_EQ(PathsSince(before), (Strings{"/Arena/UpdateDeck", "/Arena/Enter"}));
  EXPECT_EQ(Rows(*popup), (Strings{"1 Alpha", "2 Beta"}));
  EXPECT_EQ(popup->m_MyRankEntity->m_Power->GetText(), "2500K");
}

TEST_F(GeneralArenaPopupTest, TheButtonsOpenTheirScreens) {
  Answer(Area::Arena, Action::Enter, std::string(kRankers) + R"(,"myrank":4)");
  ASSERT_NE(Open(), nullptr);
  // In the settlement break Match only toasts.
  At("2024-03-04T00:20:00");
  size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kGeneralFrame) + "Match"));
  Done();
  tick();
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_ViewText->key, "Toast_Arena_Not_Use_Time");
  EXPECT_FALSE(Shown("ArenaMatchPopup"));
  EXPECT_TRUE(PathsSince(before).empty());
  // In the fight times the opponent list opens and searches.
  At("2024-03-06T12:00:00");
  ASSERT_TRUE(drv::click(std::string(kGeneralFrame) + "Match"));
  Done();
  tick();
  EXPECT_TRUE(Shown("ArenaMatchPopup"));
  EXPECT_EQ(PathsSince(before), Strings{"/Arena/Search"});
  GuiManager::Instance()->Find<ArenaMatchPopup>()->OnExit();
  // The records, the reward overview and the help.
  before = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kGeneralFrame) + "Record"));
  Done();
  tick();
  EXPECT_TRUE(Shown("ArenaRecordPopup"));
  EXPECT_EQ(PathsSince(before), Strings{"/Arena/History"});
  GuiManager::Instance()->Find<ArenaRecordPopup>()->OnExit();
  ASSERT_TRUE(drv::click(std::string(kGeneralFrame) + "Reward"));
  tick();
  EXPECT_TRUE(Shown("GeneralArenaRewardPopup"));
  GuiManager::Instance()->Find<GeneralArenaRewardPopup>()->OnExit();
  ASSERT_TRUE(drv::click(std::string(kGeneralFrame) + "Help"));
  tick();
  ASSERT_TRUE(Shown("CommonStoryPopup"));
  GuiManager::Instance()->Find<CommonStoryPopup>()->OnExit();
  // The store: ContentShop/Enter, then the arena shop once the wipe covers the screen.
  before = game_.requests().size();
  Answer(Area::ContentShop, Action::Enter, "");
  ASSERT_TRUE(drv::click(std::string(kGeneralFrame) + "Store"));
  Done();
  tick();
  EXPECT_EQ(PathsSince(before), Strings{"/ContentShop/Enter"});
  EXPECT_FALSE(Shown("ContentShopPopup")) << "not before the wipe";
  Wipe();
  auto* shop = GuiManager::Instance()->Find<ContentShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(Shown("ContentShopPopup"));
  EXPECT_EQ(shop->m_currCategoryType, DefineContentShop::ContentShopCategoryType::ARENA);
}

TEST_F(GeneralArenaPopupTest, TheSeasonCountdownTurnsToSecondsInItsLastMinute) {
  texts_["ui_localize_desc_arena_seasontime"] = "<%1%>d<%2%>h<%3%>m";
  texts_["ui_localize_arena_season_end_time_sec"] = "<%1%>s";
  // 2024-03-11 00:00 ends a season of the table's week.
  At("2024-03-10T23:58:30");
  Answer(Area::Arena, Action::Enter, R"("myrank":4)");
  GeneralArenaPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_SeasonTimeout->GetText(), "00d00h01m");
  time_->set_step(1.0);
  for (int i = 0; i < 40; ++i) tick();
  // About 50 seconds are left, in the seconds key.
  const std::string left = popup->m_SeasonTimeout->GetText();
  ASSERT_TRUE(left.ends_with("s")) << left;
  EXPECT_NEAR(std::stoi(left), 50, 1) << left;
}

}  // namespace
