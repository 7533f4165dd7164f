/*
 * Converts points between screen and world through the camera's position and rotation. Both
 * directions take the view's extent from one helper, so they agree on it.
 */
#include "engine/ui/camera_points.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine::ui {

namespace {

// Half the view's width and height at a distance in front of the camera (any distance for an
// orthographic camera).
Vec2 CameraPointsHalfView(const Camera& camera, float distance) {
  const float halfHeight =
      camera.orthographic
          ? camera.ortho_size
          : distance * std::tan(camera.field_of_view * 0.5f * 3.14159265358979f / 180.0f);
  return {halfHeight * camera.aspect, halfHeight};
}

}  // namespace

Vec3 screen_to_world_point(const Camera& camera, Vec2 screen) {
  const Transform& t = camera.transform();
  const float distance = camera.orthographic ? 0.0f : camera.near_clip;
  const Vec2 half = CameraPointsHalfView(camera, distance);
  // Maps pixels to -1..1 around the screen's centre, then scales by the half view: x = 810 of 1080
  // gives 0.5, half way from the centre to the right edge.
  const float dx = (screen.x / kScreenWidth * 2.0f - 1.0f) * half.x;
  const float dy = (screen.y / kScreenHeight * 2.0f - 1.0f) * half.y;
  const Quat rotation = t.rotation();
  return t.position() + rotation * Vec3{dx, dy, distance};
}

Vec3 world_to_viewport_point(const Camera& camera, Vec3 world) {
  const Transform& t = camera.transform();
  const Vec3 local = t.rotation().inverse() * (world - t.position());
  const Vec2 half = CameraPointsHalfView(camera, local.z);
  // A point at distance 0 from a perspective camera has a half view of 0; the centre is returned
  // instead of dividing by it.
  const float vx = half.x == 0.0f ? 0.5f : 0.5f + local.x / (half.x * 2.0f);
  const float vy = half.y == 0.0f ? 0.5f : 0.5f + local.y / (half.y * 2.0f);
  return {vx, vy, local.z};
}

}  // namespace engine::ui
