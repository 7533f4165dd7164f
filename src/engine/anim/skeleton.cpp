#include "engine/anim/skeleton.h"

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine::anim {

template <class Base>
void SkeletonComponent<Base>::initialize(bool overwrite) {
  if (state_ && !overwrite) return;
  if (!data) {
    skeleton_.reset();
    state_.reset();
    return;
  }
  if (!skeleton_ || skeleton_->shared_data() != data) skeleton_ = std::make_shared<Skeleton>(data);
  if (!skeleton_->set_skin(initial_skin)) skeleton_->set_skin("default");
  skeleton_->set_to_setup_pose();
  // A state of the same data that only relays starts over in place: a new one as far as anyone
  // can tell, without the allocations of one (an effect restarts its clips many times a battle).
  // One that others listen to is replaced, so that their handlers stay with the old one.
  if (state_ && state_->data() == data.get() &&
      state_->listened_only_by(event_relay_, complete_relay_)) {
    state_->reset();
  } else {
    state_ = std::make_shared<AnimationState>(data);
    event_relay_ =
        state_->on_event.add([this](TrackEntry*, const EventData& e) { on_event.raise(e); });
    complete_relay_ = state_->on_complete.add([this](TrackEntry*) { on_complete.raise(); });
  }
  state_->default_mix = data->default_mix;
  state_->log_name = this->object().name();
  if (!starting_animation.empty()) state_->set_animation(0, starting_animation, starting_loop);
  skeleton_->update_world_transform();
}

template <class Base>
Skeleton* SkeletonComponent<Base>::skeleton() {
  if (!state_) initialize(false);
  return skeleton_.get();
}

template <class Base>
AnimationState* SkeletonComponent<Base>::state() {
  if (!state_) initialize(false);
  return state_.get();
}

template <class Base>
bool SkeletonComponent<Base>::set_animation(std::string_view name, bool loop) {
  AnimationState* s = state();
  if (!s) {
    log::error("skeleton " + this->object().name() + ": no data to play \"" + std::string(name) +
               "\"");
    return false;
  }
  return s->set_animation(0, name, loop) != nullptr;
}

template <class Base>
void SkeletonComponent<Base>::advance(float dt) {
  // Most advances of an effect's skeleton are quiet: the state is made, nothing listens for the
  // local pose, nothing is queued to raise, and the step neither ends the entry nor passes an
  // event. Such a step moves the times and takes the pose as its world transform's source in
  // place, as advance_fully does when no callback runs; with no callback, nothing can replace
  // the skeleton or the state, so neither is held by a copy. It saves no register and makes no
  // call: every other step is advance_fully's.
  AnimationState* st = state_.get();
  if (st != nullptr && !on_update_local.listed() && !st->has_pending() &&
      st->quiet_advance(dt * time_scale, *skeleton_))
    return;
  advance_fully(dt);
}

template <class Base>
void SkeletonComponent<Base>::advance_fully(float dt) {
  // A component advanced before its first use is initialized first, then advanced as any other,
  // its quiet step included.
  if (!state_) {
    initialize(false);
    if (state_) advance(dt);
    return;
  }
  // A callback may initialize again and replace both: they are held until the step ends.
  std::shared_ptr<Skeleton> skel = skeleton_;
  std::shared_ptr<AnimationState> st = state_;
  st->update(dt * time_scale);
  st->apply(*skel);
  on_update_local.raise(skel.get());
  st->raise_pending();
  skel->update_world_transform();
}

template <class Base>
const AnimationData* SkeletonComponent<Base>::current() const {
  const TrackEntry* e = state_ ? state_->current(0) : nullptr;
  return e ? &e->animation() : nullptr;
}

template <class Base>
float SkeletonComponent<Base>::animation_time() const {
  const TrackEntry* e = state_ ? state_->current(0) : nullptr;
  return e ? e->animation_time() : 0.0f;
}

template <class Base>
const std::string& SkeletonComponent<Base>::skin() const {
  return skeleton_ ? skeleton_->skin_name() : initial_skin;
}

template <class Base>
void SkeletonComponent<Base>::set_auto_advance(bool on) {
  auto_advance_ = on;
  if (on) this->rest_update(false);
}

template <class Base>
void SkeletonComponent<Base>::on_update() {
  if (!auto_advance_) {
    this->rest_update(true);
    return;
  }
  World& w = this->object().world();
  advance(use_unscaled_time ? w.time().unscaled_delta() : w.time().delta());
}

template <class Base>
void SkeletonComponent<Base>::set_data_asset(const SkeletonDataAsset* asset) {
  data = asset ? asset->data() : nullptr;
  data_name_ = asset ? asset->name() : std::string();
  atlas_material_ =
      asset && !asset->atlas_materials.empty() ? asset->atlas_materials.front() : nullptr;
}

template class SkeletonComponent<Component>;
template class SkeletonComponent<ui::Graphic>;

void UiSkeleton::match_rect_to_bounds() {
  Skeleton* skel = skeleton();
  if (!skel) return;
  skel->update_world_transform();
  Bounds b = skel->bounds();
  if (b.empty) return;
  ui::rect_of(object()).size_delta = {b.max_x - b.min_x, b.max_y - b.min_y};
}

void UiSkeleton::on_update() {
  if (freeze) return;
  SkeletonComponent<ui::Graphic>::on_update();
}

// ---- Copiers ----

// A copied skeleton shows the same data with the same settings; its skeleton and tracks are its
// own, made from the data on first use (the starting animation from its start, as a skeleton
// newly built), and the listeners of its signals stay with its source.
struct SkeletonCopier {
  template <class Base>
  static void copy(const SkeletonComponent<Base>& from, SkeletonComponent<Base>& to) {
    to.data = from.data;
    to.starting_animation = from.starting_animation;
    to.starting_loop = from.starting_loop;
    to.initial_skin = from.initial_skin;
    to.time_scale = from.time_scale;
    to.set_auto_advance(from.auto_advance_);
    to.use_unscaled_time = from.use_unscaled_time;
    to.data_name_ = from.data_name_;
    to.atlas_material_ = from.atlas_material_;
  }
};

namespace {

const bool kSkeletonViewCopier =
    ComponentCopiers::add<SkeletonView>([](const SkeletonView& from, SkeletonView& to) {
      SkeletonCopier::copy(from, to);
      to.sorting_order = from.sorting_order;
      to.custom_material_overrides = from.custom_material_overrides;
    });
const bool kUiSkeletonCopier =
    ComponentCopiers::add<UiSkeleton>([](const UiSkeleton& from, UiSkeleton& to) {
      to.copy_graphic_from(from);
      SkeletonCopier::copy(from, to);
      to.freeze = from.freeze;
    });

}  // namespace

}  // namespace engine::anim
