/*
 * Moves an object to a bone's place in the world. Both followers go through one template, which
 * needs only skeleton() and object() from its target. set_bone() stores the target and the name
 * and places the object at once; later calls of follow() look the bone up by name again, so no
 * bone pointer is kept between frames.
 */
#include "engine/anim/bone_follower.h"

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"

namespace engine::anim {

namespace {

// Puts the follower's object on the bone of the skeleton component; false without either.
template <class Skel>
bool PlaceOnBone(Component& follower, Skel* target, const std::string& bone_name) {
  // skeleton() initializes the component on first use, so following can be what creates the pose;
  // it gives null when there is no data.
  Skeleton* pose = target ? target->skeleton() : nullptr;
  const Bone* bone = pose ? pose->find_bone(bone_name) : nullptr;
  if (!bone) return false;
  const Transform& at = target->object().transform();
  const Vec3 scale = at.lossy_scale();
  const Vec3 base = at.position();
  // For a base x of 10, a scale of 2 and a bone at 1.5, x becomes 13. Depth comes from the
  // skeleton's object alone.
  follower.object().transform().set_position(
      {base.x + bone->world_x() * scale.x, base.y + bone->world_y() * scale.y, base.z});
  return true;
}

}  // namespace

bool UiBoneFollower::set_bone(UiSkeleton* target, std::string_view name) {
  // Both fields are set before the lookup, so after a false result the late updates keep trying
  // the new target and name.
  skeleton = target;
  bone_name = std::string(name);
  return follow();
}

bool UiBoneFollower::follow() { return PlaceOnBone(*this, skeleton.get(), bone_name); }

bool BoneFollower::set_bone(SkeletonView* target, std::string_view name) {
  skeleton = target;
  bone_name = std::string(name);
  return follow();
}

bool BoneFollower::follow() { return PlaceOnBone(*this, skeleton.get(), bone_name); }

// ---- Copiers ----

UiBoneFollower::~UiBoneFollower() = default;
BoneFollower::~BoneFollower() = default;

namespace {

// A copied follower stands on the copied skeleton when the skeleton was copied with it.
const bool kUiBoneFollowerCopier = ComponentCopiers::add<UiBoneFollower>(
    [](const UiBoneFollower& from, UiBoneFollower& to, const CopyMap& map) {
      // Only the reference and the name are set here; follow() does the placing later.
      to.skeleton = map(from.skeleton);
      to.bone_name = from.bone_name;
    });
const bool kBoneFollowerCopier = ComponentCopiers::add<BoneFollower>(
    [](const BoneFollower& from, BoneFollower& to, const CopyMap& map) {
      to.skeleton = map(from.skeleton);
      to.bone_name = from.bone_name;
    });

}  // namespace

}  // namespace engine::anim
