#pragma once
// The limits of the main job's roads (the campaign, the opening, the lobby tour): a road gives up
// after its time of the world's real clock, or after this many frames. The time is what ends a
// stuck road on the real clock, a headless frame taking a microsecond or so (a battle runs
// millions of them); the frames end one whose clock stands still.

#include <cstdint>

namespace RoadLimits {

inline constexpr int64_t kMaxFrames = 100000000;
inline constexpr double kMaxSeconds = 120.0;
// The lobby tour's: it visits a hundred windows, and an administrator's also plays the developer
// tools' battles on the world's real clock.
inline constexpr double kTourMaxSeconds = 300.0;

}  // namespace RoadLimits
