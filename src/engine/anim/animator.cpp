/*
 * Runs a clock for the state last played, kept between 0 and that state's length. play() picks the
 * state and copies its name and length, advance() moves the time by the signed speed, and
 * normalized_time() reads it back as a fraction. on_update() feeds advance() from the world's
 * clock. While current_ is empty, advance() does nothing and normalized_time() reads 0.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <utility>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine::anim {

void Animator::add_state(std::string name, float length) {
  // A negative length is stored as 0, so the upper bound given to std::clamp in advance() is never
  // below the lower one, which std::clamp requires.
  lengths_[std::move(name)] = std::max(0.0f, length);
}

bool Animator::has_state(std::string_view name) const {
  return lengths_.find(name) != lengths_.end();
}

bool Animator::play(std::string_view name, float normalized_time) {
  const auto it = lengths_.find(name);
  if (it == lengths_.end()) return false;
  current_ = it->first;
  // This is a copy: replacing the state through add_state() reaches the running clip only at the
  // next play().
  length_ = it->second;
  time_ = std::clamp(normalized_time, 0.0f, 1.0f) * length_;
  return true;
}

void Animator::set_float(std::string_view name, float value) {
  const auto it = floats_.find(name);
  if (it == floats_.end()) {
    floats_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

float Animator::get_float(std::string_view name) const {
  const auto it = floats_.find(name);
  if (it != floats_.end()) return it->second;
  // The default is answered without storing an entry.
  return name == kSpeed ? 1.0f : 0.0f;
}

float Animator::normalized_time() const {
  if (current_.empty()) return 0.0f;
  // There is no length to divide by, so the sign of the speed tells which end the clip stands at.
  if (length_ <= 0.0f) return get_float(kSpeed) >= 0.0f ? 1.0f : 0.0f;
  return std::clamp(time_ / length_, 0.0f, 1.0f);
}

void Animator::advance(float dt) {
  if (current_.empty()) return;
  // With a length of 0.5, a time of 0.4 and a dt of 0.2 at speed 1, the sum 0.6 is held at 0.5.
  time_ = std::clamp(time_ + dt * get_float(kSpeed), 0.0f, length_);
}

void Animator::on_update() {
  const Time& clock = object().world().time();
  advance(use_unscaled_time ? clock.unscaled_delta() : clock.delta());
}

// ---- Copier ----

// A copied animator holds the same states and parameters and stands where its source stands.
struct AnimatorCopier {
  static void copy(const Animator& from, Animator& to) {
    to.use_unscaled_time = from.use_unscaled_time;
    to.lengths_ = from.lengths_;
    to.floats_ = from.floats_;
    to.current_ = from.current_;
    to.length_ = from.length_;
    to.time_ = from.time_;
  }
};

namespace {
const bool kAnimatorCopier = ComponentCopiers::add<Animator>(AnimatorCopier::copy);
}  // namespace

}  // namespace engine::anim
