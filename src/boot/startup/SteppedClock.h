#pragma once
// The clock of the main job's --fast runs: one fixed step of game time per frame, never waiting,
// so that the roads' waits in game time (a title shown for a while, a battle of a minute at its
// speed, a window's fade) cost no wall time, and a frame counts one step. What comes from outside
// the client still comes in real time; two rules keep game time from running away while it does:
//   - while a request to the game server is in flight, the clock stands still (and the frame
//     sleeps a millisecond instead of spinning), so that the road's game time, every timer and
//     every animation, does not depend on how quickly the reply comes. A reply that has not come
//     after kMaxStillSeconds of real time lets the clock go on, so that the request's own
//     time-out (on this clock) ends it;
//   - while a FollowRealTime is held (a wait for the chat hub, which sends on its own time), the
//     clock steps at the frame rate on the real clock, as a paced run's does: such a wait is
//     bounded by its seconds of real time.
//
//   world = engine::World(std::make_unique<SteppedClock::Source>());
//   { SteppedClock::FollowRealTime follow; /* frames until the hub's message shows */ }

#include <optional>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace SteppedClock {

class Source final : public engine::TimeSource {
 public:
  static constexpr double kMaxStillSeconds = 30.0;
  // The game time of a frame: a sixtieth of a second, as the road tests step theirs, so that a
  // road's frames and battles are theirs.
  static constexpr double kStep = 1.0 / 60.0;

  double now() const override { return now_; }
  void wait_next_frame(int target_fps) override;

 private:
  engine::RealTimeSource real_;
  std::optional<double> stillSince_;  // the real time the clock stood still from
  double now_ = 0.0;
};

// Held while the road waits for something that comes on the real clock: the stepped clock paces
// its frames to the frame rate meanwhile. Other clocks do not look at it.
class FollowRealTime {
 public:
  FollowRealTime();
  ~FollowRealTime();
  FollowRealTime(const FollowRealTime&) = delete;
  FollowRealTime& operator=(const FollowRealTime&) = delete;
};

// Whether the world runs on the stepped clock.
bool Steps(engine::World& world);

}  // namespace SteppedClock
