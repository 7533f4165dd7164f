/*
 * Drives the battle controller with fixed frame times and logging services, and checks how real
 * time becomes fixed steps, how Init builds a battle, and when player requests take effect. A
 * typical test sets the stage's mode and the stored settings, calls Init, then ticks the world,
 * which turns the frame time into steps that run the slots of the current phase object. The speed,
 * the seed, the step counter and several events are class-wide state of InGameController, so tests
 * that loop over cases set up again what the case before left behind. Handlers for events raised
 * by Init have to be subscribed before it, but after InitForGameReady, which drops them.
 */
#include "battle/InGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameState.h"
#include "engine/base/log.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/GuildTables.h"

namespace {

using Battle::BattleSpeedType;
using Battle::GameModeType;
using Battle::InGameStateMethodType;
using Battle::InGameStateType;

// ---- The step count
// ------------------------------------------------------------------------------

TEST(StepCount, FrameTimeTimesSpeedGivesWholeStepsAndKeepsTheRemainder) {
  // CalcUpdateCount takes the accumulator by reference: it adds frameTime times speed, takes the
  // whole steps out and leaves the rest in place. The remainder field is what must be left there
  // for the next frame.
  struct Case {
    float accumulator, frameTime, speed;
    int32_t steps;
    float remainder;
  };
  // One step is 0.0166 s, so 0.05 s at speed 1.0 gives three steps (0.0498 s) and leaves 0.0002 s.
  // The fifth row carries on from the fourth: 0.0133333 + 0.0133333 = 0.0266667, which is one step
  // with 0.0100667 left. At the slowest tier a first frame can therefore run no step at all.
  const Case cases[] = {
      {0.0f, 0.01f, 0.8f, 0, 0.008f},             // below one step: kept for the next frame
      {0.0f, 0.05f, 1.0f, 3, 0.0002f},            // three steps, about 0.0002 s kept
      {0.0f, 1.0f, 1.7f, 102, 0.0068f},           // a one-second stall: no upper bound
      {0.0f, 1.0f / 60.0f, 0.8f, 0, 0.0133333f},  // the slowest tier at 60 frames per second
      {0.0133333f, 1.0f / 60.0f, 0.8f, 1, 0.0100667f},
      {0.0f, 1.0f / 60.0f, 1.0f, 1, 0.0000667f},
      {0.0f, 1.0f / 60.0f, 1.4f, 1, 0.0067333f},
      {0.0f, 1.0f / 60.0f, 1.7f, 1, 0.0117333f},
      {0.0f, 1.0f / 3.0f, 100.0f, 2008, 0.00053f},  // a hidden simulation's longest frame
      {0.0f, 0.0f, 1.0f, 0, 0.0f},
  };
  for (const Case& c : cases) {
    float acc = c.accumulator;
    EXPECT_EQ(InGameController::CalcUpdateCount(acc, c.frameTime, c.speed), c.steps)
        << c.frameTime << " x " << c.speed;
    // The expected remainders are rounded decimals, so they are compared within 2e-5 s, about a
    // thousandth of a step.
    EXPECT_NEAR(acc, c.remainder, 2e-5f) << c.frameTime << " x " << c.speed;
    // What is kept must be less than one step; otherwise a step that was already due would be
    // pushed into the next frame.
    EXPECT_LT(acc, Battle::Constants::TARGET_DELTA_TIME);
  }
}

// The kept remainder is fmod's to the bit and the count the rounded quotient's whole part, also
// for accumulators a few floats either side of a whole number of steps, where a rounded quotient
// would be off by one, and for huge ones.
TEST(StepCount, TheKeptRemainderIsTheExactRemainderOfTheSteps) {
  const float step = Battle::Constants::TARGET_DELTA_TIME;
  // In the large values neighbouring floats lie further apart than a step, 0.25 at 4.0e6 for
  // instance, so taking steps off one at a time would not change them.
  std::vector<float> values = {step, 1.0f, 1.0f / 3.0f, 33.4f, 4.0e6f, 4.45e6f, 1e7f, 1e9f, 3e38f};
  // Multiples 1 to 100 are tried one by one and then every 37th, which reaches high step counts
  // without testing them all.
  for (int k = 1; k <= 5000; k += (k < 100 ? 1 : 37)) {
    float v = static_cast<float>(k) * step;
    // Walks four floats below the multiple, so that the next loop collects nine neighbours: four
    // below, the multiple itself and four above.
    for (int i = 0; i < 4; ++i) v = std::nextafter(v, 0.0f);
    for (int i = 0; i < 9; ++i, v = std::nextafter(v, 1e30f)) values.push_back(v);
  }
  for (const float v : values) {
    // Drops the four neighbours below the first multiple, which do not hold a whole step.
    if (!(v >= step)) continue;
    float acc = v;
    // With a frame time of 0 nothing is added, so the accumulator alone is the input being
    // divided.
    const int32_t count = InGameController::CalcUpdateCount(acc, 0.0f, 1.0f);
    // Comparing bit patterns allows no tolerance and also tells 0.0 from -0.0, which a float
    // comparison would treat as equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(acc), std::bit_cast<uint32_t>(std::fmod(v, step))) << v;
    // The count is checked only below 1e7 because the larger quotients do not all fit: 1e9 /
    // 0.0166 is about 6e10, beyond int32_t, and converting such a float to an integer is
    // undefined.
    if (v < 1e7f) EXPECT_EQ(count, static_cast<int32_t>(std::floor(v / step))) << v;
  }
}

TEST(StepCount, BattleTimeRunsAtTheTierMultipleOfRealTime) {
  struct Case {
    float speed, multiple;
  };
  // Each step advances the battle by 0.02075 s but uses up 0.0166 s of scaled frame time, a ratio
  // of 1.25. Speed 0.8 therefore gives 0.8 x 1.25 = 1.0, real time, and speed 1.7 gives 2.125.
  const Case cases[] = {{0.8f, 1.0f}, {1.0f, 1.25f}, {1.4f, 1.75f}, {1.7f, 2.125f}};
  for (const Case& c : cases) {
    float acc = 0.0f;
    int32_t steps = 0;
    // The accumulator lives across the 600 frames, which are ten seconds of real time. Starting it
    // again in every frame would lose the remainders, and tier 0.8 would never reach a step.
    for (int frame = 0; frame < 600; ++frame)
      steps += InGameController::CalcUpdateCount(acc, 1.0f / 60.0f, c.speed);
    const float battleSeconds = static_cast<float>(steps) * Battle::Constants::DELTA_TIME_SYNC;
    // At speed 1.0 ten seconds hold about 602 steps, or 12.49 battle seconds, so the ratio is
    // 1.249. The tolerance covers the part of a step still waiting in the accumulator.
    EXPECT_NEAR(battleSeconds / 10.0f, c.multiple, 0.01f) << c.speed;
  }
}

// ---- Initialization
// ------------------------------------------------------------------------------

class ControllerInit : public battletest::BattleFixture {};

TEST_F(ControllerInit, InitEntersThePlayPhaseOfTheModeThroughInitialize) {
  struct Case {
    GameModeType mode;
    bool idle;
    InGameStateType phase;
  };
  // The phase follows from the mode, but the idle argument overrides it: the last row is a
  // campaign stage that still ends in IDLE.
  const Case cases[] = {
      {GameModeType::CAMPAIN, false, InGameStateType::PLAY},
      {GameModeType::ARENA, false, InGameStateType::PLAY},
      {GameModeType::GUILD_WAR, false, InGameStateType::PLAY},
      {GameModeType::DEMO, false, InGameStateType::PLAY_DEMO},
      {GameModeType::DPS, false, InGameStateType::PLAY_DPS},
      {GameModeType::IDLE, false, InGameStateType::IDLE},
      {GameModeType::WORLDBOSS, false, InGameStateType::WORLDBOSS_PREV},
      {GameModeType::CAMPAIN, true, InGameStateType::IDLE},
  };
  for (const Case& c : cases) {
    std::vector<std::string> trace;
    Stage().CurrentGameMode = c.mode;
    // The scene reset drops the scene's subscriptions; the scene subscribes again after it.
    Controller().InitForGameReady();
    // Both events are class-wide, and the handlers capture this pass's trace by reference. The
    // reset above must have removed the handlers of the pass before, whose trace no longer exists.
    InGameController::OnCallSpawnUnits.add([&] { trace.push_back("spawn"); });
    InGameController::OnInitializeComplete.add([&] {
      trace.push_back(std::string("complete in ") + engine::enum_name(Controller().CurGameState));
    });
    Controller().Init(false, c.idle, 7);
    // Units are spawned before completion is announced, and the announcement comes while the phase
    // is still INITIALIZE. A handler of OnInitializeComplete therefore sees the units but not yet
    // the play phase.
    EXPECT_EQ(trace, (std::vector<std::string>{"spawn", "complete in INITIALIZE"}));
    EXPECT_EQ(Controller().CurGameState, c.phase) << engine::enum_name(c.mode);
    EXPECT_EQ(Controller().PrevGameState, InGameStateType::INITIALIZE);
  }
}

TEST_F(ControllerInit, InitResetsTheBattleAndSetsTheModeFlags) {
  Stage().CurrentGameMode = GameModeType::ARENA;
  Controller().Init(false, false, 5);
  InGameController& c = Controller();
  EXPECT_TRUE(c.IsPlayingBattle);
  EXPECT_TRUE(c.IsArena);
  EXPECT_TRUE(c.IsAutoButtonDisable);
  EXPECT_TRUE(c.IsAuto);  // forced on in the arena
  EXPECT_TRUE(c.IsFullAuto);
  // The counter starts at -1 because a step advances it, which gives the first step of a battle
  // the number 0. Recorded casts use the same numbering.
  EXPECT_EQ(InGameController::CurrentUpdateCount, -1);
  EXPECT_EQ(InGameController::m_nUniqueNumberCount, 0);
  EXPECT_EQ(c.m_fCurLimitTime, 90.0f);
  EXPECT_EQ(c.IsTouchSkillEnable.size(), 5u);
  // The first idle dialogue delay is not one fixed value, so only its range of 1 to 5 is checked.
  EXPECT_GE(c.m_fCurrentIdleDialogueCooltime, 1.0f);
  EXPECT_LE(c.m_fCurrentIdleDialogueCooltime, 5.0f);
  EXPECT_EQ(c.m_CameraPosOrigin, services.cameraPosition);
  // Looks at the last logged request, so this one must stay the final service call that Init
  // makes.
  EXPECT_EQ(services.asked.back(), "SetOriginalVolumeForIngame true");

  EXPECT_EQ(c.m_lisGraphValue.size(), 10u);
  // Marks a record so that the next Init can be seen to replace it: if the old records were kept,
  // the 5.0 would show up in the new battle.
  c.m_lisGraphValue[0]->TotalDamage = 5.0;

  // The modes are run one after another on the same controller, so every Init must also resize the
  // lists and clear the flags left by the mode before, such as IsArena.
  Stage().CurrentGameMode = GameModeType::PVE_RANKING;
  c.Init(false, false, 5);
  EXPECT_EQ(c.m_lisGraphValue.size(), 20u);
  EXPECT_EQ(c.m_lisGraphValue[0]->TotalDamage, 0.0);  // new records every battle
  EXPECT_EQ(c.IsTouchSkillEnable.size(), 10u);
  EXPECT_EQ(c.m_fCurLimitTime, static_cast<float>(Battle::Constants::PveRanking_LimitTime));
  EXPECT_FALSE(c.IsArena);

  Stage().CurrentGameMode = GameModeType::WORLDBOSS;
  c.Init(false, false, 5);
  EXPECT_EQ(c.m_lisGraphValue.size(), 11u);

  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  c.Init(false, false, 5);
  EXPECT_EQ(c.m_lisGraphValue.size(), 40u);
  EXPECT_EQ(c.m_fCurLimitTime, Battle::Constants::GW_TimeLimit);
  EXPECT_EQ(c.m_fGuildWarSupportAddMPCooltime, 1.0f);
  EXPECT_TRUE(c.EnableHPMPGamge);
  EXPECT_FALSE(c.EnableBuffImage);
  EXPECT_TRUE(c.EnableDamageFont);
}

TEST_F(ControllerInit, TheSpeedTierComesFromTheStoredStep) {
  struct Case {
    int32_t stored;
    bool idle;
    float factor;
    BattleSpeedType type;
  };
  // Stored steps outside 1 to 4, here 0 and 9, fall back to the NORMAL tier. An idle battle
  // ignores the stored step, as the last row shows with 4 stored and 0.8 in force.
  const Case cases[] = {
      {0, false, 0.8f, BattleSpeedType::NORMAL},  {1, false, 0.8f, BattleSpeedType::NORMAL},
      {2, false, 1.0f, BattleSpeedType::FAST_X2}, {3, false, 1.4f, BattleSpeedType::FAST_X3},
      {4, false, 1.7f, BattleSpeedType::FAST_X4}, {9, false, 0.8f, BattleSpeedType::NORMAL},
      {4, true, 0.8f, BattleSpeedType::IDLE},
  };
  for (const Case& c : cases) {
    DataStorage::DATA_BATTLE::SetFast(c.stored);
    // The multiplier 3.0 must arrive in GameSpeedMult for a normal battle, while an idle battle
    // sets 1.0 whatever is stored here.
    Controller().Encryt_MultSpeed = 3.0f;
    Controller().Init(false, c.idle, 1);
    EXPECT_EQ(InGameController::GameSpeedPerFrame_Origin, c.factor) << c.stored;
    EXPECT_EQ(InGameController::GameSpeedType, c.type) << c.stored;
    EXPECT_EQ(InGameController::GameSpeedMult, c.idle ? 1.0f : 3.0f);
  }
}

TEST_F(ControllerInit, ASeedOfZeroIsReplacedByADrawAndKept) {
  // The replacement seed is drawn anew on each run, so the range is checked over 20 of them.
  for (int run = 0; run < 20; ++run) {
    Controller().Init(false, false, 0);
    const int32_t seed = InGameController::m_nRandomSeed;
    EXPECT_GE(seed, -10000);
    EXPECT_LE(seed, 9999);
    // A second generator built from the kept seed must give the same first number. This shows that
    // the kept seed is the one really in use, and that Init itself has drawn nothing from the
    // battle generator, which would shift every later draw.
    Battle::BattleRandom same(seed);
    EXPECT_EQ(InGameController::m_RandomClass.Next(), same.Next());
  }
  Controller().Init(false, false, 123456);
  EXPECT_EQ(InGameController::m_nRandomSeed, 123456);
  Battle::BattleRandom same(123456);
  // GetRandomKeyValue narrows a double draw to float, so the reference draw has to be narrowed in
  // the same way for the exact comparison.
  EXPECT_EQ(InGameController::GetRandomKeyValue(), static_cast<float>(same.NextDouble()));
}

TEST_F(ControllerInit, CameraSizesAreTakenOnceAndTheIdleSizeComesBackOnExit) {
  services.orthographicSize = 5.0f;
  Controller().Init(false, false, 1);
  EXPECT_EQ(Controller().CameraSizeOrigin, 5.0f);
  services.orthographicSize = 7.0f;  // changed by a mode
  // The second Init puts back the 5.0 taken by the first one. Taking the size again here would
  // make the 7.0 left by a mode the new origin.
  Controller().Init(false, false, 1);
  EXPECT_EQ(services.orthographicSize, 5.0f);
  EXPECT_EQ(Controller().CameraSizeOrigin, 5.0f);

  services.orthographicSize = 6.0f;
  // Idle battles keep their own origin, so the 6.0 taken here leaves CameraSizeOrigin at 5.0.
  Controller().Init(false, true, 1);
  EXPECT_EQ(Controller().CameraSizeOrigin_Idle, 6.0f);
  EXPECT_EQ(services.orthographicSize, 6.0f);  // an idle battle does not set it
  services.orthographicSize = 4.0f;
  Controller().Init(false, true, 1);
  EXPECT_EQ(Controller().CameraSizeOrigin_Idle, 6.0f);

  std::vector<std::string> trace;
  Controller().OnGameExit.add([&] { trace.push_back("exit"); });
  // Leaving the game restores the idle origin of 6.0, not the 5.0 of the normal battle and not the
  // current 4.0.
  Controller().InitForGameExit();
  EXPECT_EQ(trace, (std::vector<std::string>{"exit"}));
  EXPECT_EQ(services.orthographicSize, 6.0f);

  // Without a main camera nothing is taken or set.
  services.hasMainCamera = false;
  services.asked.clear();
  // Clears the stored origin so that a size taken without a camera would be noticed.
  Controller().CameraSizeOrigin = 0.0f;
  Controller().Init(false, false, 1);
  EXPECT_EQ(Controller().CameraSizeOrigin, 0.0f);
  EXPECT_EQ(
      std::count(services.asked.begin(), services.asked.end(), "SetMainCameraOrthographicSize"), 0);
}

TEST_F(ControllerInit, EveryInitAndTheSceneResetEmptyThePools) {
  // The order matters because the logs are compared as whole lists. Units are deleted, while the
  // other four kinds go back to their pools for reuse.
  const std::vector<std::string> removeAll = {
      "DeleteAllPoolItems Prefab_UNIT", "ReturnAllPoolItems Prefab_Particle",
      "ReturnAllPoolItems Prefab_Particle_UI", "ReturnAllPoolItems Prefab_WorldUI",
      "ReturnAllPoolItems Prefab_Projectile"};
  Controller().Init(false, false, 1);
  EXPECT_EQ(pools.asked, removeAll);
  // A second Init without the scene reset (the shown fight after a simulation).
  pools.asked.clear();
  Controller().Init(false, false, 1);
  EXPECT_EQ(pools.asked, removeAll);

  pools.asked.clear();
  Controller().InitForGameReady();
  std::vector<std::string> ready = removeAll;
  // The scene reset does the same removal and then deletes the items as a last step, which a plain
  // Init does not do.
  ready.push_back("DeleteAllItems");
  EXPECT_EQ(pools.asked, ready);
  EXPECT_EQ(Controller().CurGameState, InGameStateType::NONE);
  EXPECT_FALSE(Controller().IsPlayingBattle);

  pools.asked.clear();
  // With true the unit pool is left alone, so the expected list begins at its second entry.
  Controller().RemoveObjectAll(true);
  EXPECT_EQ(pools.asked, std::vector<std::string>(removeAll.begin() + 1, removeAll.end()));
}

// ---- Frames
// --------------------------------------------------------------------------------------

class Frames : public battletest::BattleFixture {
 protected:
  // A battle in PLAY at the 1.0 tier; each frame of 0.05 s runs three steps.
  void StartBattle() {
    // Stored step 2 selects the 1.0 tier, and 0.05 / 0.0166 gives the three steps with 0.0002 s
    // left over. The step has to be stored before Init, which reads it.
    DataStorage::DATA_BATTLE::SetFast(2);
    Controller().Init(false, false, 1);
    SetFrameTime(0.05);
    // Reset after Init so that only the steps of the coming frames count. Tests call this helper
    // once per case and expect one count per step, which needs Init to have dropped the
    // subscription made by an earlier call.
    syncs = 0;
    Controller().OnSyncUpdate.add([this] { ++syncs; });
  }
  // The phase object running now.
  InGameState& Phase() { return *Controller().m_CurGameState; }

  int syncs = 0;
};

// Changes the phase from inside the first step of a frame.
struct PhaseChanger {
  InGameStateType to = InGameStateType::NONE;
  // The slot stays bound and can run again in the later steps of the same frame; this flag makes
  // the change happen once.
  bool done = false;
  void Change() {
    if (done) return;
    done = true;
    InGameController::Instance()->ChangeGameState(to);
  }
};

TEST_F(Frames, APlayFrameAdvancesTheReplayClockOncePerStep) {
  StartBattle();
  world().tick();
  EXPECT_EQ(InGameController::CurrentUpdateCount, 2);  // -1 + 3 steps
  EXPECT_EQ(syncs, 3);
  world().tick();
  EXPECT_EQ(InGameController::CurrentUpdateCount, 5);
}

TEST_F(Frames, APhaseChangeInsideAStepKeepsTheOldSlotsForTheRestOfTheFrame) {
  struct Case {
    InGameStateType to;
    int32_t stepsRun;
    int32_t stepsNextFrame;
  };
  // A change to GAMEOVER or PAUSE lets all three steps of the frame finish, so the counter ends at
  // -1 + 3 = 2. A change to NONE stops after the running step, which leaves the counter at 0. In
  // the next frame none of the three phases advances it.
  const Case cases[] = {{InGameStateType::GAMEOVER, 3, 0},
                        {InGameStateType::NONE, 1, 0},
                        {InGameStateType::PAUSE, 3, 0}};
  for (const Case& c : cases) {
    StartBattle();
    PhaseChanger changer{c.to};
    Phase().AddAction(InGameStateMethodType::UPDATE_SYNC_LAST, &changer, &PhaseChanger::Change);
    world().tick();
    EXPECT_EQ(Controller().CurGameState, c.to);
    EXPECT_EQ(InGameController::CurrentUpdateCount, -1 + c.stepsRun) << engine::enum_name(c.to);
    EXPECT_EQ(syncs, c.stepsRun);
    world().tick();
    EXPECT_EQ(InGameController::CurrentUpdateCount, -1 + c.stepsRun + c.stepsNextFrame);
  }
}

TEST_F(Frames, ChangingToTheCurrentPhaseDoesNothingAndStartRunsInsideTheCall) {
  StartBattle();
  InGameState* play = Controller().m_CurGameState;
  Controller().ChangeGameState(InGameStateType::PLAY);
  EXPECT_EQ(Controller().m_CurGameState, play);
  EXPECT_EQ(Controller().PrevGameState, InGameStateType::INITIALIZE);
  Controller().ChangeGameState(InGameStateType::LAST);  // no phase object
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);
  // A value without a phase object is ignored like LAST above, so the current phase stays usable.
  Controller().ChangeGameState(static_cast<InGameStateType>(7));
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);

  // PLAY to PAUSE and back: no start slots run, the accumulated time is kept.
  world().tick();
  // One frame leaves about 0.0002 s. The paused frame must not add its 0.05 s, or the battle would
  // catch up three steps at once after the pause.
  const float acc = Controller().m_fCurTotalDeltaTime;
  Controller().ChangeGameState(InGameStateType::PAUSE);
  world().tick();
  EXPECT_EQ(Controller().m_fCurTotalDeltaTime, acc);
  Controller().ChangeGameState(InGameStateType::PLAY);
  // Coming back gives the same PLAY object, so actions bound to it before the pause are still
  // there.
  EXPECT_EQ(Controller().m_CurGameState, play);
  EXPECT_EQ(Controller().PrevGameState, InGameStateType::PAUSE);
}

TEST_F(Frames, TwoSpeedRequestsBeforeAStepLeaveOneHandlerApplyingTheWaitingFactor) {
  struct Case {
    BattleSpeedType first, second;
    float factor;
    BattleSpeedType type;
    int32_t stored;
  };
  // SetGameSpeed changes the type at once but leaves the factor waiting until a step ends, where
  // the type is set again from the factor applied. In the first row FAST_X3 waits with 1.4, and
  // FAST_X2 equals the 1.0 in force and changes only the type, so the step applies 1.4 and returns
  // the type to FAST_X3. The toggle in the last row is overridden in the same way.
  const Case cases[] = {
      // Back to the factor in force: the second request does nothing, the first still applies.
      {BattleSpeedType::FAST_X3, BattleSpeedType::FAST_X2, 1.4f, BattleSpeedType::FAST_X3, 3},
      {BattleSpeedType::FAST_X3, BattleSpeedType::FAST_X4, 1.7f, BattleSpeedType::FAST_X4, 4},
      {BattleSpeedType::NORMAL, BattleSpeedType::TOGGLE_FAST_X3, 0.8f, BattleSpeedType::NORMAL, 1},
  };
  for (const Case& c : cases) {
    StartBattle();
    int changes = 0;
    Controller().OnChangeGameSpeed.add([&] { ++changes; });
    Controller().SetGameSpeed(c.first);
    Controller().SetGameSpeed(c.second);
    EXPECT_EQ(InGameController::GameSpeedType, c.second);
    // Two requests share one handler. A handler per request would apply the factor and raise
    // OnChangeGameSpeed twice.
    EXPECT_EQ(Phase().SlotCount(InGameStateMethodType::UPDATE_SYNC_LAST), 1);
    EXPECT_EQ(InGameController::GameSpeedPerFrame_Origin, 1.0f);  // not before the step ends
    world().tick();
    EXPECT_EQ(InGameController::GameSpeedPerFrame_Origin, c.factor);
    EXPECT_EQ(InGameController::GameSpeedType, c.type);
    EXPECT_EQ(DataStorage::DATA_BATTLE::GetFast(), c.stored);
    // The handler unbinds itself once it has run, so later steps do not save the speed or raise
    // the event again.
    EXPECT_EQ(Phase().SlotCount(InGameStateMethodType::UPDATE_SYNC_LAST), 0);
    EXPECT_EQ(changes, 1);
  }
  // Toggles only change the type and return the factor in force.
  StartBattle();
  EXPECT_EQ(Controller().SetGameSpeed(BattleSpeedType::TOGGLE_FAST_X2), 1.0f);
  EXPECT_EQ(Phase().SlotCount(InGameStateMethodType::UPDATE_SYNC_LAST), 0);
}

TEST_F(Frames, AnInputDuringPauseTurnsSteppingOnForThePausePhase) {
  StartBattle();
  std::vector<bool> popup;
  Controller().OnPauseGame_PasuePopup.add([&](bool on) { popup.push_back(on); });
  // Pausing is queued for the end of a step, while resuming, further down, takes effect inside the
  // call.
  Controller().PauseGameState(true);
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);  // deferred to the step's end
  world().tick();
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PAUSE);
  EXPECT_EQ(popup, (std::vector<bool>{true}));
  // The rest of that frame's steps still ran.
  EXPECT_EQ(InGameController::CurrentUpdateCount, 2);

  // Paused, nothing steps.
  syncs = 0;
  world().tick();
  EXPECT_EQ(syncs, 0);
  // UpdateSync tells whether the phase steps at all. It is false for a pause without requests, so
  // the frame time is not turned into steps.
  EXPECT_FALSE(Phase().UpdateSync());

  // An auto request binds into the pause phase: it steps from now on, with no other slot.
  Controller().SetAuto(true);
  // The request needs a step to be carried out in, so binding it switches stepping on. IsAuto
  // keeps its old value until that step has run.
  EXPECT_TRUE(Phase().UpdateSync());
  EXPECT_FALSE(Controller().IsAuto);
  world().tick();
  EXPECT_TRUE(Controller().IsAuto);
  EXPECT_TRUE(DataStorage::DATA_BATTLE::GetAuto());
  // The pause steps raise OnSyncUpdate but do not advance the replay clock. If they did, casts
  // recorded after a pause would carry other step numbers than the battle steps they belong to.
  EXPECT_EQ(InGameController::CurrentUpdateCount, 2);
  EXPECT_GT(syncs, 0);
  const int before = syncs;
  world().tick();
  EXPECT_GT(syncs, before);  // stepping stays on for the pause phase object

  Controller().PauseGameState(false);
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);
  EXPECT_EQ(popup, (std::vector<bool>{true, false}));
}

TEST_F(Frames, InputsBeforeTheFirstBattleAreDropped) {
  // Before the first Init there is no phase object to bind a request to, so the three calls and
  // the tick have to cope with a null phase and leave the speed and auto state as they were.
  EXPECT_EQ(Controller().m_CurGameState, nullptr);
  Controller().SetGameSpeed(BattleSpeedType::FAST_X4);
  Controller().SetAuto(true);
  Controller().PauseGameState(true);
  world().tick();
  EXPECT_EQ(InGameController::GameSpeedPerFrame_Origin, 0.0f);
  EXPECT_FALSE(Controller().IsAuto);
}

TEST_F(Frames, TheFrameAdvancesTheVoiceDuckingUnlessCamerasAreOff) {
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  settings->VolumeChangeLerpTime = 0.5f;
  Battle::Constants::BattleConstants = settings;
  StartBattle();
  // Forgets the updates made while the battle was being set up, so that the sizes below count
  // frames.
  services.voiceUpdates.clear();
  world().tick();
  ASSERT_EQ(services.voiceUpdates.size(), 1u);
  EXPECT_NEAR(services.voiceUpdates[0].second, 0.05f, 1e-6f);
  // The first value is the share of the way the volume moves in this frame: 0.05 s of a 0.5 s lerp
  // time is 0.1. The second value is the frame time itself.
  EXPECT_NEAR(services.voiceUpdates[0].first, 0.05f / 0.5f, 1e-6f);
  // Without a lerp time the volumes move at once rather than dividing by zero.
  settings->VolumeChangeLerpTime = 0.0f;
  world().tick();
  ASSERT_EQ(services.voiceUpdates.size(), 2u);
  EXPECT_EQ(services.voiceUpdates[1].first, 1.0f);
  services.allCameraDisabled = true;
  world().tick();
  EXPECT_EQ(services.voiceUpdates.size(), 2u);
  // The settings are class-wide and would otherwise stay in force for the tests that run after
  // this one.
  Battle::Constants::BattleConstants = nullptr;
}

TEST_F(Frames, TheGameStartsWhenEveryUnitFinishedItsEntry) {
  StartBattle();
  CharacterBase* a = MakeAlly(0);
  CharacterBase* b = MakeAlly(1);
  // Only b is still entering. One unit without the START flag is enough to hold the whole battle
  // back.
  b->SetFlag(Battle::CharacterFlag::START, false);
  Controller().Units_All_Current = {a, b};
  std::vector<std::string> trace;
  Controller().OnGameStart.add([&] { trace.push_back("game"); });
  a->OnStart.add([&] { trace.push_back("a"); });
  b->OnStart.add([&] { trace.push_back("b"); });
  world().tick();
  EXPECT_FALSE(Controller().IsGameStart);
  b->SetFlag(Battle::CharacterFlag::START, true);
  world().tick();
  EXPECT_TRUE(Controller().IsGameStart);
  // The game's own start event comes first, then each unit's in list order. Handlers of a unit's
  // OnStart can rely on the battle having started.
  EXPECT_EQ(trace, (std::vector<std::string>{"game", "a", "b"}));
  world().tick();
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(Frames, TimersFireOnceTheirTimeIsUsedUp) {
  StartBattle();
  std::vector<std::string> fired;
  // A timer of zero seconds does not fire inside AddTimer; it waits for a step like the others.
  Controller().AddTimer(0.0f, InGameController::InGameTimerType::DELTATIME,
                        [&] { fired.push_back("zero"); });
  // After two steps 0.0415 s have passed, which is short of 0.05; the third step brings 0.06225 s,
  // so the timer fires within this one frame.
  Controller().AddTimer(0.05f, InGameController::InGameTimerType::DELTATIME_REAL,
                        [&] { fired.push_back("late"); });
  world().tick();  // three steps of 0.02075 s
  EXPECT_EQ(fired, (std::vector<std::string>{"zero", "late"}));
  // A timer that has fired is removed, so it cannot fire again in a later step.
  EXPECT_TRUE(Controller().m_lisTimerInfo.empty());
}

// ---- Touch skills and the cast record
// --------------------------------------------------------------

TEST_F(ControllerInit, TouchesAreRefusedUnlessTheSlotIsReadyAndItsUnitCanAct) {
  struct Case {
    const char* name;
    bool autoButtonDisable, isAuto, ready, touch;
    int32_t position;
    bool unit, dead;
    bool accepted;
  };
  // A locked auto button refuses touches but lets replayed casts through, which have touch set to
  // false, and those pass even when the slot is not ready. Auto play refuses both kinds. The two
  // positions out of range use replayed casts, so the lock cannot be what refuses them.
  const Case cases[] = {
      {"ready slot", false, false, true, true, 2, true, false, true},
      {"locked auto button", true, false, true, true, 2, true, false, false},
      {"replayed cast with the button locked", true, false, false, false, 2, true, false, true},
      {"auto on", false, true, true, true, 2, true, false, false},
      {"replay while auto on", true, true, true, false, 2, true, false, false},
      {"slot not ready", false, false, false, true, 2, true, false, false},
      {"position past the slots", true, false, true, false, 5, true, false, false},
      {"negative position", true, false, true, false, -1, true, false, false},
      {"slot without a unit", false, false, true, true, 2, false, false, false},
      {"dead unit", false, false, true, true, 2, true, true, false},
  };
  Controller().Init(false, false, 1);
  for (const Case& c : cases) {
    InGameController& ctl = Controller();
    ctl.IsTouchSkillEnable.assign(5, false);
    ctl.m_lisTouchSkillUnit.assign(5, nullptr);
    // A new unit for each case starts with no queued casts, so the count below is 1 or 0 for this
    // call alone.
    CharacterBase* unit = MakeAlly(2);
    if (c.dead) unit->SetFlag(Battle::CharacterFlag::DEATH, true);
    if (c.unit) ctl.m_lisTouchSkillUnit[2] = unit;
    if (c.ready) ctl.IsTouchSkillEnable[2] = true;
    ctl.IsAutoButtonDisable = c.autoButtonDisable;
    ctl.IsAuto = c.isAuto;
    EXPECT_EQ(ctl.TouchSkillUI(c.position, c.touch), c.accepted) << c.name;
    // An accepted touch only queues the cast on the unit. A refused one must leave the count
    // untouched as well as return false.
    EXPECT_EQ(unit->m_nNextStateTouchSkillCount, c.accepted ? 1 : 0) << c.name;
  }
}

// Casts replay in step order. A record whose step is behind the cast before it is never reached:
// the replay stops there (it stays so) and says so in one data-fault line, however many steps
// follow.
TEST_F(ControllerInit, AReplayRecordBehindTheCastBeforeItStopsTheReplayWithOneDataFault) {
  struct Case {
    const char* name;
    std::vector<int32_t> record;
    std::vector<int> casts;  // per slot 0..4 after ten steps
    int faults;
  };
  // A record is a flat list of pairs, step first and slot second. In the third row slot 1 casts in
  // step 5, and the next pair asks for step 2, which has passed; the replay stops there, so slot 3
  // is never cast in step 7. Equal steps are allowed, as in the second row, where both casts
  // happen in step 3.
  const Case cases[] = {
      {"in order", {0, 1, 2, 2, 5, 3}, {0, 1, 1, 1, 0}, 0},
      {"two casts in one step", {3, 1, 3, 2}, {0, 1, 1, 0, 0}, 0},
      {"the second behind the first", {5, 1, 2, 2, 7, 3}, {0, 1, 0, 0, 0}, 1},
      {"behind a step of two casts", {3, 1, 3, 2, 1, 4, 6, 0}, {0, 1, 1, 0, 0}, 1},
      {"the last behind", {4, 1, 8, 2, 6, 3}, {0, 1, 1, 0, 0}, 1},
  };
  Controller().Init(false, false, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InGameController& ctl = Controller();
    std::vector<CharacterBase*> units;
    ctl.m_lisTouchSkillUnit.assign(5, nullptr);
    for (int32_t p = 0; p < 5; ++p)
      ctl.m_lisTouchSkillUnit[static_cast<size_t>(p)] = units.emplace_back(MakeAlly(p));
    // A locked button with auto off is the state in which replayed casts are accepted; with auto
    // on they would be refused.
    ctl.IsAutoButtonDisable = true;
    ctl.IsAuto = false;
    ctl.m_lisSkillRecord = c.record;
    ctl.m_nCurSkillRecordIndex = 0;
    // HandleUpdateSkillRecord advances this counter itself, so its ten calls run steps 0 to 9.
    InGameController::CurrentUpdateCount = -1;
    // The recent log is shared, so it is emptied to count only the lines of this case.
    engine::log::clear_recent();
    for (int step = 0; step < 10; ++step) ctl.HandleUpdateSkillRecord();
    std::vector<int> casts;
    for (CharacterBase* u : units) casts.push_back(u->m_nNextStateTouchSkillCount);
    EXPECT_EQ(casts, c.casts);
    int faults = 0;
    for (const auto& line : engine::log::recent())
      faults += line.text.find("data fault") != std::string::npos;
    EXPECT_EQ(faults, c.faults);
  }
}

TEST_F(ControllerInit, SlotsAreRegisteredFromTheAlliesAndReportReadiness) {
  Controller().Init(false, false, 1);
  CharacterBase* a = MakeAlly(0);
  CharacterBase* b = MakeAlly(4);
  CharacterBase* outside = MakeAlly(7);
  // A unit's position picks its slot, not its place in this list: b is second here but lands in
  // slot 4. The unit at position 7 has no slot among the five and is passed over.
  Controller().Units_Allies_Current = {a, b, outside};
  Controller().HandleRegistTouchSkillUI();
  EXPECT_EQ(Controller().m_lisTouchSkillUnit[0].get(), a);
  EXPECT_EQ(Controller().m_lisTouchSkillUnit[4].get(), b);

  std::vector<std::pair<bool, int32_t>> lit;
  InGameController::OnTouchSkillEnable.add(
      [&](bool on, int32_t pos) { lit.emplace_back(on, pos); });
  Controller().SetTouchSkillUI(true, 4);
  Controller().SetTouchSkillUI(true, 4);  // unchanged: no event
  Controller().SetTouchSkillUI(true, 5);  // not a slot
  Controller().SetTouchSkillUI(false, 4);
  // Events are raised for real changes only, so the four calls give one for switching slot 4 on
  // and one for switching it off.
  EXPECT_EQ(lit, (std::vector<std::pair<bool, int32_t>>{{true, 4}, {false, 4}}));
}

TEST_F(ControllerInit, ReplayTextsRoundTrip) {
  using List = std::optional<std::vector<int32_t>>;
  struct Case {
    std::optional<std::string> text;
    List list;
  };
  // No list and an empty list mean different things: the first says there is no record, the second
  // that the battle was played by hand without a cast. The NoAutoNoSkill marker gives an empty
  // list even after other numbers, and empty parts between separators are skipped.
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {std::string(), std::nullopt},
      {std::string("NoAutoNoSkill"), std::vector<int32_t>{}},
      {std::string("12;0;257;3"), std::vector<int32_t>{12, 0, 257, 3}},
      {std::string("0;1;;0;2;"), std::vector<int32_t>{0, 1, 0, 2}},
      {std::string("5;2;NoAutoNoSkill"), std::vector<int32_t>{}},
      {std::string("-3;1"), std::vector<int32_t>{-3, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InGameController::ConvertReplayDataToList(c.text), c.list)
        << c.text.value_or("(none)");
  }

  // A damaged text gives no list and one data-fault line.
  for (const char* bad : {"12;x;3", "1;2.5", "99999999999;1"}) {
    engine::log::clear_recent();
    EXPECT_EQ(InGameController::ConvertReplayDataToList(std::string(bad)), std::nullopt) << bad;
    int faults = 0;
    for (const auto& line : engine::log::recent())
      faults += line.text.find("data fault") != std::string::npos;
    EXPECT_EQ(faults, 1) << bad;
  }

  Controller().Init(false, false, 1);
  InGameController& ctl = Controller();
  EXPECT_EQ(ctl.GetReplayData(), std::nullopt);  // fully on auto
  ctl.IsFullAuto = false;
  EXPECT_EQ(ctl.GetReplayData(), std::string("NoAutoNoSkill"));
  // AddSkillRecord stores the current step number with the slot, so setting the counter by hand
  // decides the first half of each pair.
  InGameController::CurrentUpdateCount = 12;
  ctl.AddSkillRecord(0);
  InGameController::CurrentUpdateCount = 257;
  ctl.AddSkillRecord(3);
  const std::optional<std::string> text = ctl.GetReplayData();
  EXPECT_EQ(text, std::string("12;0;257;3"));
  EXPECT_EQ(InGameController::ConvertReplayDataToList(text), (List{{12, 0, 257, 3}}));
  // With the auto button locked nothing is recorded.
  ctl.IsAutoButtonDisable = true;
  ctl.AddSkillRecord(1);
  EXPECT_EQ(ctl.m_lisSkillRecord->size(), 4u);
}

TEST_F(Frames, AReplayFiresItsRecordedCastsInTheirStep) {
  struct Case {
    const char* text;
    bool autoOn;
    std::vector<int> castsAfterFirstStep;  // per slot 0..4
  };
  // The expected casts are those after step 0 alone. In the first row both pairs belong to step 0,
  // so slots 1 and 2 cast together.
  const Case cases[] = {
      {"0;1;0;2", false, {0, 1, 1, 0, 0}},
      {"0;3;1;1", false, {0, 0, 0, 1, 0}},  // slot 1 waits for step 1
      {"NoAutoNoSkill", false, {0, 0, 0, 0, 0}},
      {"", true, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Stage().CurrentStageReplayData = c.text;
    std::vector<CharacterBase*> units;
    // The event is class-wide, and the handler of the pass before captured a list of units that is
    // gone by now.
    InGameController::OnCallSpawnUnits.clear();
    InGameController::OnCallSpawnUnits.add([&] {
      for (int32_t p = 0; p < 5; ++p) units.push_back(MakeAlly(p));
      // The units must be in the ally list by the time Init goes on, because the touch slots are
      // filled from that list and a cast on an empty slot is refused.
      for (CharacterBase* u : units) Controller().Units_Allies_Current.push_back(u);
    });
    // The first argument makes Init play back the stage's replay text, which also decides whether
    // auto is on.
    Controller().Init(true, false, 1);
    EXPECT_EQ(Controller().IsAuto, c.autoOn) << c.text;
    SetFrameTime(1.0 / 60.0);  // one step at the 1.0 tier
    // Set after Init, which picks the tier from the stored step. At 0.8 the first frame would hold
    // only 0.01333 s and run no step, while at 1.0 its 0.01667 s is just enough for one.
    InGameController::GameSpeedPerFrame_Origin = 1.0f;
    world().tick();
    ASSERT_EQ(InGameController::CurrentUpdateCount, 0);
    std::vector<int> casts;
    for (CharacterBase* u : units) casts.push_back(u->m_nNextStateTouchSkillCount);
    EXPECT_EQ(casts, c.castsAfterFirstStep) << c.text;
  }
}

TEST_F(ControllerInit, ClassWideStepTimesFollowTheMultipliers) {
  InGameController::DeltaTimeMult = 1.0f;
  EXPECT_EQ(InGameController::DeltaTime(), 0.02075f);
  EXPECT_EQ(InGameController::DeltaTimeReal(), 0.02075f);
  InGameController::DeltaTimeMult = 0.5f;
  EXPECT_EQ(InGameController::DeltaTime(), 0.5f * 0.02075f);
  // These multipliers are class-wide, so each one goes back to 1.0 before the next value is
  // checked.
  InGameController::DeltaTimeMult = 1.0f;
  InGameController::GameSpeedPerFrame_Origin = 1.7f;
  InGameController::GameSpeedMult = 100.0f;
  EXPECT_EQ(InGameController::GameSpeed(), 170.0f);
  InGameController::GameSpeedMult = 1.0f;
  InGameController::GameSpeedPerFrame_Origin = 0.8f;
  // The expected value is written out as a product and a quotient because the floats are compared
  // exactly, and a shortened form could round differently.
  EXPECT_EQ(InGameController::DeltaTimeReal_Sync(), 0.02075f * 0.8f / 0.8f);
}

}  // namespace

namespace {

class AppPause : public battletest::BattleFixture {
 protected:
  // Registers an empty scene under the given name and loads it, since the pause handling looks at
  // which scene is current. ASSERT_TRUE can only be used in a function that returns void.
  void EnterScene(const char* name) {
    world().scene_registry().add(name, [](engine::World&) {});
    ASSERT_TRUE(world().load_scene(name));
    world().tick();
  }
};

TEST_F(AppPause, OpensThePausePopupOnlyInAPlayingBattleOutsideArenaAndGuildWar) {
  struct Case {
    const char* name;
    const char* scene;
    GameModeType mode;
    bool playing, pause, tutorialBlocks;
    bool shown;
  };
  // Each row after the first changes one condition of the first, so a failure points to the check
  // that broke.
  const Case cases[] = {
      {"campaign battle", "Battle", GameModeType::CAMPAIN, true, true, false, true},
      {"resuming", "Battle", GameModeType::CAMPAIN, true, false, false, false},
      {"arena", "Battle", GameModeType::ARENA, true, true, false, false},
      {"guild war", "Battle", GameModeType::GUILD_WAR, true, true, false, false},
      {"tutorial", "Battle", GameModeType::CAMPAIN, true, true, true, false},
      {"lobby idle battle", "Main", GameModeType::CAMPAIN, true, true, false, false},
      {"not playing", "Battle", GameModeType::CAMPAIN, false, true, false, false},
  };
  for (const Case& c : cases) {
    EnterScene(c.scene);
    Stage().CurrentGameMode = c.mode;
    Controller().Init(false, false, 1);
    // Has to follow Init, which sets this flag to true itself.
    Controller().IsPlayingBattle = c.playing;
    services.blockEscapeKey = c.tutorialBlocks;
    // Drops the requests made while the battle was set up, so that only those of the pause call
    // are counted.
    services.asked.clear();
    Controller().OnApplicationPause(c.pause);
    EXPECT_EQ(std::count(services.asked.begin(), services.asked.end(), "ShowPausePopup"),
              c.shown ? 1 : 0)
        << c.name;
  }
}

}  // namespace

namespace {

// Draws from the battle generator once per fixed step, as per-step battle code does.
struct StepDrawer {
  std::vector<float> draws;
  // Each draw moves the generator on, so the list shows a missing or extra step as well as a wrong
  // number.
  void Draw() { draws.push_back(InGameController::GetRandom(0.0f, 100.0f)); }
};

class Determinism : public battletest::BattleFixture {
 protected:
  // Two seconds of battle at the 1.4 tier with a speed request after the first second; the
  // draws of every step, in order.
  std::vector<float> Run(bool camerasOff) {
    services.allCameraDisabled = camerasOff;
    // Needed in every run, because the speed request further down saves step 4 and the second run
    // would otherwise start at the 1.7 tier.
    DataStorage::DATA_BATTLE::SetFast(3);
    Controller().InitForGameReady();
    Controller().Init(false, false, 2024);
    StepDrawer drawer;
    // Bound after Init, which has by then entered the play phase whose slots run in the coming
    // frames.
    Controller().m_CurGameState->AddAction(InGameStateMethodType::UPDATE_SYNC_3, &drawer,
                                           &StepDrawer::Draw);
    SetFrameTime(1.0 / 60.0);
    const int frames = 60;
    for (int f = 0; f < frames; ++f) world().tick();
    // The request lands between two frames and is applied at the end of the next step, so the
    // switch to 1.7 must fall on the same step in both runs. The first second holds about 84 steps
    // and the next about 102.
    Controller().SetGameSpeed(BattleSpeedType::FAST_X4);
    for (int f = 0; f < frames; ++f) world().tick();
    return drawer.draws;
  }
};

TEST_F(Determinism, TheSameSeedAndInputsGiveTheSameStepsWithDisplayOnOrOff) {
  const std::vector<float> shown = Run(false);
  const std::vector<float> hidden = Run(true);
  // Two empty lists would also be equal, and front() further down needs at least one draw.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown, hidden);
  // Another seed gives another battle.
  Controller().InitForGameReady();
  Controller().Init(false, false, 2025);
  EXPECT_NE(InGameController::GetRandom(0.0f, 100.0f), shown.front());
}

}  // namespace

namespace {

class ModeStart : public battletest::BattleFixture {};

TEST_F(ModeStart, TheGuildBossStartsFromTheRewardTierOfNoDamage) {
  TableData::TableData_Eventbossreward eventTier;
  eventTier.EventBossRewardStep = 2;
  eventTier.EventBossStepUpDamage = 5000;
  TableData::TableData_Guildhuntingreward guildTier;
  guildTier.HuntingRewardStep = 1;
  guildTier.StepUpDamage = 700;
  TableData::TableData_Stagebattle eventStage;
  eventStage.BattleType = "EVENTBOSS";
  TableData::TableData_Stagebattle guildStage;
  guildStage.BattleType = "GUILDBOSS";
  struct Case {
    const TableData::TableData_Stagebattle* stage;
    bool tiers;
    int32_t step;
    int64_t stepUp;
    const char* asked;
  };
  // The battle type of the stage chooses the reward table, and a missing stage uses the guild
  // table. When no tier is found, both values become 0. The 0 at the end of each request is the
  // damage the tier is looked up for.
  const Case cases[] = {
      {&eventStage, true, 2, 5000, "GetEventBossHuntingRewardData 0"},
      {&guildStage, true, 1, 700, "GetGuildHuntingRewardData 0"},
      {nullptr, true, 1, 700, "GetGuildHuntingRewardData 0"},
      {&eventStage, false, 0, 0, "GetEventBossHuntingRewardData 0"},
  };
  Stage().CurrentGameMode = GameModeType::GUILD_HUNT;
  for (const Case& c : cases) {
    Stage().CurrentStageData = c.stage;
    services.eventBossReward = c.tiers ? &eventTier : nullptr;
    services.guildReward = c.tiers ? &guildTier : nullptr;
    // A value that no case expects, so that a step which Init leaves unset is noticed, also where
    // 0 is expected.
    Controller().m_nGuildBossRwardStep = 9;
    services.asked.clear();
    Controller().Init(false, false, 1);
    EXPECT_EQ(Controller().m_nGuildBossRwardStep, c.step) << c.asked;
    EXPECT_EQ(Controller().m_lGuildBossStepUpDamage, c.stepUp) << c.asked;
    EXPECT_EQ(std::count(services.asked.begin(), services.asked.end(), c.asked), 1) << c.asked;
  }
  // The stage rows are locals of this test, so the stage must not keep pointing to one of them
  // after it ends.
  Stage().CurrentStageData = nullptr;
}

TEST_F(ModeStart, GuildWarSidesStartWithFreshSupportStates) {
  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  // Stands for what an earlier guild war left behind; Init has to start the count again from 0.
  Controller().m_SupportInfoAlly.curCountSpawnSupportUnit = 4;
  Controller().Init(false, false, 1);
  const auto& ally = Controller().m_SupportInfoAlly;
  const auto& enemy = Controller().m_SupportInfoEnemy;
  EXPECT_TRUE(ally.isAlly);
  EXPECT_FALSE(enemy.isAlly);
  // Both sides begin with the same short wait of 0.1, so neither gets its support units earlier
  // than the other.
  EXPECT_EQ(ally.supportUnitCooltime, 0.1f);
  EXPECT_EQ(enemy.supportUnitCooltime, 0.1f);
  EXPECT_EQ(ally.curCountSpawnSupportUnit, 0);
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);
  EXPECT_TRUE(Controller().IsGuildWar);
}

}  // namespace
