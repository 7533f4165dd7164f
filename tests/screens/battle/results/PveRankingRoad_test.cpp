// The ranked PvE's road on the battle sample set (its campaign heroes against the monsters of
// stage 1-1 as a ranked challenge), against the loopback game server: the stage entry goes
// through the set-up's ranked PvE entry, the begin request carries the difficulty, stage and troop
// and its reply the seed, the headless runner fights the battle, the finish goes through the
// ranked PvE manager, whose reply is applied before the result popup is asked with the previous
// best; a battle in the season's break sends no finish. And through the UI driver: the screen
// after its Enter, its Normal tab and the first stage's card start the fight, and the screen the
// return reopens shows the card's new best.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "core/TimeManager.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "net/NetworkManager.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

gametest::Reply PveGood(const std::string& members) {
  return gametest::Reply(200, "{\"result\":0," + members + "}");
}

// The values of a list joined by commas.
template <class F>
std::string PveJoined(size_t count, F value) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += (i ? "," : "") + value(i);
  return out;
}

// Lets the replies of the requests in flight arrive, then runs one frame more.
void AwaitReplies() {
  for (int i = 0; i < 5000 && NetworkManager::Instance()->HttpClient().pending() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::World::current()->tick();
  }
  engine::World::current()->tick();
}

class PveRankingRoad : public testsupport::SampleSetTest {
 protected:
  static constexpr int32_t kChallenge = 77;
  void SetUp() override {
    SampleSetTest::SetUp();
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    // Challenge 77 level 1: the monsters of the sample's campaign battle at level 30.
    std::vector<int32_t> monsters;
    for (int32_t id : samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID))
      if (id != 0) monsters.push_back(id);
    auto row = std::make_shared<TableData::TableData_Pvechallenge>();
    row->Challenge_ID = kChallenge, row->Challenge_Lv = 1;
    const size_t n = monsters.size();
    row->Enemy_ID = PveJoined(n, [&](size_t i) { return std::to_string(monsters[i]); });
    row->Enemy_Formation = PveJoined(n, [](size_t i) { return std::to_string(i + 1); });
    row->Enemy_Grade = PveJoined(n, [](size_t) { return std::string("1"); });
    const std::string levels = PveJoined(n, [](size_t) { return std::string("30"); });
    const std::string tiers = PveJoined(n, [](size_t) { return std::string("0"); });
    row->Enemy_LV_N.assign(4, TableData::TableText(levels));
    row->Enemy_Tier_N.assign(4, TableData::TableText(tiers));
    row->Enemy_AddHP = PveJoined(n, [](size_t) { return std::string("0"); });
    // The sample's tables are shared: the rows go into copies.
    group->PveChallengeTable =
        group->PveChallengeTable
            ? std::make_shared<TableData::PveChallengeTable>(*group->PveChallengeTable)
            : std::make_shared<TableData::PveChallengeTable>();
    group->PveChallengeTable->List.push_back(row);
    group->ConfigTable = group->ConfigTable
                             ? std::make_shared<TableData::ConfigTable>(*group->ConfigTable)
                             : std::make_shared<TableData::ConfigTable>();
    // The first league's first stage is challenge 77.
    testsupport::OwnTable(group->PveNoblityTable);
    auto league = std::make_shared<TableData::TableData_Pvenoblity>();
    league->idx = 0, league->Noblity = "Baron";
    league->Challenge1_ID = kChallenge, league->Challenge2_ID = league->Challenge3_ID = kChallenge;
    group->PveNoblityTable->List.push_back(league);
    for (auto [name, value] : {std::pair{"PveRank.SeasonDays", "14"},
                               {"PveRank.BreakMinute", "60"},
                               {"PveRank.TryCount", "1"},
                               {"PveRank.TryCount.Max", "5"}}) {
      auto config = std::make_shared<TableData::TableData_Config>();
      config->Name = name, config->Value = value;
      group->ConfigTable->List.push_back(config);
    }
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    // The ranked PvE troop is kept per challenge, as the client's start-up has it.
    BattleStageManager::InstallLocalSettingsSource();
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    DataStorage::Environment::CurrentPveChallengeID = nullptr;
    ASSERT_TRUE(samples->InitTables().ok());
  }

  // The runner's options: the sample's heroes entering challenge 77 at NORMAL as stage 1, with
  // the server clock at `now` (the seasons start on 2024-01-01).
  headless::BattleOptions Options(const std::string& server, const std::string& now) {
    headless::BattleOptions o;
    o.samples = samples;
    o.allies.assign(std::begin(headless::SampleLineUps::kHeroes),
                    std::end(headless::SampleLineUps::kHeroes));
    o.gameServer = server;
    o.contentMode = Battle::GameModeType::PVE_RANKING;
    o.enterContent = [now] {
      TimeManager::PveRankingDefaultTime = *engine::DateTime::parse("2024-01-01T00:00:00");
      TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(now));
      PveRankingManager& pve = *PveRankingManager::Instance();
      pve.currentInfo = std::make_shared<ServerProtocol::ResPveRankingEnter>(
          testsupport::Decode<ServerProtocol::ResPveRankingEnter>(
              R"({"result":0,"clearcount":4,"pvefreex":"2024-01-01T00:00:00","pvefreey":0,
                  "stagelist":[{"difficultys":[{"lastedgrade":1,"score":10},
                                                {"lastedgrade":1,"score":300}]}]})"));
      RewardEnvironment::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> c) {
        AccountManager::Instance()->UpdateSAsset(std::move(c));
      };
      pve.SetChallengeNumber(1);
      pve.SetDifficulty(DefinePveRanking::DIFFICULTY::NORMAL);
      BattleStageManager::Instance()->GoToBattleSceneForPVE(kChallenge, 1, 1);
    };
    return o;
  }
  static std::string BeginMembers() {
    std::string heroes;
    int32_t slot = 0;
    for (int32_t id : headless::SampleLineUps::kHeroes) {
      heroes += (slot ? "," : "") + std::string(R"({"tableid":)") + std::to_string(id) +
                R"(,"grade":1,"level":30,"slot":)" + std::to_string(slot) + "}";
      ++slot;
    }
    return R"("randomseed":4242,"myheroes":[)" + heroes + "]";
  }
};

TEST_F(PveRankingRoad, TheStageEntryBeginsFightsAndReportsAndTheReplyIsAppliedBeforeTheResult) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  game.answer(Area::PveRanking, Action::Begin, PveGood(BeginMembers()));
  game.answer(Area::PveRanking, Action::Finish,
              PveGood(R"("challenge":1,"getscore":500,"level":2,"currentpercent":1500,)"
                      R"("rewardindex":3,"currency":{"gold":777},)"
                      R"("pvefreex":"2024-01-03T00:00:00","pvefreey":1)"));
  headless::BattleOptions o = Options(http.url(""), "2024-01-05T12:00:00");
  std::vector<std::string> after;
  o.afterResult = [&](const std::function<void()>&) {
    const PveRankingManager& pve = *PveRankingManager::Instance();
    const auto& entry = *(*(*pve.currentInfo->stagelist)[0]->difficultys)[1];
    after = {"entry " + std::to_string(entry.lastedgrade) + " " + std::to_string(entry.score),
             "clears " + std::to_string(pve.GetTotalClearCount()),
             "band " + std::to_string(pve.GetCurrentRewardIndex()),
             "best before " + std::to_string(pve.m_nBestScore),
             "gold " + std::to_string(AccountManager::Instance()->Gold())};
  };
  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_TRUE(out.decided);
  EXPECT_TRUE(out.win);
  EXPECT_EQ(out.seed, 4242);
  const auto requests = game.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/PveRanking/Begin");
  EXPECT_EQ(requests[1].path, "/PveRanking/Finish");
  auto field = [&](size_t r, const char* name) {
    for (const auto& [n, v] : requests[r].fields)
      if (n == name) return v;
    return std::string("(none)");
  };
  EXPECT_EQ(field(0, "difficulty"), "1");
  EXPECT_EQ(field(0, "challenge"), "1");
  EXPECT_EQ(field(0, "heroids"), "1;2;3;4;5");
  EXPECT_EQ(field(1, "win"), "True");
  EXPECT_FALSE(field(1, "statistics").empty());
  EXPECT_EQ(after, (std::vector<std::string>{"entry 2 500", "clears 5", "band 3", "best before 300",
                                             "gold 777"}));
  const auto sent =
      std::ranges::find(out.resultAsks, std::string("SendFinish PveRankingManager::Send_Finish"));
  ASSERT_NE(sent, out.resultAsks.end());
  const auto popup = std::ranges::find_if(out.resultAsks, [](const std::string& a) {
    return a.rfind("ResultPopup_PveRanking", 0) == 0;
  });
  EXPECT_NE(popup, out.resultAsks.end()) << ::testing::PrintToString(out.resultAsks);
}

TEST_F(PveRankingRoad, TheStageCardStartsTheFightAndTheReturnReopensTheScreen) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  game.answer(Area::PveRanking, Action::Enter,
              PveGood(R"("clearcount":4,"pvefreex":"2024-01-01T00:00:00","pvefreey":0,)"
                      R"("stagelist":[{"difficultys":[{"lastedgrade":1,"score":10},)"
                      R"({"lastedgrade":1,"score":300}]}])"));
  game.answer(Area::PveRanking, Action::Begin, PveGood(BeginMembers()));
  game.answer(Area::PveRanking, Action::Finish,
              PveGood(R"("challenge":1,"getscore":500,"level":2,"currentpercent":1500,)"
                      R"("rewardindex":3,"pvefreex":"2024-01-03T00:00:00","pvefreey":1)"));
  headless::BattleOptions o = Options(http.url(""), "2024-01-05T12:00:00");
  // The screen after the Enter reply; its Normal tab, then the first stage's card.
  bool screenShown = false;
  o.enterContent = [&] {
    TimeManager::PveRankingDefaultTime = *engine::DateTime::parse("2024-01-01T00:00:00");
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-01-05T12:00:00"));
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    PveRankingPopup::Register();
    PveRankingManager::Instance()->Send_Enter([] { PveRankingPopup::Open(); });
    AwaitReplies();
    screenShown = GuiManager::Instance()->IsShowExistGUI<PveRankingPopup>();
    ASSERT_TRUE(drv::click("Front/PveRankingPopup/Stages/Difficulty/Normal"));
    ASSERT_TRUE(drv::click("Front/PveRankingPopup/Stages/Cards/Card0"));
  };
  // Back in the lobby the scene change reopens the screen: the card shows the new best.
  bool reopened = false;
  std::string score;
  o.afterResult = [&](const std::function<void()>& tick) {
    GuiManager::Instance()->HideGuiBaseAll(false);
    reopened = PveRankingPopup::Open();
    tick();
    auto* popup = GuiManager::Instance()->Find<PveRankingPopup>();
    reopened = reopened && popup && GuiManager::Instance()->IsShowExistGUI<PveRankingPopup>();
    if (popup) score = popup->m_stageWindow->m_liStageEntity[0]->m_scoreText->GetText();
  };
  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  EXPECT_TRUE(screenShown);
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.seed, 4242);
  const auto requests = game.requests();
  std::vector<std::string> paths;
  for (const auto& r : requests) paths.push_back(r.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/PveRanking/Enter", "/PveRanking/Begin",
                                             "/PveRanking/Finish"}));
  ASSERT_EQ(requests.size(), 3u);
  auto field = [&](const char* name) {
    for (const auto& [n, v] : requests[1].fields)
      if (n == name) return v;
    return std::string("(none)");
  };
  EXPECT_EQ(field("difficulty"), "1");
  EXPECT_EQ(field("challenge"), "1");
  EXPECT_EQ(DataStorage::DATA_PVERANK::GetDifficult(), 1);
  EXPECT_TRUE(reopened);
  EXPECT_EQ(score, "score <color=yellow>500</color>");
}

TEST_F(PveRankingRoad, ABattleInTheSeasonsBreakSendsNoFinish) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  game.answer(Area::PveRanking, Action::Begin, PveGood(BeginMembers()));
  // Half an hour into the second season: the battle's break checks stop it with their box.
  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(Options(http.url(""), "2024-01-15T00:30:00"));
  const auto requests = game.requests();
  ASSERT_EQ(requests.size(), 1u) << ::testing::PrintToString(out.resultAsks);
  EXPECT_EQ(requests[0].path, "/PveRanking/Begin");
  EXPECT_EQ(
      std::ranges::find(out.resultAsks, std::string("SendFinish PveRankingManager::Send_Finish")),
      out.resultAsks.end());
  // No result popup: the break's box stands in its place.
  EXPECT_EQ(
      std::ranges::find_if(out.resultAsks,
                           [](const std::string& a) { return a.rfind("ResultPopup_", 0) == 0; }),
      out.resultAsks.end());
}

}  // namespace
