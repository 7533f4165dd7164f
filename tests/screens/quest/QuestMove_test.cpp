// The "go" buttons' content navigation in a logged-in lobby: each destination's request, wipe,
// lobby menu and popup in order, the refused enter request that ends a move before anything is
// hidden, the guild and unlock gates, and a quest's destination by its Move text or its
// outside address.

#include "screens/quest/QuestMove.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "account/AccountManager.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/QuestPackage.h"
#include "content/quest/TriggerManager.h"
#include "content/tower/StagetowerManager.h"
#include "engine/ui/driver.h"
#include "model/content/events/TriggerData.h"
#include "screens/heroes/growth/HeroPromotePopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

using Texts = std::vector<std::string>;
using Move = DefineQuest::MoveContentsType;
using gametest::Action;
using gametest::Area;

class QuestMoveTest : public uitest::LobbyServerTest {
 protected:
  void SetUp() override {
    LobbyServerTest::SetUp();
    // A trigger mission whose go-to leads to the heroes.
    StartLobby([](TableData::TableGroup& g) {
      auto row = registrytest::AddRow(g.TriggerDataTable);
      row->Trigger = "USER_LEVEL", row->MoveContentsType = "Hero";
    });
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    PopupTemplates::RegisterCommonPopups();
    QuestMove::Register();
    HeroPromotePopup::Register();
    ServicePopups::Register();
    TowerHooks::OpenTowerScreen = [](bool floorScreen) {
      MainUserWindow::OpenedLog.push_back(floorScreen ? "tower floors" : "tower list");
    };
    LobbySources::GotoMazeScene = [] { MainUserWindow::OpenedLog.push_back("maze scene"); };
  }
  void TearDown() override {
    TowerHooks::OpenTowerScreen = nullptr;
    LobbySources::GotoMazeScene = nullptr;
    LobbySources::OpenEventBossPopup = nullptr;
    QuestHooks::MoveContent = nullptr;
    TriggerManager::MoveHooks() = {};
    DefineEvent::Hooks() = {};
    LobbyServerTest::TearDown();
  }
  // Nothing shown and nothing logged, as before a move.
  void Reset() {
    GuiManager::Instance()->HideGuiBaseAll(false);
    MainUserWindow::OpenedLog.clear();
    before = game_.requests().size();
  }
  // The lobby's menu when it is shown; none when hidden.
  static std::string Lobby() {
    auto* main = GuiManager::Instance()->Find<MainUserWindow>();
    if (!main || !engine::ui::driver::visible(&main->object())) return "hidden";
    return std::string(engine::enum_name(main->GetCurrentMenuType()));
  }
  // Lets the wipe reach its event.
  void Wipe() { world().run_seconds(0.7); }

  size_t before = 0;
};

TEST_F(QuestMoveTest, EachDestinationSendsWipesAndOpensInItsOrder) {
  const struct {
    Move move;
    Texts sent;         // the requests, all sent before anything is hidden
    bool wipe;          // the lobby waits for the wipe
    const char* lobby;  // the lobby's menu at the end
    Texts opened;
    const char* shown = nullptr;  // the destination's popup, where its template is registered
  } cases[] = {
      {Move::None, {}, false, "hidden", {}},
      {Move::PrizeBoard, {}, false, "hidden", {}},
      {Move::Heo, {}, false, "hidden", {}},
      {Move::Main, {}, false, "CampainMainWindow", {}},
      {Move::Hero, {}, false, "HeroMainWindow", {}},
      {Move::StageTower, {}, true, "AreaMainWindow", {"tower floors"}},
      {Move::FactionTower, {}, true, "AreaMainWindow", {"tower floors"}},
      {Move::GeneralArena, {}, true, "AreaMainWindow", {"ArenaListPopup", "GeneralArenaPopup"}},
      {Move::WorldArena,
       {},
       true,
       "AreaMainWindow",
       {"ArenaListPopup::InitializePopup", "ArenaListPopup", "WorldArenaPopup"}},
      {Move::Maze, {}, false, "hidden", {"maze scene"}},
      {Move::ContentShop,
       {"/ContentShop/Enter"},
       true,
       "CampMainWindow",
       {"ContentShopPopup::InitializePopup NORMAL"}},
      {Move::ContentShop_Maze,
       {"/ContentShop/Enter"},
       true,
       "CampMainWindow",
       {"ContentShopPopup::InitializePopup MAZE"}},
      // The player has fewer than five heroes: the resonance manager refuses before sending.
      {Move::Resonance, {}, false, "hidden", {}},
      {Move::GoddessTemple, {}, true, "CampMainWindow", {}, "HeroPromotePopup"},
      {Move::Bounty,
       {"/Bounty/Enter"},
       true,
       "AreaMainWindow",
       {"BountyPopup::InitBountyPopup SOLO"}},
      {Move::Dungeon, {"/Dungeon/Enter"}, true, "AreaMainWindow", {"DungeonStagePopup::InitPopup"}},
      {Move::Community, {}, false, "hidden", {}, "CommunityPopup"},
      {Move::CashShop_Star, {}, true, "hidden", {"CashShopPopup::InitializePopup Advenced Cash"}},
      {Move::PveRanking, {"/PveRanking/Enter"}, true, "AreaMainWindow", {"PveRankingPopup"}},
      {Move::EventBoss,
       {"/Mission/Enter"},
       true,
       "CampainMainWindow",
       {"EventManager::OpenEventBossPopup"}},
      {Move::Friend,
       {"/Friend/Friends"},
       false,
       "CampainMainWindow",
       {"FriendPopup::InitializePopup"}},
      // Not landed: the request is logged and never replies.
      {Move::Minigame, {}, false, "hidden", {"RaceManager::Send_RaceEnter"}},
      // Locked or absent: nothing, without a message.
      {Move::Housing, {}, false, "hidden", {}},
      {Move::Ability, {}, false, "hidden", {}},
      {Move::WorldBoss, {}, false, "hidden", {}},
  };
  // The destinations' screens have no templates and the event boss pages are not installed:
  // each is logged.
  LobbySources::OpenEventBossPopup = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::enum_name(c.move)));
    Reset();
    QuestPackage::MoveContent(c.move);
    Done();
    EXPECT_EQ(PathsSince(before), c.sent);
    if (c.wipe) {
      EXPECT_EQ(Lobby(), "hidden");
      EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
    }
    Wipe();
    Done();
    EXPECT_EQ(Lobby(), c.lobby);
    EXPECT_EQ(MainUserWindow::OpenedLog, c.opened);
    EXPECT_EQ(PathsSince(before), c.sent);
    if (c.shown) EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI(c.shown));
  }
}

TEST_F(QuestMoveTest, TheEventBossMoveOpensTheLobbysBossPageOnTheCampaignMenu) {
  LobbySources::OpenEventBossPopup = [] { MainUserWindow::OpenedLog.push_back("boss page"); };
  Reset();
  QuestPackage::MoveContent(Move::EventBoss);
  Done();
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty());  // not before the wipe
  Wipe();
  Done();
  EXPECT_EQ(Lobby(), "CampainMainWindow");
  EXPECT_EQ(MainUserWindow::OpenedLog, Texts{"boss page"});
}

TEST_F(QuestMoveTest, ARefusedEnterRequestEndsTheMoveBeforeAnythingIsHidden) {
  const struct {
    Move move;
    Area area;
    Action action;
  } cases[] = {
      {Move::ContentShop, Area::ContentShop, Action::Enter},
      {Move::Bounty, Area::Bounty, Action::Enter},
      {Move::Dungeon, Area::Dungeon, Action::Enter},
      {Move::PveRanking, Area::PveRanking, Action::Enter},
      {Move::EventBoss, Area::Mission, Action::Enter},
      {Move::Friend, Area::Friend, Action::Friends},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::enum_name(c.move)));
    Reset();
    auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::HeroMainWindow), false);
    game_.answer_result(c.area, c.action, 5);
    QuestPackage::MoveContent(c.move);
    Done();
    Wipe();
    EXPECT_EQ(PathsSince(before).size(), 1u);
    EXPECT_EQ(Lobby(), "HeroMainWindow");
    EXPECT_TRUE(MainUserWindow::OpenedLog.empty());
    game_.reset(c.area, c.action);
  }
}

TEST_F(QuestMoveTest, TheGuildBossWithoutAGuildOnlyToasts) {
  Reset();
  QuestPackage::MoveContent(Move::GuildRaid);
  Wipe();
  Done();
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_ViewText->key, "ERROR_DONT_HAVE_GUILD");
  EXPECT_EQ(Lobby(), "hidden");
  EXPECT_TRUE(PathsSince(before).empty());
}

TEST_F(QuestMoveTest, TheGachaAndGuildMovesByTheirGuildState) {
  const struct {
    const char* name;
    Move move;
    int32_t guild;      // the player's guild id, 0 without one
    Texts sentAtOnce;   // before the wipe
    Texts sent;         // all requests at the end
    const char* lobby;  // the lobby's menu at the end
    Texts opened;
  } cases[] = {
      // Sent first, nothing hidden; the gacha shop opens on the reply (no shop window here).
      {"gacha", Move::Drav, 0, {"/Gacha/Enter"}, {"/Gacha/Enter"}, "hidden", {}},
      // The guild home behind the wipe: a member enters the guild, anyone else gets the
      // recommendation and, not placed, the guild search.
      {"guild member",
       Move::Guild,
       5,
       {},
       {"/Guild/Enter"},
       "CampMainWindow",
       {"GuildMainPopup::InitPopup"}},
      {"guildless",
       Move::Guild,
       0,
       {},
       {"/Guild/Recommend"},
       "CampMainWindow",
       {"GuildSearchPopup::InitPopup"}},
      // The guild boss: the wipe, the guild's enter, then the camp with the boss popup.
      {"guild boss",
       Move::GuildRaid,
       5,
       {},
       {"/Guild/Enter"},
       "CampMainWindow",
       {"GuildGeneralBossPopup::InitPopup 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AccountManager::Instance()->UpdateGuildId(c.guild);
    QuestPackage::MoveContent(c.move);
    Done();
    EXPECT_EQ(PathsSince(before), c.sentAtOnce);
    EXPECT_EQ(Lobby(), "hidden");
    Wipe();
    Done();
    world().tick();
    EXPECT_EQ(PathsSince(before), c.sent);
    EXPECT_EQ(Lobby(), c.lobby);
    EXPECT_EQ(MainUserWindow::OpenedLog, c.opened);
  }
  AccountManager::Instance()->UpdateGuildId(0);
}

TEST_F(QuestMoveTest, ATriggerMissionGoesThroughTheSameMove) {
  ASSERT_TRUE(TriggerManager::Instance()->Initialize());
  Reset();
  DefineEvent::TriggerData("USER_LEVEL", {}).MoveTrigger();
  EXPECT_EQ(Lobby(), "HeroMainWindow");
}

TEST_F(QuestMoveTest, AQuestMovesByItsMoveTextElseOpensItsHttpAddress) {
  const struct {
    const char* name;
    const char* move;
    const char* address;  // the QuestMove row's MoveContent; none when null
    const char* lobby;
    Texts opened;
  } cases[] = {
      {"a destination name", "Hero", "https://site.example/q", "HeroMainWindow", {}},
      {"URL with an https address",
       "URL",
       "https://site.example/q",
       "hidden",
       {"https://site.example/q"}},
      {"other text with an http address",
       "Nowhere",
       "http://site.example/q",
       "hidden",
       {"http://site.example/q"}},
      {"URL without a QuestMove row", "URL", nullptr, "hidden", {}},
      {"an address of another scheme", "URL", "javascript:alert(1)", "hidden", {}},
      {"an address without a scheme", "URL", "site.example/q", "hidden", {}},
      {"an empty address", "URL", "", "hidden", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    const auto& urls = world().application().opened_urls();
    const size_t urlsBefore = urls.size();
    TableData::TableData_Questgroup group;
    group.QuestID = "move_1";
    QuestPackage package(QuestAdvanceType::Move, group);
    package.QuestParent.Move = c.move;
    TableData::TableData_Questmove row;
    if (c.address) {
      row.MoveContent = c.address;
      package.Move = &row;
    }
    package.MoveContents();
    EXPECT_EQ(Lobby(), c.lobby);
    EXPECT_EQ(Texts(urls.begin() + static_cast<std::ptrdiff_t>(urlsBefore), urls.end()), c.opened);
  }
}

}  // namespace
