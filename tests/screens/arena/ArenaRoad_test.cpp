// The general arena's main road through the UI driver against the loopback game server, on the
// battle sample set (its campaign heroes against the monsters of stage 1-1): the opponent list
// opens and searches (two opponents), the second row's battle button chooses its opponent (seqid
// 1), the headless runner simulates the fight from the choice's seed, the finish goes to the server
// without the loading indicator, its points, rank and win count are applied and the arena's result
// popup is asked. And a record's replay: the records list its fight, the statistics' replay
// button sends the replay call, and the runner plays the replay from the reply's seed and sides
// to the statistics it ends with, with nothing sent at its end. And the world arena: its screen
// enters, the first opponent's row chooses it (toplayerid 21), and the runner simulates the fight
// to the world-arena finish and its result popup. Back from the general fight, the area window's
// arena entry opens the list and the general arena, which enter again.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/arena/ArenaManager.h"
#include "core/TimeManager.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "net/RecordingNetworkUi.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "screens/arena/GeneralArenaMatchEntity.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "support/AudioClips.h"
#include "support/ShownRows.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

// Units at level 30 in their places, as a battle side's hero list.
std::string SideHeroes(const std::vector<int32_t>& units) {
  return R"({"heroes":)" + testsupport::BattleHeroesJson(units) + "}";
}

// The choice's opponent: the monsters of the sample's stage 1-1 at level 30 in their places.
std::string ChoiceMembers(const std::vector<int32_t>& monsters) {
  return R"("randomseed":4242,"side":)" + SideHeroes(monsters);
}

// The sample set's tables with the arena season of the arena screens' tests.
class ArenaRoad : public testsupport::SampleSetTest {
 protected:
  void SetUp() override {
    SampleSetTest::SetUp();
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    // The season's settings go into a copy of the set's settings, which every test reads afresh.
    testsupport::OwnTable(group->ConfigTable);
    arenatest::AddArenaSeason(*group);
    // The world arena: seasons of a week from 2024-03-04, daily breaks of 10 minutes, entries
    // paid in gold.
    group->ArenaConfigTable = std::make_shared<TableData::ArenaConfigTable>();
    for (auto [name, value] : {std::pair{"WorldArenaSeasonStart", "2024-03-04T00:00:00"},
                               {"WorldArenaSeasonRotation", "7"},
                               {"DailyBreakTime", "10"},
                               {"WorldArenaEntryItem", "CURRENCY,GOLD,1"}}) {
      auto row = registrytest::AddRow(group->ArenaConfigTable);
      row->Name = name;
      row->Value = value;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    ArenaMatchPopup::Register();
    NetworkManager::SetUi(ui);
  }
  void TearDown() override {
    ArenaHooks::ShowWorldArenaNewRecord = nullptr;
    TroopEditorServices::ReopenWorldArenaFight = nullptr;
    NetworkManager::SetUi(nullptr);
    ASSERT_TRUE(samples->InitTables().ok());
  }

  // Lets the replies of the requests in flight arrive, then runs one frame more.
  static void AwaitReplies() {
    for (int i = 0; i < 5000 && NetworkManager::Instance()->HttpClient().pending() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine::World::current()->tick();
    }
    engine::World::current()->tick();
  }

  // How often a request showed the loading indicator (every request blocks the screen; only
  // some show the indicator).
  size_t LoadingShows() const {
    return static_cast<size_t>(
        std::ranges::count_if(ui->shown, [](const RecordingNetworkUi::Shown& s) {
          return s.kind == RecordingNetworkUi::Kind::Loading && s.isShow && s.isView;
        }));
  }

  std::shared_ptr<RecordingNetworkUi> ui = std::make_shared<RecordingNetworkUi>();
};

TEST_F(ArenaRoad, TheSecondOpponentsBattleButtonToTheReportedResult) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  game.answer(
      Area::Arena, Action::Search,
      gametest::GoodReply(
          R"("targets":[{"playerid":21,"nickname":"Alpha","profileids":"11;1;1","level":30,"cp":900,)"
          R"("arenapoint":1500},{"playerid":22,"nickname":"Beta","profileids":"21;1;1","level":30,)"
          R"("cp":800,"arenapoint":1490}])"));
  game.answer(Area::Arena, Action::Choice,
              gametest::GoodReply(ChoiceMembers(
                  samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID))));
  game.answer(Area::Arena, Action::Finish,
              gametest::GoodReply(
                  R"("myrank":57,"myrankmove":3,"myscore_before":1000,"myscore_after":1024,)"
                  R"("vsscore_before":1490,"vsscore_after":1466,"currency":{"gold":777})"));

  headless::BattleOptions o;
  o.seed = 99;  // the choice's seed is the one that counts
  o.samples = samples;
  o.allies.assign(std::begin(headless::SampleLineUps::kHeroes),
                  std::end(headless::SampleLineUps::kHeroes));
  o.gameServer = http.url("");
  size_t rows = 0;
  size_t loadingsBeforeFight = 0;
  o.enterArena = [&] {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-06T12:00:00"));
    ArenaManager* arena = ArenaManager::Instance();
    arena->nFreeArenaTicket = 1;
    arena->nMyRank = -1;
    arena->nArenaWinCount = 2;
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    auto* popup =
        GuiManager::Instance()->Show<ArenaMatchPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup(D::ArenaSubType::GENERAL);
    // The search reply fills the list.
    AwaitReplies();
    std::vector<GeneralArenaMatchEntity*> shown;
    for (const auto& row : popup->m_ScrollContent->GetInstnaceList())
      if (row && drv::visible(&row->object())) shown.push_back(row.get());
    rows = shown.size();
    ASSERT_EQ(rows, 2u);
    std::ranges::sort(shown, [](GeneralArenaMatchEntity* a, GeneralArenaMatchEntity* b) {
      return drv::world_rect(&a->object()).y > drv::world_rect(&b->object()).y;
    });
    // The runner waits for the choice's reply, which enters the fight.
    ASSERT_TRUE(drv::click(shown[1]->object().find_child("Battle")));
    loadingsBeforeFight = LoadingShows();
  };
  int32_t points = 0, rank = 0, wins = 0;
  int64_t gold = 0;
  // The return to the lobby: the area window's arena entry from a battle opens the list and the
  // general arena again, which ask for the main data and enter.
  game.answer(Area::Arena, Action::Enter,
              gametest::GoodReply(
                  R"("ranks":[{"playerid":21,"nickname":"Alpha","profileids":"11;1;1","level":30,)"
                  R"("cp":900,"arenapoint":1500}],"myrank":57,"mypoint":1024,"mycp":4000)"));
  bool listShown = false, generalShown = false;
  int32_t ownPlace = 0, rankers = 0;
  size_t loadingsAfterFight = 0;
  o.afterResult = [&](const std::function<void()>&) {
    loadingsAfterFight = LoadingShows();
    const ArenaManager& arena = *ArenaManager::Instance();
    points = arena.GetMyPoint();
    rank = arena.GetMyRank();
    wins = arena.GetArenaWinCount();
    gold = AccountManager::Instance()->Gold();
    ArenaListPopup::Register();
    GeneralArenaPopup::Register();
    engine::World::current()
        ->create_object("Area")
        ->add_component<AreaMainWindow>()
        ->OnClickAreaHeroes(D::ArenaSubType::GENERAL, false, true);
    AwaitReplies();
    GuiManager* gui = GuiManager::Instance();
    listShown = gui->IsShowExistGUI<ArenaListPopup>();
    auto* general = gui->Find<GeneralArenaPopup>();
    generalShown = general && gui->IsShowExistGUI<GeneralArenaPopup>();
    if (general) {
      ownPlace = general->m_MyRankEntity->m_nRank;
      rankers = general->m_ScrollContent->itemCount();
    }
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_EQ(rows, 2u);
  ASSERT_TRUE(out.decided);
  // The heroes beat the monsters, from the choice's seed.
  EXPECT_TRUE(out.win);
  EXPECT_EQ(out.seed, 4242);
  std::vector<std::string> paths;
  for (const auto& r : game.requests()) paths.push_back(r.path);
  ASSERT_EQ(paths.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 3),
            (std::vector<std::string>{"/Arena/Search", "/Arena/Choice", "/Arena/Finish"}));
  // The return's requests: the list's main data and the general arena's enter.
  std::vector<std::string> returned(paths.begin() + 3, paths.end());
  std::ranges::sort(returned);
  EXPECT_EQ(returned, (std::vector<std::string>{"/Arena/Enter", "/Arena/Main"}));
  EXPECT_TRUE(listShown);
  EXPECT_TRUE(generalShown);
  EXPECT_EQ(rankers, 1);
  EXPECT_EQ(ownPlace, 58);
  const auto& requests = game.requests();
  EXPECT_EQ(requests[1].fields.front(), (std::pair<std::string, std::string>{"seqid", "1"}));
  // The finish names the attacking troop and the result the simulation reached.
  auto field = [&](const char* name) {
    for (const auto& [n, v] : requests[2].fields)
      if (n == name) return v;
    return std::string("(none)");
  };
  EXPECT_EQ(field("heroids"), "1;2;3;4;5");
  EXPECT_EQ(field("win"), "True");
  EXPECT_FALSE(field("statistics").empty());
  // Only the search and the choice showed the loading indicator.
  EXPECT_EQ(loadingsBeforeFight, 2u);
  EXPECT_EQ(loadingsAfterFight, 2u);
  // The reply applied: the points, the rank (none was held), the win counted and paid.
  EXPECT_EQ(points, 1024);
  EXPECT_EQ(rank, 57);
  EXPECT_EQ(wins, 3);
  EXPECT_EQ(gold, 777);
  const auto asked = std::ranges::find_if(
      out.resultAsks, [](const std::string& a) { return a.rfind("ResultPopup_Arena.", 0) == 0; });
  ASSERT_NE(asked, out.resultAsks.end());
  EXPECT_EQ(*asked, "ResultPopup_Arena.InitializeWin");
  EXPECT_NE(
      std::ranges::find(out.resultAsks, std::string("SendFinish ArenaManager::Send_FinishArena")),
      out.resultAsks.end());
}

TEST_F(ArenaRoad, ARecordsStatisticsReplayToItsReplayResult) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  game.answer(
      Area::Arena, Action::History,
      gametest::GoodReply(R"("histories":[{"playerid":21,"nickname":"Alpha","profileids":"11;1;1",)"
                          R"("level":30,"replayid":"ar-7","scoreadd":-12,"revenge":false}])"));
  const std::vector<int32_t> allies(std::begin(headless::SampleLineUps::kHeroes),
                                    std::end(headless::SampleLineUps::kHeroes));
  game.answer(
      Area::Arena, Action::Replay,
      gametest::GoodReply(
          R"("replay":{"randomseed":5151,"left":)" + SideHeroes(allies) + R"(,"right":)" +
          SideHeroes(samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID)) + "}"));

  headless::BattleOptions o;
  o.seed = 99;  // the reply's seed is the one that counts
  o.samples = samples;
  o.allies = allies;
  o.gameServer = http.url("");
  size_t rows = 0;
  o.enterArenaReplay = [&] {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-06T12:00:00"));
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    BattleGraphTemplates::Register();
    ArenaRecordPopup::Register();
    auto* popup =
        GuiManager::Instance()->Show<ArenaRecordPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup(D::ArenaSubType::GENERAL);
    AwaitReplies();
    const auto shown = testsupport::ShownRowsFromTop(popup->m_ScrollContent->GetInstnaceList());
    rows = shown.size();
    ASSERT_EQ(rows, 1u);
    ASSERT_TRUE(drv::click(shown[0]->object().find_child("Graph")));
    // The runner waits for the replay's reply, which starts the replay.
    ASSERT_TRUE(drv::click("Front/BattleGraphPopup/Frame/Replay"));
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_EQ(rows, 1u);
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.seed, 5151);
  std::vector<std::string> paths;
  for (const auto& r : game.requests()) paths.push_back(r.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/Arena/History", "/Arena/Replay"}));
  const auto asked = std::ranges::find_if(
      out.resultAsks, [](const std::string& a) { return a.rfind("ResultPopup_Arena.", 0) == 0; });
  // A replay chosen from a record ends with its statistics, and sends nothing.
  EXPECT_NE(std::ranges::find(out.resultAsks, std::string("ShowBattleGraph BattleGraphPopup ") +
                                                  (out.win ? "win" : "loss")),
            out.resultAsks.end());
  EXPECT_EQ(std::ranges::find_if(out.resultAsks,
                                 [](const std::string& a) {
                                   return a.rfind("ResultPopup_", 0) == 0 ||
                                          a.rfind("SendFinish", 0) == 0;
                                 }),
            out.resultAsks.end());
}

TEST_F(ArenaRoad, TheWorldArenasFirstOpponentToTheWorldArenaResult) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  game.answer(
      Area::WorldArena, Action::Enter,
      gametest::GoodReply(R"("currentseason":3,"mytier":2,"mytoptier":2,"mypoint":1000,)"
                          R"("mytoppoint":1000,"arenafree":1,"refreshfree":"2024-03-06T12:30:00",)"
                          R"("targets":[{"playerid":21,"nickname":"Alpha","profileids":"11;1;1",)"
                          R"("tier":2,"score":1100,"heroes":[{"tableid":11,"slot":0}]}])"));
  game.answer(Area::WorldArena, Action::Choice,
              gametest::GoodReply(ChoiceMembers(
                  samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID))));
  game.answer(
      Area::WorldArena, Action::Finish,
      gametest::GoodReply(R"("myrank":9,"myrankmove":1,"myscore_before":1000,"myscore_after":1020,)"
                          R"("vsscore_before":1100,"vsscore_after":1080)"));

  headless::BattleOptions o;
  o.seed = 99;
  o.samples = samples;
  o.allies.assign(std::begin(headless::SampleLineUps::kHeroes),
                  std::end(headless::SampleLineUps::kHeroes));
  o.gameServer = http.url("");
  size_t rows = 0;
  o.enterArena = [&] {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-06T12:00:00"));
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    WorldArenaPopup::Register();
    // The defence deck the choice asks for: the player's five heroes.
    ArenaManager::Instance()->SetWorldArenaDeck({1, 2, 3, 4, 5}, {});
    auto* popup =
        GuiManager::Instance()->Show<WorldArenaPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup(WorldArenaTapType::Fight);
    AwaitReplies();
    const auto shown =
        testsupport::ShownRowsFromTop(popup->m_fightParent->m_scrollContent->GetInstnaceList());
    rows = shown.size();
    ASSERT_EQ(rows, 1u);
    // The runner waits for the choice's reply, which enters the fight.
    ASSERT_TRUE(drv::click(&shown[0]->object()));
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_EQ(rows, 1u);
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.seed, 4242);
  std::vector<std::string> paths;
  for (const auto& r : game.requests()) paths.push_back(r.path);
  ASSERT_GE(paths.size(), 3u);
  EXPECT_EQ(
      std::vector<std::string>(paths.begin(), paths.begin() + 3),
      (std::vector<std::string>{"/WorldArena/Enter", "/WorldArena/Choice", "/WorldArena/Finish"}));
  EXPECT_EQ(game.requests()[1].fields.front(),
            (std::pair<std::string, std::string>{"toplayerid", "21"}));
  const auto asked = std::ranges::find_if(out.resultAsks, [](const std::string& a) {
    return a.rfind("ResultPopup_WorldArena.", 0) == 0;
  });
  ASSERT_NE(asked, out.resultAsks.end());
  EXPECT_EQ(*asked, out.win ? "ResultPopup_WorldArena.InitializeWin"
                            : "ResultPopup_WorldArena.InitializeLose");
}

}  // namespace
