/*
 * Turns skeleton JSON into data whose bone and slot references are checked, and finds its parts by
 * name. from_bytes() calls parse_skeleton(), which decodes the text and then runs
 * validate_skeleton(); data built in code can go straight to the latter. Errors are passed up as
 * results until from_bytes() logs them and returns null. Lookups scan in list order and return the
 * first match, so a later duplicate name is not reached.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine::anim {

const AttachmentData* SkinData::find(std::string_view slot, std::string_view n) const {
  for (const AttachmentData& a : attachments) {
    if (a.slot == slot && a.name == n) return &a;
  }
  return nullptr;
}

void SkinData::set_attachment(const AttachmentData& a) {
  for (AttachmentData& e : attachments) {
    if (e.slot == a.slot && e.name == a.name) {
      e = a;
      return;
    }
  }
  // Appending may reallocate the list, which invalidates pointers that find() returned earlier;
  // replacing an entry above keeps its address but changes what it holds.
  attachments.push_back(a);
}

const AnimationData* SkeletonData::find_animation(std::string_view n) const {
  for (const AnimationData& a : animations) {
    if (a.name == n) return &a;
  }
  return nullptr;
}

const SkinData* SkeletonData::find_skin(std::string_view n) const {
  for (const SkinData& s : skins) {
    if (s.name == n) return &s;
  }
  return nullptr;
}

int SkeletonData::find_bone(std::string_view n) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == n) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::find_slot(std::string_view n) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == n) return static_cast<int>(i);
  }
  return -1;
}

namespace {

constexpr int kInvalidSkeleton = 1;

Error invalid(std::string what) { return Error{kInvalidSkeleton, "skeleton: " + std::move(what)}; }

}  // namespace

// Works in place and stops at the first error, so data that fails may already have a skin added,
// events sorted and some indexes resolved.
Result<void> validate_skeleton(SkeletonData& data) {
  for (size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& b = data.bones[i];
    if (b.parent.empty()) continue;
    const int p = data.find_bone(b.parent);
    // A bone naming itself fails too, since p equals i. With root at 0, body at 1 and arm at 2,
    // arm may hang on body, but body may not hang on arm.
    if (p < 0 || static_cast<size_t>(p) >= i) {
      return invalid("bone \"" + b.name + "\" has no parent \"" + b.parent + "\" before it");
    }
  }
  for (const SlotData& s : data.slots) {
    if (data.find_bone(s.bone) < 0) {
      return invalid("slot \"" + s.name + "\" is on an unknown bone \"" + s.bone + "\"");
    }
  }
  // Inserting at the front shifts the listed skins by one place and invalidates pointers from an
  // earlier find_skin().
  if (!data.find_skin("default")) data.skins.insert(data.skins.begin(), SkinData{"default", {}});
  for (AnimationData& a : data.animations) {
    // Written as a negated test so that NaN is rejected along with negative values; a duration of
    // 0 passes.
    if (!(a.duration >= 0)) return invalid("animation \"" + a.name + "\" has a negative duration");
    // Events with equal times keep their listed order, so A at 0.5, B at 0.2 and C at 0.5 become
    // B, A, C.
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const EventData& x, const EventData& y) { return x.time < y.time; });
    for (BoneTimeline& t : a.bones) {
      // The index is a position in data.bones, so reordering the bones afterwards calls for
      // another validation; the slot indexes below depend on data.slots likewise.
      t.bone_index = data.find_bone(t.bone);
      if (t.bone_index < 0) {
        return invalid("animation \"" + a.name + "\" keys an unknown bone \"" + t.bone + "\"");
      }
    }
    for (SlotTimeline& t : a.slots) {
      t.slot_index = data.find_slot(t.slot);
      if (t.slot_index < 0) {
        return invalid("animation \"" + a.name + "\" keys an unknown slot \"" + t.slot + "\"");
      }
    }
  }
  return {};
}

Result<SkeletonData> parse_skeleton(std::string_view json) {
  Result<SkeletonData> parsed = json::decode<SkeletonData>(json);
  if (!parsed.ok()) return invalid(parsed.error().message);
  SkeletonData data = std::move(parsed).value();
  Result<void> valid = validate_skeleton(data);
  if (!valid.ok()) return valid.error();
  return data;
}

bool SkeletonDataAsset::accepts_extension(std::string_view ext) {
  // The extension is compared without a leading dot: "JSON" matches, ".json" does not.
  const std::string e = to_lower_ascii(ext);
  return e == "json" || e == "skel";
}

std::unique_ptr<SkeletonDataAsset> SkeletonDataAsset::from_bytes(std::string name,
                                                                 std::string bytes) {
  Result<SkeletonData> data = parse_skeleton(bytes);
  if (!data.ok()) {
    log::error("skeleton data " + name + ": " + data.error().message);
    return nullptr;
  }
  // Validation needed mutable data; from here on it is shared as const.
  return std::make_unique<SkeletonDataAsset>(
      std::move(name), std::make_shared<const SkeletonData>(std::move(data).value()));
}

}  // namespace engine::anim
