#pragma once
// The isometric tile grid's plain maths, shared by every tile map and minimap: a grid point's
// place on the diamond layout, the bounds of the laid-out tiles, the minimap's pivot, the sort
// order, directions and neighbours, the pick quadrilateral, the camera limits, the pinch step and
// the outward spread walk. The map bases (MiniMapBase.h, MapBase.h) are templates over a map's
// row and tile types; what does not depend on them lives here, once.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "model/content/dungeon/DefineDungeon.h"

// A direction on the grid: LEFT and RIGHT change x by -1 and +1, TOP and BOTTOM change y by +1
// and -1; THIS is the point itself.
enum class ARROW : int32_t { THIS = 0, LEFT = 1, RIGHT = 2, TOP = 3, BOTTOM = 4 };

namespace TileGrid {

using Point = DefineDungeon::GridPoint;

struct PointHash {
  size_t operator()(const Point& p) const {
    return std::hash<uint64_t>{}((static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) |
                                 static_cast<uint32_t>(p.y));
  }
};

// The grid lines the layout is centred on.
inline constexpr int32_t kLineCount = 100;

// The spacing of a grid and what follows from it; x runs to the lower right, y to the upper right.
struct Layout {
  engine::Vec3 interval;
  engine::Vec3 halfInterval;
  float startX = 0;
  float intervalSqrMagnitude = 0;  // squared length of twice the interval

  static Layout FromInterval(engine::Vec3 interval);
  // The local position of a point, z always 0.
  engine::Vec3 Position(Point point) const;
};

// ---- Bounds ----
// The bounds before any point: the minimum corner at the largest float, the maximum at the lowest
// (width and height read minus infinity).
engine::ui::Rect EmptyBounds();
// No point was added to the bounds.
bool IsEmpty(const engine::ui::Rect& bounds);
// The bounds grown to contain the point.
void Grow(engine::ui::Rect& bounds, float x, float y);
// The minimap view's pivot (and its layer's anchors): how far the bounds reach below the
// origin, each component within [0.1, 0.9].
engine::ui::Vec2 MinimapPivot(const engine::ui::Rect& bounds);
// The view's local coordinate kept within [-max × zoom, -min × zoom] of one axis: the corrected
// value, or the value itself when it lies inside.
float ClampViewAxis(float value, float min, float max, float zoom);

// ---- Points ----
int32_t SortOrderLayer(Point point, int32_t weight, int32_t defaultSortOrder);
Point PointByArrow(Point point, ARROW arrow);
// The x difference decides first, then the y difference.
ARROW Dir(Point start, Point dest);

// ---- Picking ----
// The corners of a pick quadrilateral, relative to a tile's position.
struct PickQuad {
  engine::ui::Vec2 left, right, top, bottom;
};
// The corners mirrored across the vertical axis: left and right swap.
PickQuad Mirrored(const PickQuad& quad);
// Whether p lies in the quadrilateral around the centre c, its corners scaled by the zoom: all
// four edge tests at least 0.
bool InQuad(engine::ui::Vec2 p, engine::ui::Vec2 c, const PickQuad& quad, float zoom);

// ---- Pinch ----
// The zoom change of a pinch: the fingers' distance now minus before, × 0.05 × the frame's time.
float PinchZoomStep(engine::ui::Vec2 p0, engine::ui::Vec2 p1, engine::ui::Vec2 delta0,
                    engine::ui::Vec2 delta1, float frameTime);

// ---- Spread ----
// The outward spread from a target: a depth-first walk over the points that hold a tile, the
// neighbours in the order (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1), one power less per
// step, stopping at a missing tile or a power below 0. A point is spread at its first visit when
// the power left there is at most power - activePower; every visit is appended to the close list.
class SpreadWalk {
 public:
  using Exists = std::function<bool(Point)>;
  using Visit = std::function<void(Point target, int32_t power)>;

  // prune: a point reached again with no more power than a finished walk from it had is not
  // walked again. That walk put every point within its power into the close list, so the repeat
  // could spread nothing: the spread calls are exactly those of the full walk (whose visits grow
  // with 4 to the power of the power), and the close list holds fewer repeated visits. A walk
  // still under way is never cut short, since its later branches may reach points first.
  SpreadWalk(std::vector<Point>& closeList, Exists exists, Visit spread, bool prune);

  // Empties the close list, then walks from the target.
  void Run(Point target, int32_t activePower, int32_t power);

 private:
  void SpreadTile(Point target, int32_t power, int32_t spreadMinPower);

  std::vector<Point>& closeList_;
  Exists exists_;
  Visit spread_;
  bool prune_;
  // Every point in the close list, with the most power a finished walk from it had (-1: none
  // finished yet).
  std::unordered_map<Point, int32_t, PointHash> reached_;
};

}  // namespace TileGrid
