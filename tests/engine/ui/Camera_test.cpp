/*
 * Covers which camera counts as the main one as cameras are switched off, and how nested
 * presentation guards unwind, each putting back the state it found.
 */
#include <gtest/gtest.h>

#include "engine/core/presentation.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

class CameraTest : public engine::testing::Harness {
 protected:
  Camera* MakeCamera(const char* name, const char* tag) {
    SceneObject* o = world().create_object(name);
    o->set_tag(tag);
    return o->add_component<Camera>();
  }
};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* ui = MakeCamera("ui", "Untagged");
  Camera* first = MakeCamera("first", "MainCamera");
  Camera* second = MakeCamera("second", "MainCamera");
  EXPECT_EQ(Camera::main(), first);
  // Disabling the component and deactivating its object each take a camera out of the running.
  // With both tagged ones out the result is null, as the untagged camera is no fallback.
  first->set_enabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->object().set_active(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(ui->orthographic);
  EXPECT_EQ(ui->ortho_size, 5.0f);
}

TEST(Presentation, TheGuardSwitchesForAScopeAndPutsTheStateBack) {
  ASSERT_TRUE(presentation().enabled());
  {
    PresentationGuard off(false);
    EXPECT_FALSE(presentation().enabled());
    {
      // Nested so that the outer guard's false must come back, not a fixed default.
      PresentationGuard on(true);
      EXPECT_TRUE(presentation().enabled());
    }
    EXPECT_FALSE(presentation().enabled());
  }
  EXPECT_TRUE(presentation().enabled());
}

}  // namespace
}  // namespace engine::ui
