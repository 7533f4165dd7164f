#pragma once
// 2D skeletal animation: skeleton data (skeleton_data.h), posed skeletons (skeleton_pose.h),
// animation tracks (animation_state.h) and the two components that show a skeleton, one in the
// world (SkeletonView) and one on a canvas (UiSkeleton).
//
// A component owns one skeleton and one animation state made from `data` by initialize(). Each
// advance(dt) (every frame on game time, or unscaled time, while auto_advance() is set; the battle
// clears it and advances its units itself) runs, in this order: the tracks' times by
// dt x time_scale, the pose, on_update_local (where game code edits bones), the queued callbacks,
// the world transform. on_event and on_complete relay every track's events and completions.
// Initializing again with the same data keeps the skeleton, with its setup-pose edits and skin
// remaps, and returns it to its setup pose with the skin initial_skin (else "default").

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/anim_log.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/graphic.h"

namespace engine::anim {

template <class Base>
class SkeletonComponent : public Base {
 public:
  std::shared_ptr<const SkeletonData> data;
  std::string starting_animation;
  bool starting_loop = false;
  std::string initial_skin = "default";
  float time_scale = 1.0f;
  bool use_unscaled_time = false;

  // Whether the frames advance the skeleton; false: only advance(dt) does, and the frames do not
  // visit the component.
  bool auto_advance() const { return auto_advance_; }
  void set_auto_advance(bool on);

  // Makes the skeleton and the tracks and starts the starting animation (overwrite: also when
  // already initialized).
  void initialize(bool overwrite);
  bool initialized() const { return state_ != nullptr; }

  // The skeleton and the tracks; initialized on first use (nullptr without data).
  Skeleton* skeleton();
  AnimationState* state();

  // Plays the named animation on track 0; false (logged) for an unknown name.
  bool set_animation(std::string_view name, bool loop);
  void advance(float dt);

  // Track 0: its animation, or nullptr, and its animation time.
  const AnimationData* current() const;
  float animation_time() const;
  const std::string& skin() const;

  // The data of the asset (none for a missing one), the asset's name and its first atlas's
  // material.
  void set_data_asset(const SkeletonDataAsset* asset);
  // The name of the skeleton data asset shown, "" without one.
  const std::string& data_name() const { return data_name_; }
  // The primary material of the asset's first atlas, or none.
  const MaterialPtr& atlas_material() const { return atlas_material_; }

  // After the pose, before the callbacks: game code edits bones here.
  Signal<Skeleton*> on_update_local;
  Signal<const EventData&> on_event;
  Signal<> on_complete;

 protected:
  void on_update() override;

 private:
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<AnimationState> state_;
  bool auto_advance_ = true;
  // advance's road for every step but a quiet one (kept out of line, so that the quiet one saves
  // no register).
  [[gnu::noinline]] void advance_fully(float dt);
  // The state's relays to on_event and on_complete.
  Connection event_relay_, complete_relay_;
  std::string data_name_;
  MaterialPtr atlas_material_;
  friend struct SkeletonCopier;
};

// A skeleton in the world.
class SkeletonView : public SkeletonComponent<Component> {
 public:
  // The renderer's place in its sorting layer: higher draws over lower.
  int sorting_order = 0;
  // Materials drawn in place of others: (the material replaced, its replacement).
  std::vector<std::pair<MaterialPtr, MaterialPtr>> custom_material_overrides;
};

// A skeleton drawn on a canvas.
class UiSkeleton : public SkeletonComponent<ui::Graphic> {
 public:
  UiSkeleton() { raycast_target = false; }

  // While set, the frames do not advance the animation (it holds its pose); advance(dt) still
  // does.
  bool freeze = false;

  // The rectangle takes the size of the skeleton's bounds; nothing without a skeleton or with
  // empty bounds.
  void match_rect_to_bounds();

 protected:
  void on_update() override;
};

extern template class SkeletonComponent<Component>;
extern template class SkeletonComponent<ui::Graphic>;

}  // namespace engine::anim
