/*
 * Turns a list of keyframes into a value at a given time by cubic interpolation. Construction
 * sorts the keys by time, and evaluation depends on that order for its end checks and binary
 * search.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace engine::tween {

Curve::Curve() : Curve(linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order: between the ends, such a pair makes a
  // jump, and evaluating at that time gives the later key's value.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::constant(float value) { return Curve({{0.0f, value, 0.0f, 0.0f}}); }

float Curve::evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The segment whose end key is the first after t.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
  // The end checks above leave t strictly inside the key range, so both neighbours exist.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  const float s = (t - a.time) / dt;
  // A straight segment is evaluated as a straight line, so the linear curve gives t exactly.
  const float chord = (b.value - a.value) / dt;
  if (a.out_tangent == chord && b.in_tangent == chord) return a.value + (b.value - a.value) * s;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Cubic Hermite weights. Tangents are value per unit of time, hence the dt factor below. With
  // flat tangents from (0, 0) to (2, 4), t = 0.5 gives s = 0.25, h01 = 0.15625 and a result of
  // 0.625.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.out_tangent + h01 * b.value + h11 * dt * b.in_tangent;
}

}  // namespace engine::tween
