#pragma once
// Position, rotation and scale of a scene object relative to its parent.

#include "engine/core/math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) { local_position_ = p; }
  // Euler angles in degrees, as they were set.
  Vec3 local_euler_angles() const { return local_euler_; }
  void set_local_euler_angles(Vec3 e);
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q);
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) { local_scale_ = s; }

  Vec3 position() const;
  void set_position(Vec3 world);
  Quat rotation() const;
  void set_rotation(Quat world);
  // The world direction of the object's forward (+z) axis.
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  // Points the forward axis in that world direction (world up kept as near as it can be).
  void set_forward(Vec3 direction) { set_rotation(Quat::look_rotation(direction)); }
  // Turns the object so that its forward axis points at a world point.
  void look_at(Vec3 target) { set_forward(target - position()); }
  // The world scale as far as a scale vector can express it (exact without rotated parents).
  Vec3 lossy_scale() const;

  // Local values that keep the current world placement under another parent (nullptr: the root).
  void keep_world_under(const Transform* new_parent);

  SceneObject& object() const { return *owner_; }

 private:
  const Transform* parent() const;

  SceneObject* owner_;
  Vec3 local_position_;
  Vec3 local_euler_;
  Quat local_rotation_;
  Vec3 local_scale_ = Vec3::one();
};

}  // namespace engine
