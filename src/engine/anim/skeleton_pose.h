#pragma once
// One posed skeleton made from shared skeleton data: bones with a local pose and a world
// transform, slots with an attachment and a colour, and the chosen skin.
//
// A skeleton keeps its own copy of the bones' setup poses and of the skins, so setup edits and
// attachment remaps change this skeleton only. World positions are relative to the skeleton's
// origin; flip mirrors the root. Angles are degrees, counter-clockwise.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/base/color.h"
#include "engine/ui/graphic.h"

namespace engine::anim {

class Skeleton;

// A bone's pose relative to its parent.
struct LocalPose {
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
};

class Bone {
 public:
  Bone() = default;
  // A copy holds the local pose and the world transform of the bone copied, both computed at the
  // copy, on its own; a bone of a skeleton assigned another stays its skeleton's.
  Bone(const Bone& o);
  Bone& operator=(const Bone& o);

  const std::string& name() const { return setup_.name; }
  int parent() const { return parent_; }

  // The local pose the animations and game code set. A pose the skeleton was given to compute
  // later (Skeleton::defer_pose) is computed first, so these always give the pose as it is now.
  float x() const { return local().x; }
  float y() const { return local().y; }
  float rotation() const { return local().rotation; }
  float scale_x() const { return local().scale_x; }
  float scale_y() const { return local().scale_y; }
  void set_x(float v) { edit_local().x = v; }
  void set_y(float v) { edit_local().y = v; }
  void set_rotation(float v) { edit_local().rotation = v; }
  void set_scale_x(float v) { edit_local().scale_x = v; }
  void set_scale_y(float v) { edit_local().scale_y = v; }

  // The setup pose (the skeleton's own copy). An edit reaches the local pose at the next setup
  // pose; a pose computed later still uses the setup as it was when it was asked for.
  const BoneData& setup() const { return setup_; }
  BoneData& edit_setup();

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
  // The local pose, with a deferred pose of its skeleton computed first.
  const LocalPose& local() const;
  LocalPose& edit_local();

  BoneData setup_;
  // The local pose, computed in place when its skeleton's deferred pose is first needed.
  mutable LocalPose local_;
  // The local pose that the last update_world_transform took, kept next to the one now set: the
  // world transform is computed from these when first read.
  mutable LocalPose src_;
  int parent_ = -1;
  // The skeleton whose world transform this bone's is part of (none for a copy).
  const Skeleton* owner_ = nullptr;
  mutable float a_ = 1, b_ = 0, c_ = 0, d_ = 1, wx_ = 0, wy_ = 0;
  // The cosine and sine of the rotation last transformed, kept while the rotation keeps the same
  // bits (most bones of a pose are not rotated by its animation).
  mutable bool trig_valid_ = false;
  mutable float trig_rotation_ = 0, cos_ = 1, sin_ = 0;
};

// One track's part of a bone pose: an animation at a time, blended in by alpha; when it mixes
// out of another animation, that one is posed first at its own time and the bones only it keys
// return towards the setup pose by alpha.
struct PoseLayer {
  const AnimationData* animation = nullptr;
  float time = 0;
  float alpha = 1;
  const AnimationData* mixing_from = nullptr;  // none: no mix
  float from_time = 0;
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

// Aligned to a cache line: the flags, the bones' vector and the pose records a unit's step reads
// (takes_in_place and take_in_place) are its first two lines.
class alignas(64) Skeleton {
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

  // Declared with the fields each step reads (below); color after them.
  bool flip_x = false, flip_y = false;

 private:
  // The flips the last update_world_transform took, and whether its world transform is still to
  // be computed.
  bool src_flip_x_ = false, src_flip_y_ = false;
  mutable bool world_stale_ = false;
  // A deferred local pose: the setup pose and the layers of list local_list_, while
  // local_pending_. The world transform's source is the same kind of record while world_pending_
  // (then the bones' src_ values are computed from it with the world transform): a world
  // transform taken of a deferred pose shares its list, and the next pose fills the other one.
  mutable bool local_pending_ = false;
  mutable bool world_pending_ = false;
  uint8_t local_list_ = 0, world_list_ = 0;
  std::vector<Bone> bones_;
  // A list of layers with the data their animations belong to, kept while the list needs them.
  struct PoseRecord {
    std::vector<PoseLayer> layers;
    std::shared_ptr<const SkeletonData> animations;
  };
  PoseRecord records_[2];

 public:
  Color color;

  void set_to_setup_pose();
  void set_bones_to_setup_pose();
  void set_slots_to_setup_pose();
  // Sets the bones' local pose to the setup pose with `count` layers applied in order, computed
  // only when a bone's local pose is first read or written, its setup edited, or the world
  // transform taken from it is computed (most steps of a battle read no bone). The caller fills
  // every field of each layer returned (a layer of no animation is skipped); the layers are this
  // skeleton's, reused from pose to pose. The layers' animations belong to `animations` (kept
  // while a pose needs them). A later pose or setup pose replaces the one pending.
  PoseLayer* defer_pose(const std::shared_ptr<const SkeletonData>& animations, size_t count);
  // defer_pose, then update_world_transform once the caller has filled the layers, with nothing
  // read or edited between them: the pose recorded is also the world transform's source, which
  // replaces the one pending (so its list is not kept aside).
  PoseLayer* defer_pose_and_take(const std::shared_ptr<const SkeletonData>& animations,
                                 size_t count);
  // Whether defer_pose_and_take(animations, count) has nothing to set up: the bones are this
  // skeleton's and its list holds `count` layers of these animations (every step of a unit but
  // its first). take_in_place is then that call.
  bool takes_in_place(const std::shared_ptr<const SkeletonData>& animations, size_t count) const {
    const PoseRecord& record = records_[local_list_];
    return owns_bones() && record.layers.size() == count && record.animations == animations;
  }
  PoseLayer* take_in_place();
  // Takes the local pose and the flips for the world transform, which is computed when a bone's
  // world values (or the bounds) are first read after it; edits made after this call do not
  // reach it. A local pose still deferred is taken as its layers, not computed.
  void update_world_transform();
  // The box around every shown attachment, from its size at its bone (after the world transform).
  Bounds bounds() const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Slot> slots_;
  std::vector<SkinData> skins_;
  int skin_ = -1;
  friend class Bone;
  // Bones copied into the vector have no owner until this makes them the skeleton's again. Every
  // change of the vector that makes bones in its storage leaves the first or the last without
  // this owner: a regrown vector copies them all (possibly back into storage it had before), and
  // growing or inserting in place makes the last; an assigned bone keeps its owner.
  bool owns_bones() const {
    return bones_.empty() || (bones_.front().owner_ == this && bones_.back().owner_ == this);
  }
  void own_bones() {
    if (!owns_bones()) own_moved_bones();
  }
  void own_moved_bones();
  PoseRecord& start_deferred_pose(size_t count);
  void take_local_pose();
  void compute_world_transform() const;
  void compute_local_pose() const;
  void compute_world_source() const;
  // Brings the local pose, and the world transform's source, up to date.
  void resolve_local() const {
    if (local_pending_) compute_local_pose();
  }
  void resolve_sources() const {
    resolve_local();
    if (world_pending_) compute_world_source();
  }
  void resolve_world() const {
    if (world_stale_) compute_world_transform();
  }
};

inline const Bone& Bone::resolved() const {
  if (owner_ != nullptr) owner_->resolve_world();
  return *this;
}

// Called by every step of a unit: kept inline.
inline void Skeleton::update_world_transform() {
  own_bones();  // bones copied into a regrown vector are this skeleton's again
  if (local_pending_) {
    // The deferred pose is the source as it stands: its record, computed with the transform.
    world_list_ = local_list_;
    world_pending_ = true;
  } else {
    take_local_pose();
  }
  src_flip_x_ = flip_x;
  src_flip_y_ = flip_y;
  world_stale_ = true;
}

// Called by every apply of an animation state: kept inline.
inline Skeleton::PoseRecord& Skeleton::start_deferred_pose(size_t count) {
  own_bones();
  // The list the world transform's source still needs is kept.
  if (world_pending_ && world_list_ == local_list_) local_list_ ^= 1;
  PoseRecord& record = records_[local_list_];
  // The same number of layers as the last pose of this list (every step of a unit) keeps the
  // list as it is: the caller overwrites each layer.
  if (record.layers.size() != count) record.layers.resize(count);
  local_pending_ = true;
  return record;
}

inline PoseLayer* Skeleton::defer_pose(const std::shared_ptr<const SkeletonData>& animations,
                                       size_t count) {
  PoseRecord& record = start_deferred_pose(count);
  if (record.animations != animations) record.animations = animations;
  return record.layers.data();
}

inline PoseLayer* Skeleton::defer_pose_and_take(
    const std::shared_ptr<const SkeletonData>& animations, size_t count) {
  own_bones();
  PoseRecord& record = records_[local_list_];
  if (record.layers.size() != count) record.layers.resize(count);
  if (record.animations != animations) record.animations = animations;
  return take_in_place();
}

inline PoseLayer* Skeleton::take_in_place() {
  local_pending_ = true;
  world_list_ = local_list_;
  world_pending_ = true;
  src_flip_x_ = flip_x;
  src_flip_y_ = flip_y;
  world_stale_ = true;
  return records_[local_list_].layers.data();
}

inline const LocalPose& Bone::local() const {
  if (owner_ != nullptr) owner_->resolve_local();
  return local_;
}

inline LocalPose& Bone::edit_local() {
  if (owner_ != nullptr) owner_->resolve_local();
  return local_;
}

// A copy of an attachment that shows the sprite, at the sprite's size, in the same slot and name.
AttachmentData remap_to_sprite(const AttachmentData& attachment, const ui::Sprite& sprite);

}  // namespace engine::anim
