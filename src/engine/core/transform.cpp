/*
 * Derives world placement from local values by recursing up the owner's parents on every call, so
 * nothing is cached and a moved parent shows at once. The world setters run the same formulas
 * backwards and store only local values. Rotation is held both as a quaternion and as Euler
 * angles, and the two local setters keep them in step.
 */
#include "engine/core/transform.h"

#include "engine/core/scene_object.h"

namespace engine {

const Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::set_local_euler_angles(Vec3 e) {
  local_euler_ = e;
  local_rotation_ = Quat::from_euler(e);
}

void Transform::set_local_rotation(Quat q) {
  local_rotation_ = q;
  local_euler_ = q.to_euler();
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  if (!p) return local_position_;
  return p->position() + p->rotation() * scale(p->lossy_scale(), local_position_);
}

void Transform::set_position(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    local_position_ = world;
    return;
  }
  // Undoes position() in reverse order. With an unrotated parent at x = 10 and scale 2, world x =
  // 14 gives local (14 - 10) / 2 = 2.
  local_position_ =
      inverse_scale(p->rotation().inverse() * (world - p->position()), p->lossy_scale());
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(Quat world) {
  const Transform* p = parent();
  set_local_rotation(p ? p->rotation().inverse() * world : world);
}

Vec3 Transform::lossy_scale() const {
  const Transform* p = parent();
  return p ? scale(p->lossy_scale(), local_scale_) : local_scale_;
}

void Transform::keep_world_under(const Transform* new_parent) {
  // These are read through the current parent, so call this before the owner is linked to the new
  // one.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 sc = lossy_scale();
  if (!new_parent) {
    local_position_ = pos;
    set_local_rotation(rot);
    local_scale_ = sc;
    return;
  }
  Quat inv = new_parent->rotation().inverse();
  local_position_ = inverse_scale(inv * (pos - new_parent->position()), new_parent->lossy_scale());
  // An unchanged rotation is not written back, since that would replace the Euler angles as set
  // with ones derived from the quaternion.
  if (!(inv * rot == local_rotation_)) set_local_rotation(inv * rot);
  local_scale_ = inverse_scale(sc, new_parent->lossy_scale());
}

}  // namespace engine
