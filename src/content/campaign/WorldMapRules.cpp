/*
 * Plain arithmetic without state: chapter points are counted, content positions become scroll
 * positions, and a pinch gives a proposed scale that AppliesScale accepts or ClampedScale pulls
 * back to a bound.
 */
#include "content/campaign/WorldMapRules.h"

#include <cmath>

namespace WorldMapRules {

namespace {

float Ratio(float num, float den) { return den == 0.0f ? 0.0f : num / den; }

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// The result is a count, not a choice of points: 5 points with chapters 2 and 5 disabled leave 3.
// An empty `enabled` counts each chapter as disabled and leaves 0.
int32_t PrunedPointCount(int32_t points, const std::function<bool(int32_t chapter)>& enabled) {
  int32_t left = points;
  for (int32_t i = points; i >= 1; --i) {
    if (left > 0 && !(enabled && enabled(i))) --left;
  }
  return left;
}

Point CentredPosition(Point p, Point s, Point viewport, Point layout, Point delta) {
  // At scale 1 with a delta of 0 both divisors are 0: x gives 0, y gives 1 - 0 = 1.
  return {Ratio(p.x * s.x - viewport.x * 0.5f, layout.x * (s.x - 1.0f) + delta.x),
          1.0f - Ratio(-(p.y * s.y) - viewport.y * 0.5f, layout.y * (s.y - 1.0f) + delta.y)};
}

Point AnchoredPosition(Point t, Point v, Point s, Point layout, Point delta) {
  return {Ratio(t.x * s.x - v.x, layout.x * (s.x - 1.0f) + delta.x),
          1.0f - Ratio(v.y - t.y * s.y, layout.y * (s.y - 1.0f) + delta.y)};
}

float PinchScale(float scale, float frameTime, Point a, Point b, Point a0, Point b0) {
  const float factor = Distance(a0, b0) - Distance(a, b);
  return scale + frameTime * (factor * -kPinchPower);
}

bool AppliesScale(float current, float proposed) {
  const float d = proposed - current;
  // The squared difference ignores steps smaller than about 0.00001 in either direction.
  return proposed < kMaxScale && proposed > kMinScale && d * d >= 1e-10f;
}

std::optional<float> ClampedScale(float scale) {
  if (scale > kMaxScale) return kMaxScale;
  if (scale < kMinScale) return kMinScale;
  return std::nullopt;
}

}  // namespace WorldMapRules
