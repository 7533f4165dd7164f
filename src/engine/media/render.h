#pragma once
// What the world draws, as far as game code asks about it: a renderer's bounds in the world,
// whether they lie in a camera's view, and the material it draws with.

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/media/material.h"
#include "engine/ui/canvas.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
  Vec3 center;
  Vec3 extents;  // half the size on each axis
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
};

// The points p with dot(normal, p) + distance = 0; the positive side is inside.
struct Plane {
  Vec3 normal;
  float distance = 0;
  float side(Vec3 p) const { return normal.x * p.x + normal.y * p.y + normal.z * p.z + distance; }
};

// Something drawn in the world; local_bounds is its box around the object's origin.
class Renderer : public Component {
 public:
  Bounds local_bounds{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
  // The box in the world: moved to the object's position and scaled by its world scale
  // (rotation is not applied).
  Bounds bounds() const;
  // The material it draws with (none: the default look).
  MaterialPtr material;
};

// A renderer of a mesh (a quad, a model, a skeleton's triangles).
class MeshRenderer : public Renderer {
 public:
  ~MeshRenderer() override;  // with its copier, in the .cpp (templates.h)
};

// The six planes of the camera's view, normals inward: left, right, bottom, top, near, far.
std::array<Plane, 6> frustum_planes(const ui::Camera& camera);
// False when the box lies wholly outside one of the planes.
bool test_planes_aabb(const std::array<Plane, 6>& planes, const Bounds& bounds);

}  // namespace engine
