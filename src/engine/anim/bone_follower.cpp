#include "engine/anim/bone_follower.h"

#include "engine/core/scene_object.h"

namespace engine::anim {

bool UiBoneFollower::set_bone(UiSkeleton* target, std::string_view name) {
  skeleton = target;
  bone_name = std::string(name);
  return follow();
}

bool UiBoneFollower::follow() {
  UiSkeleton* target = skeleton.get();
  Skeleton* pose = target ? target->skeleton() : nullptr;
  const Bone* bone = pose ? pose->find_bone(bone_name) : nullptr;
  if (!bone) return false;
  const Transform& at = target->object().transform();
  const Vec3 scale = at.lossy_scale();
  const Vec3 base = at.position();
  object().transform().set_position(
      {base.x + bone->world_x() * scale.x, base.y + bone->world_y() * scale.y, base.z});
  return true;
}

}  // namespace engine::anim
