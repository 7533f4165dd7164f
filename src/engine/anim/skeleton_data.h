#pragma once
// The data of a 2D skeleton, shared by every skeleton made from it, and its file format: our own
// JSON ("*.skel.json", or ".json" among the built-in resources), read through the JSON mapping:
//
//   {"name": "hero", "default_mix": 0.1,
//    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 1.2,
//               "rotation": 0, "scale_x": 1, "scale_y": 1}],
//    "slots": [{"name": "body", "bone": "body", "attachment": "body",
//               "color": {"r": 1, "g": 1, "b": 1, "a": 1}}],
//    "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body",
//               "sprite": "hero_body", "width": 1.5, "height": 2, "x": 0, "y": 0}]}],
//    "animations": [{"name": "idle", "duration": 1.0,
//                    "events": [{"name": "effect", "time": 0.5, "int": 1, "float": 0,
//                                "string": ""}],
//                    "bones": [{"bone": "body", "keys": [{"time": 0, "y": 0.1, "stepped":
//                    false}]}], "slots": [{"slot": "body", "keys": [{"time": 0.5, "attachment":
//                    ""}]}]}]}
//
// Bone keys are offsets from the setup pose (x, y and rotation in degrees added, scales
// multiplied), linear to the next key unless stepped. Slot keys set the attachment (an empty name
// hides the slot) and the colour, both held until the next key. Bones are listed parents first.
// Tests build data in code; a skeleton always has a "default" skin.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/base/result.h"
#include "engine/io/json.h"
#include "engine/media/material.h"

namespace engine::anim {

// clang-format off
#define ENGINE_ANIM_FIELDS_ColorData(F, W) \
  F(float, r, 1.0f) F(float, g, 1.0f) F(float, b, 1.0f) F(float, a, 1.0f)
// clang-format on
struct ColorData {
  ENGINE_FIELDS(ColorData, ENGINE_ANIM_FIELDS_ColorData)
  Color color() const { return Color{r, g, b, a}; }
};

// A bone's setup pose, relative to its parent; the root's parent is empty.
// clang-format off
#define ENGINE_ANIM_FIELDS_BoneData(F, W)                                                  \
  F(std::string, name, "") F(std::string, parent, "") F(float, x, 0.0f) F(float, y, 0.0f) \
  F(float, rotation, 0.0f) F(float, scale_x, 1.0f) F(float, scale_y, 1.0f)
// clang-format on
struct BoneData {
  ENGINE_FIELDS(BoneData, ENGINE_ANIM_FIELDS_BoneData)
};

// A slot draws one attachment on a bone; `attachment` is its setup attachment (empty: none).
// clang-format off
#define ENGINE_ANIM_FIELDS_SlotData(F, W) \
  F(std::string, name, "") F(std::string, bone, "") F(std::string, attachment, "") F(ColorData, color, {})
// clang-format on
struct SlotData {
  ENGINE_FIELDS(SlotData, ENGINE_ANIM_FIELDS_SlotData)
};

// One attachment of a skin: shown in `slot` under the attachment `name`, the image `sprite` at a
// size and an offset from the slot's bone, in skeleton units.
// clang-format off
#define ENGINE_ANIM_FIELDS_AttachmentData(F, W)                                         \
  F(std::string, slot, "") F(std::string, name, "") F(std::string, sprite, "")          \
  F(float, width, 0.0f) F(float, height, 0.0f) F(float, x, 0.0f) F(float, y, 0.0f)
// clang-format on
struct AttachmentData {
  ENGINE_FIELDS(AttachmentData, ENGINE_ANIM_FIELDS_AttachmentData)
};

// clang-format off
#define ENGINE_ANIM_FIELDS_SkinData(F, W) \
  F(std::string, name, "") F(std::vector<AttachmentData>, attachments, {})
// clang-format on
struct SkinData {
  ENGINE_FIELDS(SkinData, ENGINE_ANIM_FIELDS_SkinData)
  const AttachmentData* find(std::string_view slot, std::string_view name) const;
  // Replaces the entry of (slot, name), or adds it.
  void set_attachment(const AttachmentData& a);
};

// clang-format off
#define ENGINE_ANIM_FIELDS_EventData(F, W)                                               \
  F(std::string, name, "") F(float, time, 0.0f) W(int32_t, int_value, "int", 0)         \
  W(float, float_value, "float", 0.0f) W(std::string, string_value, "string", "")
// clang-format on
struct EventData {
  ENGINE_FIELDS(EventData, ENGINE_ANIM_FIELDS_EventData)
};

// clang-format off
#define ENGINE_ANIM_FIELDS_BoneKey(F, W)                                                  \
  F(float, time, 0.0f) F(float, x, 0.0f) F(float, y, 0.0f) F(float, rotation, 0.0f)      \
  F(float, scale_x, 1.0f) F(float, scale_y, 1.0f) F(bool, stepped, false)
// clang-format on
struct BoneKey {
  ENGINE_FIELDS(BoneKey, ENGINE_ANIM_FIELDS_BoneKey)
};

// clang-format off
#define ENGINE_ANIM_FIELDS_BoneTimeline(F, W) \
  F(std::string, bone, "") F(std::vector<BoneKey>, keys, {})
// clang-format on
struct BoneTimeline {
  ENGINE_FIELDS(BoneTimeline, ENGINE_ANIM_FIELDS_BoneTimeline)
  // The keyed bone's index in the skeleton's bones, resolved by validate_skeleton (not part of
  // the file); -1 before, when posing finds the bone by name.
  int bone_index = -1;
};

// clang-format off
#define ENGINE_ANIM_FIELDS_SlotKey(F, W) \
  F(float, time, 0.0f) F(std::optional<std::string>, attachment, {}) F(std::optional<ColorData>, color, {})
// clang-format on
struct SlotKey {
  ENGINE_FIELDS(SlotKey, ENGINE_ANIM_FIELDS_SlotKey)
};

// clang-format off
#define ENGINE_ANIM_FIELDS_SlotTimeline(F, W) \
  F(std::string, slot, "") F(std::vector<SlotKey>, keys, {})
// clang-format on
struct SlotTimeline {
  ENGINE_FIELDS(SlotTimeline, ENGINE_ANIM_FIELDS_SlotTimeline)
  // The keyed slot's index in the skeleton's slots, as bone_index.
  int slot_index = -1;
};

// Events are kept in time order (a stable sort when read).
// clang-format off
#define ENGINE_ANIM_FIELDS_AnimationData(F, W)                                            \
  F(std::string, name, "") F(float, duration, 0.0f) F(std::vector<EventData>, events, {}) \
  F(std::vector<BoneTimeline>, bones, {}) F(std::vector<SlotTimeline>, slots, {})
// clang-format on
struct AnimationData {
  ENGINE_FIELDS(AnimationData, ENGINE_ANIM_FIELDS_AnimationData)
};

// The skins of a skeleton that lists none: one empty "default" skin.
inline std::vector<SkinData> default_skins() { return {SkinData{"default", {}}}; }

// clang-format off
#define ENGINE_ANIM_FIELDS_SkeletonData(F, W)                                               \
  F(std::string, name, "") F(float, default_mix, 0.0f) F(std::vector<BoneData>, bones, {}) \
  F(std::vector<SlotData>, slots, {}) F(std::vector<SkinData>, skins, default_skins()) \
  F(std::vector<AnimationData>, animations, {})
// clang-format on
struct SkeletonData {
  ENGINE_FIELDS(SkeletonData, ENGINE_ANIM_FIELDS_SkeletonData)

  const AnimationData* find_animation(std::string_view n) const;
  const SkinData* find_skin(std::string_view n) const;
  bool has_skin(std::string_view n) const { return find_skin(n) != nullptr; }
  // Index in bones / slots, or -1.
  int find_bone(std::string_view n) const;
  int find_slot(std::string_view n) const;
};

// Reads the JSON form. Fails on text that is no skeleton, a bone whose parent is unknown or not
// listed before it, a slot on an unknown bone, a negative duration or a key of an unknown bone
// or slot. Adds a "default" skin when none is listed, puts events in time order and resolves the
// timelines' bone and slot indexes.
Result<SkeletonData> parse_skeleton(std::string_view json);
// Checks and completes data built in code the same way.
Result<void> validate_skeleton(SkeletonData& data);

// Skeleton data as a loadable asset (bundle kind "skeleton").
class SkeletonDataAsset final : public Asset {
 public:
  static constexpr std::string_view kKind = "skeleton";
  // json and skel (ASCII case ignored).
  static bool accepts_extension(std::string_view ext);
  // None (logged) when the text is no skeleton.
  static std::unique_ptr<SkeletonDataAsset> from_bytes(std::string name, std::string bytes);

  SkeletonDataAsset(std::string name, std::shared_ptr<const SkeletonData> data)
      : Asset(std::move(name)), data_(std::move(data)) {}

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }
  // The mix between animations that the skeletons made from it start with.
  float default_mix() const { return data_ ? data_->default_mix : 0.0f; }

  // The primary material of each of the skeleton's atlases, in order (none for a skeleton loaded
  // without its atlases).
  std::vector<MaterialPtr> atlas_materials;

 private:
  std::shared_ptr<const SkeletonData> data_;
};

}  // namespace engine::anim
