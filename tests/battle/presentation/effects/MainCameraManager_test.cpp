/*
 * Checks how the main camera's orthographic size follows the screen's aspect, and how position,
 * depth and enabling go through the manager to the camera in m_MainCamera. The fixture puts that
 * camera in place by hand, and the last steps take it away again.
 */
#include "battle/presentation/effects/MainCameraManager.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/SingletonWorld.h"

namespace {

class MainCameraManagerTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    manager = MainCameraManager::Instance();
    engine::SceneObject* o = world().create_object("Main Camera");
    camera = o->add_component<engine::ui::Camera>();
    manager->m_MainCamera = camera;
  }

  MainCameraManager* manager = nullptr;
  engine::ui::Camera* camera = nullptr;
};

TEST_F(MainCameraManagerTest, TheSizeFitsTheScreensAspect) {
  struct Case {
    int width, height;
    float size, ratio;
  };
  // The ratio is width over height, as in 1080 / 2340 = 6/13. Screens narrower than the reference
  // get a larger size, while wider ones report the reference's 0.5625 and not their own: 1536 /
  // 2048 would be 0.75.
  const Case cases[] = {
      {1080, 2340, 6.4f, 6.0f / 13.0f},  // 6:13
      {720, 1600, 6.6f, 9.0f / 20.0f},   // 9:20
      {1080, 2160, 5.8f, 0.5f},          // 9:18
      {1080, 1920, 5.0f, 0.5625f},       // the reference
      {1536, 2048, 5.0f, 0.5625f},       // 3:4, wider than the reference
      {1920, 1080, 5.0f, 0.5625f},       // landscape
  };
  for (const Case& c : cases) {
    world().application().set_screen_size(c.width, c.height);
    manager->SetResolution();
    EXPECT_NEAR(camera->ortho_size, c.size, 1e-5f) << c.width << "x" << c.height;
    EXPECT_NEAR(manager->GetCurrentRatio(), c.ratio, 1e-6f) << c.width << "x" << c.height;
  }
}

TEST_F(MainCameraManagerTest, OffsetSizeIsCappedAtOne) {
  struct Case {
    float size, offset;
  };
  // The expected offsets are 5 over the size, held to at most one: 5 / 10 = 0.5 and 5 / 6.25 =
  // 0.8, but 5 / 2.5 = 2 becomes 1.
  for (const Case& c : {Case{5, 1}, Case{2.5f, 1}, Case{10, 0.5f}, Case{6.25f, 0.8f}}) {
    camera->ortho_size = c.size;
    EXPECT_FLOAT_EQ(manager->GetCameraOrthographicSize(0), c.size);
    EXPECT_FLOAT_EQ(manager->GetCameraOffsetSize(1), c.offset) << c.size;
  }
}

TEST_F(MainCameraManagerTest, PositionDepthAndTheEnableLock) {
  engine::SceneObject* parent = world().create_object("rig");
  // A parent away from the origin separates world from local: the same (1, 2, 3) lands at x 1 or
  // at 10 + 1 = 11.
  parent->transform().set_position({10, 0, 0});
  camera->object().set_parent(parent);
  manager->SetCameraPosition({1, 2, 3}, true);  // the world position
  EXPECT_EQ(camera->object().transform().position(), (engine::Vec3{1, 2, 3}));
  manager->SetCameraPosition({1, 2, 3}, false);  // under the parent
  EXPECT_EQ(camera->object().transform().position(), (engine::Vec3{11, 2, 3}));
  manager->SetCameraDepth(-3);
  EXPECT_EQ(camera->depth, -3);

  // While the state is fastened, SetEnableCamera changes nothing; the same call works once it is
  // released.
  manager->FastenCurrentCameraEnableState(true);
  manager->SetEnableCamera(false);
  EXPECT_TRUE(camera->object().active_self());
  manager->FastenCurrentCameraEnableState(false);
  manager->SetEnableCamera(false);
  EXPECT_FALSE(camera->object().active_self());
  manager->HandlerActiveCamera();
  EXPECT_TRUE(camera->object().active_self());

  manager->m_MainCamera.reset();  // without a camera nothing changes and nothing fails
  manager->SetCameraDepth(7);
  manager->SetCameraPosition({0, 0, 0}, true);
  manager->SetResolution();
  // The component still exists, so its unchanged depth shows that the setter did nothing.
  EXPECT_EQ(camera->depth, -3);
  EXPECT_EQ(manager->GetCameraOrthographicSize(0), 0.0f);
}

}  // namespace
