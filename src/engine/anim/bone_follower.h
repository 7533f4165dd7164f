#pragma once
// Bone followers: an object standing on a named bone of a posed skeleton, on a canvas
// (UiBoneFollower) or in the world (BoneFollower). Each late update (and each follow()) places the
// object at the skeleton object's world position plus the bone's world position in skeleton
// space, scaled by the skeleton object's world scale. Without a skeleton, or with a bone the
// skeleton lacks, the object stays where it is.

#include <string>
#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::anim {

class UiBoneFollower : public Component {
 public:
  ~UiBoneFollower() override;  // with its copier, in the .cpp (templates.h)

  Ref<UiSkeleton> skeleton;
  std::string bone_name;

  // Follows the skeleton's bone of that name; false (and the name kept) when it has none.
  bool set_bone(UiSkeleton* target, std::string_view name);
  // Places the object on the bone now; false without skeleton or bone.
  bool follow();
  // Where the object stands in the world.
  Vec3 world_position() const { return object().transform().position(); }

 protected:
  void on_late_update() override { follow(); }
};

class BoneFollower : public Component {
 public:
  ~BoneFollower() override;  // with its copier, in the .cpp (templates.h)

  Ref<SkeletonView> skeleton;
  std::string bone_name;

  // Follows the skeleton's bone of that name; false (and the name kept) when it has none.
  bool set_bone(SkeletonView* target, std::string_view name);
  // Places the object on the bone now; false without skeleton or bone.
  bool follow();
  Vec3 world_position() const { return object().transform().position(); }

 protected:
  void on_late_update() override { follow(); }
};

}  // namespace engine::anim
