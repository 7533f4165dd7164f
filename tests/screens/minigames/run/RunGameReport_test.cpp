// The run game's report against the loopback game server: the texts of RunGame/Reward for a win
// and a loss, sent once even though the "win" loops; the reply applied in order (missing lists
// keep the amounts, short ones read as 0) ending with the result popup and the unlock; a run into
// an obstacle with its last life ends in DEATH and stays locked until the reply, or until the
// call fails; and a whole run on the sample track, fed frames of varying length from the test
// clock with scripted jumps, ends in WIN with one report.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../../battle/SkeletonClips.h"
#include "account/AccountManager.h"
#include "content/minigames/Define_RunGame.h"
#include "core/TimeManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameFixture.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "support/ClockFixture.h"

namespace runtest {
namespace {

using gametest::Action;
using gametest::Area;
using S = RunGameState;
using R = RunRewardType;

gametest::Fields ReportFields(int32_t hero, const std::string& recvs, bool clear) {
  return {{"heroid", std::to_string(hero)},
          {"recvs", recvs},
          {"clear", clear ? "True" : "False"},
          {"token", std::string(nettest::kToken)}};
}

TEST_F(RunGameTest, TheReportCountsTheFourKindsAndIsSentOnce) {
  struct Case {
    const char* what;
    std::vector<R> pickups;
    S end;
    const char* recvs;
    int32_t score;
  };
  const Case cases[] = {
      {"a win with pickups of every kind",
       {R::REWARD_01, R::REWARD_01, R::REWARD_01_UP, R::REWARD_03, R::REWARD_03, R::REWARD_03,
        R::REWARD_03, R::REWARD_03, R::REWARD_04, R::REWARD_LIFE},
       S::WIN,
       "3;0;5;1",
       10},
      {"a loss without pickups", {}, S::DEATH, "0;0;0;0", 0},
      {"floating kinds count as their kind",
       {R::REWARD_02_UP, R::REWARD_04_UP, R::REWARD_LIFE_UP},
       S::WIN,
       "0;1;0;1",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer(Area::RunGame, Action::Reward, "");
    Open(1);
    PickAndStart(0);
    for (R kind : c.pickups) game().SetRewardCount(kind);
    EXPECT_EQ(game().CurrentRewardCount, c.score);
    game().SetState(c.end);
    const size_t before = Reports().size();
    // Every pass of the end animation reports; the first sets NONE, so the report goes once.
    game().OnExitAnimation();
    game().OnExitAnimation();
    EXPECT_EQ(game().CurrentState, S::NONE);
    Done();
    const auto sent = Reports();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().fields, ReportFields(kHero, c.recvs, c.end == S::WIN));
    EXPECT_EQ(resultPopups.back(), c.end == S::WIN);
    game().ExitRun();
    tick();
  }
}

TEST_F(RunGameTest, TheReplyIsAppliedInOrderAndMissingListsKeepTheAmounts) {
  TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 1, 12));
  struct Case {
    const char* what;
    std::string members;
    std::vector<int32_t> current, previous;
    size_t resting;
    int64_t gold;
    bool gain;
  };
  const Case cases[] = {
      {"a whole reply",
       R"("currency":{"gold":900},"prevamounts":[1,2,3,4],"rungameamounts":[4,2,8,5],
          "gain":{"exp":3},"runheroes":[{"heroid":101,"time":"2024-03-01T12:00:00"}])",
       {4, 2, 8, 5},
       {1, 2, 3, 4},
       1,
       900,
       true},
      {"short lists read the missing kinds as 0",
       R"("prevamounts":[7],"rungameamounts":[9,1])",
       {9, 1, 0, 0},
       {7, 0, 0, 0},
       1,
       900,
       false},
      {"missing lists keep the amounts and rest times",
       "",
       {9, 1, 0, 0},
       {7, 0, 0, 0},
       1,
       900,
       false},
  };
  Open(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer(Area::RunGame, Action::Reward, c.members);
    PickAndStart(0);
    game().SetState(S::DEATH);
    game().IsLockBackButton = true;
    game().OnExitAnimation();
    EXPECT_TRUE(game().IsLockBackButton) << "locked until the reply";
    Done();
    EXPECT_FALSE(game().IsLockBackButton);
    EXPECT_EQ(game().CurrentReward, c.current);
    EXPECT_EQ(game().PrevReward, c.previous);
    EXPECT_EQ(game().liRunHeroSpanTime.size(), c.resting);
    // The run records of the first reply stay when a later reply has none.
    ASSERT_TRUE(game().m_isReddotData);
    EXPECT_EQ(game().m_isReddotData->size(), 1u);
    EXPECT_FALSE(game().IsReddot());
    EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, c.gold);
    EXPECT_EQ(game().CurrentGain != nullptr, c.gain);
    EXPECT_EQ(resultPopups.back(), false);
  }
  EXPECT_EQ(resultPopups.size(), 3u);
}

// How a report ends: its reply arrives, or the call fails.
struct ReportEnd {
  const char* what;
  bool fails;
};
constexpr ReportEnd kReportEnds[] = {{"the reply arrives", false}, {"the report fails", true}};

TEST_F(RunGameTest, TheLastLifeLostLocksTheWayOutUntilTheReplyOrItsFailure) {
  for (const ReportEnd& c : kReportEnds) {
    SCOPED_TRACE(c.what);
    AnswerReport(c.fails, R"("rungameamounts":[1,0,0,0])");
    const size_t popups = resultPopups.size();
    const size_t before = Reports().size();
    ASSERT_TRUE(OpenWithTrack({"Startpoint_1", "Straightline_1", "Destination_1"}));
    Pick(kOneLife, 10);
    game().SetActiveRunGameUnit(true);
    game().StartRun();
    // The cat on Straightline_1's step 2 takes the only life: no blink, no invincibility.
    ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::FALL; }));
    EXPECT_EQ(game().m_nCurrentLife, 0);
    EXPECT_EQ(hud_->calls.back(), "SetLife 0");
    EXPECT_TRUE(game().IsLockBackButton);
    EXPECT_EQ(game().m_fCurInvincibleTime, 0);
    EXPECT_FALSE(game().m_RunGameUnit->m_Sequence.running());
    ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::DEATH; }));
    ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::NONE; }));
    EXPECT_TRUE(game().IsLockBackButton);
    Done();
    const auto sent = Reports();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().fields, ReportFields(kOneLife, "1;0;0;0", false));
    EXPECT_FALSE(game().IsLockBackButton) << "the popup can be left or restarted";
    EXPECT_EQ(resultPopups.size(), popups + (c.fails ? 0 : 1));
    if (c.fails) {
      EXPECT_FALSE(Toasts().empty() && Boxes().empty()) << "the error filter shows the failure";
    } else {
      EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{1, 0, 0, 0}));
    }
    game().ExitRun();
    tick();
  }
}

TEST_F(RunGameTest, AWonRunLocksTheWayOutFromTheWinUntilTheReplyOrItsFailure) {
  for (const ReportEnd& c : kReportEnds) {
    SCOPED_TRACE(c.what);
    AnswerReport(c.fails, R"("rungameamounts":[2,0,0,0])");
    const size_t popups = resultPopups.size();
    Open(1);
    PickAndStart(10);
    game().SetRewardCount(R::REWARD_01);
    game().SetState(S::WIN);
    EXPECT_TRUE(game().IsLockBackButton) << "locked during the win animation";
    game().OnExitAnimation();
    EXPECT_TRUE(game().IsLockBackButton) << "locked until the reply";
    Done();
    EXPECT_FALSE(game().IsLockBackButton);
    EXPECT_EQ(Reports().back().fields, ReportFields(kHero, "1;0;0;0", true));
    EXPECT_EQ(resultPopups.size(), popups + (c.fails ? 0 : 1));
    game().ExitRun();
    tick();
  }
}

TEST_F(RunGameTest, AReplyAfterMidnightKeepsTheNewDaysAmounts) {
  // The run starts a minute before midnight; its reply comes after it with the new day's amounts.
  TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 1, 23, 59));
  game().LatestDateTime = TimeManager::Instance()->GetServerNow();
  Answer(Area::RunGame, Action::Reward, R"("rungameamounts":[3,1,0,2],"prevamounts":[0,0,0,0])");
  Open(1);
  PickAndStart(0);
  game().SetState(S::DEATH);
  TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 2, 0, 1));
  game().OnExitAnimation();
  Done();
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{3, 1, 0, 2}));
  // The count-down of the day, as the today's-rewards popup and a restart read it.
  game().GetRemainTimeSpan();
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{3, 1, 0, 2}));
  // The day after, they are cleared as before.
  TimeManager::Instance()->SetBaseTime(testsupport::At(2024, 3, 3, 0, 1));
  game().GetRemainTimeSpan();
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>(4, 0)));
}

TEST_F(RunGameTest, AClipTheRunnerLacksEndsAtOnceAndTheRunGoesOnToItsReport) {
  struct Case {
    const char* missing;
    S enter;
    int32_t lives;
    S after;  // the state once the missing clip ended
  };
  const Case cases[] = {
      {"win", S::WIN, 3, S::NONE},
      {"dead_01", S::DEATH, 0, S::NONE},
      {"cc_fall_unarmed", S::FALL, 3, S::RUN},
      {"cc_terror_unarmed", S::FEAR, 3, S::RUN},
      {"cc_fall_unarmed", S::FALL, 1, S::DEATH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Answer(Area::RunGame, Action::Reward, "");
    const size_t before = Reports().size();
    Open(1);
    PickAndStart(0);
    std::vector<std::pair<std::string, float>> kept;
    for (const auto& clip : RunnerClips())
      if (clip.first != c.missing) kept.push_back(clip);
    game().m_RunGameUnit->m_Anim->data = battletest::SkeletonClips(kept);
    game().m_nCurrentLife = c.lives;
    game().SetState(c.enter);
    Step(2);
    EXPECT_EQ(game().CurrentState, c.after);
    Done();
    EXPECT_EQ(Reports().size(), before + (c.after == S::NONE ? 1 : 0));
    EXPECT_FALSE(game().IsLockBackButton && c.after == S::NONE) << "unlocked by the reply";
    game().ExitRun();
    tick();
  }
}

TEST_F(RunGameTest, AWholeRunOnTheSampleTrackEndsInAWinWithOneReport) {
  Tables(6);
  Answer(Area::RunGame, Action::Reward, R"("rungameamounts":[5,5,5,5],"prevamounts":[0,0,0,0])");
  Open(11);
  ASSERT_EQ(game().m_lisTrackTileset.size(), 8u);
  Pick(kHero, 10);
  game().SetActiveRunGameUnit(true);
  game().StartRun();
  // Frames of varying length from the test clock; the player jumps when an obstacle is a step
  // ahead.
  const double frames[] = {1.0 / 60, 1.0 / 30, 0.05, 0.007, 1.0 / 60, 0.1};
  int obstaclesMet = 0;
  const RunGameTile* lastObstacle = nullptr;
  for (int i = 0; i < 20000 && game().CurrentState != S::NONE; ++i) {
    time_->set_step(frames[i % 6]);
    tick();
    RunGameTileSet* set = game().m_CurrentTileset.get();
    if (game().CurrentState != S::RUN || !set) continue;
    RunGameTile* ahead = game().FindTrackTile(game().m_vUnitPosition + set->RightLowerTileGap);
    if (ahead && ahead->obstacleType != RunObstacleType::NONE && ahead != lastObstacle) {
      game().Jump();  // refused during a cool-down: tried again next frame
      if (game().CurrentState != S::JUMP) continue;
      lastObstacle = ahead;
      ++obstaclesMet;
    }
  }
  time_->set_step(0.001);
  EXPECT_EQ(game().CurrentState, S::NONE);
  EXPECT_EQ(game().PrevState, S::WIN);
  EXPECT_EQ(game().m_nCurrentTilesetIndex, 7);
  EXPECT_EQ(game().m_CurrentTileset, nullptr);
  EXPECT_GT(obstaclesMet, 0);
  EXPECT_GE(game().m_nCurrentLife, 1);
  EXPECT_GT(game().m_fCurPlayTime, 5.0f);
  Done();
  const auto sent = Reports();
  ASSERT_EQ(sent.size(), 1u);
  std::vector<int32_t> counts;
  game().GetTotalRewardCounts(counts);
  const std::string recvs = std::to_string(counts[0]) + ";" + std::to_string(counts[1]) + ";" +
                            std::to_string(counts[2]) + ";" + std::to_string(counts[3]);
  EXPECT_EQ(sent[0].fields, ReportFields(kHero, recvs, true));
  EXPECT_GT(game().CurrentRewardCount, 0);
  EXPECT_EQ(resultPopups, std::vector<bool>{true});
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{5, 5, 5, 5}));
  EXPECT_NEAR(hud_->progress, 1.0f, 0.1f);
}

}  // namespace
}  // namespace runtest
