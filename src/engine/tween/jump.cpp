/*
 * Carries a point from start to end in parabolic hops by running a linear tween from 0 to 1 whose
 * setter turns progress into a position.
 */
#include "engine/tween/jump.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace engine::tween {

Vec3 jump_point(Vec3 start, Vec3 end, float power, int jumps, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Vec3 p = start + (end - start) * t;
  const float hops = static_cast<float>(std::max(jumps, 1)) * t;
  const float f = hops - std::floor(hops);
  // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle. With two jumps, t = 0.25 gives hops
  // = 0.5 and adds the full power.
  p.y += power * 4.0f * f * (1.0f - f);
  return p;
}

Tween jump(const Object* target, Vec3 start, Vec3 end, float power, int jumps, float duration,
           std::function<void(Vec3)> set) {
  auto progress = std::make_shared<float>(0.0f);
  return to([progress] { return *progress; },
            [progress, start, end, power, jumps, set = std::move(set)](float t) {
              *progress = t;
              if (set) set(jump_point(start, end, power, jumps, t));
            },
            1.0f, duration)
      .ease(Ease::Linear)
      .target(target);
}

}  // namespace engine::tween
