#pragma once
// The part of the 2D skeletal animation model that UI graphics use: skeleton data with skins and
// animations carrying timed events, and a canvas graphic that plays one animation on game time.
//   - An event at t fires in the advance where last < t <= now; "last" starts at -1, so an event
//     at 0 fires on the first advance after the animation is set, even one of 0.
//   - A non-looping animation completes once, when its time first reaches the duration, and then
//     holds; a looping one completes at each wrap. Events before the end, then the completion.
//   - Callbacks may set another animation; it applies from the next advance.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"

namespace engine::anim {

struct EventData {
  std::string name;
  float time = 0;
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<EventData> events;  // in time order
};

struct SkeletonData {
  std::string name;
  std::vector<std::string> skins{"default"};
  std::vector<AnimationData> animations;
  const AnimationData* find_animation(std::string_view n) const;
  bool has_skin(std::string_view n) const;
};

// A skeleton drawn on a canvas.
class UiSkeleton : public ui::Graphic {
 public:
  UiSkeleton() { raycast_target = false; }

  std::shared_ptr<const SkeletonData> data;
  std::string starting_animation;
  bool starting_loop = false;
  std::string initial_skin = "default";
  float time_scale = 1.0f;
  bool auto_advance = true;       // false: only advance(dt)
  bool use_unscaled_time = false;

  // Starts the starting animation from its beginning (overwrite: also when already running).
  void initialize(bool overwrite);
  // Plays the named animation; false (logged) for an unknown name.
  bool set_animation(std::string_view name, bool loop);
  void advance(float dt);

  const AnimationData* current() const { return current_; }
  float animation_time() const { return time_; }
  const std::string& skin() const { return skin_; }

  Signal<const EventData&> on_event;
  Signal<> on_complete;

 protected:
  void on_update() override;

 private:
  const AnimationData* current_ = nullptr;
  const AnimationData* pending_ = nullptr;
  bool loop_ = false, pending_loop_ = false, completed_ = false, has_pending_ = false;
  float time_ = 0, last_ = -1;
  std::string skin_ = "default";
  bool in_callbacks_ = false;
};

}  // namespace engine::anim
