// The run game's manager outside the run: the reward rows by player level, the run's rewards and
// clear bonus, the day's amounts and their reset on the test clock, the rest times from run
// records and their count-down, the login's part, the once-a-second refresh, the red dot, and the
// ranking kept from the loopback game server.

#include "screens/minigames/run/RunGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/minigames/RunGameValues.h"
#include "core/TimeManager.h"
#include "engine/core/world.h"
#include "net/NetTestSupport.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace {

namespace D = ZKShare::Define;
using C = RunRewardColumn;
using Rest = RunGameManager::RunHeroSpanTime;

using runvalues::Amounts;
using runvalues::Gold;
using runvalues::Ran;

// The run game popup that hosts the refresh.
struct RefreshHost : engine::Component {};

// Reward rows at levels 10, 30 and 50 (not 20), the given configuration keys, and the server
// clock at noon of 5 March 2024.
class RunGame : public testsupport::ClockWorld {
 protected:
  // The base SetUp comes first, then the tables, then the clock. A run is rested for 3600 s under
  // these keys, and noon leaves twelve hours to the day's reset, so no test crosses midnight
  // unless it moves the clock itself.
  void SetUp() override {
    ClockWorld::SetUp();
    Configure({{"Run.ClearBonus", "2"}, {"Run.HeroInitTime", "3600"}});
    TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 5, 12));
  }
  // Builds a whole new table group and hands it to TableManager, so a key left out of `keys` is
  // gone rather than kept from an earlier call. Configure({}) therefore means "no configuration",
  // with the reward rows still there.
  void Configure(const std::vector<std::pair<std::string, std::string>>& keys,
                 bool withRows = true) {
    auto group = registrytest::MakeMinimalGroup();
    if (withRows) {
      for (int32_t lv : {10, 30, 50}) {
        auto row = registrytest::AddRow(group->RunRewardTable);
        row->Reward_IDX = lv;
        row->UserLV = lv;
        // The day's maximum per pickup kind: level 30 gives 300, 600, 900 and 1200.
        row->RewardN_Max = {lv * 10, lv * 20, lv * 30, lv * 40};
        const std::string g = std::to_string(lv);
        // The digits are appended as text, not added: level 30 gives 30, 301 and 302 gold. Each
        // amount thus names both its row and its column. The third text holds a second reward of 9
        // gold, which must not be counted.
        const std::string rewards[] = {"CURRENCY,GOLD," + g, "CURRENCY,GOLD," + g + "1",
                                       "CURRENCY,GOLD," + g + "2,CURRENCY,GOLD,9", ""};
        row->RewardN_One.assign(std::begin(rewards), std::end(rewards));
      }
    }
    registrytest::AddConfigRows(*group, keys);
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  static RunGameManager& game() { return *RunGameManager::Instance(); }
  // The gold of one pickup, or -1 when the column yields no reward, so that a missing reward can't
  // pass for an amount of 0.
  static int64_t OneOf(C column) {
    const auto r = game().GetRewards(column);
    return r ? r->Currency.Amount : -1;
  }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) world().tick();
  }
};

TEST_F(RunGame, RewardsFollowThePlayersLevelBand) {
  // one1 to one3 are the gold of one pickup; max1 and max4 check the first and last of the four
  // daily maxima.
  struct Case {
    int32_t level;
    int64_t one1, one2, one3;
    int64_t max1, max4;
  };
  const Case cases[] = {
      {37, 30, 301, 302, 300, 1200},  // row 30
      {30, 30, 301, 302, 300, 1200},
      {5, 10, 101, 102, 100, 400},    // below the lowest: the lowest
      {99, 50, 501, 502, 500, 2000},  // above the highest: the highest
  };
  // Level 37 rounds down to 30 and finds that row. Only levels outside the table's range are moved
  // to its nearest end; a gap inside it is not bridged, as level 25 shows below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    AccountManager::Instance()->SetUserLevel(c.level, 0);
    EXPECT_EQ(OneOf(C::Reward1_One), c.one1);
    EXPECT_EQ(OneOf(C::Reward2_One), c.one2);
    EXPECT_EQ(OneOf(C::Reward3_One), c.one3);  // the first reward of the text
    EXPECT_EQ(OneOf(C::Reward4_One), -1);      // a text without a reward
    EXPECT_EQ(game().GetMaxRewards(C::Reward1_Max), c.max1);
    EXPECT_EQ(game().GetMaxRewards(C::Reward4_Max), c.max4);
    // Each getter answers for its own half of the columns: a maximum column gives no reward, and a
    // single-reward column gives a maximum of 0.
    EXPECT_EQ(OneOf(C::Reward1_Max), -1);
    EXPECT_EQ(game().GetMaxRewards(C::Reward1_One), 0);
  }
  // Level 25 falls in band 20, which has no row: no reward rather than a failure.
  AccountManager::Instance()->SetUserLevel(25, 0);
  EXPECT_EQ(OneOf(C::Reward1_One), -1);
  EXPECT_EQ(game().GetMaxRewards(C::Reward1_Max), 0);
  RewardList rewards, bonus;
  // Three pickups are set so that the empty lists below come from the missing row and not from a
  // run without pickups.
  game().m_dicRewardCount = {{RunRewardType::REWARD_01, 3}};
  game().GetResultRewards(rewards, bonus);
  EXPECT_TRUE(rewards.empty());
  EXPECT_TRUE(bonus.empty());
}

TEST_F(RunGame, TheRunsRewardsAndClearBonusFromItsPickups) {
  AccountManager::Instance()->SetUserLevel(37, 0);
  // On row 30 this makes 3 x 30 = 90, 0 x 301 = 0 and 2 x 302 = 604. A kind never picked up keeps
  // its place with amount 0, while the fourth kind, having no reward, gets no entry. Life pickups
  // pay nothing.
  game().m_dicRewardCount = {{RunRewardType::REWARD_01, 3},
                             {RunRewardType::REWARD_03, 2},
                             {RunRewardType::REWARD_LIFE, 5}};
  EXPECT_EQ(game().GetRewardCount(C::Reward1_One), 3);
  EXPECT_EQ(game().GetRewardCount(C::Reward2_One), 0);
  EXPECT_EQ(game().GetRewardCount(C::Reward3_One), 2);
  EXPECT_EQ(game().GetRewardCount(C::Reward1_Max), 0);
  // The list starts with an entry of 1 gold to show that GetTotalRewards replaces what it is given
  // instead of adding to it.
  RewardList total{Gold(1)};
  game().GetTotalRewards(total);
  EXPECT_EQ(Amounts(total), (std::vector<int64_t>{90, 0, 604}));
  RewardList rewards, bonus;
  game().GetResultRewards(rewards, bonus);
  EXPECT_EQ(Amounts(rewards), (std::vector<int64_t>{90, 0, 604}));
  // With the key at 2 the bonus is the run's rewards once more, 90 on top of 90, not twice them.
  EXPECT_EQ(Amounts(bonus), (std::vector<int64_t>{90, 0, 604}));
  // Without the key the bonus is nothing.
  Configure({});
  // The same lists are passed again and still hold three entries, so the call empties them first.
  // The bonus keeps its three entries, each at 0.
  game().GetResultRewards(rewards, bonus);
  EXPECT_EQ(Amounts(rewards), (std::vector<int64_t>{90, 0, 604}));
  EXPECT_EQ(Amounts(bonus), (std::vector<int64_t>{0, 0, 0}));
}

TEST_F(RunGame, TheDaysAmountsClearOnANewDay) {
  game().CurrentReward = {1, 2, 3, 4};
  game().PrevReward = {0, 1, 2, 3};
  EXPECT_EQ(game().GetCurrentReward(C::Reward4_One), 4);
  EXPECT_EQ(game().GetPrevReward(C::Reward2_One), 1);
  EXPECT_EQ(game().GetCurrentReward(C::Reward4_Max), 0);

  struct Step {
    engine::DateTime now;
    engine::TimeSpan left;
    std::vector<int32_t> amounts;
    engine::DateTime latest;
  };
  // The step from 31 January to 1 February makes the day of the month fall, so a test for a larger
  // day number alone would miss the new day.
  const engine::DateTime known = testsupport::At(2024, 1, 31, 8);
  game().LatestDateTime = known;
  // Half a minute before midnight 30 s are left; half a minute after it, 86400 - 30 = 86370 s.
  const Step steps[] = {
      {testsupport::At(2024, 1, 31, 23, 59, 30),
       engine::TimeSpan::from_seconds(30),
       {1, 2, 3, 4},
       known},
      {testsupport::At(2024, 2, 1, 0, 0, 30),
       engine::TimeSpan::from_seconds(86370),
       {0, 0, 0, 0},
       testsupport::At(2024, 2, 1, 0, 0, 30)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.now.to_iso());
    TimeManager::Instance()->SetBaseTime(s.now);
    // This is the only call on the game between the clock change and the checks, so asking for the
    // time left is also what clears the amounts and moves LatestDateTime. It has to come before
    // the two checks below.
    EXPECT_EQ(game().GetRemainTimeSpan(), s.left);
    EXPECT_EQ(game().CurrentReward, s.amounts);
    EXPECT_EQ(game().LatestDateTime, s.latest);
  }
  // The new day's amounts the server reports stay for the rest of the day.
  game().CurrentReward = {5, 0, 0, 0};
  TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 2, 1, 23));
  EXPECT_EQ(game().GetRemainTimeSpan(), engine::TimeSpan::from_hours(1));
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{5, 0, 0, 0}));
  // The amounts before the run are not touched by the change of day.
  EXPECT_EQ(game().PrevReward, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(RunGame, RestTimesFromRunRecordsCountDownByTheServerTime) {
  const engine::DateTime now = testsupport::At(2024, 3, 5, 12);
  std::vector<std::vector<Rest>> raised;
  RunGameManager::OnRenewTimers.add([&](const std::vector<Rest>& r) { raised.push_back(r); });

  EXPECT_TRUE(game().IsReddot());  // nothing reported yet
  // Hero 101 has 3600 - 1000 = 2600 s left. Hero 102 has exactly 0 left and gets no entry.
  game().SetTimers(
      MakeSharedList<Shared<D::SRunHero>>({Ran(101, now - engine::TimeSpan::from_seconds(1000)),
                                           Ran(102, now - engine::TimeSpan::from_seconds(3600))}));
  EXPECT_FALSE(game().IsReddot());
  ASSERT_EQ(game().liRunHeroSpanTime.size(), 1u);
  EXPECT_EQ(game().liRunHeroSpanTime[0].tableID, 101);
  EXPECT_NEAR(game().liRunHeroSpanTime[0].remainCooltime, 2600, 1e-3);

  // No server time passed: nothing more happens.
  game().RenewTimers();
  EXPECT_TRUE(raised.empty());

  // 2601 s later the entry is below 0 and stays in the list.
  TimeManager::Instance()->SetBaseTime(now + engine::TimeSpan::from_seconds(2601));
  game().RenewTimers();
  ASSERT_EQ(raised.size(), 1u);
  ASSERT_EQ(raised[0].size(), 1u);
  // 2600 - 2601 = -1: the value is neither held at 0 nor removed, so readers of the list must
  // accept negative times.
  EXPECT_NEAR(raised[0][0].remainCooltime, -1, 1e-3);

  // A missing list keeps the rest times and the records; an empty one clears both.
  game().SetTimers(nullptr);
  EXPECT_EQ(game().liRunHeroSpanTime.size(), 1u);
  EXPECT_TRUE(game().IsReddot());
  game().SetTimers(MakeSharedList<Shared<D::SRunHero>>({}));
  EXPECT_TRUE(game().liRunHeroSpanTime.empty());
  EXPECT_TRUE(game().IsReddot());

  // Without "Run.HeroInitTime" nobody rests.
  Configure({});
  game().SetTimers(MakeSharedList<Shared<D::SRunHero>>({Ran(101, now)}));
  EXPECT_TRUE(game().liRunHeroSpanTime.empty());
  // The dot is off although the rest list is empty: a run was reported, and that counts here, not
  // the rest times.
  EXPECT_FALSE(game().IsReddot());
}

TEST_F(RunGame, TheLoginsPartSetsAmountsRestsAndTheDay) {
  const engine::DateTime now = testsupport::At(2024, 3, 5, 12);
  game().SetLoginData(
      MakeSharedList<int32_t>({4, 3, 2, 1}),
      MakeSharedList<Shared<D::SRunHero>>({Ran(101, now - engine::TimeSpan::from_seconds(600))}),
      now);
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{4, 3, 2, 1}));
  EXPECT_EQ(game().LatestDateTime, now);
  ASSERT_EQ(game().liRunHeroSpanTime.size(), 1u);
  EXPECT_NEAR(game().liRunHeroSpanTime[0].remainCooltime, 3000, 1e-3);
  // One amount instead of four is not taken over in part: all four become 0. The missing run list
  // leaves the rest of hero 101 in place.
  game().SetLoginData(MakeSharedList<int32_t>({4}), nullptr, now);
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(game().liRunHeroSpanTime.size(), 1u);
  // The dot is on although hero 101 still has about 3000 s to rest, because this login brought no
  // run list.
  EXPECT_TRUE(game().IsReddot());
}

TEST_F(RunGame, TheRefreshRenewsOnceASecondOfGameTimeUntilTheRunStarts) {
  auto* popup = world().create_object("RunGamePopup")->add_component<RefreshHost>();
  const engine::DateTime now = testsupport::At(2024, 3, 5, 23, 59, 58);
  // Two seconds before midnight, so the first time shown is 2 s and the ticks below run up to the
  // day's change.
  TimeManager::Instance()->SetBaseTime(now);
  game().SetRestTimes({Rest{101, 10}});
  int renewed = 0;
  std::vector<engine::TimeSpan> shown;
  RunGameManager::OnRenewTimers.add([&](const std::vector<Rest>&) { ++renewed; });
  RunGameManager::OnRenewTimerUTC.add([&](engine::TimeSpan left) { shown.push_back(left); });

  // InitTimer refreshes at once instead of waiting a second. The time to the reset is raised even
  // when no server time has passed, the rest times only when some has.
  game().InitTimer(*popup);
  EXPECT_EQ(renewed, 0);  // no server time passed yet
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], engine::TimeSpan::from_seconds(2));
  EXPECT_TRUE(game().IsTimerRunning());
  // Two refreshes follow, which with the immediate one make three times shown, and the rest falls
  // from 10 s to about 8.
  Tick(130);  // a little over two seconds of frames
  EXPECT_EQ(renewed, 2);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_LT(game().liRunHeroSpanTime[0].remainCooltime, 8.1);

  game().InitTimer_StartRun();
  EXPECT_FALSE(game().IsTimerRunning());
  // About two more seconds, in which a refresh still running would have raised the event again.
  Tick(120);
  EXPECT_EQ(renewed, 2);
  // Started again so that ExitRun_Timer has a running refresh to stop; the refresh can be
  // restarted after a run's start ended it.
  game().InitTimer(*popup);
  game().ExitRun_Timer();
  EXPECT_FALSE(game().IsTimerRunning());
}

}  // namespace

namespace {

using gametest::Action;
using gametest::Area;

class RunGameRanking : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
  }
};

TEST_F(RunGameRanking, TheLastRankingIsKeptForTheBoards) {
  Answer(Area::RunGame, Action::Ranking,
         R"("ranks":[{"playerid":1,"score":9},{"playerid":2,"score":4}],"myrank":4,
            "myscore":3,"myguild":{"guildid":5})");
  int32_t called = 0;
  // Adding instead of assigning makes the 4 prove two things: the rank arrived, and the callback
  // ran once. A second call would give 8.
  RunGameManager::Instance()->Send_Rank([&](auto res) { called += res->myrank; });
  Done();
  EXPECT_EQ(called, 4);
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/RunGame/Ranking"}));
  const auto& kept = RunGameManager::Instance()->GetRankData();
  ASSERT_TRUE(kept && kept->ranks);
  EXPECT_EQ(kept->ranks->size(), 2u);
  // A failed one keeps the last.
  game_.answer_result(Area::RunGame, Action::Ranking, 5);
  RunGameManager::Instance()->Send_Rank(nullptr);
  Done();
  // The score of 3 is from the first reply, so the refused request neither cleared nor replaced
  // the kept ranking.
  EXPECT_EQ(RunGameManager::Instance()->GetRankData()->myscore, 3);
}

}  // namespace
