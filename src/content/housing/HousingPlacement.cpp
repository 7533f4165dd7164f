/*
 * Answers the questions that arise while furniture is arranged on the housing grid: which lattice
 * points exist, whether a piece fits, how it is drawn and what a sweep takes. The functions keep
 * no state of their own; occupancy stays with HousingManager and rows with the table registry, and
 * both are only read. For a place check the caller first resolves the mirror, through MirrorPoints
 * and EffectiveLayer, and passes the results to CheckPlace in a PlaceQuery. Snapping and depth
 * ordering work on scene positions instead and hand back indices into the caller's lists.
 */
#include "content/housing/HousingPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "content/housing/HousingManager.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "tables/registry/Housing.h"

namespace HousingPlacement {

namespace {

constexpr int32_t Bits(DefineHousing::HOUSING_STATE state) { return static_cast<int32_t>(state); }
constexpr int32_t Bits(DefineHousing::SWEEP sweep) { return static_cast<int32_t>(sweep); }
constexpr int32_t Id(LAYER layer) { return static_cast<int32_t>(layer); }

}  // namespace

// ---- The floor lattice ------------------------------------------------------------------------

bool IsFloorPoint(Point point) {
  // The parity test also holds for negative x, because an even sum leaves remainder 0 whatever its
  // sign. (-1, 1) passes, (0, 1) fails on parity and (2, 0) fails on y >= |x|.
  return point.y >= std::abs(point.x) && (point.x + point.y) % 2 == 0;
}

std::array<Point, 4> TileCover(Point tile) {
  const int32_t x = 2 * tile.x, y = 2 * tile.y;
  // Doubling the tile point keeps neighbouring tiles from sharing a space: tile (0, 0) covers (0,
  // 0), (1, 1), (-1, 1), (0, 2), while tile (1, 1) covers (2, 2), (3, 3), (1, 3), (2, 4).
  return {{{x, y}, {x + 1, y + 1}, {x - 1, y + 1}, {x, y + 2}}};
}

// For i and j from 0 up the result satisfies y >= |x|, and x + y = 2j is even. Tile (1, 2) gives
// (1, 3).
Point TilePoint(int32_t i, int32_t j) { return {j - i, i + j}; }

// j must stay below countY or two tiles share an index: with countY 4, both (1, 0) and (0, 4) give
// 4.
int32_t TileIndex(int32_t i, int32_t j, int32_t countY) { return i * countY + j; }

engine::Vec3 SpacePosition(Point point, engine::Vec3 interval, bool isWall, bool isReverse) {
  float y = -interval.y * static_cast<float>(point.y);
  if (isWall) {
    // Points of the left wall have negative x, so the absolute value keeps their offset in the
    // same direction as on the right wall. Off the walls isReverse has no effect.
    const int32_t x = isReverse ? std::abs(point.x) : point.x;
    y += DefineHousing::WALL_ODD_Y * static_cast<float>(x);
  }
  return {interval.x * static_cast<float>(point.x), y, 0.0f};
}

// ---- Footprints and layers --------------------------------------------------------------------

std::vector<Point> MirrorPoints(const std::vector<Point>& cells, bool isReverse) {
  std::vector<Point> out;
  out.reserve(cells.size());
  // Negating x changes x + y by an even amount, so a mirrored cell keeps its parity on the
  // lattice.
  for (const Point& p : cells) out.push_back({isReverse ? -p.x : p.x, p.y});
  return out;
}

LAYER StoredLayer(const TableData::TableData_Furniture& row) {
  return HousingManager::ConvertLayer(row.FurnitureLayerType);
}

LAYER EffectiveLayer(LAYER stored, bool isReverse) {
  // Which wall was stored does not matter: the mirror alone picks the side.
  if (!IsWallLayer(stored)) return stored;
  return isReverse ? LAYER::WALL_LEFT : LAYER::WALL_RIGHT;
}

bool IsWallLayer(LAYER layer) { return HousingManager::LayerIsWall(Id(layer)); }

Shared<const TableData::TableData_Furniture> PieceRow(int32_t tableId) {
  if (DefineHousing::IsWaste(tableId)) return DefineHousing::GetWasteTable(tableId);
  // Find yields a bare pointer, so the loop below looks for the shared handle with the same
  // address. That scan is linear in the number of furniture rows.
  const TableData::TableData_Furniture* row = TableManager::Housing::Furniture::Find(tableId);
  if (!row) return nullptr;
  // The registry's own handle, so the row outlives the call.
  for (const auto& held : TableManager::Housing::Furniture::FindAll()) {
    if (held.get() == row) return held;
  }
  return nullptr;
}

bool IsPatternRow(const TableData::TableData_Furniture& row) {
  const std::string type = engine::to_upper_ascii(row.FurnitureType);
  return type == DefineHousing::TILE_KEY || type == DefineHousing::WALLPAPER_KEY;
}

// ---- Placing ----------------------------------------------------------------------------------

std::vector<Point> WallGroundList(const std::vector<Point>& footprint, Point center) {
  std::vector<Point> out;
  for (const Point& p : footprint) {
    const Point cell{center.x + p.x, center.y + p.y};
    const int32_t edge = std::abs(cell.x);
    // Only cells on the wall's lowest row count. Cell (-3, 3 + WALL_HEIGHT) adds floor point (-3,
    // 3); a piece hanging wholly above that row yields an empty list, which WallGroundFree
    // refuses.
    if (cell.y == edge + DefineHousing::WALL_HEIGHT) out.push_back({cell.x, edge});
  }
  return out;
}

bool WallGroundFree(const HousingManager& manager, const std::vector<Point>& list) {
  // The list already holds absolute points, hence the centre (0, 0); passing the piece's centre
  // would shift them twice.
  return !list.empty() && manager.CheckPlaceObject(Id(LAYER::HOUSING_OBJECT), list, {0, 0});
}

bool CheckPlace(const HousingManager& manager, const PlaceQuery& piece, Point center) {
  if (piece.pattern) return true;
  if (IsWallLayer(piece.layer) && piece.useWallGround &&
      !WallGroundFree(manager, WallGroundList(piece.footprint, center))) {
    return false;
  }
  // Here the footprint is still relative, so the manager gets the real centre. Wall pieces reach
  // this check too, after their floor spaces have passed.
  return manager.CheckPlaceObject(Id(piece.layer), piece.footprint, center);
}

// ---- Texts and looks --------------------------------------------------------------------------

std::string PlacementText(int32_t objId, LAYER layer, Point point, bool isReverse) {
  return std::to_string(objId) + "," + std::to_string(Id(layer)) + "," + std::to_string(point.x) +
         "," + std::to_string(point.y) + "," + (isReverse ? "1" : "0");
}

std::string PlacementText(int32_t objId, const ZKShare::Define::SHousingObjLocation& loc) {
  // The stored rot is written as it is, so this text matches the other overload's for the same
  // placement only when rot is 0 or 1.
  return std::to_string(objId) + "," + std::to_string(loc.layer) + "," + std::to_string(loc.x) +
         "," + std::to_string(loc.y) + "," + std::to_string(loc.rot);
}

Look EditStateLook(int32_t state, bool selected, LAYER stored) {
  using S = DefineHousing::HOUSING_STATE;
  Look look;
  // Opacity and shown are decided separately: HIDE_OBJECT leaves shown true and only drops the
  // opacity to 0.
  const float target = (state & Bits(S::HIDE_OBJECT)) != 0 && !selected ? 0.0f : 1.0f;
  if (!selected) {
    int32_t hiding = 0;
    switch (stored) {
      case LAYER::HOUSING_OBJECT:
        hiding = Bits(S::HIDE_LAYER_FURNITURE);
        break;
      case LAYER::WALL_LEFT:
      case LAYER::WALL_RIGHT:
        hiding = Bits(S::HIDE_LAYER_WALL);
        break;
      case LAYER::CARPET:
        hiding = Bits(S::HIDE_LAYER_GROUND);
        break;
      default:
        break;
    }
    // A layer without a hiding state leaves the mask at 0, so this test can never hide it.
    if ((state & hiding) != 0) look.shown = false;
  }
  look.opacity = target;
  return look;
}

bool IsSweepTarget(bool isWaste, bool isEffect, LAYER stored, int32_t sweep) {
  using W = DefineHousing::SWEEP;
  if (isWaste) return false;
  // An effect piece is taken here whatever its layer, and it still falls under WALL or GROUND
  // below when EFFECT is not swept.
  if (HousingManager::IsSweepTarget(sweep, Bits(W::EFFECT)) && isEffect) return true;
  if (HousingManager::IsSweepTarget(sweep, Bits(W::WALL)) && IsWallLayer(stored)) return true;
  return HousingManager::IsSweepTarget(sweep, Bits(W::GROUND)) &&
         (stored == LAYER::HOUSING_OBJECT || stored == LAYER::CARPET);
}

Countdown CountdownParts(float seconds) {
  // Out-of-range values truncate to the smallest integer, never to undefined behaviour.
  const int32_t minutes = engine::trunc_to_int32(seconds / 60.0f);
  // 3725 seconds make 62 whole minutes, so 1 hour, 2 minutes and 5 seconds. Hours do not roll over
  // into days: 90000 seconds show as 25 hours.
  return {minutes / 60, minutes % 60, engine::trunc_to_int32(std::fmod(seconds, 60.0f))};
}

// ---- Snapping ---------------------------------------------------------------------------------

int32_t NearestSpace(const std::vector<engine::Vec3>& spaces, engine::Vec3 origin) {
  Nearest best;
  for (size_t i = 0; i < spaces.size(); ++i) {
    // Squared distances rank the same as real ones, which saves the square root. A NaN distance is
    // never kept.
    best.Keep(static_cast<int32_t>(i), SqrDistance(spaces[i], origin));
  }
  return best.index;
}

WallSnap NearestWallSpace(const std::vector<engine::Vec3>& left,
                          const std::vector<engine::Vec3>& right, engine::Vec3 origin) {
  // One running best spans both loops, so a right-wall space must beat the best left one. With
  // left distances 4 and 1 and right distances 1 and 0.5, the right tie is refused and right index
  // 1 wins.
  Nearest best;
  WallSnap snap;
  for (size_t i = 0; i < left.size(); ++i) {
    if (best.Keep(static_cast<int32_t>(i), SqrDistance(left[i], origin))) snap.left = true;
  }
  for (size_t i = 0; i < right.size(); ++i) {
    if (best.Keep(static_cast<int32_t>(i), SqrDistance(right[i], origin))) snap.left = false;
  }
  snap.index = best.index;
  return snap;
}

// ---- The floor view ---------------------------------------------------------------------------

namespace {

// The height a depth comparison reads. Heights within the smallest positive float of each other
// are one height; such closeness chains only among the subnormal heights next to 0 (1e-45 is
// close to 0 and to 3e-45, which are not close to each other), so those all read as 0 and the
// comparison stays an ordering.
float DepthHeight(float y) { return std::fabs(y) < std::numeric_limits<float>::min() ? 0.0f : y; }

}  // namespace

bool DepthBefore(engine::Vec3 a, engine::Vec3 b, bool highestFirst) {
  const float ay = DepthHeight(a.y), by = DepthHeight(b.y);
  // One height: the left piece first, and equal places neither before the other.
  if (ay == by) return a.x < b.x;
  // The flag turns round only the height comparison; the left-first tie-break is the same for both
  // directions.
  return highestFirst ? ay > by : ay < by;
}

std::vector<size_t> DepthOrder(const std::vector<engine::Vec3>& positions, bool highestFirst) {
  std::vector<size_t> order(positions.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted, not positions: heights 2, 0, 1 with the lowest first give 1, 2, 0, so
  // order[0] is the front piece's index in the caller's list.
  std::ranges::stable_sort(order, [&](size_t a, size_t b) {
    return DepthBefore(positions[a], positions[b], highestFirst);
  });
  return order;
}

Highlight HighlightFor(std::optional<LAYER> selected) {
  Highlight h;
  // No selection and a selection on NONE are treated alike.
  switch (selected.value_or(LAYER::NONE)) {
    case LAYER::NONE:
      h.spaces = h.ground = h.walls = true;
      for (LAYER l : {LAYER::HOUSING_OBJECT, LAYER::CARPET, LAYER::WALL_LEFT, LAYER::WALL_RIGHT})
        h.marks.push_back({l, false, DefineHousing::SPACE_TRANSPARENT});
      break;
    case LAYER::HOUSING_OBJECT:
      h.spaces = h.outline = true;
      h.marks.push_back({LAYER::HOUSING_OBJECT, false, DefineHousing::SPACE_BLOCK});
      break;
    case LAYER::WALL_LEFT:
    case LAYER::WALL_RIGHT:
      h.spaces = h.walls = true;
      // Both walls are marked whichever one the piece is on, since mirroring it moves it to the
      // other.
      h.marks.push_back({LAYER::WALL_LEFT, true, DefineHousing::WALL_BLOCK});
      h.marks.push_back({LAYER::WALL_RIGHT, true, DefineHousing::WALL_BLOCK});
      break;
    case LAYER::CARPET:
      h.ground = h.outline = true;
      h.marks.push_back({LAYER::CARPET, false, DefineHousing::GROUND_BLOCK});
      break;
    default:
      break;
  }
  return h;
}

SpaceMark MarkOf(bool selected, bool blocked, bool grid) {
  // A blocked space without a selection falls through to the grid setting.
  if (selected && blocked) return SpaceMark::BLOCK;
  return grid ? SpaceMark::GRID : SpaceMark::HIDDEN;
}

bool HidesWalkers(int32_t stateEvent) {
  return HousingManager::CheckState(stateEvent, {DefineHousing::HOUSING_STATE::STATE_ADD,
                                                 DefineHousing::HOUSING_STATE::EDIT_WINDOW});
}

bool PlacesWalkers(int32_t stateEvent) {
  using S = DefineHousing::HOUSING_STATE;
  // Hiding takes precedence: an event that begins edit mode places nobody, even if it also carries
  // HIDE_CHARACTER.
  if (HidesWalkers(stateEvent)) return false;
  return HousingManager::CheckState(stateEvent, {S::STATE_REMOVE, S::EDIT_WINDOW}) ||
         HousingManager::CheckState(stateEvent, {S::HIDE_CHARACTER});
}

std::array<DefineHousing::ARROW, 4> MovePointList(
    const std::function<int32_t(int32_t, int32_t)>& draw) {
  using A = DefineHousing::ARROW;
  std::array<A, 4> list{A::LEFT, A::RIGHT, A::TOP, A::BOTTOM};
  // The upper bound is exclusive, so draw must return 1, 2 or 3; a 4 would index past the array.
  for (int32_t i = 0; i < 50; ++i) std::swap(list[0], list[static_cast<size_t>(draw(1, 4))]);
  return list;
}

bool SweepKeeps(const ZKShare::Define::SHousingObj* record, bool isTarget) {
  // A missing record or state does not protect the piece; then the target test alone decides.
  if (record && record->state && record->state->state == 1) return true;
  return !isTarget;
}

std::string JoinIds(const std::vector<int32_t>& ids) {
  std::string out;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) out += ';';
    out += std::to_string(ids[i]);
  }
  return out;
}

}  // namespace HousingPlacement
