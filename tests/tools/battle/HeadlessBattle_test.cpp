// The headless battle runner on the sample line-ups: the battle runs to its result, the per-step
// digests repeat exactly for the same seed and line-ups, and change with the seed or the line-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/BattleConstants.h"
#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tools/battle/HeadlessBattle.h"

namespace {

class HeadlessBattleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TableManager::Init(battlesample::MakeGroup()).ok()); }

  static headless::BattleOptions Sample(int32_t seed) {
    headless::BattleOptions o;
    o.seed = seed;
    o.allies.assign(std::begin(battlesample::kHeroes), std::end(battlesample::kHeroes));
    o.enemies.assign(std::begin(battlesample::kMonsters), std::end(battlesample::kMonsters));
    return o;
  }
  static headless::BattleOutcome RunOnce(const headless::BattleOptions& o) {
    headless::HeadlessBattle battle;
    return battle.Run(o);
  }
};

TEST_F(HeadlessBattleTest, TheSampleBattleRunsToItsResultOnTheTimeLimit) {
  const headless::BattleOutcome out = RunOnce(Sample(7));
  ASSERT_TRUE(out.decided) << "phase " << out.finalPhase << " limit " << out.limitLeft << " units " << out.units << " steps " << out.steps;
  // Skill kinds without behaviour deal no damage: both sides stand until the 90-second limit,
  // which a campaign battle loses.
  EXPECT_TRUE(out.timeOut);
  EXPECT_FALSE(out.win);
  // The clock counts until less than one second is left.
  EXPECT_GT(out.battleSeconds, Battle::Constants::BATTLE_TIME_LIMIT_DEFAULT - 1.0f);
  EXPECT_LT(out.limitLeft, 1.0f);
  EXPECT_EQ(out.units, 10);
  EXPECT_GT(out.gameOverStep, 0);
  EXPECT_EQ(out.hashes.size(), static_cast<size_t>(out.steps));
  EXPECT_EQ(out.hashes.back(), out.digest);
}

TEST_F(HeadlessBattleTest, TheSameSeedAndLineUpsRepeatEveryStepsDigest) {
  const headless::BattleOutcome a = RunOnce(Sample(7));
  const headless::BattleOutcome b = RunOnce(Sample(7));
  EXPECT_EQ(a.steps, b.steps);
  EXPECT_EQ(a.hashes, b.hashes);
  // The digests follow the battle: the units move, so they are not one value throughout.
  ASSERT_GT(a.hashes.size(), 2u);
  EXPECT_NE(a.hashes.front(), a.hashes.back());
}

TEST_F(HeadlessBattleTest, FramesOfManyStepsRunTheSameSteps) {
  const headless::BattleOutcome one = RunOnce(Sample(7));
  for (float stepsPerFrame : {2.5f, 100.0f}) {
    headless::BattleOptions fast = Sample(7);
    fast.stepsPerFrame = stepsPerFrame;
    const headless::BattleOutcome out = RunOnce(fast);
    // Up to the game over the steps are the same; the result delay after it counts frame time,
    // so longer frames run a few more steps before the result.
    ASSERT_EQ(out.gameOverStep, one.gameOverStep) << stepsPerFrame;
    ASSERT_GE(out.hashes.size(), static_cast<size_t>(out.gameOverStep));
    EXPECT_TRUE(std::equal(one.hashes.begin(), one.hashes.begin() + one.gameOverStep, out.hashes.begin()))
        << stepsPerFrame;
    EXPECT_TRUE(out.decided);
    EXPECT_LT(out.frames, one.frames) << stepsPerFrame;
  }
}

TEST_F(HeadlessBattleTest, ReplayingTheCastRecordRepeatsTheDigests) {
  // No one touches a skill in a headless run: the battle is fully automatic and has no record,
  // and its replay runs on auto.
  const headless::BattleOutcome first = RunOnce(Sample(7));
  EXPECT_FALSE(first.replayText.has_value());
  headless::BattleOptions replay = Sample(7);
  replay.replay = true;
  replay.replayText = first.replayText;
  const headless::BattleOutcome again = RunOnce(replay);
  EXPECT_TRUE(again.decided);
  EXPECT_EQ(again.hashes, first.hashes);
}

TEST_F(HeadlessBattleTest, AnotherLineUpChangesTheDigests) {
  const headless::BattleOutcome base = RunOnce(Sample(7));
  headless::BattleOptions fewer = Sample(7);
  fewer.enemies[2] = 0;
  EXPECT_NE(RunOnce(fewer).hashes, base.hashes);
}

TEST_F(HeadlessBattleTest, WithoutDigestsKeptTheFinalDigestIsTheSame) {
  headless::BattleOptions o = Sample(11);
  const headless::BattleOutcome kept = RunOnce(o);
  o.keepHashes = false;
  const headless::BattleOutcome bare = RunOnce(o);
  EXPECT_TRUE(bare.hashes.empty());
  EXPECT_EQ(bare.digest, kept.digest);
  EXPECT_EQ(bare.steps, kept.steps);
}

}  // namespace
