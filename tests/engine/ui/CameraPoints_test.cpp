#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/camera_points.h"

namespace engine::ui {
namespace {

class CameraPointsTest : public engine::testing::Harness {
 protected:
  Camera* MakeCamera(Vec3 at, Vec3 euler, float orthoSize) {
    SceneObject* o = world().create_object("Camera");
    o->transform().set_position(at);
    o->transform().set_local_euler_angles(euler);
    Camera* camera = o->add_component<Camera>();
    camera->ortho_size = orthoSize;
    return camera;
  }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraPointsTest, AnOrthographicCameraMapsTheScreenOntoItsViewBox) {
  struct Case {
    Vec3 camera;
    Vec3 euler;
    float orthoSize;
    Vec2 screen;
    Vec3 world;
  };
  // The screen is 1080 × 1920; an orthographic size of 960 makes one unit per pixel.
  const Case cases[] = {
      {{0, 0, -10}, {0, 0, 0}, 960, {540, 960}, {0, 0, -10}},
      {{100, 200, -10}, {0, 0, 0}, 960, {0, 0}, {-440, -760, -10}},
      {{0, 0, 0}, {0, 0, 0}, 5, {1080, 1920}, {5 * 0.5625f, 5, 0}},
      // Turned a quarter about z: the screen's right is the world's up.
      {{0, 0, 0}, {0, 0, 90}, 960, {640, 960}, {0, 100, 0}},
  };
  for (const Case& c : cases) {
    Camera* camera = MakeCamera(c.camera, c.euler, c.orthoSize);
    const Vec3 world = screen_to_world_point(*camera, c.screen);
    ExpectNear(world, c.world);
    // The viewport point of that world point is the screen point over the screen's size.
    ExpectNear(world_to_viewport_point(*camera, world),
               {c.screen.x / kScreenWidth, c.screen.y / kScreenHeight, 0});
  }
}

TEST_F(CameraPointsTest, ViewportDepthIsTheDistanceInFrontOfTheCamera) {
  Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0}, 5);
  ExpectNear(world_to_viewport_point(*camera, {5 * 0.5625f, -5, 3}), {1, 0, 13});
  camera->orthographic = false;
  camera->field_of_view = 90;
  // At 10 in front a 90-degree view is 20 high.
  ExpectNear(world_to_viewport_point(*camera, {0, 10, 0}), {0.5f, 1, 10});
  ExpectNear(screen_to_world_point(*camera, {540, 1920}),
             {0, camera->near_clip, -10 + camera->near_clip});
}

}  // namespace
}  // namespace engine::ui
