#include "engine/anim/skeleton_pose.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>

namespace engine::anim {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace

Bone::Bone(const Bone& o) { *this = o; }

Bone& Bone::operator=(const Bone& o) {
  if (this == &o) return *this;
  // Both world transforms up to date first: the copied world values then stand, as the copied
  // local ones do, until the next update_world_transform. A bone of a skeleton stays its bone.
  o.resolved();
  resolved();
  x = o.x;
  y = o.y;
  rotation = o.rotation;
  scale_x = o.scale_x;
  scale_y = o.scale_y;
  setup = o.setup;
  src_x_ = o.src_x_;
  src_y_ = o.src_y_;
  src_rotation_ = o.src_rotation_;
  src_scale_x_ = o.src_scale_x_;
  src_scale_y_ = o.src_scale_y_;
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
  return std::atan2(w.c_, w.a_) * kRadToDeg;
}
float Bone::world_scale_x() const {
  const Bone& w = resolved();
  return std::sqrt(w.a_ * w.a_ + w.c_ * w.c_);
}
float Bone::world_scale_y() const {
  const Bone& w = resolved();
  return std::sqrt(w.b_ * w.b_ + w.d_ * w.d_);
}

void Bone::set_to_setup_pose() {
  x = setup.x;
  y = setup.y;
  rotation = setup.rotation;
  scale_x = setup.scale_x;
  scale_y = setup.scale_y;
}

void Slot::set_to_setup_pose() {
  attachment = data_->attachment;
  color = data_->color.color();
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) data_ = std::make_shared<const SkeletonData>();
  bones_.resize(data_->bones.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    bones_[i].setup = data_->bones[i];
    bones_[i].parent_ = data_->bones[i].parent.empty() ? -1 : data_->find_bone(data_->bones[i].parent);
    bones_[i].owner_ = this;
  }
  slots_.resize(data_->slots.size());
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].data_ = &data_->slots[i];
    slots_[i].bone_ = data_->find_bone(data_->slots[i].bone);
  }
  skins_ = data_->skins;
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
  for (Bone& b : bones_) b.set_to_setup_pose();
}

void Skeleton::set_slots_to_setup_pose() {
  for (Slot& s : slots_) s.set_to_setup_pose();
}

void Skeleton::update_world_transform() {
  for (Bone& b : bones_) {
    b.owner_ = this;  // bones copied into a regrown vector are this skeleton's again
    b.src_x_ = b.x;
    b.src_y_ = b.y;
    b.src_rotation_ = b.rotation;
    b.src_scale_x_ = b.scale_x;
    b.src_scale_y_ = b.scale_y;
  }
  src_flip_x_ = flip_x;
  src_flip_y_ = flip_y;
  world_stale_ = true;
}

void Skeleton::compute_world_transform() const {
  world_stale_ = false;
  for (const Bone& b : bones_) {
    if (!b.trig_valid_ || std::bit_cast<uint32_t>(b.src_rotation_) != std::bit_cast<uint32_t>(b.trig_rotation_)) {
      const float r = b.src_rotation_ * kDegToRad;
      b.cos_ = std::cos(r);
      b.sin_ = std::sin(r);
      b.trig_rotation_ = b.src_rotation_;
      b.trig_valid_ = true;
    }
    const float cs = b.cos_, sn = b.sin_;
    const float la = cs * b.src_scale_x_, lb = -sn * b.src_scale_y_;
    const float lc = sn * b.src_scale_x_, ld = cs * b.src_scale_y_;
    if (b.parent_ < 0) {
      const float fx = src_flip_x_ ? -1.0f : 1.0f, fy = src_flip_y_ ? -1.0f : 1.0f;
      b.a_ = la * fx;
      b.b_ = lb * fx;
      b.c_ = lc * fy;
      b.d_ = ld * fy;
      b.wx_ = b.src_x_ * fx;
      b.wy_ = b.src_y_ * fy;
      continue;
    }
    const Bone& p = bones_[static_cast<size_t>(b.parent_)];
    b.wx_ = p.a_ * b.src_x_ + p.b_ * b.src_y_ + p.wx_;
    b.wy_ = p.c_ * b.src_x_ + p.d_ * b.src_y_ + p.wy_;
    b.a_ = p.a_ * la + p.b_ * lc;
    b.b_ = p.a_ * lb + p.b_ * ld;
    b.c_ = p.c_ * la + p.d_ * lc;
    b.d_ = p.c_ * lb + p.d_ * ld;
  }
}

Bounds Skeleton::bounds() const {
  resolve_world();
  Bounds out;
  for (const Slot& s : slots_) {
    const AttachmentData* a = attachment_of(s);
    if (!a || s.bone_ < 0) continue;
    const Bone& b = bones_[static_cast<size_t>(s.bone_)];
    const float hw = a->width / 2, hh = a->height / 2;
    const float corners[4][2] = {{a->x - hw, a->y - hh}, {a->x + hw, a->y - hh},
                                 {a->x + hw, a->y + hh}, {a->x - hw, a->y + hh}};
    for (const auto& c : corners) {
      const float px = b.a_ * c[0] + b.b_ * c[1] + b.wx_;
      const float py = b.c_ * c[0] + b.d_ * c[1] + b.wy_;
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
