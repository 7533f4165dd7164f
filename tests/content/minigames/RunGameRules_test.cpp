// The run game's arithmetic outside the run: reward kinds by column, the clear bonus, the run's
// rewards and bonus, the daily reset and the rest times from run records.

#include "content/minigames/RunGameRules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/minigames/RunGameValues.h"
#include "support/ClockFixture.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

namespace D = ZKShare::Define;
using testsupport::At;
using C = RunRewardColumn;

using runvalues::Amounts;
using runvalues::Gold;
using runvalues::Ran;

// ---- The plain arithmetic ----

TEST(RunGameRules, ColumnsNameTheirKind) {
  // Each lookup answers 0 for a column of the other sort, so a 0 means "not mine": Reward3_Max
  // gives 3 from KindOfMax, while Reward3_One gives 0 there.
  EXPECT_EQ(RunGameRules::KindOfOne(C::Reward1_One), 1);
  EXPECT_EQ(RunGameRules::KindOfOne(C::Reward4_One), 4);
  EXPECT_EQ(RunGameRules::KindOfOne(C::Reward1_Max), 0);
  EXPECT_EQ(RunGameRules::KindOfOne(C::None), 0);
  EXPECT_EQ(RunGameRules::KindOfMax(C::Reward3_Max), 3);
  EXPECT_EQ(RunGameRules::KindOfMax(C::Reward3_One), 0);
}

TEST(RunGameRules, ClearBonusIsTheConfiguredFactorOrOne) {
  // Text that is no number, and numbers below 1, give 1. The bonus is paid by factor less one, so
  // a factor of 0 let through would make it negative.
  const std::pair<std::optional<std::string>, int32_t> cases[] = {
      {std::nullopt, 1}, {"2", 2}, {"1", 1}, {"3", 3}, {"x", 1}, {"0", 1}, {"-2", 1}, {"", 1}};
  for (const auto& [text, want] : cases)
    EXPECT_EQ(RunGameRules::ClearBonus(text), want) << text.value_or("(missing)");
}

TEST(RunGameRules, RewardsArePickupsTimesCountAndTheBonusTimesFactorLessOne) {
  struct Case {
    const char* what;
    std::array<std::optional<Rewards>, 4> perPickup;
    std::array<int32_t, 4> counts;
    int32_t bonus;
    std::vector<int64_t> rewards, bonusAmounts;
  };
  // A reward is the pickup's amount times its count, and the bonus is that product times the
  // factor less one: 10 gold at 4 pickups is 40, and factor 3 adds 40 * 2 = 80. Factor 1 still
  // lists its kinds, with amounts of 0. A kind without a reward drops out of both lists, so a
  // position in them is not the kind's number.
  const Case cases[] = {
      {"100 gold, 3 pickups, factor 2",
       {Gold(100), Gold(5), Gold(7), Gold(1)},
       {3, 0, 2, 1},
       2,
       {300, 0, 14, 1},
       {300, 0, 14, 1}},
      {"factor 1 pays no bonus",
       {Gold(100), Gold(5), Gold(7), Gold(1)},
       {3, 1, 0, 0},
       1,
       {300, 5, 0, 0},
       {0, 0, 0, 0}},
      {"factor 3 pays the pickups twice more",
       {Gold(10), Gold(1), Gold(1), Gold(1)},
       {4, 0, 0, 0},
       3,
       {40, 0, 0, 0},
       {80, 0, 0, 0}},
      {"a kind without reward is left out",
       {Gold(100), std::nullopt, Gold(7), std::nullopt},
       {1, 9, 1, 9},
       2,
       {100, 7},
       {100, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardList rewards{Gold(1)}, bonus{Gold(2), Gold(3)};  // emptied first
    RunGameRules::ResultRewards(c.perPickup, c.counts, c.bonus, rewards, bonus);
    EXPECT_EQ(Amounts(rewards), c.rewards);
    EXPECT_EQ(Amounts(bonus), c.bonusAmounts);
  }
}

TEST(RunGameRules, TheDayResetsAtMidnight) {
  const auto at = [](int h, int m, int s) { return At(2024, 3, 5, h, m, s); };
  EXPECT_EQ(RunGameRules::UntilNextReset(at(23, 59, 30)), engine::TimeSpan::from_seconds(30));
  // Half a minute has whole hours and minutes of 0, so a text built from those two parts reads
  // zero before the day has reset.
  const engine::TimeSpan left = RunGameRules::UntilNextReset(at(23, 59, 30));
  EXPECT_EQ(left.hours(), 0);
  EXPECT_EQ(left.minutes(), 0);
  // At midnight itself the wait is the whole new day, not zero.
  EXPECT_EQ(RunGameRules::UntilNextReset(at(0, 0, 0)), engine::TimeSpan::from_days(1));
  EXPECT_EQ(RunGameRules::UntilNextReset(at(12, 30, 0)),
            engine::TimeSpan::from_minutes(11 * 60 + 30));

  struct Case {
    engine::DateTime now, latest;
    bool later;
  };
  // The calendar date decides, not the hours between: one minute across midnight counts, almost 24
  // hours within a day do not. The cases across a month's and a year's end would fail if the day
  // number alone were compared.
  const Case cases[] = {
      {at(0, 0, 30), At(2024, 3, 4, 23, 59, 30), true},
      {at(23, 59, 59), at(0, 0, 0), false},
      {At(2024, 2, 1, 0, 1, 0), At(2024, 1, 31, 23, 0, 0), true},
      {At(2025, 1, 1), At(2024, 12, 31, 12), true},
      {At(2024, 3, 4), at(8, 0, 0), false},  // earlier: no reset
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunGameRules::IsLaterDay(c.now, c.latest), c.later) << c.now.to_iso();
}

TEST(RunGameRules, HeroesRestWhileTheirRunIsRecent) {
  const engine::DateTime now = At(2024, 3, 5, 12);
  const std::vector<Shared<D::SRunHero>> records{
      Ran(101, now - engine::TimeSpan::from_seconds(1000)),
      Ran(102, now - engine::TimeSpan::from_seconds(3600)),
      nullptr,
      Ran(103, now - engine::TimeSpan::from_seconds(4000)),
      Ran(104, now - engine::TimeSpan::from_seconds(3599.5)),
      Ran(105, now + engine::TimeSpan::from_seconds(10))};  // a clock ahead of ours
  // What remains is the rest time less the seconds since the run: 3600 - 1000 = 2600 for hero 101.
  // Hero 102 comes out at exactly 0 and is left out, as are 103 and the null record; the others
  // keep the order of the records.
  const auto rests = RunGameRules::RestTimes(records, now, 3600);
  ASSERT_EQ(rests.size(), 3u);
  EXPECT_EQ(rests[0].tableID, 101);
  EXPECT_DOUBLE_EQ(rests[0].remainCooltime, 2600);
  EXPECT_EQ(rests[1].tableID, 104);
  EXPECT_DOUBLE_EQ(rests[1].remainCooltime, 0.5);
  EXPECT_EQ(rests[2].tableID, 105);
  EXPECT_DOUBLE_EQ(rests[2].remainCooltime, 3610);
  // With no rest time only the run recorded ahead of the clock rests, until the clock gets there.
  const auto none = RunGameRules::RestTimes(records, now, 0);
  // Hero 105 ran -10 seconds ago, so 0 - (-10) still leaves ten seconds.
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].tableID, 105);
}

}  // namespace
