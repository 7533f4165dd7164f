/*
 * Works on plain values, apart from a recursive walk that spreads power from tile to tile.
 * Layout::FromInterval derives the numbers that Layout::Position reads. Bounds start at
 * EmptyBounds, take in points through Grow and can then be read by MinimapPivot. Only SpreadWalk
 * keeps state: the caller's close list and a map of reached points, both cleared by Run before
 * SpreadTile recurses.
 */
#include "ui/tilemap/TileGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace TileGrid {

Layout Layout::FromInterval(engine::Vec3 interval) {
  Layout layout;
  layout.interval = interval;
  layout.halfInterval = interval * 0.5f;
  const engine::Vec3 twice = interval * 2.0f;
  layout.intervalSqrMagnitude = engine::dot(twice, twice);
  layout.startX = static_cast<float>(kLineCount) * interval.x * -0.5f;
  return layout;
}

// The three branches agree on startX + halfInterval.x * (x + y) across and halfInterval.y * (y -
// x) up. With interval (2, 1), startX is -100, so the point (3, 1) has d = 2 and lands at x = -100
// + 2 + 2 = -96, y = -1.
engine::Vec3 Layout::Position(Point point) const {
  if (point.x > point.y) {
    const float d = static_cast<float>(point.x - point.y);
    return {startX + halfInterval.x * d + interval.x * static_cast<float>(point.y),
            -halfInterval.y * d, 0};
  }
  if (point.x < point.y) {
    const float d = static_cast<float>(point.y - point.x);
    return {startX + halfInterval.x * d + interval.x * static_cast<float>(point.x),
            halfInterval.y * d, 0};
  }
  return {startX + interval.x * static_cast<float>(point.y), 0, 0};
}

// ---- Bounds ----

engine::ui::Rect EmptyBounds() {
  const float high = std::numeric_limits<float>::max();
  const float low = std::numeric_limits<float>::lowest();
  return {high, high, low - high, low - high};
}

// The negated comparisons make a NaN size count as empty; a single point, with width and height 0,
// does not.
bool IsEmpty(const engine::ui::Rect& bounds) {
  return !(bounds.width >= 0.0f) || !(bounds.height >= 0.0f) || !std::isfinite(bounds.width) ||
         !std::isfinite(bounds.height);
}

// An empty rect collapses onto the first point: adding (2, 3) and then (-1, 5) gives {2, 3, 0, 0}
// and then {-1, 3, 3, 2}.
void Grow(engine::ui::Rect& bounds, float x, float y) {
  const bool empty = IsEmpty(bounds);
  const float minX = empty ? x : std::min(bounds.x, x);
  const float minY = empty ? y : std::min(bounds.y, y);
  const float maxX = empty ? x : std::max(bounds.x + bounds.width, x);
  const float maxY = empty ? y : std::max(bounds.y + bounds.height, y);
  bounds = {minX, minY, maxX - minX, maxY - minY};
}

engine::ui::Vec2 MinimapPivot(const engine::ui::Rect& bounds) {
  return {std::clamp(std::fabs(bounds.x / bounds.width), 0.1f, 0.9f),
          std::clamp(std::fabs(bounds.y / bounds.height), 0.1f, 0.9f)};
}

// With min -4, max 10 and zoom 2 the range is [-20, 8], so 12 comes back as 8.
float ClampViewAxis(float value, float min, float max, float zoom) {
  if (value < -max * zoom) return -max * zoom;
  if (value > -min * zoom) return -min * zoom;
  return value;
}

// ---- Points ----

int32_t SortOrderLayer(Point point, int32_t weight, int32_t defaultSortOrder) {
  // A larger x - y lies lower on the layout and sorts higher. kLineCount offsets negative
  // differences: (0, 99) with zero weight and default gives 1.
  return weight + point.x - point.y + defaultSortOrder + kLineCount;
}

Point PointByArrow(Point point, ARROW arrow) {
  switch (arrow) {
    case ARROW::LEFT:
      return {point.x - 1, point.y};
    case ARROW::RIGHT:
      return {point.x + 1, point.y};
    case ARROW::TOP:
      return {point.x, point.y + 1};
    case ARROW::BOTTOM:
      return {point.x, point.y - 1};
    default:
      return point;
  }
}

ARROW Dir(Point start, Point dest) {
  if (dest.x < start.x) return ARROW::LEFT;
  if (dest.x > start.x) return ARROW::RIGHT;
  if (dest.y < start.y) return ARROW::BOTTOM;
  if (dest.y == start.y) return ARROW::THIS;
  return ARROW::TOP;
}

// ---- Picking ----

namespace {

float TileGridDot(engine::ui::Vec2 a, engine::ui::Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

PickQuad Mirrored(const PickQuad& quad) {
  return {{-quad.right.x, quad.right.y},
          {-quad.left.x, quad.left.y},
          {-quad.top.x, quad.top.y},
          {-quad.bottom.x, quad.bottom.y}};
}

// Each product rejects a p that lies behind one corner, measured along the edge leaving it, in the
// order left, top, right, bottom. The zoom scales only the corner offsets, so p and c must already
// share one space.
bool InQuad(engine::ui::Vec2 p, engine::ui::Vec2 c, const PickQuad& quad, float zoom) {
  const engine::ui::Vec2 l = c + quad.left * zoom;
  const engine::ui::Vec2 t = c + quad.top * zoom;
  const engine::ui::Vec2 r = c + quad.right * zoom;
  const engine::ui::Vec2 b = c + quad.bottom * zoom;
  return TileGridDot(p - l, t - l) >= 0.0f && TileGridDot(r - t, p - t) >= 0.0f &&
         TileGridDot(p - r, b - r) >= 0.0f && TileGridDot(l - b, p - b) >= 0.0f;
}

// ---- Pinch ----

float PinchZoomStep(engine::ui::Vec2 p0, engine::ui::Vec2 p1, engine::ui::Vec2 delta0,
                    engine::ui::Vec2 delta1, float frameTime) {
  // Subtracting the deltas restores the previous finger positions. Moving from 200 to 300 apart
  // with a frame time of 0.02 gives 100 * 0.05 * 0.02 = 0.1; a parallel drag gives 0.
  const engine::ui::Vec2 q0 = p0 - delta0;
  const engine::ui::Vec2 q1 = p1 - delta1;
  const engine::ui::Vec2 now = p0 - p1;
  const engine::ui::Vec2 before = q0 - q1;
  const float change = std::sqrt(TileGridDot(now, now)) - std::sqrt(TileGridDot(before, before));
  return change * 0.05f * frameTime;
}

// ---- Spread ----

SpreadWalk::SpreadWalk(std::vector<Point>& closeList, Exists exists, Visit spread, bool prune)
    : closeList_(closeList),
      exists_(std::move(exists)),
      spread_(std::move(spread)),
      prune_(prune) {}

// Entries left in reached_ would make points look visited and suppress their spread. With power 3
// and activePower 1 the threshold is 2, so the target itself is not spread.
void SpreadWalk::Run(Point target, int32_t activePower, int32_t power) {
  closeList_.clear();
  reached_.clear();
  SpreadTile(target, power, power - activePower);
}

void SpreadWalk::SpreadTile(Point target, int32_t power, int32_t spreadMinPower) {
  if (power < 0 || !exists_(target)) return;
  const auto [at, first] = reached_.try_emplace(target, -1);
  if (first) {
    // The first visit need not be the strongest. With power 3 from (0, 0) on a full grid, (1, 0)
    // is first reached through (-1, 0) and back, so it is spread with power 0, not 2.
    if (power <= spreadMinPower) spread_(target, power);
  } else if (prune_ && power <= at->second) {
    return;
  }
  closeList_.push_back(target);
  const int32_t next = power - 1;
  SpreadTile({target.x - 1, target.y}, next, spreadMinPower);
  SpreadTile({target.x + 1, target.y}, next, spreadMinPower);
  SpreadTile({target.x, target.y - 1}, next, spreadMinPower);
  SpreadTile({target.x, target.y + 1}, next, spreadMinPower);
  int32_t& finished = reached_[target];  // the walks above may have moved the entry
  // A weaker walk from the same point can finish inside a stronger one, or after it when pruning
  // is off, so the maximum is kept.
  finished = std::max(finished, power);
}

}  // namespace TileGrid
