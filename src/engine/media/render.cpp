/*
 * Answers whether a box in the world may be seen by a camera. A renderer's bounds turn its local
 * box into a world box, frustum_planes turns the camera's pose and lens into six inward planes,
 * and test_planes_aabb checks the one against the other. Nothing is cached, so results hold only
 * until the object or camera changes.
 */
#include "engine/media/render.h"

#include <cmath>
#include <numbers>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

Vec3 normalized(Vec3 v) {
  float len = std::sqrt(dot(v, v));
  return len > 0.0f ? v * (1.0f / len) : v;
}
Vec3 abs3(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Plane through(Vec3 normal, Vec3 point) { return {normal, -dot(normal, point)}; }

}  // namespace

Bounds Renderer::bounds() const {
  const Transform& t = object().transform();
  Vec3 s = t.lossy_scale();
  // The centre keeps the sign of the scale, the extents must not: at x = 10 with scale -2, a local
  // centre of 1 and extent of 0.5 give centre 8 and extent 1. A negative extent would shrink the
  // reach in test_planes_aabb.
  return {t.position() + scale(local_bounds.center, s), scale(local_bounds.extents, abs3(s))};
}

std::array<Plane, 6> frustum_planes(const ui::Camera& camera) {
  const Transform& t = camera.object().transform();
  Quat q = t.rotation();
  Vec3 p = t.position();
  Vec3 f = q * Vec3{0, 0, 1}, r = q * Vec3{1, 0, 0}, u = q * Vec3{0, 1, 0};
  Plane near_plane = through(f, p + f * camera.near_clip);
  Plane far_plane = through(f * -1.0f, p + f * camera.far_clip);
  if (camera.orthographic) {
    float h = camera.ortho_size, w = h * camera.aspect;
    return {through(r, p - r * w),
            through(r * -1.0f, p + r * w),
            through(u, p - u * h),
            through(u * -1.0f, p + u * h),
            near_plane,
            far_plane};
  }
  float th = std::tan(camera.field_of_view * 0.5f * std::numbers::pi_v<float> / 180.0f);
  float tw = th * camera.aspect;
  // The side planes pass through the camera itself, each normal tilted towards forward. With a 90
  // degree field of view and aspect 1, tw is 1, so a point 10 ahead and 10 to the left lies
  // exactly on the left plane.
  return {through(normalized(r + f * tw), p),
          through(normalized(r * -1.0f + f * tw), p),
          through(normalized(u + f * th), p),
          through(normalized(u * -1.0f + f * th), p),
          near_plane,
          far_plane};
}

bool test_planes_aabb(const std::array<Plane, 6>& planes, const Bounds& bounds) {
  for (const Plane& pl : planes) {
    // Distance from the centre to the box's farthest point along the normal; if even that point is
    // on the negative side, the whole box is out. A box near a corner of the view can pass every
    // plane without being visible.
    float reach = dot(bounds.extents, abs3(pl.normal));
    if (pl.side(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

MeshRenderer::~MeshRenderer() = default;

namespace {

const bool kMeshRendererCopier =
    ComponentCopiers::add<MeshRenderer>([](const MeshRenderer& from, MeshRenderer& to) {
      // Settings added to the renderer must be listed here to reach a copy. The material pointer
      // is shared, not cloned.
      to.local_bounds = from.local_bounds;
      to.material = from.material;
    });

}  // namespace

}  // namespace engine
