#pragma once
// The world map's rules: how many path points the enabled chapters keep, where the scroll view
// stands to centre a point or to keep a touched content point under the finger, and the pinch
// zoom's step with its bounds.

#include <cstdint>
#include <functional>
#include <optional>

namespace WorldMapRules {

// Zoom: the content scale at opening, the bounds a pinch cannot reach (both excluded) and the
// pinch power per pixel of finger distance.
inline constexpr float kOpenScale = 1.25f;
inline constexpr float kMaxScale = 1.5f;
inline constexpr float kMinScale = 0.8f;
inline constexpr float kPinchPower = 0.05f;
// Above this scale the other players' markers show.
inline constexpr float kMarkerScale = 0.9f;

struct Point {
  float x = 0, y = 0;
};

// The points left of `points` after one pass: for i from the count down to 1, a chapter i whose
// row is missing or disabled removes the last point. The hard map runs the pass with the hard
// rows first, then both maps with the normal rows.
int32_t PrunedPointCount(int32_t points, const std::function<bool(int32_t chapter)>& enabled);

// The scroll view's normalized position that centres the content point p (anchored position) at
// content scale s in a viewport of `viewport` size; `layout` is the layout's preferred size and
// `delta` the content's size delta. A divisor of 0 gives 0 on that axis.
Point CentredPosition(Point p, Point s, Point viewport, Point layout, Point delta);

// The normalized position that keeps the content point t (content coordinates) under the
// viewport point v at scale s.
Point AnchoredPosition(Point t, Point v, Point s, Point layout, Point delta);

// The proposed scale of a pinch: the two touches a and b now and a0, b0 one frame earlier; the
// distance's shrink times the power, over the frame time, added to the scale (spreading the
// fingers grows it).
float PinchScale(float scale, float frameTime, Point a, Point b, Point a0, Point b0);

// Whether a proposed scale is applied: strictly inside the bounds and different from the current
// one.
bool AppliesScale(float current, float proposed);

// The scale a pinch that was not applied leaves: the bound when the scale is past one, else none.
std::optional<float> ClampedScale(float scale);

// One frame of a cover's dissolve: the ratio falls by the frame time times the speed, kept within
// 0 and 1.
constexpr float DissolveStep(float t, float frameTime, float speed) {
  const float next = t - frameTime * speed;
  return next < 0.0f ? 0.0f : (next > 1.0f ? 1.0f : next);
}

}  // namespace WorldMapRules
