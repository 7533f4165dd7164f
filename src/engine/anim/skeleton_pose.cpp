/*
 * Turns animation layers into local bone poses and world matrices, working only when a value is
 * first read. Each bone holds two poses: local_, which callers read and set, and src_, the
 * snapshot its matrix is computed from; pose_layers fills either one through the accessor it is
 * given. The flags local_pending_, world_pending_ and world_stale_ tell which stage is still due,
 * and reading a bone runs the stages it needs for the whole skeleton. Reading can therefore write
 * the mutable fields, even through a const reference.
 */
#include "engine/anim/skeleton_pose.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::anim {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

LocalPose setup_pose_of(const BoneData& setup) {
  return {setup.x, setup.y, setup.rotation, setup.scale_x, setup.scale_y};
}

// Bone key values at time t: offsets from the setup pose.
BoneKey sample(const std::vector<BoneKey>& keys, float t) {
  if (keys.empty()) return BoneKey{};
  // Outside the keyed range the nearest end key holds; nothing is extrapolated.
  if (t <= keys.front().time) return keys.front();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const BoneKey& k0 = keys[i];
    const BoneKey& k1 = keys[i + 1];
    if (t >= k1.time) continue;
    // A stepped key holds until the next one. The time test keeps the division below from a zero
    // or negative span.
    if (k0.stepped || k1.time <= k0.time) return k0;
    // Keys at 1 and 3 with x 10 and 20: t = 1.5 gives u = 0.25 and x = 12.5.
    const float u = (t - k0.time) / (k1.time - k0.time);
    BoneKey out = k0;
    out.x = k0.x + (k1.x - k0.x) * u;
    out.y = k0.y + (k1.y - k0.y) * u;
    // Degrees are interpolated as plain numbers, without wrapping: halfway from 350 to 10 is 180,
    // so the key values decide the direction of the turn.
    out.rotation = k0.rotation + (k1.rotation - k0.rotation) * u;
    out.scale_x = k0.scale_x + (k1.scale_x - k0.scale_x) * u;
    out.scale_y = k0.scale_y + (k1.scale_y - k0.scale_y) * u;
    return out;
  }
  return keys.back();
}

float blend(float from, float to, float alpha) {
  return alpha >= 1 ? to : from + (to - from) * alpha;
}

// The index of a timeline's bone: the one validation resolved, else found by name.
int bone_of(const SkeletonData& data, const BoneTimeline& tl) {
  const int i = tl.bone_index;
  return i >= 0 && static_cast<size_t>(i) < data.bones.size() ? i : data.find_bone(tl.bone);
}

bool keys_bone(const SkeletonData& data, const AnimationData& a, int bone) {
  for (const BoneTimeline& tl : a.bones) {
    // A timeline without keys does not count, matching pose_animation, which skips it.
    if (!tl.keys.empty() && bone_of(data, tl) == bone) return true;
  }
  return false;
}

// The pose of one animation at time t blended by alpha into the bones' poses (`pose` picks the
// pose written: the local one or the world transform's source).
template <class Pose>
void pose_animation(const SkeletonData& data, const std::vector<Bone>& bones, Pose pose,
                    const AnimationData& a, float t, float alpha) {
  for (const BoneTimeline& tl : a.bones) {
    const int i = bone_of(data, tl);
    if (i < 0 || static_cast<size_t>(i) >= bones.size() || tl.keys.empty()) continue;
    const Bone& b = bones[static_cast<size_t>(i)];
    LocalPose& p = pose(b);
    const BoneData& setup = b.setup();
    const BoneKey k = sample(tl.keys, t);
    // Position and rotation keys add to the setup pose, scale keys multiply it: setup scale 2 with
    // key 1.5 aims at 3. The blend starts from what earlier layers left in p.
    p.x = blend(p.x, setup.x + k.x, alpha);
    p.y = blend(p.y, setup.y + k.y, alpha);
    p.rotation = blend(p.rotation, setup.rotation + k.rotation, alpha);
    p.scale_x = blend(p.scale_x, setup.scale_x * k.scale_x, alpha);
    p.scale_y = blend(p.scale_y, setup.scale_y * k.scale_y, alpha);
  }
}

// The bones that the animation mixing out keys and the one mixing in does not return towards
// their setup pose as the mix goes on.
template <class Pose>
void blend_unkeyed_to_setup(const SkeletonData& data, const std::vector<Bone>& bones, Pose pose,
                            const AnimationData& from, const AnimationData& to, float alpha) {
  for (const BoneTimeline& tl : from.bones) {
    const int i = bone_of(data, tl);
    if (i < 0 || static_cast<size_t>(i) >= bones.size() || keys_bone(data, to, i)) continue;
    const Bone& b = bones[static_cast<size_t>(i)];
    LocalPose& p = pose(b);
    const BoneData& setup = b.setup();
    // The outgoing animation was just posed in full, so x = 30 with setup 10 gives 25 at alpha
    // 0.25 and reaches 10 at alpha 1.
    p.x = blend(p.x, setup.x, alpha);
    p.y = blend(p.y, setup.y, alpha);
    p.rotation = blend(p.rotation, setup.rotation, alpha);
    p.scale_x = blend(p.scale_x, setup.scale_x, alpha);
    p.scale_y = blend(p.scale_y, setup.scale_y, alpha);
  }
}

// Every bone at its setup pose, then the layers in order.
template <class Pose>
void pose_layers(const SkeletonData& data, const std::vector<Bone>& bones, Pose pose,
                 const std::vector<PoseLayer>& layers) {
  // Starting from the setup pose makes the result depend on the setup and the layers alone, not on
  // the previous pose, so it can be computed late.
  for (const Bone& b : bones) pose(b) = setup_pose_of(b.setup());
  for (const PoseLayer& l : layers) {
    if (l.animation == nullptr) continue;  // a track playing nothing
    if (l.mixing_from != nullptr) {
      // Alpha 1 replaces what lower layers set on these bones; the incoming animation is then
      // blended over that.
      pose_animation(data, bones, pose, *l.mixing_from, l.from_time, 1);
      blend_unkeyed_to_setup(data, bones, pose, *l.mixing_from, *l.animation, l.alpha);
    }
    pose_animation(data, bones, pose, *l.animation, l.time, l.alpha);
  }
}

}  // namespace

// owner_ is still null here and the assignment does not copy it; owns_bones recognises copied
// bones by that.
Bone::Bone(const Bone& o) { *this = o; }

Bone& Bone::operator=(const Bone& o) {
  if (this == &o) return *this;
  // Both poses and world transforms up to date first: the copied world values then stand, as
  // the copied local ones do, until the next update_world_transform. A bone of a skeleton stays
  // its bone.
  if (o.owner_ != nullptr) o.owner_->resolve_sources();
  // The target's pending poses must run too: computed later, they would use the new setup_ and
  // overwrite the values assigned below.
  if (owner_ != nullptr) owner_->resolve_sources();
  o.resolved();
  resolved();
  local_ = o.local_;
  setup_ = o.setup_;
  src_ = o.src_;
  parent_ = o.parent_;
  a_ = o.a_;
  b_ = o.b_;
  c_ = o.c_;
  d_ = o.d_;
  wx_ = o.wx_;
  wy_ = o.wy_;
  trig_valid_ = o.trig_valid_;
  trig_rotation_ = o.trig_rotation_;
  cos_ = o.cos_;
  sin_ = o.sin_;
  return *this;
}

float Bone::world_rotation() const {
  const Bone& w = resolved();
  // The direction of the bone's x axis, from -180 to 180: a rotation of 270 reads as -90.
  return std::atan2(w.c_, w.a_) * kRadToDeg;
}
float Bone::world_scale_x() const {
  const Bone& w = resolved();
  // A column's length is never negative: a scale_x of -2 reads as 2, and the mirroring shows as a
  // half turn in world_rotation.
  return std::sqrt(w.a_ * w.a_ + w.c_ * w.c_);
}
float Bone::world_scale_y() const {
  const Bone& w = resolved();
  return std::sqrt(w.b_ * w.b_ + w.d_ * w.d_);
}

// Covers only the poses pending at this call. A reference kept while a new pose is deferred edits
// the setup that pose will use, so call this again after deferring.
BoneData& Bone::edit_setup() {
  // Poses still to be computed take the setup as it is now.
  if (owner_ != nullptr) owner_->resolve_sources();
  return setup_;
}

// edit_local first runs a pending pose, which would otherwise overwrite this reset later.
void Bone::set_to_setup_pose() { edit_local() = setup_pose_of(setup_); }

void Slot::set_to_setup_pose() {
  attachment = data_->attachment;
  color = data_->color.color();
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Null data becomes an empty skeleton, so data_ can be dereferenced without checks.
  if (!data_) data_ = std::make_shared<const SkeletonData>();
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    bones_[i].setup_ = data_->bones[i];
    bones_[i].parent_ =
        data_->bones[i].parent.empty() ? -1 : data_->find_bone(data_->bones[i].parent);
    bones_[i].owner_ = this;
  }
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    // Points into the shared data, which data_ keeps alive as long as the skeleton.
    slots_[i].data_ = &data_->slots[i];
    slots_[i].bone_ = data_->find_bone(data_->slots[i].bone);
  }
  skins_ = data_->skins;
  // Without a "default" skin, skin_ stays -1 and skin() returns null.
  set_skin("default");
  set_to_setup_pose();
  update_world_transform();
}

bool Skeleton::set_skin(std::string_view name) {
  for (size_t i = 0; i < skins_.size(); ++i) {
    if (skins_[i].name == name) {
      skin_ = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

const std::string& Skeleton::skin_name() const {
  static const std::string none;
  // A static string, so the returned reference outlives the call.
  return skin_ < 0 ? none : skins_[static_cast<size_t>(skin_)].name;
}

SkinData* Skeleton::find_skin(std::string_view name) {
  for (SkinData& s : skins_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

Bone* Skeleton::find_bone(std::string_view name) {
  for (Bone& b : bones_) {
    if (b.name() == name) return &b;
  }
  return nullptr;
}

Slot* Skeleton::find_slot(std::string_view name) {
  for (Slot& s : slots_) {
    if (s.name() == name) return &s;
  }
  return nullptr;
}

const AttachmentData* Skeleton::attachment_of(const Slot& slot) const {
  if (slot.attachment.empty()) return nullptr;
  if (const SkinData* s = skin()) {
    if (const AttachmentData* a = s->find(slot.name(), slot.attachment)) return a;
  }
  for (const SkinData& s : skins_) {
    if (s.name == "default") return s.find(slot.name(), slot.attachment);
  }
  return nullptr;
}

// The name is not checked against the skins; one that none of them has makes attachment_of return
// null.
bool Skeleton::set_attachment(std::string_view slot, std::string_view name) {
  Slot* s = find_slot(slot);
  if (!s) return false;
  s->attachment = std::string(name);
  return true;
}

void Skeleton::set_to_setup_pose() {
  set_bones_to_setup_pose();
  set_slots_to_setup_pose();
}

void Skeleton::set_bones_to_setup_pose() {
  // The setup pose is a deferred pose of no layers.
  start_deferred_pose(0);
}

// A bone without an owner would return its stored values without running pending work.
void Skeleton::own_moved_bones() {
  for (Bone& b : bones_) b.owner_ = this;
}

void Skeleton::compute_local_pose() const {
  local_pending_ = false;
  pose_layers(
      *data_, bones_, [](const Bone& b) -> LocalPose& { return b.local_; },
      records_[local_list_].layers);
}

// May read the same record as compute_local_pose; the layers are then evaluated once into each
// pose, and neither run changes them.
void Skeleton::compute_world_source() const {
  world_pending_ = false;
  pose_layers(
      *data_, bones_, [](const Bone& b) -> LocalPose& { return b.src_; },
      records_[world_list_].layers);
}

void Skeleton::set_slots_to_setup_pose() {
  for (Slot& s : slots_) s.set_to_setup_pose();
}

void Skeleton::take_local_pose() {
  // src_ is overwritten here, so a source still pending must not run afterwards.
  world_pending_ = false;
  for (Bone& b : bones_) b.src_ = b.local_;
}

void Skeleton::compute_world_transform() const {
  world_stale_ = false;
  // src_ has to be filled before the matrices below read it.
  if (world_pending_) compute_world_source();
  for (const Bone& b : bones_) {
    if (!b.trig_valid_ ||
        std::bit_cast<uint32_t>(b.src_.rotation) != std::bit_cast<uint32_t>(b.trig_rotation_)) {
      const float r = b.src_.rotation * kDegToRad;
      b.cos_ = std::cos(r);
      b.sin_ = std::sin(r);
      b.trig_rotation_ = b.src_.rotation;
      b.trig_valid_ = true;
    }
    const float cs = b.cos_, sn = b.sin_;
    // Rotation times scale: 90 degrees with scale_x 2 and scale_y 1 gives about [0 -1; 2 0], so
    // point (1, 0) lands at (0, 2).
    const float la = cs * b.src_.scale_x, lb = -sn * b.src_.scale_y;
    const float lc = sn * b.src_.scale_x, ld = cs * b.src_.scale_y;
    if (b.parent_ < 0) {
      // A flip negates a whole row and the position, so a root at x = 5 moves to -5; children
      // inherit it through the parent's matrix.
      const float fx = src_flip_x_ ? -1.0f : 1.0f, fy = src_flip_y_ ? -1.0f : 1.0f;
      b.a_ = la * fx;
      b.b_ = lb * fx;
      b.c_ = lc * fy;
      b.d_ = ld * fy;
      b.wx_ = b.src_.x * fx;
      b.wy_ = b.src_.y * fy;
      continue;
    }
    // Relies on parents standing before their children in bones_, so that this matrix already
    // belongs to the current pass.
    const Bone& p = bones_[static_cast<size_t>(b.parent_)];
    b.wx_ = p.a_ * b.src_.x + p.b_ * b.src_.y + p.wx_;
    b.wy_ = p.c_ * b.src_.x + p.d_ * b.src_.y + p.wy_;
    b.a_ = p.a_ * la + p.b_ * lc;
    b.b_ = p.a_ * lb + p.b_ * ld;
    b.c_ = p.c_ * la + p.d_ * lc;
    b.d_ = p.c_ * lb + p.d_ * ld;
  }
}

Bounds Skeleton::bounds() const {
  // Resolved once here, because the loop reads the matrix fields directly.
  resolve_world();
  Bounds out;
  for (const Slot& s : slots_) {
    const AttachmentData* a = attachment_of(s);
    if (!a || s.bone_ < 0) continue;
    const Bone& b = bones_[static_cast<size_t>(s.bone_)];
    const float hw = a->width / 2, hh = a->height / 2;
    const float corners[4][2] = {{a->x - hw, a->y - hh},
                                 {a->x + hw, a->y - hh},
                                 {a->x + hw, a->y + hh},
                                 {a->x - hw, a->y + hh}};
    for (const auto& c : corners) {
      const float px = b.a_ * c[0] + b.b_ * c[1] + b.wx_;
      const float py = b.c_ * c[0] + b.d_ * c[1] + b.wy_;
      // The first corner replaces the zeros, which would otherwise pull the origin into the box.
      // With no attachment shown, empty stays true.
      if (out.empty) {
        out = Bounds{px, py, px, py, false};
      } else {
        out.min_x = std::min(out.min_x, px);
        out.min_y = std::min(out.min_y, py);
        out.max_x = std::max(out.max_x, px);
        out.max_y = std::max(out.max_y, py);
      }
    }
  }
  return out;
}

AttachmentData remap_to_sprite(const AttachmentData& attachment, const ui::Sprite& sprite) {
  AttachmentData out = attachment;
  out.sprite = sprite.name;
  const ui::Vec2 size = sprite.bounds_size();
  out.width = size.x;
  out.height = size.y;
  return out;
}

}  // namespace engine::anim
