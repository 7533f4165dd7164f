#include "battle/presentation/ScreenEffectManager.h"

#include <gtest/gtest.h>

#include "battle/data/AnimSyncData.h"
#include "battle/data/Helper_ScreenEffect.h"
#include "support/SingletonWorld.h"

namespace {

class ScreenShakeTest : public testsupport::SingletonWorld {
 protected:
  void TearDown() override {
    Helper_ScreenEffect::SetShakeHandler(nullptr);
    SingletonWorld::TearDown();
  }
};

TEST_F(ScreenShakeTest, AnimationEventShakesReachTheManager) {
  AnimEvent e;
  e.info._scfx_shake_power = 0.3f;
  e.info._scfx_time_execute_trans = 0.1f;
  e.info._scfx_time_undo_trans = 0.4f;

  Helper_ScreenEffect::Apply_ShakeCamera(e, nullptr);  // nothing installed: dropped
  ScreenEffectManager::InstallShakeHandler();
  int completed = 0;
  Helper_ScreenEffect::Apply_ShakeCamera(e, [&] { ++completed; });
  Helper_ScreenEffect::Apply_ShakeCamera(0.5f, 1.0f);  // half of the time for each phase
  ScreenEffectManager::Instance()->IsUsableShake = false;
  Helper_ScreenEffect::Apply_ShakeCamera(0.9f, 2.0f);

  const auto& shakes = ScreenEffectManager::Instance()->Shakes;
  ASSERT_EQ(shakes.size(), 2u);
  struct Expected {
    float power, execute, undo;
    bool action;
  };
  const Expected expected[] = {{0.3f, 0.1f, 0.4f, true}, {0.5f, 0.5f, 0.5f, false}};
  for (size_t i = 0; i < shakes.size(); ++i) {
    EXPECT_FLOAT_EQ(shakes[i].power, expected[i].power) << i;
    EXPECT_FLOAT_EQ(shakes[i].executeTime, expected[i].execute) << i;
    EXPECT_FLOAT_EQ(shakes[i].undoTime, expected[i].undo) << i;
    EXPECT_EQ(static_cast<bool>(shakes[i].onComplete), expected[i].action) << i;
  }
  shakes[0].onComplete();
  EXPECT_EQ(completed, 1);
}

}  // namespace
