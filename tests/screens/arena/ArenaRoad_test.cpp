// The general arena's main road through the UI driver against the loopback game server, on the
// battle sample set (its campaign heroes against the monsters of stage 1-1): the opponent list
// opens and searches (two opponents), the second row's battle button chooses its opponent (seqid
// 1), the headless runner simulates the fight from the choice's seed, the finish goes to the server
// without the loading indicator, its points, rank and win count are applied and the arena's result
// popup is asked.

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
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "screens/arena/GeneralArenaMatchEntity.h"
#include "support/AudioClips.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

// The choice's opponent: the monsters of the sample's stage 1-1 at level 30 in their places.
std::string ChoiceMembers(const std::vector<int32_t>& monsters) {
  return R"("randomseed":4242,"side":{"heroes":)" + testsupport::BattleHeroesJson(monsters) + "}";
}

// The sample set's tables with the arena season of the arena screens' tests.
class ArenaRoad : public testsupport::SampleSetTest {
 protected:
  void SetUp() override {
    SampleSetTest::SetUp();
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    testsupport::OwnTable(group->ConfigTable);
    arenatest::AddArenaSeason(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    ArenaMatchPopup::Register();
    NetworkManager::SetUi(ui);
  }
  void TearDown() override {
    NetworkManager::SetUi(nullptr);
    ASSERT_TRUE(samples->InitTables().ok());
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
    for (int i = 0; i < 5000 && NetworkManager::Instance()->HttpClient().pending() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine::World::current()->tick();
    }
    engine::World::current()->tick();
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
  o.afterResult = [&](const std::function<void()>&) {
    const ArenaManager& arena = *ArenaManager::Instance();
    points = arena.GetMyPoint();
    rank = arena.GetMyRank();
    wins = arena.GetArenaWinCount();
    gold = AccountManager::Instance()->Gold();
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
  EXPECT_EQ(paths, (std::vector<std::string>{"/Arena/Search", "/Arena/Choice", "/Arena/Finish"}));
  const auto& requests = game.requests();
  ASSERT_EQ(requests.size(), 3u);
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
  EXPECT_EQ(LoadingShows(), 2u);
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

}  // namespace
