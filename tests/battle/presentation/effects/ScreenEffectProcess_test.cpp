// The phases, holds, callbacks, clocks and ignore bits of the screen effects, on a manual clock
// of 0.125 s a frame.
#include "battle/presentation/effects/ScreenEffectProcess.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/presentation/effects/ScreenEffectObserver.h"
#include "battle/presentation/effects/ScreenEffectWorld.h"
#include "core/TimeManager.h"

namespace {

using testsupport::Distance2D;

// Gives ScreenEffectCallback::Of an object and a method to call; n tells a test how often the
// callback ran.
struct Counter {
  int n = 0;
  void Done() { ++n; }
};

class ScreenEffectProcessTest : public testsupport::ScreenEffectWorld {};

// The overload with an argument writes a time and the one without reads it back. Zero and negative
// times both come back as 0.01, so a transition has a shortest length and a speed derived from it
// stays finite.
TEST_F(ScreenEffectProcessTest, TransitionTimesAreStoredAsSpeeds) {
  struct Case {
    float written, readBack;
  };
  const Case cases[] = {{0.25f, 0.25f}, {0.5f, 0.5f}, {4.0f, 4.0f}, {0.0f, 0.01f}, {-1.0f, 0.01f}};
  ScreenEffectProcess& p = *manager->GetEffectProcess(ScreenEffectType::DarkChange);
  for (const Case& c : cases) {
    p.transTime_Execute(c.written);
    p.transTime_Undo(c.written);
    EXPECT_FLOAT_EQ(p.transTime_Execute(), c.readBack) << c.written;
    EXPECT_FLOAT_EQ(p.transTime_Undo(), c.readBack) << c.written;
  }
}

// Power 0.2 over 0.25 s each way: full power for two steps, then 0.1, then exactly on the rest
// point; the callback fires one frame after the camera has settled.
TEST_F(ScreenEffectProcessTest, ShakeAmplitudeOverTime) {
  Counter done;
  const engine::Vec3 rest = CameraPos();
  manager->ApplyEffect_Shake(0.2f, 0.25f, 0.25f, ScreenEffectCallback::Of(&done, &Counter::Done));
  struct Step {
    float maxAmplitude;
    int callbacks;
  };
  // The first row is checked right after the apply and each later row one tick on, so five rows
  // span four ticks. The amplitudes are upper bounds, so a smaller offset passes too.
  const Step steps[] = {{0.2f, 0}, {0.2f, 0}, {0.1f, 0}, {0.0f, 0}, {0.0f, 1}};
  bool moved = false;
  for (size_t i = 0; i < std::size(steps); ++i) {
    if (i > 0) world().tick();
    const float d = Distance2D(CameraPos(), rest);
    moved = moved || d > 0;
    EXPECT_LE(d, steps[i].maxAmplitude + 1e-6f) << i;
    EXPECT_EQ(CameraPos().z, rest.z) << i;
    EXPECT_EQ(done.n, steps[i].callbacks) << i;
  }
  // A camera that stood still would meet the bounds above, so it must also have left the rest
  // point at least once.
  EXPECT_TRUE(moved);
  EXPECT_EQ(CameraPos(), rest);
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Shake));
}

// The second shake starts one tick into the first. The same object and method given twice run
// once, while two different objects get one call each.
TEST_F(ScreenEffectProcessTest, RepeatedShakesCallEachCallbackOnceAtTheEnd) {
  struct Case {
    const char* name;
    bool twoCallbacks;
    int first, second;
  };
  const Case cases[] = {{"same", false, 1, 0}, {"two", true, 1, 1}};
  for (const Case& c : cases) {
    Counter a, b;
    manager->ApplyEffect_Shake(0.2f, 0.25f, 0.25f, ScreenEffectCallback::Of(&a, &Counter::Done));
    world().tick();
    manager->ApplyEffect_Shake(0.2f, 0.25f, 0.25f,
                               ScreenEffectCallback::Of(c.twoCallbacks ? &b : &a, &Counter::Done));
    // Interrupting the first shake must not fire its callback early; the calls wait for the end of
    // the second.
    EXPECT_EQ(a.n + b.n, 0) << c.name;
    // Four frames is what a single shake takes from its start, so the second apply restarts the
    // effect instead of adding to the time left.
    EXPECT_EQ(FramesUntilIdle(ScreenEffectType::Shake), 4) << c.name;
    EXPECT_EQ(a.n, c.first) << c.name;
    EXPECT_EQ(b.n, c.second) << c.name;
  }
}

// Dark change to 0.2 over 0.25 s each way: the hold between them decides the frames.
TEST_F(ScreenEffectProcessTest, HoldsDecideWhenTheUndoStarts) {
  struct Case {
    float execute, fixedTime;
    int frames;
  };
  // At 0.125 s a frame, 0.25 s each way is 2 + 2 = 4 frames. A hold of 0.5 s adds 4 and one of 2 s
  // adds 16, giving 8 and 20. Zero times still cost one frame each way, hence 2.
  const Case cases[] = {{0.25f, 0.0f, 4}, {0.25f, 0.5f, 8}, {0.25f, 2.0f, 20}, {0.0f, 0.0f, 2}};
  for (const Case& c : cases) {
    manager->ApplyEffect_DarkChange(0.2f, c.execute, c.execute, c.fixedTime);
    EXPECT_EQ(FramesUntilIdle(ScreenEffectType::DarkChange), c.frames) << c.fixedTime;
    EXPECT_FLOAT_EQ(Intensity(), 1.0f) << c.fixedTime;
  }
}

TEST_F(ScreenEffectProcessTest, ADarkChangeStepsLinearlyAndANegativeHoldWaitsForTheUndo) {
  manager->ApplyEffect_DarkChange(0.2f, 0.5f, 0.5f, -1.0f);
  // From 1 to 0.2 in four frames is a step of 0.2. The loop checks before it ticks, so 0.8 must
  // already be there when the apply returns.
  const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_FLOAT_EQ(Intensity(), expected[i]) << i;
    world().tick();
  }
  // Fifty frames are 6.25 s; a hold of -1 has no end of its own, so only the stop below starts the
  // way back.
  world().run_frames(50);
  EXPECT_TRUE(manager->IsProcessing(ScreenEffectType::DarkChange));
  EXPECT_FLOAT_EQ(Intensity(), 0.2f);
  manager->StopEffect_DarkChange();
  EXPECT_FLOAT_EQ(Intensity(), 0.4f);  // from the current light, at once
  // From 0.4 back to 1 takes three more steps of 0.2; the effect is idle on the fourth frame.
  EXPECT_EQ(FramesUntilIdle(ScreenEffectType::DarkChange), 4);
  EXPECT_FLOAT_EQ(Intensity(), 1.0f);
  manager->StopEffect_DarkChange();  // idle: nothing
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::DarkChange));
}

TEST_F(ScreenEffectProcessTest, ForceStopDuringTheHoldSnapsToRestAndKeepsTheCallback) {
  Counter done;
  // Zoom 2 takes 2 off the size of 5. The hold of 1 s is eight frames, so the two frames run below
  // end inside it.
  manager->ApplyEffect_Zoom(2.0f, 0.0f, 0.0f, 1.0f,
                            ScreenEffectCallback::Of(&done, &Counter::Done));
  world().run_frames(2);
  EXPECT_FLOAT_EQ(camera->ortho_size, 3.0f);
  manager->ForceStopEffect();
  EXPECT_FLOAT_EQ(camera->ortho_size, 5.0f);
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Zoom));
  // Twenty frames are 2.5 s, past the end the 1 s hold would have had, so a late callback would
  // show up here.
  world().run_frames(20);
  EXPECT_EQ(done.n, 0);
  // This zoom passes no callback, yet the count reaches 1: the one kept from the stopped zoom runs
  // when this one ends.
  manager->ApplyEffect_Zoom(2.0f, 0.0f, 0.0f, 0.0f);
  FramesUntilIdle(ScreenEffectType::Zoom);
  EXPECT_EQ(done.n, 1);
}

// A move to x = 4 over 0.5 s, eased circular out, its first step at the end of the start frame.
TEST_F(ScreenEffectProcessTest, MoveInterpolationAndUndoFromPartWay) {
  manager->ApplyEffect_Move({4, 0, -10}, 0.5f, 0.5f, -1.0f);
  EXPECT_FLOAT_EQ(CameraPos().x, 0.0f);
  // The easing is the square root of 1 - (1 - t)^2. At t = 0.25 that is 0.6614378, and times 4 it
  // gives 2.6457513; t = 0.5, 0.75 and 1 give the other three.
  const float executeX[] = {2.6457513f, 3.4641016f, 3.8729833f, 4.0f};
  for (float x : executeX) {
    world().tick();
    EXPECT_NEAR(CameraPos().x, x, 1e-5f);
    EXPECT_NEAR(ScreenEffectProcess::_movingCameraPos.x, x, 1e-5f);
  }
  world().run_frames(3);
  EXPECT_TRUE(manager->IsProcessing(ScreenEffectType::Move));

  manager->ApplyEffect_Move({4, 0, -10}, 0.5f, 0.5f, -1.0f);  // restart from where it stands
  world().tick();
  // Start and goal are both x = 4, so the camera stays put. A restart from the rest point would
  // show about 2.65 here.
  EXPECT_FLOAT_EQ(CameraPos().x, 4.0f);
  manager->ApplyEffect_Move({0, 4, -10}, 0.5f, 0.5f, -1.0f);
  world().run_frames(2);
  const engine::Vec3 partWay = CameraPos();
  manager->StopEffect_Move();
  // Unlike the dark change, the stop itself does not move the camera; the first undo step shows
  // after the next tick.
  EXPECT_EQ(CameraPos(), partWay);
  world().tick();
  // The undo uses the same easing from where the camera stood: a quarter of the way through,
  // 0.6614378 of the distance to the rest point is covered and the remainder is left on both axes.
  EXPECT_NEAR(CameraPos().x, partWay.x * (1 - 0.6614378f), 1e-5f);
  EXPECT_NEAR(CameraPos().y, partWay.y * (1 - 0.6614378f), 1e-5f);
  EXPECT_EQ(FramesUntilIdle(ScreenEffectType::Move), 3);
  EXPECT_EQ(CameraPos(), (engine::Vec3{0, 0, -10}));
}

TEST_F(ScreenEffectProcessTest, ZoomAndSpeedClamps) {
  struct ZoomCase {
    float zoom, size;
  };
  // The size is 5 minus the zoom, kept within 1 and 60: 10 would give -5 and becomes 1, -100 would
  // give 105 and becomes 60. Zoom 2 gives 3 right after a size of 60, so each case counts from the
  // recorded size and not from the current one.
  for (const ZoomCase& c : {ZoomCase{10, 1}, ZoomCase{-100, 60}, ZoomCase{2, 3}, ZoomCase{-1, 6}}) {
    manager->ApplyEffect_Zoom(c.zoom, 0.0f, 0.0f, -1.0f);
    world().tick();
    EXPECT_FLOAT_EQ(camera->ortho_size, c.size) << c.zoom;
  }
  manager->ForceStopEffect(ScreenEffectType::Zoom);
  EXPECT_FLOAT_EQ(camera->ortho_size, 5.0f);

  struct SpeedCase {
    float requested, scale;
  };
  // The scale is kept within 0.1 and 10. No tick is needed before the check, since with a zero
  // time the apply itself sets the scale.
  for (const SpeedCase& c : {SpeedCase{20, 10}, SpeedCase{0.05f, 0.1f}, SpeedCase{2, 2}}) {
    manager->ApplyEffect_SpeedChange(c.requested, 0.0f, 0.0f, -1.0f);
    // Interpolated from the previous scale, so 10 → 0.1 lands within a few ulps.
    EXPECT_NEAR(TimeManager::Instance()->GetTimeScale(), c.scale, 1e-5f) << c.requested;
  }
  manager->StopEffect_SpeedChange();  // a manual battle (no controller) returns to 1
  FramesUntilIdle(ScreenEffectType::SpeedChange);
  EXPECT_FLOAT_EQ(TimeManager::Instance()->GetTimeScale(), 1.0f);
}

// The undo returns an automatic battle to its speed buttons' factor and a manual one to 1.
TEST_F(ScreenEffectProcessTest, TheSpeedUndoReturnsToTheBattleSpeed) {
  struct Case {
    bool isAuto;
    BattleTimeScaleType speed;
    float scale;
  };
  const Case cases[] = {{true, BattleTimeScaleType::x2, 2.0f},
                        {true, BattleTimeScaleType::x1, 1.0f},
                        {false, BattleTimeScaleType::x2, 1.0f}};
  InGameController* controller = InGameController::Instance();
  for (const Case& c : cases) {
    controller->IsAuto = c.isAuto;
    TimeManager::Instance()->SetBattleTimeScale(c.speed);
    // The requested 5 differs from every expected scale, so a missing undo would fail each case.
    // The hold of 0 lets the undo follow without a stop call.
    manager->ApplyEffect_SpeedChange(5.0f, 0.0f, 0.0f, 0.0f);
    FramesUntilIdle(ScreenEffectType::SpeedChange);
    EXPECT_FLOAT_EQ(TimeManager::Instance()->GetTimeScale(), c.scale) << c.isAuto;
  }
}

TEST_F(ScreenEffectProcessTest, GatedClocksStandStillWhileTheGameIsPaused) {
  const engine::Vec3 rest = CameraPos();
  TimeManager::Instance()->SetTimeScale(0.0f);
  manager->ApplyEffect_Shake(0.2f, 0.25f, 0.25f);
  world().run_frames(10);
  EXPECT_EQ(CameraPos(), rest);
  EXPECT_TRUE(manager->IsProcessing(ScreenEffectType::Shake));
  TimeManager::Instance()->SetTimeScale(1.0f);
  // One frame more than the four a shake takes when it starts on a running clock: the ten paused
  // frames brought it no further.
  EXPECT_EQ(FramesUntilIdle(ScreenEffectType::Shake), 5);
  EXPECT_EQ(CameraPos(), rest);

  // The speed change's hold counts real time only while the time scale is above 0.
  manager->ApplyEffect_SpeedChange(2.0f, 0.0f, 0.0f, 0.5f);
  world().tick();
  TimeManager::Instance()->SetTimeScale(0.0f);
  world().run_frames(20);
  EXPECT_TRUE(manager->IsProcessing(ScreenEffectType::SpeedChange));
  TimeManager::Instance()->SetTimeScale(2.0f);
  // The frame before the pause and these five make six: one each way for the zero times and four
  // for the 0.5 s hold. On scaled time at factor 2 the hold would last only two frames.
  EXPECT_EQ(FramesUntilIdle(ScreenEffectType::SpeedChange), 5);
  EXPECT_FLOAT_EQ(TimeManager::Instance()->GetTimeScale(), 1.0f);
}

TEST_F(ScreenEffectProcessTest, ALookAtFreezesAMove) {
  manager->ApplyEffect_Move({4, 0, -10}, 0.5f, 0.5f, -1.0f);
  world().tick();
  const engine::Vec3 frozen = CameraPos();
  // Without a target the look-at's transition ends at once, but its bit stays raised.
  manager->ApplyEffect_LookAtTarget({0, 0, -20}, nullptr, 0.2f, 0.2f, -1.0f);
  EXPECT_TRUE(ScreenEffectProcess::IsFlag(ScreenEffectFlag::IgnoreCameraMove));
  // The move had three frames left, so five would have carried it to x = 4 if the bit did not hold
  // it.
  world().run_frames(5);
  EXPECT_EQ(CameraPos(), frozen);
  manager->StopEffect_Move();  // its undo ends at once too
  // The undo was given 0.5 s, which is four frames, but with the bit raised it ends after one and
  // leaves the camera where it was frozen.
  EXPECT_EQ(FramesUntilIdle(ScreenEffectType::Move), 1);
  EXPECT_EQ(CameraPos(), frozen);

  // Freeing the flag lowers the bit only; the look-at itself keeps running in its endless hold.
  manager->FreeIgnoreFlag(ScreenEffectType::LookAtTarget);
  EXPECT_FALSE(ScreenEffectProcess::IsFlag(ScreenEffectFlag::IgnoreCameraMove));
  EXPECT_TRUE(manager->IsProcessing(ScreenEffectType::LookAtTarget));
}

TEST_F(ScreenEffectProcessTest, ALookAtTurnsTheCameraToItsTargetAndBack) {
  engine::SceneObject* target = world().create_object("target");
  target->transform().set_position({10, 0, 40});
  manager->ApplyEffect_LookAtTarget({2, 0, -10}, target, 0.25f, 0.25f, 0.0f);
  world().run_frames(2);
  EXPECT_EQ(CameraPos(), (engine::Vec3{2, 0, -10}));
  // From the camera at (2, 0, -10) to the target at (10, 0, 40) is (8, 0, 50). Scaled to length 1,
  // its dot product with the forward vector is 1 only when both point the same way.
  const engine::Vec3 toTarget = engine::Vec3{8, 0, 50} * (1.0f / engine::length({8, 0, 50}));
  const engine::Vec3 f = cameraObject->transform().forward();
  EXPECT_NEAR(engine::dot(f, toTarget), 1.0f, 1e-5f);
  FramesUntilIdle(ScreenEffectType::LookAtTarget);
  EXPECT_EQ(CameraPos(), (engine::Vec3{0, 0, -10}));
  EXPECT_NEAR(cameraObject->transform().forward().z, 1.0f, 1e-5f);
}

TEST_F(ScreenEffectProcessTest, ABackgroundSwapCutsADarkChangeShort) {
  engine::SceneObject* bg = world().create_object("bg");
  manager->ApplyEffect_BackgroundEffect("fx", {bg}, 0.25f, 0.25f, -1.0f);
  // The light goes from 1 to 0 in two steps, the first within the apply. The background object is
  // found hidden once the light has reached 0.
  EXPECT_FLOAT_EQ(Intensity(), 0.5f);
  world().tick();
  EXPECT_FLOAT_EQ(Intensity(), 0.0f);
  EXPECT_FALSE(bg->active_self());

  manager->ApplyEffect_DarkChange(0.6f, 0.25f, 0.25f, 0.0f);
  // Zero frames means the dark change is over before the apply returns, and the light stays at 0
  // instead of moving to 0.6.
  EXPECT_EQ(FramesUntilIdle(ScreenEffectType::DarkChange), 0);
  EXPECT_FLOAT_EQ(Intensity(), 0.0f);

  manager->StopEffect_BackgroundEffect();
  EXPECT_TRUE(bg->active_self());
  FramesUntilIdle(ScreenEffectType::BackgroundEffect);
  EXPECT_FLOAT_EQ(Intensity(), 1.0f);
  EXPECT_FALSE(ScreenEffectProcess::IsFlag(ScreenEffectFlag::IgnoreDarkChange));
}

TEST_F(ScreenEffectProcessTest, TheObserverHoldsTheScreenDarkUntilTheLastUnitLetsGo) {
  auto* first = world().create_object("first")->add_component<CharacterBase>();
  auto* second = world().create_object("second")->add_component<CharacterBase>();
  ScreenEffectObserver& observer = ScreenEffectObserver::Instance();
  // The observer is reached through Instance(), so its list is emptied first to make the counts
  // below start from zero.
  observer.pause_occur_list.clear();
  observer.IncDarkChange(first, 0.3f, 0.0f);
  observer.IncDarkChange(second, 0.3f, 0.0f);
  observer.IncDarkChange(second, 0.3f, 0.0f);
  // The second unit asked twice but is listed once, so a single DecDarkChange per unit is enough
  // to let go.
  EXPECT_EQ(observer.pause_occur_list.size(), 2u);
  world().run_frames(5);
  observer.DecDarkChange(first);
  world().run_frames(5);
  EXPECT_FLOAT_EQ(Intensity(), 0.3f);
  observer.DecDarkChange(second);
  FramesUntilIdle(ScreenEffectType::DarkChange);
  EXPECT_FLOAT_EQ(Intensity(), 1.0f);
  EXPECT_TRUE(observer.pause_occur_list.empty());
}

TEST_F(ScreenEffectProcessTest, ASceneChangeLeavesNothingRunning) {
  Counter done;
  const engine::Vec3 rest = CameraPos();
  // The effects are chosen to leave a lot to undo: a moved camera, raised ignore bits, a changed
  // light and time scale, a pending callback, and holds of -1 that would not end by themselves.
  manager->ApplyEffect_Shake(0.5f, 1.0f, 1.0f, ScreenEffectCallback::Of(&done, &Counter::Done));
  manager->ApplyEffect_BackgroundEffect("fx", {}, 1.0f, 1.0f, -1.0f);
  manager->ApplyEffect_LookAtTarget({0, 0, -20}, nullptr, 0.2f, 0.2f, -1.0f);
  manager->ApplyEffect_SpeedChange(3.0f, 0.25f, 0.25f, -1.0f);
  world().run_frames(2);
  EXPECT_TRUE(manager->IsProcessing_CameraEffect());
  manager->OnChangeScene();
  for (int i = 0; i < static_cast<int>(ScreenEffectType::End); ++i)
    EXPECT_FALSE(manager->IsProcessing(static_cast<ScreenEffectType>(i))) << i;
  EXPECT_EQ(ScreenEffectProcess::_effectFlag, ScreenEffectFlag::None);
  EXPECT_TRUE(world().sequences().running_of(*manager).empty());
  EXPECT_EQ(CameraPos(), rest);
  EXPECT_FLOAT_EQ(Intensity(), 1.0f);
  EXPECT_FLOAT_EQ(TimeManager::Instance()->GetTimeScale(), 1.0f);
  // The scene change drops the running shake without calling its callback.
  EXPECT_EQ(done.n, 0);
}

TEST_F(ScreenEffectProcessTest, SwitchedOffKindsAndKindsOutOfRangeDoNothing) {
  ScreenEffectManager::SetUseEffect(ScreenEffectType::Shake, false);
  manager->ApplyEffect_Shake();
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Shake));
  // ScreenEffectWorld turns useScreenEffect on for each test but does not touch the switch per
  // kind, so the test puts this one back itself.
  ScreenEffectManager::SetUseEffect(ScreenEffectType::Shake, true);
  ScreenEffectManager::useScreenEffect = false;
  manager->ApplyEffect_DarkChange();
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::DarkChange));
  ScreenEffectManager::useScreenEffect = true;
  EXPECT_EQ(manager->GetEffectProcess(ScreenEffectType::End), nullptr);
  EXPECT_EQ(manager->GetEffectProcess(static_cast<ScreenEffectType>(-1)), nullptr);
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::End));
}

}  // namespace
