// The ranked PvE manager: the season's break, the free tries and their refresh, the season score,
// the rank percent and its label, the leagues, the bonus stage, and the answers before the first
// Enter reply.

#include "content/pveranking/PveRankingManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/items/ItemManager.h"
#include "core/TimeManager.h"
#include "support/ClockFixture.h"
#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/DemoPveRankingTables.h"

namespace {

namespace D = ZKShare::Define;
using testsupport::At;

// A test fills the group through Config and League, calls Build, and then sets currentInfo
// directly instead of sending an Enter call.
class PveRankingTest : public testsupport::ClockWorld {
 protected:
  void SetUp() override {
    ClockWorld::SetUp();
    group = registrytest::MakeMinimalGroup();
  }
  void TearDown() override {
    // The managers are singletons. If they were kept, the currentInfo and the tickets of one test
    // would still be there in the next, and the queries before the first Enter reply could not be
    // tested.
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
    ClockWorld::TearDown();
  }

  void Config(const char* name, const char* value) {
    auto row = registrytest::AddRow(group->ConfigTable);
    row->Name = name;
    row->Value = value;
  }
  void League(int32_t idx, const char* noblity) {
    auto row = registrytest::AddRow(group->PveNoblityTable);
    row->idx = idx, row->Noblity = noblity;
    // The ids show both league and slot: league 2 has 21, 22 and 23. The gold amount below is the
    // idx for the same reason, so an expected value tells which row was read.
    row->Challenge1_ID = idx * 10 + 1, row->Challenge2_ID = idx * 10 + 2;
    row->Challenge3_ID = idx * 10 + 3;
    row->AccountReward_TN = {TableData::TableText("CURRENCY,GOLD," + std::to_string(idx)),
                             "CURRENCY,GEM,1"};
  }
  // Comes after the rows are added; a test that adds more rows later calls it again.
  void Build() { ASSERT_TRUE(TableManager::Init(group).ok()); }

  // An Enter reply with one stage per list of four difficulty scores.
  static Shared<ServerProtocol::ResPveRankingEnter> Info(
      const std::vector<std::vector<int32_t>>& stages = {}) {
    auto info = std::make_shared<ServerProtocol::ResPveRankingEnter>();
    // Without stages the list is present but empty, which differs from a reply whose stagelist was
    // never set.
    info->stagelist = MakeSharedList<Shared<D::SPveStage>>();
    for (const std::vector<int32_t>& scores : stages) {
      auto stage = std::make_shared<D::SPveStage>();
      stage->difficultys = MakeSharedList<Shared<D::SPveStage::SData>>();
      for (int32_t score : scores) {
        auto entry = std::make_shared<D::SPveStage::SData>();
        entry->score = score;
        stage->difficultys->push_back(entry);
      }
      info->stagelist->push_back(stage);
    }
    return info;
  }

  PveRankingManager& pve() { return *PveRankingManager::Instance(); }

  Shared<TableData::TableGroup> group;
};

TEST_F(PveRankingTest, BeforeTheFirstEnterReplyTheQueriesAnswerNothing) {
  // Without a reply the current league is 0, so a row with idx 0 is the one the league query
  // finds.
  League(0, "BARON");
  Build();
  EXPECT_EQ(pve().GetCurrentRank(), 0);
  EXPECT_EQ(pve().GetCurrentLeague(), 0);
  EXPECT_EQ(pve().GetCurrentScore(), 0);
  EXPECT_EQ(pve().GetTop3Score(), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_TRUE(pve().GetCurrentStageList()->empty());
  EXPECT_EQ(pve().GetCurrentChallengeCount(), 0);
  EXPECT_EQ(pve().GetBonusDay(), 0);
  ASSERT_NE(pve().GetNoblityTableData(), nullptr);
  EXPECT_EQ(pve().GetNoblityTableData()->idx, 0);
  // A reply without a stage list reads as an empty one.
  auto info = std::make_shared<ServerProtocol::ResPveRankingEnter>();
  pve().currentInfo = info;
  EXPECT_TRUE(pve().GetCurrentStageList()->empty());
  EXPECT_EQ(pve().GetCurrentScore(), 0);
}

TEST_F(PveRankingTest, TheBreakLastsThroughItsLastMinuteOfEverySeason) {
  Config("PveRank.SeasonDays", "7");
  Config("PveRank.BreakMinute", "60");
  Build();
  TimeManager::PveRankingDefaultTime = At(2024, 1, 1);
  struct Case {
    engine::DateTime now;
    bool isBreak;
    engine::TimeSpan elapsed;
  };
  // Elapsed time counts from the start of the running season, not from the first: 8 January 00:30
  // is 7 days and 30 minutes after the origin, and taking off the 7-day season leaves 30 minutes.
  // Minute 60 itself still belongs to the break, minute 61 does not. The elapsed time is given
  // outside the break as well.
  const Case cases[] = {
      {At(2024, 1, 1, 0, 30), true, engine::TimeSpan::from_minutes(30)},
      {At(2024, 1, 1, 1, 0, 0), true, engine::TimeSpan::from_minutes(60)},
      {At(2024, 1, 1, 1, 1, 0), false, engine::TimeSpan::from_minutes(61)},
      {At(2024, 1, 8, 0, 30), true, engine::TimeSpan::from_minutes(30)},
      {At(2024, 1, 8, 1, 1, 0), false, engine::TimeSpan::from_minutes(61)},
      {At(2024, 1, 7, 23), false, engine::TimeSpan::from_hours(6 * 24 + 23)},
  };
  for (const Case& c : cases) {
    ServerAt(c.now);
    const auto [isBreak, elapsed] = pve().IsBreakTime();
    EXPECT_EQ(isBreak, c.isBreak) << c.now.to_iso();
    EXPECT_EQ(elapsed, c.elapsed) << c.now.to_iso();
  }
}

TEST_F(PveRankingTest, FreeTriesAccrueDailyAndTicketsAddToThem) {
  Config("PveRank.TryCount", "2");
  Config("PveRank.TryCount.Max", "5");
  Config("PveRank.TicketID", "901");
  Build();
  D::SItem ticket;
  ticket.tableid = 901;
  ticket.count = 2;
  ItemManager::Instance()->SetItemList(
      MakeSharedList<Shared<D::SItem>>({std::make_shared<D::SItem>(ticket)}));
  struct Case {
    engine::DateTime now;
    int32_t used, free, left, refresh;
  };
  // Free tries are 2 for each full day since pvefreex, held at 5, less those used: 2 days give 4 -
  // 1 = 3, while 8 days would give 16 and stop at 5. The count may fall below zero, and the 2
  // tickets are added to it as it is: -1 + 2 = 1. The refresh is the seconds to midnight plus one:
  // 18 hours are 64800, so 64801.
  const Case cases[] = {
      {At(2024, 1, 3, 6), 1, 3, 5, 64801},
      {At(2024, 1, 1), 1, -1, 1, 86401},
      {At(2024, 1, 1, 18), 0, 0, 2, 21601},
      {At(2024, 1, 9), 0, 5, 7, 86401},
  };
  for (const Case& c : cases) {
    auto info = Info();
    info->pvefreex = At(2024, 1, 1);
    info->pvefreey = c.used;
    pve().currentInfo = info;
    ServerAt(c.now);
    SCOPED_TRACE(c.now.to_iso());
    EXPECT_EQ(pve().GetCurrentChallengeCount(), c.free);
    EXPECT_EQ(pve().GetLeftTryCount(), c.left);
    EXPECT_EQ(pve().GetTicketRefreshSecond(), c.refresh);
  }
}

TEST_F(PveRankingTest, TheSeasonScoreIsTheSumOfTheThreeBestStageScores) {
  Build();
  struct Case {
    std::vector<std::vector<int32_t>> stages;
    std::vector<int32_t> top3;
    int32_t score;
  };
  // The scores of all stages and difficulties are ranked together, so one stage can fill several
  // places: in the third case 80 and 70 both come from the second stage, and 90 + 80 + 70 = 240.
  // Missing places are filled with 0, so the list has three entries even without stages.
  const Case cases[] = {
      {{{900, 0, 0, 0}, {500, 1200, 0, 0}}, {1200, 900, 500}, 2600},
      {{{0, 300, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 700}}, {700, 300, 0}, 1000},
      {{{10, 20, 30, 40}, {50, 60, 70, 80}, {5, 90, 1, 1}}, {90, 80, 70}, 240},
      {{{7}}, {7, 0, 0}, 7},
      {{}, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    pve().currentInfo = Info(c.stages);
    EXPECT_EQ(pve().GetTop3Score(), c.top3) << c.score;
    EXPECT_EQ(pve().GetCurrentScore(), c.score);
  }
}

TEST_F(PveRankingTest, ThePercentIsTheBandLimitOrTheExactPercent) {
  Config("PveRank.AccountReward_T1", "1");
  Config("PveRank.AccountReward_T2", "abc");
  Config("PveRank.AccountReward_T3", "10.5");
  Config("PveRank.AccountReward_T7", "0");
  Build();
  // Bands without a readable number are left out and the rest close up, so a position in this list
  // is not the band: 10.5 belongs to band 3 but stands second. The readable 0 of band 7 is kept.
  EXPECT_EQ(PveRankingManager::GetRankPercentList(), (std::vector<float>{1.0f, 10.5f, 0.0f}));
  // An unreadable limit and a band outside the configured ones both answer 0, so the result alone
  // does not tell them from a configured 0.
  EXPECT_FLOAT_EQ(PveRankingManager::GetRankPercent(2), 0.0f);
  EXPECT_FLOAT_EQ(PveRankingManager::GetRankPercent(0), 0.0f);
  EXPECT_FLOAT_EQ(PveRankingManager::GetRankPercent(8), 0.0f);
  struct Case {
    int32_t rewardindex, currentpercent;
    float percent;
    std::string text;
  };
  // currentpercent is in hundredths, so 1234 is 12.34. Reward index 0 gives that exact percent,
  // while a band with a limit gives the limit, 10.5 for band 3. Where the percent comes out as 0,
  // the text is the localized line with the exact percent to one decimal: 77 is 0.77 and reads
  // 0.8.
  const Case cases[] = {
      {0, 1234, 12.34f, "12.3%"},
      {3, 1234, 10.5f, "10.5%"},
      {1, 50, 1.0f, "1.0%"},
      // Band 8 has no limit: its percent 0 is inside the last band.
      {8, 1234, 0.0f, "ui_localize_pveranking_upper1[12.3]"},
      {2, 77, 0.0f, "ui_localize_pveranking_upper1[0.8]"},
  };
  for (const Case& c : cases) {
    auto info = Info();
    info->rewardindex = c.rewardindex;
    info->currentpercent = c.currentpercent;
    pve().currentInfo = info;
    EXPECT_FLOAT_EQ(pve().GetRankPercent(), c.percent) << c.rewardindex;
    EXPECT_EQ(pve().GetUserRankPercentText(), c.text) << c.rewardindex;
  }
}

TEST_F(PveRankingTest, LeaguesReadTheirNobilityInAnyCase) {
  Config("PveRank.Baron_Lv", "30");
  Config("PveRank.Viscount_Lv", "60");
  Config("PveRank.Count_Lv", "90");
  Config("PveRank.Marquis_Lv", "120");
  Config("PveRank.Duke_Lv", "150");
  League(1, "baron");
  League(2, "Count");
  League(3, "DUKE");
  League(4, "EMPEROR");
  Build();
  struct Case {
    int32_t league;
    std::pair<int32_t, int32_t> levels;
    int32_t index;
  };
  // Each range starts one above the limit of the rank below: Count runs from 60 + 1 to 90. An
  // unknown name (league 4) and a league without a row (9) both get the range above the Duke's
  // limit, 151 to 200. Index 0 is Baron's and also the answer for an unknown name, so it cannot
  // tell the two apart.
  const Case cases[] = {
      {1, {1, 30}, 0}, {2, {61, 90}, 2}, {3, {121, 150}, 4}, {4, {151, 200}, 0}, {9, {151, 200}, 0},
  };
  for (const Case& c : cases) {
    auto info = Info();
    info->currentleague = c.league;
    pve().currentInfo = info;
    EXPECT_EQ(pve().GetNoblityLv(), c.levels) << c.league;
    const auto* row = pve().GetNoblityTableData();
    EXPECT_EQ(row ? PveRankingManager::GetNoblityIndex(row->Noblity) : 0, c.index) << c.league;
  }
  EXPECT_EQ(PveRankingManager::GetNoblityIndex("Viscount"), 1);
  EXPECT_EQ(PveRankingManager::GetNoblityIndex("marquis"), 3);

  auto info = Info();
  info->currentleague = 2;
  pve().currentInfo = info;
  EXPECT_EQ(pve().GetPrevNoblityTableData()->idx, 1);
  // Challenges count from 1 to 3. A number outside that range gives id 1, and so does a league
  // without a row, as checked further down.
  EXPECT_EQ(pve().GetChallengeId(0), 1);
  EXPECT_EQ(pve().GetChallengeId(1), 21);
  EXPECT_EQ(pve().GetChallengeId(3), 23);
  EXPECT_EQ(pve().GetChallengeId(4), 1);
  EXPECT_EQ(pve().GetRankRewardList(),
            (std::vector<std::string>{"CURRENCY,GOLD,2", "CURRENCY,GEM,1"}));
  // The manager shares this object, so changing it here moves the current league without setting
  // currentInfo again.
  info->currentleague = 9;
  EXPECT_TRUE(pve().GetRankRewardList().empty());
  EXPECT_EQ(pve().GetChallengeId(2), 1);
  // A league's rows by its idx, whatever the current league.
  ASSERT_NE(PveRankingManager::GetNoblityTableData(3), nullptr);
  EXPECT_EQ(PveRankingManager::GetNoblityTableData(3)->Noblity, "DUKE");
  ASSERT_NE(PveRankingManager::GetPrevNoblityTableData(3), nullptr);
  EXPECT_EQ(PveRankingManager::GetPrevNoblityTableData(3)->idx, 2);
  // No row precedes league 1, so the answer is null, which a caller has to expect.
  EXPECT_EQ(PveRankingManager::GetPrevNoblityTableData(1), nullptr);
}

TEST_F(PveRankingTest, TheNextClearRewardIsTheFirstInTheTableAboveTheClearsCounted) {
  Build();
  EXPECT_EQ(pve().GetNextClearReward(), nullptr);
  EXPECT_EQ(PveRankingManager::GetLastClearReward(), nullptr);
  for (int32_t count : {5, 10, 20}) {
    auto row = registrytest::AddRow(group->PveClearRewardTable);
    row->ClearCount = count, row->Reward = "CURRENCY,GOLD," + std::to_string(count);
  }
  Build();
  // Before the first Enter reply no clear is counted.
  ASSERT_NE(pve().GetNextClearReward(), nullptr);
  EXPECT_EQ(pve().GetNextClearReward()->ClearCount, 5);
  // The reward must lie strictly above the clears: at 5 clears the next is 10, not 5. A second
  // number of 0 marks a null answer, which comes once the last row's 20 is reached.
  const std::pair<int32_t, int32_t> cases[] = {{0, 5}, {4, 5}, {5, 10}, {19, 20}, {20, 0}, {99, 0}};
  auto info = Info();
  pve().currentInfo = info;
  for (const auto& [clears, next] : cases) {
    info->clearcount = clears;
    const auto* row = pve().GetNextClearReward();
    EXPECT_EQ(row ? row->ClearCount : 0, next) << clears;
  }
  ASSERT_NE(PveRankingManager::GetLastClearReward(), nullptr);
  EXPECT_EQ(PveRankingManager::GetLastClearReward()->Reward, "CURRENCY,GOLD,20");
}

TEST_F(PveRankingTest, TheBonusStageMovesOnEveryDayAndWraps) {
  Build();
  TimeManager::PveRankingDefaultTime = At(2024, 1, 1);
  pve().currentInfo = Info({{0}, {0}, {0}});
  // The stage is the full days since the origin, modulo the number of stages, plus 1: 8 January is
  // 7 days on, 7 % 3 = 1, so stage 2. The change comes at midnight, so 23:59:59 on the first day
  // is still stage 1.
  const std::pair<engine::DateTime, int32_t> cases[] = {
      {At(2024, 1, 1), 1}, {At(2024, 1, 1, 23, 59, 59), 1},
      {At(2024, 1, 2), 2}, {At(2024, 1, 3, 12), 3},
      {At(2024, 1, 4), 1}, {At(2024, 1, 8), 2},
  };
  for (const auto& [now, stage] : cases) {
    ServerAt(now);
    EXPECT_EQ(pve().GetBonusDay(), stage) << now.to_iso();
  }
  pve().currentInfo = Info();
  // Stages count from 1, which leaves 0 free to mean that there is no bonus stage. An empty list
  // needs this answer of its own, as there is no stage count to wrap by.
  EXPECT_EQ(pve().GetBonusDay(), 0);
}

}  // namespace
