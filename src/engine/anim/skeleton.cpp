#include "engine/anim/skeleton.h"

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine::anim {

const AnimationData* SkeletonData::find_animation(std::string_view n) const {
  for (const AnimationData& a : animations) {
    if (a.name == n) return &a;
  }
  return nullptr;
}

bool SkeletonData::has_skin(std::string_view n) const {
  for (const std::string& s : skins) {
    if (s == n) return true;
  }
  return false;
}

void UiSkeleton::initialize(bool overwrite) {
  if (current_ && !overwrite) return;
  skin_ = data && data->has_skin(initial_skin) ? initial_skin : "default";
  current_ = nullptr;
  if (!starting_animation.empty()) set_animation(starting_animation, starting_loop);
}

bool UiSkeleton::set_animation(std::string_view name, bool loop) {
  const AnimationData* a = data ? data->find_animation(name) : nullptr;
  if (!a) {
    log::error("UiSkeleton: no animation \"" + std::string(name) + "\"");
    return false;
  }
  if (in_callbacks_) {
    pending_ = a;
    pending_loop_ = loop;
    has_pending_ = true;
    return true;
  }
  current_ = a;
  loop_ = loop;
  time_ = 0;
  last_ = -1;
  completed_ = false;
  return true;
}

void UiSkeleton::advance(float dt) {
  if (has_pending_) {
    has_pending_ = false;
    current_ = pending_;
    loop_ = pending_loop_;
    time_ = 0;
    last_ = -1;
    completed_ = false;
  }
  if (!current_ || (completed_ && !loop_)) return;
  Ref<UiSkeleton> self(this);
  const AnimationData* a = current_;
  float now = time_ + dt * time_scale;
  in_callbacks_ = true;
  auto fire = [&](float from, float to) {
    for (const EventData& e : a->events) {
      if (e.time > from && e.time <= to) {
        on_event.raise(e);
        if (!self.present()) return false;
      }
    }
    return true;
  };
  bool alive = true;
  if (a->duration <= 0 || now < a->duration) {
    alive = fire(last_, now);
    time_ = now;
    last_ = now;
  } else if (!loop_) {
    alive = fire(last_, a->duration);
    if (alive) {
      time_ = a->duration;
      last_ = a->duration;
      completed_ = true;
      on_complete.raise();
    }
  } else {
    float t = now;
    float last = last_;
    while (alive && t >= a->duration) {
      alive = fire(last, a->duration);
      if (!alive) break;
      on_complete.raise();
      alive = self.present();
      t -= a->duration;
      last = -1;  // events at 0 fire again after a wrap
    }
    if (alive) {
      alive = fire(last, t);
      time_ = t;
      last_ = t;
    }
  }
  if (self.present()) in_callbacks_ = false;
}

void UiSkeleton::on_update() {
  if (!auto_advance) return;
  World& w = object().world();
  advance(use_unscaled_time ? w.time().unscaled_delta() : w.time().delta());
}

}  // namespace engine::anim
