#pragma once
// The record of the skeletal animation layer that tests read: every animation call and every
// callback, with the frame, the owning object and the animation (and event) concerned. Bounded:
// the oldest entries go past kMaxEntries. It records only while enabled (a test that reads it
// turns it on): every unit of a battle starts clips and raises callbacks many times a second,
// and no part of the client reads the record.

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
                     std::string_view event = {}) {
    if (enabled_) write(object, call, animation, event);
  }
  // Off at the start; turning it off keeps the records made so far.
  static void set_enabled(bool on) { enabled_ = on; }
  static bool enabled() { return enabled_; }
  // The records, oldest first: a copy made by this call, valid until the next call.
  static const std::vector<AnimLogEntry>& entries();
  static void clear();
  // "call animation[ event]" per entry, for compact assertions.
  static std::vector<std::string> calls();

 private:
  static void write(std::string_view object, std::string_view call, std::string_view animation,
                    std::string_view event);
  static inline bool enabled_ = false;
};

}  // namespace engine::anim
