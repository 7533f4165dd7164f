#pragma once
// The record of the skeletal animation layer that tests read: every animation call and every
// callback, with the frame, the owning object and the animation (and event) concerned. Bounded:
// the oldest entries go past kMaxEntries.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::anim {

struct AnimLogEntry {
  int64_t frame = 0;  // the current world's frame, 0 without a world
  std::string object;
  std::string call;  // set_animation, add_animation, clear, start, interrupt, end, complete, event
  std::string animation;
  std::string event;
};

class AnimLog {
 public:
  static constexpr size_t kMaxEntries = 4096;

  static void record(std::string_view object, std::string_view call, std::string_view animation,
                     std::string_view event = {});
  // The records, oldest first: a copy made by this call, valid until the next call.
  static const std::vector<AnimLogEntry>& entries();
  static void clear();
  // "call animation[ event]" per entry, for compact assertions.
  static std::vector<std::string> calls();
};

}  // namespace engine::anim
