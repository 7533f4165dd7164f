#pragma once
// One posed skeleton made from shared skeleton data: bones with a local pose and a world
// transform, slots with an attachment and a colour, and the chosen skin.
//
// A skeleton keeps its own copy of the bones' setup poses and of the skins, so setup edits and
// attachment remaps change this skeleton only. World positions are relative to the skeleton's
// origin; flip mirrors the root. Angles are degrees, counter-clockwise.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/base/color.h"
#include "engine/ui/graphic.h"

namespace engine::anim {

class Skeleton;

class Bone {
 public:
  Bone() = default;
  // A copy holds the world transform of the bone copied, computed at the copy, on its own; a
  // bone of a skeleton assigned another stays its skeleton's.
  Bone(const Bone& o);
  Bone& operator=(const Bone& o);

  const std::string& name() const { return setup.name; }
  int parent() const { return parent_; }

  // The local pose the animations and game code set.
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  // The setup pose (editable: the skeleton's own copy).
  BoneData setup;

  // The world transform, of the local pose as it was at the last Skeleton::update_world_transform
  // (computed when first read after it).
  float world_x() const { return resolved().wx_; }
  float world_y() const { return resolved().wy_; }
  float world_rotation() const;
  float world_scale_x() const;
  float world_scale_y() const;
  // Matrix [a b; c d]: a point (px, py) of the bone is at (a px + b py + x, c px + d py + y).
  float a() const { return resolved().a_; }
  float b() const { return resolved().b_; }
  float c() const { return resolved().c_; }
  float d() const { return resolved().d_; }

  void set_to_setup_pose();

 private:
  friend class Skeleton;
  // This bone with its skeleton's world transform brought up to date.
  const Bone& resolved() const;

  // The local pose that the last update_world_transform took, kept next to the one now set: the
  // world transform is computed from these when first read.
  float src_x_ = 0, src_y_ = 0, src_rotation_ = 0, src_scale_x_ = 1, src_scale_y_ = 1;
  int parent_ = -1;
  // The skeleton whose world transform this bone's is part of (none for a copy).
  const Skeleton* owner_ = nullptr;
  mutable float a_ = 1, b_ = 0, c_ = 0, d_ = 1, wx_ = 0, wy_ = 0;
  // The cosine and sine of the rotation last transformed, kept while the rotation keeps the same
  // bits (most bones of a pose are not rotated by its animation).
  mutable bool trig_valid_ = false;
  mutable float trig_rotation_ = 0, cos_ = 1, sin_ = 0;
};

class Slot {
 public:
  const std::string& name() const { return data_->name; }
  int bone() const { return bone_; }
  // The attachment name shown (empty: none) and the slot's colour.
  std::string attachment;
  Color color;

  void set_to_setup_pose();

 private:
  friend class Skeleton;
  const SlotData* data_ = nullptr;
  int bone_ = -1;
};

struct Bounds {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  bool empty = true;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  // The bones point at their skeleton.
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& shared_data() const { return data_; }

  // Chooses the skin by name; false (nothing changes) for an unknown name. A slot's attachment
  // is looked up in the chosen skin first, then in "default".
  bool set_skin(std::string_view name);
  const SkinData* skin() const { return skin_ < 0 ? nullptr : &skins_[static_cast<size_t>(skin_)]; }
  const std::string& skin_name() const;
  // This skeleton's copy of a skin, for remaps; nullptr when unknown.
  SkinData* find_skin(std::string_view name);

  Bone* find_bone(std::string_view name);
  Slot* find_slot(std::string_view name);
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  // The attachment a slot shows now, from the skin (nullptr when hidden or missing).
  const AttachmentData* attachment_of(const Slot& slot) const;
  // Sets a slot's attachment by name ("" hides it); false for an unknown slot.
  bool set_attachment(std::string_view slot, std::string_view name);

  Color color;
  bool flip_x = false, flip_y = false;

  void set_to_setup_pose();
  void set_bones_to_setup_pose();
  void set_slots_to_setup_pose();
  // Takes the local pose and the flips for the world transform, which is computed when a bone's
  // world values (or the bounds) are first read after it; edits made after this call do not
  // reach it.
  void update_world_transform();
  // The box around every shown attachment, from its size at its bone (after the world transform).
  Bounds bounds() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<SkinData> skins_;
  int skin_ = -1;
  // The flips the last update_world_transform took, and whether its world transform is still to
  // be computed.
  bool src_flip_x_ = false, src_flip_y_ = false;
  mutable bool world_stale_ = false;

  friend class Bone;
  void compute_world_transform() const;
  void resolve_world() const {
    if (world_stale_) compute_world_transform();
  }
};

inline const Bone& Bone::resolved() const {
  if (owner_ != nullptr) owner_->resolve_world();
  return *this;
}

// A copy of an attachment that shows the sprite, at the sprite's size, in the same slot and name.
AttachmentData remap_to_sprite(const AttachmentData& attachment, const ui::Sprite& sprite);

}  // namespace engine::anim
