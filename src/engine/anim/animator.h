#pragma once
// A headless animator: named states, each a clip of a length in seconds, of which one plays at a
// time. A state is played from its start or its end (normalized time 0 or 1); every frame moves
// its time by the frame's delta times the float parameter "Speed" (1 until set), so a speed of -1
// plays it backwards; the time holds at either end. Nothing is drawn: screens wait for the
// normalized time to reach 1 (forwards) or 0 (backwards).

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace engine::anim {

class Animator : public Component {
 public:
  static constexpr const char* kSpeed = "Speed";

  bool use_unscaled_time = false;

  // Adds or replaces a state; a length of 0 or less is an instant clip.
  void add_state(std::string name, float length);
  bool has_state(std::string_view name) const;
  // Plays the state from the normalized time (clamped to 0..1); false, and nothing changes, for an
  // unknown state.
  bool play(std::string_view name, float normalized_time = 0.0f);
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  // The state playing, "" before the first play.
  const std::string& current_state() const { return current_; }
  // The current state's time over its length, in 0..1; an instant clip reads 1 at a speed of 0 or
  // more and 0 below; 0 before the first play.
  float normalized_time() const;
  // Moves the current state's time by dt seconds at the speed parameter.
  void advance(float dt);

 protected:
  void on_update() override;

 private:
  std::map<std::string, float, std::less<>> lengths_;
  std::map<std::string, float, std::less<>> floats_;
  std::string current_;
  float length_ = 0.0f;
  float time_ = 0.0f;
  friend struct AnimatorCopier;
};

}  // namespace engine::anim
