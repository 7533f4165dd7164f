/*
 * Turns a transition's factor into eased and blended values; the blends do not clamp the factor,
 * so one above 1 overshoots the goal.
 */
#pragma once
// The easing and blending of the screen effects' transitions.

#include <algorithm>
#include <cmath>

#include "engine/base/color.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"

namespace ScreenEffectEasing {

// Circular ease-out over 0..1: √(1 − (t − 1)²).
inline float EaseOutCirc(float t) {
  const float u = t - 1.0f;
  // At t = 0.5 this gives √0.75, about 0.87, so much of the change comes early. The max keeps the
  // root real when t lies outside 0..2.
  return std::sqrt(std::max(0.0f, 1.0f - u * u));
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }
inline engine::ui::Vec2 Lerp(engine::ui::Vec2 a, engine::ui::Vec2 b, float t) {
  return a + (b - a) * t;
}
inline engine::Color Lerp(engine::Color a, engine::Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace ScreenEffectEasing
