#pragma once
// Tweens: a float value driven from its current value to an end value over a duration, with an
// easing curve, a delay and a completion callback, advanced in the frame's animate phase by game
// time, unscaled time or a clock game code advances (Manual).
//
// Rules: the start value is read when the tween first plays (after its delay); each pass adds its
// update type's delta; on_complete runs in the pass that reaches the end, before the tween is
// dropped; killing (from anywhere, a callback included) is safe; a tween whose target object is
// destroyed ends silently. Tweens run the same with presentation off.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine::tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutExpo,
  InBack,
  OutBack
};
enum class UpdateType { Scaled, Unscaled, Manual };

// The eased progress of t in [0, 1] (clamped); back easings overshoot by 1.70158.
float evaluate(Ease ease, float t);

namespace detail {
struct State;
}

// A handle to one tween; an empty or ended handle does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::State> s) : s_(std::move(s)) {}

  Tween& ease(Ease e);
  Tween& delay(float seconds);
  Tween& update(UpdateType type);
  // The tween ends silently when the object (a scene object or component) is destroyed.
  Tween& target(const Object* obj);
  Tween& on_complete(std::function<void()> fn);

  // Ends the tween; with complete the value jumps to its end and on_complete runs.
  void kill(bool complete = false);
  bool alive() const;
  // Seconds played (the delay not counted).
  float elapsed() const;

 private:
  std::shared_ptr<detail::State> s_;
};

// The library's settings; init() sets them to these values.
struct Settings {
  Ease default_ease = Ease::OutQuad;
};
Settings& settings();

// Starts the library in the current world: its runner (a persistent object that advances the
// tweens in the animate phase) is made when missing, and the settings return to their defaults.
// Calling it again keeps the running tweens.
void init();

// A tween of the value read by getter, written by setter, to end over duration seconds (0 or less
// ends in its first pass). Starts the library when needed.
Tween to(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);

// Ends every tween of the target; the number ended.
int kill(const Object* target, bool complete = false);

// Advances the Manual tweens by dt.
void advance_manual(float dt);

// The live tweens, oldest first.
std::vector<Tween> active();

}  // namespace engine::tween
