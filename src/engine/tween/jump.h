#pragma once
// A jump: a point carried from a start to an end in a number of hops of a given height, x, y and
// z moving evenly and each hop adding a parabola to y that rises to the height half-way through
// the hop and comes back down.

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// The point at progress t in [0, 1] of a jump from start to end (jumps below 1 count as 1).
Vec3 jump_point(Vec3 start, Vec3 end, float power, int jumps, float t);

// Jumps from start to end over duration seconds, handing every point to `set`; the tween ends
// silently with the target.
Tween jump(const Object* target, Vec3 start, Vec3 end, float power, int jumps, float duration,
           std::function<void(Vec3)> set);

}  // namespace engine::tween
