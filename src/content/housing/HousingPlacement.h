#pragma once
// The rules of the housing grid that need no scene: the floor lattice and its tiles, mirrored
// footprints, the layer a piece is stored on and the one it stands on, the wall-ground cells of a
// wall piece, the place check on the manager's occupancy, the placement text of the housing
// update, how the edit state shows a piece, the sweep's targets, the end of a piece's work, the
// countdown's parts and the nearest-space search of a snap.
//
// Points are integer pairs on a diamond lattice: floor points have y >= |x| and x + y even, with
// (0, 0) at the back corner; the wall row y = |x| + WALL_HEIGHT stands on the floor point
// (x, |x|).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "engine/base/color.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "model/define/ContentRecords.h"
#include "tables/rows/FurnitureTables.h"

class HousingManager;

namespace HousingPlacement {

using Point = DefineHousing::Point;
using LAYER = DefineHousing::LAYER;

// ---- The floor lattice ----
bool IsFloorPoint(Point point);
// The four spaces a floor tile covers: (2X, 2Y), (2X + 1, 2Y + 1), (2X - 1, 2Y + 1), (2X, 2Y + 2).
std::array<Point, 4> TileCover(Point tile);
// Tile (i, j) of the field stands at tile point (j - i, i + j) and is its tile i * countY + j.
Point TilePoint(int32_t i, int32_t j);
int32_t TileIndex(int32_t i, int32_t j, int32_t countY);
// A grid space's place in its parent: (interval.x * x, -interval.y * y), a wall space raised by
// WALL_ODD_Y * x (* |x| on the reversed left wall).
engine::Vec3 SpacePosition(Point point, engine::Vec3 interval, bool isWall, bool isReverse);

// ---- Footprints and layers ----
// The footprint's cell points in order, x negated when mirrored.
std::vector<Point> MirrorPoints(const std::vector<Point>& cells, bool isReverse);
// Only a rotation of 1 mirrors.
inline bool IsReverseRot(int32_t rot) { return rot == 1; }
// The layer a piece of this row is stored on: its FurnitureLayerType upper-cased (WALL the right
// wall, TILE ETC, anything unknown ground furniture).
LAYER StoredLayer(const TableData::TableData_Furniture& row);
// The layer a piece stands on: a wall piece on the left wall when mirrored, else on the right;
// any other layer as stored.
LAYER EffectiveLayer(LAYER stored, bool isReverse);
bool IsWallLayer(LAYER layer);
// The row of a piece's table id: the waste pile's stand-in for a negative id, else the furniture
// row; none for an id without row.
Shared<const TableData::TableData_Furniture> PieceRow(int32_t tableId);
// A floor tile or wallpaper: it takes no cells and repaints the floor or the walls.
bool IsPatternRow(const TableData::TableData_Furniture& row);

// ---- Placing ----
// The floor back-edge spaces (x, |x|) in front of the footprint cells that lie on the wall's
// floor row, in footprint order.
std::vector<Point> WallGroundList(const std::vector<Point>& footprint, Point center);

// What the place check reads of a piece.
struct PlaceQuery {
  bool pattern = false;
  LAYER layer = LAYER::HOUSING_OBJECT;  // the effective layer
  bool useWallGround = false;           // the row's Furniture_Use_WallGroud
  std::vector<Point> footprint;         // mirrored as the piece stands
};
// The wall-ground list is not empty and each of its spaces is a free ground-furniture space.
bool WallGroundFree(const HousingManager& manager, const std::vector<Point>& list);
// A pattern passes; a wall piece that uses the wall ground needs its wall-ground spaces free;
// then every footprint point moved to the centre is a free space of the piece's layer.
bool CheckPlace(const HousingManager& manager, const PlaceQuery& piece, Point center);

// ---- Texts and looks ----
// "{id},{layer},{x},{y},{rot}" of the housing update: a snapped piece's layer, point and 1 or 0
// for the mirror, or the record's stored location.
std::string PlacementText(int32_t objId, LAYER layer, Point point, bool isReverse);
std::string PlacementText(int32_t objId, const ZKShare::Define::SHousingObjLocation& loc);

// How the edit state shows a piece's picture.
struct Look {
  bool shown = true;
  float opacity = 1.0f;
};
// HIDE_OBJECT makes every piece but the selected one transparent; the layer-hiding states hide
// the pieces stored on their layers, never the selected one.
Look EditStateLook(int32_t state, bool selected, LAYER stored);

// A sweep takes effect furniture under EFFECT, wall pieces under WALL and ground pieces and
// carpets under GROUND; never a waste pile.
bool IsSweepTarget(bool isWaste, bool isEffect, LAYER stored, int32_t sweep);

// A piece's work is done once the server time is past its end (equal is not).
inline bool IsWorkDone(engine::DateTime now, engine::DateTime end) { return now > end; }

// A countdown's hours, minutes and seconds: hours = m / 60 and minutes = m mod 60 of the
// truncated minute count m, seconds the truncation of t mod 60.
struct Countdown {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;
};
Countdown CountdownParts(float seconds);

// ---- Snapping ----
// The nearest of a search: a candidate replaces the best only when strictly nearer, so the first
// of equally near candidates wins.
struct Nearest {
  int32_t index = -1;
  float sqrDistance = std::numeric_limits<float>::infinity();
  bool Keep(int32_t candidate, float candidateSqrDistance) {
    if (!(candidateSqrDistance < sqrDistance)) return false;
    index = candidate;
    sqrDistance = candidateSqrDistance;
    return true;
  }
};
inline float SqrDistance(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}
// The nearest of the left wall's spaces and then the right wall's: the left wins ties, and the
// piece hangs on the left (mirrored) unless a right-wall space won.
struct WallSnap {
  bool left = true;
  int32_t index = -1;  // in the winning wall's list; -1 when both lists are empty
};
WallSnap NearestWallSpace(const std::vector<engine::Vec3>& left,
                          const std::vector<engine::Vec3>& right, engine::Vec3 origin);
// The nearest of one list; -1 when it is empty.
int32_t NearestSpace(const std::vector<engine::Vec3>& spaces, engine::Vec3 origin);

// ---- The floor view ----
// The depth order of a layer's pieces by their world positions (y up): the floor and the carpets
// lowest first, the walls highest first, and pieces at the same height (within the smallest
// positive float) left first. The first in the order is drawn in front. DepthBefore is a strict
// weak ordering and the sort is stable: equal positions keep their order.
bool DepthBefore(engine::Vec3 a, engine::Vec3 b, bool highestFirst);
std::vector<size_t> DepthOrder(const std::vector<engine::Vec3>& positions, bool highestFirst);
// A walking hero counts this much higher than its place, so a piece as low as it stands in front.
inline constexpr float kWalkerDepthLift = 0.15f;

// What the field's grids show for the layer of the selected piece (none: no selection).
struct Highlight {
  bool spaces = false;  // the ground-furniture spaces
  bool ground = false;  // the carpet spaces
  bool walls = false;   // both walls
  bool outline = false;
  struct Marks {
    LAYER layer;
    bool grid;
    engine::Color blockColor;
  };
  std::vector<Marks> marks;
};
Highlight HighlightFor(std::optional<LAYER> selected);
// One space's mark: a blocked space of a selection in the block colour, else the grid mark when
// the grid is on, else none.
enum class SpaceMark { HIDDEN, BLOCK, GRID };
SpaceMark MarkOf(bool selected, bool blocked, bool grid);
// A state change that begins edit mode hides the walking heroes; one that ends it, or that
// carries HIDE_CHARACTER, places them again.
bool HidesWalkers(int32_t stateEvent);
bool PlacesWalkers(int32_t stateEvent);

// The walking order of the four directions: LEFT, RIGHT, TOP, BOTTOM with the first swapped 50
// times with the one at draw(1, 4) (a uniform draw in [lo, hi)).
std::array<DefineHousing::ARROW, 4> MovePointList(
    const std::function<int32_t(int32_t, int32_t)>& draw);

// A sweep keeps a piece that is levelling or that the sweep does not take.
bool SweepKeeps(const ZKShare::Define::SHousingObj* record, bool isTarget);
// The ids joined by ";", no separator after the last.
std::string JoinIds(const std::vector<int32_t>& ids);

}  // namespace HousingPlacement
