// The run game's controller headless, through its operations, on tracks of the sample's tile sets:
// the frame accumulation, the step order (a branch entry one tile early, three sets shown), jump
// permission in every state and the other refusals of a state change, the fork window with each
// button, the crossing ends, obstacles while invincible and on a remembered tile, the pickup
// rules after a jump, losing lives, lives by grade, the runner of a second hero and of a hero
// without a RunLife row, the pickup effects, and the set-up, exit and restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/Define_RunGame.h"
#include "core/ResourceManager.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameFixture.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"
#include "screens/minigames/run/RunGameUnit.h"

namespace runtest {
namespace {

using S = RunGameState;
using D = RunDirectionType;
using R = RunRewardType;
using Vec2 = engine::ui::Vec2;

const std::vector<std::string> kForkTrack{"Startpoint_1", "crossline_1", "Destination_1"};
const std::vector<std::string> kCatTrack{"Startpoint_1", "Straightline_1", "Destination_1"};

// The count of a pickup kind this run.
int32_t Count(R kind) {
  const auto& counts = RunGameManager::Instance()->m_dicRewardCount;
  const auto found = counts.find(kind);
  return found == counts.end() ? -1 : found->second;
}

bool Contains(const std::vector<std::string>& calls, const std::string& call) {
  for (const std::string& c : calls)
    if (c == call) return true;
  return false;
}

TEST_F(RunGameTest, AFrameRunsAStepForEvery0_0166sAndKeepsTheRest) {
  Open(1);
  PickAndStart(0);
  struct Case {
    std::vector<float> frames;
    int steps;
    float left;
  };
  const Case cases[] = {
      {{0.05f}, 3, 0.0002f}, {{0.05f, 0.01f}, 3, 0.0102f},  // the second frame runs none
      {{0.01f}, 0, 0.01f},   {{0.01f, 0.01f}, 1, 0.0034f},
      {{0.0166f}, 1, 0.0f},  {{1.0f / 3}, 20, 0.0013333f},  // the engine's longest frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames.size() == 1 ? std::to_string(c.frames[0]) : "two frames");
    game().m_fCurrentDeltaTime = 0;
    const int before = hud_->timerCalls;
    for (float f : c.frames) game().UpdateFrame(f);
    EXPECT_EQ(hud_->timerCalls - before, c.steps);
    EXPECT_NEAR(game().m_fCurrentDeltaTime, c.left, 1e-6);
    EXPECT_EQ(game().m_fCurrentTargetDeltaTime, 0.0166f);
  }
  // The rest is float arithmetic: 0.05 less three float steps of 0.0166, not the double 0.0002.
  game().m_fCurrentDeltaTime = 0;
  game().UpdateFrame(0.05f);
  float left = 0.05f;
  for (int i = 0; i < 3; ++i) left -= 0.0166f;
  EXPECT_EQ(game().m_fCurrentDeltaTime, left);
}

TEST_F(RunGameTest, NothingStepsInNoneOrWithoutARunnerAndReadyOnlyAnimates) {
  Open(1);
  game().SetState(S::NONE);
  Step(10);
  EXPECT_EQ(hud_->timerCalls, 0);
  game().SetState(S::READY);
  Step(10);  // no runner yet
  EXPECT_EQ(hud_->timerCalls, 0);
  Pick(kHero, 0);
  const engine::Vec3 root = game().m_TilesetParent->transform().position();
  game().m_fJumpCoolTime = 0.1f;
  Step(3);
  EXPECT_EQ(hud_->timerCalls, 0) << "READY shows no play time";
  EXPECT_EQ(game().m_fCurPlayTime, 0);
  EXPECT_LT(game().m_fJumpCoolTime, 0.1f) << "the cool-down runs in READY too";
  EXPECT_EQ(game().m_CurrentTile, nullptr) << "no tile tracking in READY";
  EXPECT_EQ(game().m_TilesetParent->transform().position().x, root.x);
  game().StartRun();
  Step();
  EXPECT_EQ(game().m_CurrentTile.get(), Set(0)->StartpointTile.get());
  Step(29);
  EXPECT_EQ(hud_->timer, 0);
  EXPECT_EQ(hud_->timerCalls, 30);
  EXPECT_NEAR(game().m_fCurPlayTime, 30 * 0.0166f, 1e-5);
  EXPECT_GT(hud_->progress, 0);
  EXPECT_LT(hud_->progress, 0.2f);
  EXPECT_LT(hud_->backgroundX, 0) << "the background scrolls with the track";
  // The runner stays where it was set up.
  const engine::Vec3 at = game().m_RunGameUnit->transform().position();
  EXPECT_EQ(at.x, game().m_vUnitOriginPosition.x);
  EXPECT_EQ(at.y, game().m_vUnitOriginPosition.y);
}

TEST_F(RunGameTest, ABranchEntryHappensOnTheLastTileBeforeTheForkWithThreeSetsShown) {
  Tables(2);
  ASSERT_TRUE(OpenWithTrack({"Startpoint_1", "Straightline_1", "crossline_1", "Destination_1"}));
  PickAndStart(10);
  EXPECT_EQ(game().m_CurrentTileset.get(), Set(0));
  EXPECT_EQ(game().m_NextTileset.get(), Set(1));
  const std::vector<bool> atStart{true, true, false, false};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Set(i)->object().active_self(), atStart[i]) << i;

  // The start set's destination tile makes the next set current in the same step.
  ASSERT_TRUE(StepUntil([&] { return game().m_nCurrentTilesetIndex == 1; }));
  EXPECT_EQ(game().m_CurrentTile.get(), Set(0)->DestinationTile.get());
  EXPECT_EQ(game().m_CurrentTileset.get(), Set(1));
  EXPECT_EQ(game().m_NextTileset.get(), Set(2));
  const std::vector<bool> atOne{true, true, true, false};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Set(i)->object().active_self(), atOne[i]) << i;

  // Before the fork, the straight set's destination tile already belongs to the cross line's
  // step: the branch entry happens there, once its centre is passed.
  ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::RUN_CROSS; }));
  EXPECT_EQ(game().m_nCurrentTilesetIndex, 2);
  EXPECT_EQ(game().m_CurrentTile.get(), Set(1)->DestinationTile.get());
  EXPECT_EQ(game().m_TmpCrossTile.get(), Set(1)->DestinationTile.get());
  EXPECT_EQ(game().m_CurrentTileset->runPatternType, RunPatternType::CROSSLINE);
  const std::vector<bool> atTwo{false, true, true, true};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Set(i)->object().active_self(), atTwo[i]) << i;
  const Vec2 centre = game().m_CurrentTile->GetPositionWithType(D::CENTER);
  EXPECT_GE(game().m_vUnitPosition.x, centre.x + game().m_vBottomToUnit.x);
}

TEST_F(RunGameTest, PassingACentreCountsBButTheLastTilesCentreDoesNot) {
  // One step moves the runner 400 x 0.0166 = 6.64 units along the track, 5.94 of them across.
  const float across = 6.64f * 100 / 111.8034f + 0.01f;
  struct Case {
    float bx;
    bool collected;
  };
  for (const Case& c : {Case{0, true}, Case{30, true}, Case{5000, false}}) {
    SCOPED_TRACE(c.bx);
    ASSERT_TRUE(OpenWithTrack(kCatTrack));
    PickAndStart(10);
    game().m_vBottomToUnit.x = c.bx;
    RunGameTile* coin = Tile(1, 1, 1);
    // The ground pickup is taken in the first step past its centre plus B, which then moves on.
    ASSERT_TRUE(
        StepUntil([&] { return game().m_nCurrentTilesetIndex == 2 || Count(R::REWARD_01); }));
    EXPECT_EQ(Count(R::REWARD_01) == 1, c.collected);
    if (c.collected) {
      const float past = game().m_vUnitPosition.x - coin->GetPositionWithType(D::CENTER).x;
      EXPECT_GE(past, c.bx + across - 0.02f);
      EXPECT_LT(past, c.bx + 2 * across);
    }
    // The win takes the last tile's centre without B, and the runner stops in that step.
    ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::WIN; }));
    const float past =
        game().m_vUnitPosition.x - game().m_CurrentTile->GetPositionWithType(D::CENTER).x;
    EXPECT_EQ(game().m_CurrentTile.get(), Set(2)->DestinationTile.get());
    EXPECT_GE(past, 0);
    EXPECT_LT(past, across);
    game().ExitRun();
    tick();
  }
}

TEST_F(RunGameTest, TheTileSearchFindsTheFirstTrackTileHoldingThePointAsAFullScanDoes) {
  Tables(4);
  Open(5);
  PickAndStart(10);
  const auto scan = [&](Vec2 p) -> RunGameTile* {
    for (const auto& set : game().m_lisTrackTileset)
      for (const auto& tile : set->TrackTileList)
        if (tile->IsUnitInTile(p)) return tile.get();
    return nullptr;
  };
  for (int moved = 0; moved < 2; ++moved) {
    SCOPED_TRACE(moved ? "after the track moved" : "as built");
    int found = 0;
    for (const auto& set : game().m_lisTrackTileset) {
      for (const auto& tile : set->TrackTileList) {
        // The tile's centre, its box's corners and points just outside them.
        for (D corner : {D::CENTER, D::LEFT_UPPER, D::LEFT_LOWER, D::RIGHT_UPPER, D::RIGHT_LOWER}) {
          const Vec2 at = tile->GetPositionWithType(corner);
          for (Vec2 off :
               {Vec2{0, 0}, Vec2{0.01f, 0.01f}, Vec2{-0.01f, -0.01f}, Vec2{0.5f, -0.5f}}) {
            RunGameTile* want = scan(at + off);
            EXPECT_EQ(game().FindTrackTile(at + off), want);
            found += want != nullptr;
          }
        }
      }
    }
    EXPECT_GT(found, 0);
    Step(200);
  }
  EXPECT_EQ(game().FindTrackTile({1e6f, 1e6f}), nullptr);
}

TEST_F(RunGameTest, AJumpIsAllowedOnlyFromRunWithoutABlockOrACoolDown) {
  Open(1);
  Pick(kHero, 10);
  struct Case {
    S from;
    bool ignore;
    float cool;
    bool allowed;
  };
  const Case cases[] = {
      {S::NONE, false, 0, false},      {S::READY, false, 0, false}, {S::RUN, false, 0, true},
      {S::RUN, false, -0.01f, true},   {S::RUN, true, 0, false},    {S::RUN, false, 0.0001f, false},
      {S::RUN_CROSS, false, 0, false}, {S::JUMP, false, 0, false},  {S::FALL, false, 0, false},
      {S::FEAR, false, 0, false},      {S::DEATH, false, 0, false}, {S::WIN, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    game().CurrentState = c.from;
    game().NextState = S::NONE;
    game().m_bIgnoreJump = c.ignore;
    game().m_fJumpCoolTime = c.cool;
    game().Jump();
    EXPECT_EQ(game().CurrentState, c.allowed ? S::JUMP : c.from);
    EXPECT_EQ(game().NextState, c.allowed ? S::JUMP : S::NONE) << "a refused change does nothing";
  }
  // Leaving a jump starts the cool-down.
  game().CurrentState = S::JUMP;
  game().SetState(S::RUN);
  EXPECT_EQ(game().m_fJumpCoolTime, 0.1f);
  EXPECT_EQ(game().PrevState, S::JUMP);
}

TEST_F(RunGameTest, FallAndFearAreRefusedWhileInvincibleAndAnyOtherChangeIsAllowed) {
  Open(1);
  Pick(kHero, 10);
  struct Case {
    S from, to;
    float invincible;
    bool allowed;
  };
  const Case cases[] = {
      {S::RUN, S::FALL, 0.5f, false}, {S::RUN, S::FEAR, 0.5f, false},
      {S::RUN, S::FALL, 0, true},     {S::RUN, S::FEAR, 0, true},
      {S::RUN, S::RUN, 0.5f, true},   {S::WIN, S::WIN, 0, true},
      {S::DEATH, S::READY, 0, true},  {S::JUMP, S::RUN_CROSS, 0.5f, true},
      {S::NONE, S::DEATH, 0, true},   {S::FEAR, S::NONE, 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " to " +
                 std::to_string(static_cast<int>(c.to)));
    game().CurrentState = game().PrevState = c.from;
    game().m_fCurInvincibleTime = c.invincible;
    game().m_nCurrentLife = 3;
    game().SetState(c.to);
    EXPECT_EQ(game().CurrentState, c.allowed ? c.to : c.from);
    EXPECT_EQ(game().m_nCurrentLife, c.allowed && (c.to == S::FALL || c.to == S::FEAR) ? 2 : 3);
  }
}

TEST_F(RunGameTest, TheForkWindowDrawsABranchThatTheButtonsChange) {
  struct Case {
    const char* button;
    D crossing;  // RIGHT takes the upper branch, LOWER the lower one
  };
  // The first seed that builds the fork track draws the lower branch.
  const Case cases[] = {{"none", D::LOWER}, {"up", D::RIGHT}, {"down", D::LOWER}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    hud_->calls.clear();
    ASSERT_TRUE(OpenWithTrack(kForkTrack));
    PickAndStart(10);
    // The window opens on the start set's branch-choice tile with a branch drawn.
    ASSERT_TRUE(StepUntil([&] { return game().m_bIgnoreJump; }));
    EXPECT_EQ(game().m_CurrentTile.get(), Set(0)->CrossStartTile.get());
    EXPECT_TRUE(Contains(hud_->calls, "SelectButtons on"));
    const D drawn = game().m_eSelectDirection;
    EXPECT_TRUE(drawn == D::RIGHT || drawn == D::LOWER);
    game().Jump();
    EXPECT_EQ(game().CurrentState, S::RUN) << "no jump while the choice is open";
    if (std::string(c.button) == "up") game().Up();
    if (std::string(c.button) == "down") game().Down();

    ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::RUN_CROSS; }));
    EXPECT_EQ(game().m_eCurrentCrossDirection, c.crossing);
    EXPECT_EQ(game().m_eCurrentDirection, c.crossing);
    EXPECT_EQ(hud_->calls.back(), "SelectButtons off");
    const bool upper = c.crossing == D::RIGHT;
    EXPECT_EQ(game().m_vCurrentDirection,
              upper ? game().m_vRightDirection : game().m_vBottomDirection);

    // The crossing ends on the branch's first tile: past its centre going right, below its
    // bottom (plus B) going down; then the runner runs along the track and may jump again.
    ASSERT_TRUE(StepUntil([&] { return game().CurrentState != S::RUN_CROSS; }));
    EXPECT_EQ(game().CurrentState, S::RUN);
    RunGameTile* first = game().m_CurrentTile.get();
    EXPECT_EQ(first, Tile(1, 0, upper ? 2 : 0));
    EXPECT_EQ(first->LineType, upper ? RunTileLineType::TOP : RunTileLineType::BOTTOM);
    // In the first step that meets the end: a step moves the track 6.64 units.
    const Vec2 p = game().m_vUnitPosition, b = game().m_vBottomToUnit;
    if (upper) {
      const float centre = first->GetPositionWithType(D::CENTER).x + b.x;
      EXPECT_GE(p.x, centre);
      EXPECT_LT(p.x, centre + 6.65f);
    } else {
      const float bottom = first->GetPositionWithType(D::LOWER).y + b.y;
      EXPECT_LT(p.y, bottom);
      EXPECT_GT(p.y, bottom - 6.65f);
    }
    EXPECT_EQ(game().m_eCurrentDirection, D::RIGHT_LOWER);
    EXPECT_EQ(game().m_vCurrentDirection, game().m_vStraightDirection);
    EXPECT_FALSE(game().m_bIgnoreJump);

    // The branch's end tile blocks jumps; the turn back takes the other direction and ends on
    // the middle lane, where jumps are allowed again.
    ASSERT_TRUE(StepUntil(
        [&] { return game().CurrentState == S::RUN_CROSS && game().PrevState == S::RUN; }));
    RunGameTileSet* cross = Set(1);
    EXPECT_EQ(game().m_TmpCrossTile.get(),
              upper ? cross->CrossEndTopTile.get() : cross->CrossEndBottomTile.get());
    EXPECT_TRUE(game().m_bIgnoreJump);
    EXPECT_EQ(game().m_eCurrentCrossDirection, upper ? D::LOWER : D::RIGHT);
    ASSERT_TRUE(StepUntil([&] { return game().CurrentState != S::RUN_CROSS; }));
    EXPECT_EQ(game().m_CurrentTile->LineType, RunTileLineType::MIDDLE);
    EXPECT_EQ(game().m_CurrentTileset.get(), cross);
    EXPECT_FALSE(game().m_bIgnoreJump);
    game().m_fJumpCoolTime = 0;
    game().Jump();
    EXPECT_EQ(game().CurrentState, S::JUMP);
    game().ExitRun();
    tick();
  }
}

TEST_F(RunGameTest, ALongJumpLandsAtTheForkAndTheCrossingEnds) {
  ASSERT_TRUE(OpenWithTrack(kForkTrack));
  PickAndStart(10);
  // A jump twenty times as long as the clip: it would carry the runner far past the fork.
  game().m_fAnimationSpeed_Jump = 0.05f;
  Step();
  game().Jump();
  ASSERT_EQ(game().CurrentState, S::JUMP);
  ASSERT_TRUE(StepUntil([&] { return game().CurrentState != S::JUMP; }, 3000));
  EXPECT_EQ(game().CurrentState, S::RUN);
  EXPECT_EQ(game().m_CurrentTile.get(), Set(0)->DestinationTile.get()) << "landed at the fork";
  ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::RUN_CROSS; }, 2));
  const D branch = game().m_eCurrentCrossDirection;
  EXPECT_TRUE(branch == D::RIGHT || branch == D::LOWER);
  ASSERT_TRUE(StepUntil([&] { return game().CurrentState != S::RUN_CROSS; }, 3000));
  EXPECT_EQ(game().CurrentState, S::RUN);
  EXPECT_EQ(game().m_CurrentTile.get(), Tile(1, 0, branch == D::RIGHT ? 2 : 0));
}

TEST_F(RunGameTest, AnObstacleActsOnceAndNotWhileInvincible) {
  ASSERT_TRUE(OpenWithTrack(kCatTrack));
  PickAndStart(0);  // 3 lives
  RunGameTile* cat = Tile(1, 2, 1);
  ASSERT_EQ(cat->obstacleType, RunObstacleType::CAT);
  ASSERT_TRUE(StepUntil([&] { return game().m_CurrentTile.get() == cat; }));
  EXPECT_EQ(game().CurrentState, S::FALL);
  EXPECT_EQ(game().m_nCurrentLife, 2);
  EXPECT_EQ(hud_->calls.back(), "SetLife 2");
  EXPECT_EQ(game().m_fCurInvincibleTime, 1.0f);
  EXPECT_TRUE(game().m_RunGameUnit->m_Sequence.running()) << "the runner blinks";
  EXPECT_FALSE(game().IsLockBackButton);
  // The fall ends on the same tile: the runner runs on and the obstacle does not act again.
  ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::RUN; }));
  EXPECT_EQ(game().m_CurrentTile.get(), cat);
  Step(2);
  EXPECT_EQ(game().CurrentState, S::RUN);
  EXPECT_EQ(game().m_nCurrentLife, 2);
  // The blink ends with the invincibility.
  ASSERT_TRUE(StepUntil([&] { return game().m_fCurInvincibleTime == 0; }));
  EXPECT_FALSE(game().m_RunGameUnit->m_Sequence.running());
  game().ExitRun();
  tick();

  // Met while invincible: nothing, and the tile is remembered for after the invincibility.
  ASSERT_TRUE(OpenWithTrack(kCatTrack));
  PickAndStart(0);
  cat = Tile(1, 2, 1);
  ASSERT_TRUE(StepUntil([&] { return game().m_CurrentTile.get() == Tile(1, 1, 1); }));
  game().m_fCurInvincibleTime = 5;
  ASSERT_TRUE(StepUntil([&] { return game().m_CurrentTile.get() == cat; }));
  Step();
  EXPECT_EQ(game().CurrentState, S::RUN);
  EXPECT_EQ(game().m_nCurrentLife, 3);
  EXPECT_EQ(game().m_RecentObstacleTile.get(), cat);
  game().m_fCurInvincibleTime = 0;
  Step(2);
  EXPECT_EQ(game().CurrentState, S::RUN);
  EXPECT_EQ(game().m_nCurrentLife, 3);
}

TEST_F(RunGameTest, PickupsPassedInTheAirOrLeftOnTheGroundStay) {
  // Straightline_1: a ground pickup (REWARD_01) on step 1 and a floating one (REWARD_02_UP) on
  // step 4. The short jumper's jump covers 80 units, less than a tile (112).
  struct Case {
    const char* what;
    int32_t step;     // the tile the jump starts on, -1 for no jump
    bool pastCentre;  // the jump starts past the tile's centre
    int32_t ground, floating;
  };
  const Case cases[] = {
      {"no jump: the ground pickup only", -1, false, 1, 0},
      {"a jump over the ground pickup's centre lands on its tile", 1, false, 0, 0},
      {"a jump through the floating pickup's centre", 4, false, 1, 1},
      {"a jump started past the floating pickup's centre", 4, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenWithTrack(kCatTrack));
    Pick(kShortJumper, 10);
    game().StartRun();
    game().m_fCurInvincibleTime = 100;  // the cat on step 2 does nothing
    if (c.step >= 0) {
      RunGameTile* from = Tile(1, c.step, 1);
      ASSERT_TRUE(StepUntil([&] {
        RunGameTile* now = game().m_CurrentTile.get();
        if (now != from) return false;
        const float centre = now->GetPositionWithType(D::CENTER).x + game().m_vBottomToUnit.x;
        return !c.pastCentre || game().m_vUnitPosition.x >= centre;
      }));
      game().Jump();
      ASSERT_EQ(game().CurrentState, S::JUMP);
      ASSERT_TRUE(StepUntil([&] { return game().CurrentState == S::RUN; }));
      if (!c.pastCentre) EXPECT_EQ(game().m_CurrentTile.get(), from) << "landed on its tile";
    }
    ASSERT_TRUE(StepUntil([&] { return game().m_nCurrentTilesetIndex == 2; }));
    EXPECT_EQ(Count(R::REWARD_01), c.ground);
    EXPECT_EQ(Count(R::REWARD_02), c.floating);
    EXPECT_EQ(Tile(1, 1, 1)->rewardType == R::NONE, c.ground == 1);
    EXPECT_EQ(game().CurrentRewardCount, c.ground + c.floating);
    game().ExitRun();
    tick();
  }
}

TEST_F(RunGameTest, LivesByGradeAndASecondHeroReplacesTheRunner) {
  Open(1);
  struct Case {
    int32_t grade, lives;
  };
  const Case cases[] = {{-1, 3}, {0, 3}, {5, 3},  {6, 4},  {7, 4},
                        {8, 5},  {9, 5}, {10, 6}, {11, 6}, {25, 6}};
  engine::Ref<RunGameUnit> previous;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    Pick(kHero, c.grade);
    ASSERT_TRUE(game().m_RunGameUnit);
    EXPECT_FALSE(previous) << "the previous runner is destroyed at once";
    EXPECT_EQ(game().m_nCurrentLife, c.lives);
    EXPECT_EQ(hud_->calls.back(), "SetLife " + std::to_string(c.lives));
    EXPECT_EQ(game().CurrentState, S::READY);
    previous = game().m_RunGameUnit;
  }
  EXPECT_EQ(game().m_fRunSpeed, kSpeed);
  EXPECT_EQ(game().m_fInvincibleTime, 1.0f);
  EXPECT_EQ(game().RunGameUnitTableID(), kHero);
  // The runner hangs under the popup, hidden, at the settings' place and scale.
  engine::SceneObject& runner = game().m_RunGameUnit->object();
  EXPECT_EQ(runner.parent(), popup_);
  EXPECT_FALSE(runner.active_self());
  EXPECT_EQ(runner.transform().local_position().x, Define_RunGame::Settings().UnitPositionX);
  EXPECT_EQ(runner.transform().local_position().y, 50);
  EXPECT_EQ(runner.transform().local_scale().x, -0.12f) << "facing right";
  EXPECT_EQ(game().m_vBottomToUnit, (Vec2{0, 50}));
  game().SetActiveRunGameUnit(true);
  EXPECT_TRUE(runner.active_self());

  // The hero's choice on the HUD: its illustration, stat panel and preview by its skin.
  hud_->calls.clear();
  Pick(kHero, 6, 1011);
  EXPECT_EQ(hud_->calls, (std::vector<std::string>{"Illustration 101", "UnitStats on",
                                                   "Preview 1011", "SetLife 4"}));
  EXPECT_EQ(game().m_nSkinID, 1011);

  // A hero the life table does not know gets no runner, and the run does not start.
  Pick(kHeroWithoutRow, 10);
  EXPECT_FALSE(game().m_RunGameUnit);
  game().StartRun();
  EXPECT_FALSE(game().IsStartRun);
  EXPECT_EQ(game().CurrentState, S::READY);
}

TEST_F(RunGameTest, PickupsCountAndLifePickupsRaiseTheLivesWithoutLimit) {
  Open(1);
  PickAndStart(0);
  const int updates = hud_->rewardUpdates;
  for (R kind : {R::REWARD_01, R::REWARD_01, R::REWARD_01_UP, R::REWARD_03, R::REWARD_03,
                 R::REWARD_03, R::REWARD_03, R::REWARD_03, R::REWARD_04, R::REWARD_LIFE})
    game().SetRewardCount(kind);
  std::vector<int32_t> counts{9, 9};
  game().GetTotalRewardCounts(counts);
  EXPECT_EQ(counts, (std::vector<int32_t>{3, 0, 5, 1}));
  EXPECT_EQ(game().CurrentRewardCount, 10) << "the score counts the life too";
  EXPECT_EQ(hud_->rewardUpdates - updates, 10);
  EXPECT_EQ(game().m_nCurrentLife, 4) << "above the three lives of the start";
  EXPECT_EQ(hud_->calls.back(), "SetLife 4");
  game().SetRewardCount(R::REWARD_LIFE_UP);
  EXPECT_EQ(game().m_nCurrentLife, 5);
}

TEST_F(RunGameTest, APickupEffectRisesAtItsPickupAndGoesBackWhenItEnds) {
  ASSERT_TRUE(OpenWithTrack(kCatTrack));
  PickAndStart(10);
  RunGameTile* coin = Tile(1, 1, 1);
  ASSERT_TRUE(StepUntil([&] { return Count(R::REWARD_01) == 1; }));
  ASSERT_EQ(game().m_lisRewardParticle.size(), 1u);
  ParticleBase* effect = game().m_lisRewardParticle[0].get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->object().parent(), coin->m_RewardObject.get());
  EXPECT_NEAR(effect->transform().local_position().y, 35, 1e-3) << "the low effect's height";
  EXPECT_EQ(effect->transform().local_scale().x, 30);
  game().SpawnRewardParticle(&coin->m_RewardObject->transform(), true);
  ASSERT_EQ(game().m_lisRewardParticle.size(), 2u);
  EXPECT_NEAR(game().m_lisRewardParticle[1]->transform().local_position().y, 125, 1e-3);
  game().SpawnRewardParticle(nullptr, true);
  EXPECT_EQ(game().m_lisRewardParticle.size(), 2u);
  // Both last 0.5 s of frame time.
  game().UpdateFrame(0.3f);
  EXPECT_EQ(game().m_lisRewardParticle.size(), 2u);
  game().UpdateFrame(0.25f);
  EXPECT_TRUE(game().m_lisRewardParticle.empty());

  // An effect without a duration (no particle system to take one from) goes back at the next
  // frame instead of staying until the game is left.
  game().SpawnRewardParticle(&coin->m_RewardObject->transform(), false);
  ASSERT_EQ(game().m_lisRewardParticle.size(), 1u);
  ParticleBase* timeless = game().m_lisRewardParticle[0].get();
  timeless->Duration = 0;
  timeless->InitParticleForUI(&coin->m_RewardObject->transform(), 1.0f);
  ASSERT_EQ(timeless->Duration, 0);
  game().UpdateFrame(0.001f);
  EXPECT_TRUE(game().m_lisRewardParticle.empty());
}

TEST_F(RunGameTest, SetUpKeepsTheLastGamesChoicesAndExitFreesTheTrack) {
  Open(1);
  PickAndStart(10);
  game().SetRewardCount(R::REWARD_02);
  game().m_eSelectDirection = D::LOWER;
  game().m_eCurrentCrossDirection = D::RIGHT;
  game().m_fJumpCoolTime = 0.05f;
  game().m_bIgnoreJump = true;
  game().SpawnRewardParticle(&popup_->transform(), false);
  engine::Ref<engine::SceneObject> root = game().m_TilesetParent;
  engine::Ref<RunGameUnit> runner = game().m_RunGameUnit;
  ASSERT_TRUE(game().Initialized);

  game().ExitRun();
  EXPECT_FALSE(game().Initialized);
  EXPECT_EQ(game().CurrentState, S::NONE);
  EXPECT_TRUE(game().m_lisRewardParticle.empty());
  EXPECT_FALSE(game().IsTimerRunning());
  EXPECT_TRUE(ResourceManager::Instance()->poolDict.empty()) << "the run game's pools emptied";
  tick();
  EXPECT_FALSE(root);
  EXPECT_FALSE(runner);

  hud_->calls.clear();
  Open(2);
  EXPECT_TRUE(game().Initialized);
  EXPECT_FALSE(game().IsStartRun);
  EXPECT_FALSE(game().m_bIgnoreJump);
  EXPECT_EQ(Count(R::REWARD_02), 0);
  EXPECT_EQ(game().m_dicRewardCount.size(), 4u);
  EXPECT_EQ(game().m_eSelectDirection, D::LOWER);
  EXPECT_EQ(game().m_eCurrentCrossDirection, D::RIGHT);
  EXPECT_EQ(game().m_fJumpCoolTime, 0.05f);
  EXPECT_EQ(hud_->calls.front(), "SelectButtons off");
  EXPECT_TRUE(game().IsTimerRunning());
  ASSERT_TRUE(game().m_TilesetParent);
  EXPECT_EQ(game().m_TilesetParent->parent(), popup_);
  EXPECT_EQ(game().m_CurrentTileset.get(), Set(0));
  EXPECT_EQ(game().m_UnitParentTileset.get(), Set(0));
  EXPECT_EQ(game().m_nCurrentTilesetIndex, 0);

  // Set up again without leaving first: the last game's track and runner go.
  Pick(kHero, 10);
  game().SpawnRewardParticle(&popup_->transform(), false);
  engine::Ref<engine::SceneObject> secondRoot = game().m_TilesetParent;
  engine::Ref<RunGameUnit> secondRunner = game().m_RunGameUnit;
  ASSERT_TRUE(secondRoot && secondRunner);
  Open(2);
  EXPECT_TRUE(game().m_lisRewardParticle.empty());
  tick();
  EXPECT_FALSE(secondRoot);
  EXPECT_FALSE(secondRunner);
  ASSERT_TRUE(game().m_TilesetParent);
  EXPECT_EQ(game().m_CurrentTileset.get(), Set(0));

  // No popup: nothing changes.
  game().Initialize(nullptr);
  EXPECT_EQ(game().m_CurrentTileset.get(), Set(0));
  EXPECT_TRUE(game().Initialized);

  game().Restart();
  EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace runtest
