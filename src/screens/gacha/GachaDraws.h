#pragma once
// The presentation draws of the attic and furniture rooms (the lucky hero figure's walk and tap
// animation, the prizes' jumps out of a box): the world's random, never a battle's; a test fixes
// them through the two hooks.

#include <cstdint>
#include <functional>

#include "engine/core/world.h"

namespace GachaDraws {

// A float in [lo, hi] and an int in [lo, hi) when a test fixes the draws.
inline std::function<float(float lo, float hi)> FixedRange;
inline std::function<int32_t(int32_t lo, int32_t hi)> FixedInt;

inline float Range(engine::World& world, float lo, float hi) {
  return FixedRange ? FixedRange(lo, hi) : world.random().range(lo, hi);
}

inline int32_t Int(engine::World& world, int32_t lo, int32_t hi) {
  return FixedInt ? FixedInt(lo, hi) : world.random().range(lo, hi);
}

}  // namespace GachaDraws
