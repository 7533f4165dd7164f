#pragma once
// The limits of the main job's roads (the campaign, the opening, the lobby tour): a road gives up
// after its time of the world's real clock, or after this many frames. The time is what ends a
// stuck road on the real clock, a headless frame taking a microsecond or so (a battle runs
// millions of them); the frames end one whose clock stands still.

#include <cstdint>

namespace RoadLimits {

inline constexpr int64_t kMaxFrames = 100000000;
inline constexpr double kMaxSeconds = 120.0;
// The lobby tour visits some three hundred windows, each bounded by its own entry time; its whole
// limit only ends a tour that goes on without end, so it grows with the entries, not with one
// road (today's tour takes some 500 s of the world's time).
inline constexpr double kTourMaxSeconds = 1200.0;

}  // namespace RoadLimits
