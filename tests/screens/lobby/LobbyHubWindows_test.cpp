// The hub windows: the camp scroll resets when shown, the guild building enters a member's guild
// behind the wipe and otherwise follows the recommendation reply, each building opens its popup
// after its content's entry and behind its wipe, an arena return reopens the list, the arena and
// the record in order, and the PvE ranking's opening break shows its time left on MostFront.
#include "screens/lobby/LobbyHubWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/driver.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "screens/shop/ContentShopPopup.h"
#include "support/AudioClips.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

// The hooks set here are static and outlive a test, while the lambdas put in them refer to the
// test's own locals, so TearDown clears each one before the base takes the world down. A new hook
// set in a test of this fixture needs its line there.
class LobbyHubWindowsTest : public LobbyWorld {
 protected:
  void SetUp() override {
    LobbyWorld::SetUp();
    // The listener captures this fixture, so its connection is kept and removed in TearDown;
    // otherwise a refresh in a later test would write into a dead object.
    refreshes = RedDotManager::OnRefresh.add([this](RedDotType t) { refreshed.push_back(t); });
  }
  void TearDown() override {
    RedDotManager::OnRefresh.remove(refreshes);
    CampMainWindow::IsHaveGuild = nullptr;
    CampMainWindow::SendGuildRecommend = nullptr;
    LobbySources::GuildEnter = nullptr;
    LobbySources::BeginTutorial = nullptr;
    AreaMainWindow::PveBreakTime = nullptr;
    AreaMainWindow::FromReplayList = nullptr;
    LobbyWorld::TearDown();
  }
  // Every refresh raised since the last clear, in order, so a test can tell one refresh from two.
  std::vector<RedDotType> refreshed;
  engine::Connection refreshes;
};

TEST_F(LobbyHubWindowsTest, TheCampScrollsBackWhenShown) {
  auto* camp = GuiManager::Instance()->Show<CampMainWindow>(GuiManager::ELayerType::Back, true);
  ASSERT_NE(camp, nullptr);
  EXPECT_FLOAT_EQ(camp->m_ScrollRect->vertical_normalized_position(), 0.8f);
  // Moves the scroll off 0.8 first, so the last check cannot pass merely because nothing had
  // moved.
  camp->ChangeScrollVerticalPosition(0.1f);
  GuiManager::Instance()->Hide<CampMainWindow>();
  camp = GuiManager::Instance()->Show<CampMainWindow>(GuiManager::ELayerType::Back, true);
  EXPECT_FLOAT_EQ(camp->m_ScrollRect->vertical_normalized_position(), 0.8f);
}

TEST_F(LobbyHubWindowsTest, TheGuildBuildingEntersTheGuildOrFollowsTheRecommendationReply) {
  struct Case {
    const char* name;
    // joinedMeanwhile is what the recommendation reply passes on; it has no effect for a member,
    // who never asks for a recommendation.
    bool haveGuild, joinedMeanwhile;
    // Before the wipe has covered the screen, and all of it after.
    Strings beforeWipe, steps;
    // sound expects the popup's opening clip exactly once, and otherwise not at all; guildRefresh
    // expects a single GUILD refresh and nothing else.
    bool sound, guildRefresh;
  } cases[] = {
      {"a member", true, false, {}, {"enter", "home", "tutorial JoinGuild"}, false, false},
      {"no guild, the reply names one",
       false,
       true,
       {"recommend", "enter"},
       {"recommend", "enter", "home", "tutorial JoinGuild"},
       false,
       true},
      {"no guild",
       false,
       false,
       {"recommend"},
       {"recommend", "search", "tutorial JoinGuild"},
       true,
       true},
  };
  // The openers and the hooks below write into this one list, so a comparison checks their order
  // against each other and not only that each ran.
  Strings steps;
  const Openers openers({{&LobbySources::OpenGuildMainPopup, "home"},
                         {&LobbySources::OpenGuildSearchPopup, "search"}},
                        steps);
  LobbySources::GuildEnter = [&](std::function<void()> entered) {
    steps.push_back("enter");
    // The entry answers at once, so only the wipe can hold "home" back. A member's "enter" itself
    // waits for the wipe, whereas after a recommendation that names a guild it comes before it.
    entered();
  };
  LobbySources::BeginTutorial = [&](const std::string& t) { steps.push_back("tutorial " + t); };
  testsupport::PrepareUiSounds();
  // One window object serves all the cases and is called directly, without being shown. What a
  // case leaves behind is therefore cleared at the top of the loop.
  CampMainWindow camp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    steps.clear();
    refreshed.clear();
    engine::AudioLog::clear();
    // Both hooks are set anew in each pass because they read the current case by reference.
    CampMainWindow::IsHaveGuild = [&] { return c.haveGuild; };
    CampMainWindow::SendGuildRecommend = [&](std::function<void(bool)> reply) {
      steps.push_back("recommend");
      // The reply arrives inside the send call, so all that may happen ahead of the wipe has
      // happened when OnClickGuild returns.
      reply(c.joinedMeanwhile);
    };
    camp.OnClickGuild();
    EXPECT_EQ(steps, c.beforeWipe);
    world().run_seconds(0.7);  // the wipe's cover
    // The list is not cleared after the first check, so the expected steps begin with those of
    // beforeWipe. For "no guild", "recommend" is there at once, and "search" and the tutorial join
    // it once the wipe covers the screen.
    EXPECT_EQ(steps, c.steps);
    const Strings opened = testsupport::HeardClips();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "Effect_Popup_Open"), c.sound ? 1 : 0);
    EXPECT_EQ(refreshed == std::vector<RedDotType>{RedDotType::GUILD}, c.guildRefresh);
  }
}

// The list comes first in each case, the arena follows if the type names one, and the record comes
// last when the return is from a replay. With NONE just the list opens.
TEST_F(LobbyHubWindowsTest, AnArenaReturnReopensTheListTheArenaAndTheRecord) {
  struct Case {
    ZKShare::Define::ArenaSubType type;
    bool fromReplays;
    Strings opened;
  } cases[] = {
      {ZKShare::Define::ArenaSubType::WORLD,
       true,
       {"ArenaListPopup", "WorldArenaPopup", "ArenaRecordPopup"}},
      {ZKShare::Define::ArenaSubType::GENERAL, false, {"ArenaListPopup", "GeneralArenaPopup"}},
      {ZKShare::Define::ArenaSubType::NONE, false, {"ArenaListPopup"}},
  };
  // The arena screens have no templates: each is logged.
  AreaMainWindow area;
  for (const Case& c : cases) {
    // The log is static and shared by all windows, so each case starts it empty.
    MainUserWindow::OpenedLog.clear();
    AreaMainWindow::FromReplayList = [&] { return c.fromReplays; };
    area.OnClickAreaHeroes(c.type, false, true);  // at once, without a wipe
    // No world time runs between the call and this check, so an opening put off to a later frame
    // would fail here.
    EXPECT_EQ(MainUserWindow::OpenedLog, c.opened) << engine::enum_name(c.type);
  }
}

TEST_F(LobbyHubWindowsTest, ThePveRankingBreakShowsItsTimeLeftOnMostFront) {
  using engine::TimeSpan;
  // The texts are the days, hours and minutes left, each padded to two digits. 30 minutes less 10
  // leaves 20, giving 00, 00, 20; 50 hours less 59 minutes leaves 49 hours and 1 minute, which is
  // 2 days, 1 hour and 1 minute, giving 02, 01, 01.
  struct Case {
    TimeSpan length, elapsed;
    std::array<std::string, 3> texts;
  } cases[] = {
      {TimeSpan::from_minutes(30), TimeSpan::from_minutes(10), {"00", "00", "20"}},
      {TimeSpan::from_hours(50), TimeSpan::from_minutes(59), {"02", "01", "01"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AreaMainWindow::BreakTexts({c.length, c.elapsed}), c.texts);

  // A filled value means that a break is running, and the press then shows the notice in place of
  // asking for the ranking.
  AreaMainWindow::PveBreakTime = [] {
    return std::optional<AreaMainWindow::BreakTime>(
        {TimeSpan::from_minutes(30), TimeSpan::from_minutes(10)});
  };
  AreaMainWindow area;
  area.OnClickPveRanking();
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(GuiManager::Instance()->GetCanvasChildCount(GuiManager::ELayerType::MostFront, false),
            1);
  EXPECT_EQ(box->m_ConfirmMessage->key, AreaMainWindow::kBreakText);
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());  // no ranking entry during the break
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

namespace drv = engine::ui::driver;

// Drives the buildings through real clicks on a shown hub, unlike the fixture above, whose tests
// mostly call the windows' handlers. The hooks cleared in TearDown are static and hold references
// to a test's locals.
class LobbyHubBuildingsTest : public LobbyWorld {
 protected:
  void TearDown() override {
    for (auto* enter : Requests()) *enter = nullptr;
    RedDotSources::IsUnlockContent = nullptr;
    LobbySources::BeginTutorial = nullptr;
    LobbySources::OpenGachaShop = LobbySources::OpenTowerPopup = LobbySources::GotoMazeScene =
        nullptr;
    LobbyWorld::TearDown();
  }
  // One hub on the Back layer, as the lobby shows them; the adventure hub's window when asked.
  static AreaMainWindow* ShowHub(bool camp) {
    // The other hub is hidden first, so that one hub at a time lies on the Back layer. The camp's
    // branch returns null because its tests reach it by path alone.
    GuiManager* gui = GuiManager::Instance();
    if (camp) {
      gui->Hide<AreaMainWindow>();
      EXPECT_NE(gui->Show<CampMainWindow>(GuiManager::ELayerType::Back, true), nullptr);
      return nullptr;
    }
    gui->Hide<CampMainWindow>();
    return gui->Show<AreaMainWindow>(GuiManager::ELayerType::Back, true);
  }
  static std::vector<LobbySources::EnterRequest*> Requests() {
    return {&LobbySources::RankBoardEnter, &LobbySources::ContentShopEnter,
            &LobbySources::ResonanceEnter, &LobbySources::BountyEnter,
            &LobbySources::DungeonEnter,   &LobbySources::PveRankingEnter,
            &LobbySources::HousingEnter};
  }
};

TEST_F(LobbyHubBuildingsTest, EachBuildingOpensItsPopupAfterItsContentsEntryAndBehindItsWipe) {
  struct Case {
    const char* building;  // under the hub's window
    // Null for a building that opens without asking its content first, such as the cart; the test
    // then checks that no request at all was made.
    LobbySources::EnterRequest* enter;
    bool wipes;
    // The popup's opener (a stand-in here), or the window shown for the buildings that show
    // their popups themselves.
    engine::Hook<void()>* opener;
    // Each row fills either the opener or this name, never both. For the store, the click asks
    // ContentShopEnter, the reply starts the wipe, and after it ContentShopPopup is up and
    // JoinShop has begun.
    const char* shown;
    // The building's tutorial, or the one the shown window begins.
    const char* tutorial;
  } cases[] = {
      {"Back/CampMainWindow/Town/Cart", nullptr, true, &LobbySources::OpenHeroWagonPopup, "", ""},
      {"Back/CampMainWindow/Town/RankingBoard", &LobbySources::RankBoardEnter, true,
       &LobbySources::OpenRankingBoardPopup, "", ""},
      {"Back/CampMainWindow/Town/Store", &LobbySources::ContentShopEnter, true, nullptr,
       "ContentShopPopup", "JoinShop"},
      {"Back/CampMainWindow/Town/Resonating", &LobbySources::ResonanceEnter, true,
       &LobbySources::OpenHeroResonatingPopup, "", ""},
      {"Back/CampMainWindow/Town/Ascension", nullptr, true, &LobbySources::OpenHeroPromotePopup, "",
       "JoinAscend"},
      {"Back/CampMainWindow/Town/House", &LobbySources::HousingEnter, true,
       &LobbySources::OpenHousingPopup, "", ""},
      {"Back/AreaMainWindow/Dungeon", &LobbySources::DungeonEnter, true, nullptr,
       "DungeonStagePopup", "JoinDungeon"},
      {"Back/AreaMainWindow/PveRanking", &LobbySources::PveRankingEnter, true, nullptr,
       "PveRankingPopup", ""},
      {"Back/AreaMainWindow/BountyBoard", &LobbySources::BountyEnter, false,
       &LobbySources::OpenBountyPopup, "", "JoinBounty"},
      {"Back/AreaMainWindow/Minigame", nullptr, true, &LobbySources::OpenMiniGamePopup, "", ""},
  };
  // The three windows named in the shown column are the real popups, so they have to be registered
  // before a building can show them.
  ContentShopPopup::Register();
  DungeonStagePopup::Register();
  PveRankingPopup::Register();
  // The house asks its content only when unlocked, so its row needs this; the end of the test
  // takes it away again.
  RedDotSources::IsUnlockContent = [](ContentType c) { return c == ContentType::Housing; };
  std::vector<LobbySources::EnterRequest*> asked;
  std::function<void()> reply;
  for (auto* enter : Requests()) {
    *enter = [&asked, &reply, enter](std::function<void()> r) {
      // Records the address of the hook that was called, so the comparison shows which content was
      // asked and that no other was.
      asked.push_back(enter);
      // The reply is kept instead of run, which lets the test look at the screen between the
      // request and its answer.
      reply = std::move(r);
    };
  }
  Strings opened;
  std::vector<std::pair<engine::Hook<void()>*, std::string>> standIns;
  for (const Case& c : cases)
    if (c.opener) standIns.emplace_back(c.opener, std::string(c.opener->name()));
  const Openers openers(standIns, opened);
  std::vector<std::string> tutorials;
  LobbySources::BeginTutorial = [&](const std::string& t) { tutorials.push_back(t); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.building);
    // The first part of the path decides which hub has to be up for the click.
    ShowHub(std::string(c.building).starts_with("Back/CampMainWindow"));
    asked.clear();
    opened.clear();
    tutorials.clear();
    reply = nullptr;
    ASSERT_TRUE(drv::click(c.building));
    if (c.enter) {
      // An ASSERT, because without a request reply would be empty and calling an empty
      // std::function throws.
      ASSERT_EQ(asked, std::vector<LobbySources::EnterRequest*>{c.enter});
      EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());  // not before the reply
      reply();
    } else {
      EXPECT_TRUE(asked.empty());
    }
    // The bounty board is the row without a wipe: its popup has already opened inside the reply,
    // so no time is run for it.
    EXPECT_EQ(UIScreenEffectManager::Instance()->IsPlayingEffect(), c.wipes);
    if (c.wipes) {
      EXPECT_TRUE(opened.empty());
      // An empty name stops the condition at its first half, so rows with an opener make no lookup
      // by name.
      EXPECT_FALSE(*c.shown && GuiManager::Instance()->IsShowExistGUI(c.shown));
      world().run_seconds(0.7);
    }
    if (c.opener) {
      EXPECT_EQ(opened, Strings{std::string(c.opener->name())});
    } else {
      EXPECT_TRUE(opened.empty());
      EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI(c.shown));
      // Hidden so that it does not stay open over the next building's click.
      GuiManager::Instance()->Hide(c.shown);
    }
    // An empty name expects an empty list, so a building without a tutorial must begin none.
    EXPECT_EQ(tutorials, *c.tutorial ? Strings{c.tutorial} : Strings{});
  }

  // A locked house asks nothing.
  ShowHub(true);
  // With no hook set the house counts as locked.
  RedDotSources::IsUnlockContent = nullptr;
  asked.clear();
  ASSERT_TRUE(drv::click("Back/CampMainWindow/Town/House"));
  EXPECT_TRUE(asked.empty());
}

TEST_F(LobbyHubBuildingsTest, TheTavernTowerAndLabyrinthHandOverToTheirContents) {
  std::vector<std::string> calls;
  LobbySources::OpenGachaShop = [&] { calls.push_back("gacha"); };
  LobbySources::OpenTowerPopup = [&] { calls.push_back("tower"); };
  LobbySources::GotoMazeScene = [&] { calls.push_back("maze"); };
  ShowHub(true);
  ASSERT_TRUE(drv::click("Back/CampMainWindow/Town/Nobletavern"));
  // The window is kept for the direct call at the end, which no click can make.
  AreaMainWindow* area = ShowHub(false);
  ASSERT_NE(area, nullptr);
  ASSERT_TRUE(drv::click("Back/AreaMainWindow/Maze"));
  // Checked without running any time: neither the tavern nor the labyrinth waits for a wipe.
  EXPECT_EQ(calls, (Strings{"gacha", "maze"}));
  // The tower button wipes first; a return from the tower opens it at once.
  ASSERT_TRUE(drv::click("Back/AreaMainWindow/KingsTower"));
  // Still two calls, as the tower's wipe has not yet covered the screen; the third comes with the
  // 0.7 seconds below.
  EXPECT_EQ(calls.size(), 2u);
  world().run_seconds(0.7);
  // With false there is no wipe, so the fourth call is in the list as soon as this returns.
  area->OnClickKingsTower(false);
  EXPECT_EQ(calls, (Strings{"gacha", "maze", "tower", "tower"}));
}

}  // namespace
}  // namespace uitest
