/*
 * Checks the camera shake from its two entry points, an animation event and a bare power and time,
 * down to the process that runs it on the manager. Helper_ScreenEffect hands a request to a static
 * handler, which InstallShakeHandler fills in, so the order of installing and requesting matters.
 */
#include "battle/presentation/ScreenEffectManager.h"

#include <gtest/gtest.h>

#include "battle/data/AnimSyncData.h"
#include "battle/data/Helper_ScreenEffect.h"
#include "battle/presentation/effects/ScreenEffectWorld.h"

namespace {

class ScreenShakeTest : public testsupport::ScreenEffectWorld {
 protected:
  void TearDown() override {
    // The handler is static and outlives the fixture; left installed, it would break a later test
    // that expects a request without one to be dropped.
    Helper_ScreenEffect::SetShakeHandler(nullptr);
    ScreenEffectWorld::TearDown();
  }
};

TEST_F(ScreenShakeTest, AnimationEventShakesReachTheManager) {
  AnimEvent e;
  e.info._scfx_shake_power = 0.3f;
  e.info._scfx_time_execute_trans = 0.125f;
  e.info._scfx_time_undo_trans = 0.5f;

  Helper_ScreenEffect::Apply_ShakeCamera(e, nullptr);  // nothing installed: dropped
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Shake));

  ScreenEffectManager::InstallShakeHandler();
  const engine::Vec3 rest = CameraPos();
  int completed = 0;
  Helper_ScreenEffect::Apply_ShakeCamera(e, [&] { ++completed; });
  const ScreenEffect_Shake* shake = manager->GetEffectProcess_Shake();
  EXPECT_TRUE(manager->IsProcessing(ScreenEffectType::Shake));
  EXPECT_FLOAT_EQ(shake->shakePower, 0.3f);
  EXPECT_FLOAT_EQ(shake->transTime_Execute(), 0.125f);
  EXPECT_FLOAT_EQ(shake->transTime_Undo(), 0.5f);
  EXPECT_EQ(shake->fixedTime, 0.0f);
  FramesUntilIdle(ScreenEffectType::Shake);
  EXPECT_EQ(completed, 1);
  // Compared exactly: a settled shake puts the camera back on its starting position, with no
  // offset left over.
  EXPECT_EQ(CameraPos(), rest);

  Helper_ScreenEffect::Apply_ShakeCamera(0.5f, 1.0f);  // half of the time for each phase
  EXPECT_FLOAT_EQ(shake->shakePower, 0.5f);
  EXPECT_FLOAT_EQ(shake->transTime_Execute(), 0.5f);
  EXPECT_FLOAT_EQ(shake->transTime_Undo(), 0.5f);
  manager->ForceStopEffect();

  // A kind switched off refuses the request before storing it, so the power stays 0.5 rather than
  // 0.9. The switch is static and is raised again below for later tests.
  ScreenEffectManager::SetUseEffect(ScreenEffectType::Shake, false);
  Helper_ScreenEffect::Apply_ShakeCamera(0.9f, 2.0f);
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Shake));
  EXPECT_FLOAT_EQ(shake->shakePower, 0.5f);
  ScreenEffectManager::SetUseEffect(ScreenEffectType::Shake, true);
}

// A shake runs one phase sequence at a time on the manager, and none once it has settled.
TEST_F(ScreenShakeTest, AShakeRunsItsPhasesOnTheManager) {
  manager->ApplyEffect_Shake(0.2f, 0.25f, 0.25f);
  // One sequence both before and after the change of phase shows that the undo takes the execute's
  // place instead of running beside it.
  ASSERT_EQ(world().sequences().running_of(*manager).size(), 1u);
  world().run_frames(2);
  ASSERT_EQ(world().sequences().running_of(*manager).size(), 1u);  // the undo phase
  world().run_frames(3);
  EXPECT_TRUE(world().sequences().running_of(*manager).empty());
}

}  // namespace
