#pragma once
// The route search of the dungeon's map: from the party's tile to a clicked tile over the tiles
// of the grid, around BLOCK tiles and used BROKEN tiles. The search is a best-first walk on the
// cost so far plus the straight-line distance to the goal; the first step is weighted by the
// party's facing. It returns the route to walk (never the start) and the list of points the
// route markers show (the start first).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "model/content/dungeon/DefineDungeon.h"
#include "ui/tilemap/TileGrid.h"

namespace DefineDungeon {

// One node of the route search.
struct DungeonRouteNode {
  std::shared_ptr<const DungeonRouteNode> parentNode;  // none for the start
  GridPoint routePoint;
  float cost = 0;
};

}  // namespace DefineDungeon

class DungeonRoute {
 public:
  using Node = std::shared_ptr<const DefineDungeon::DungeonRouteNode>;
  // The kind of the tile at a point; none where the grid has no tile.
  using TileKind = std::function<std::optional<DefineDungeon::TILETYPE>(DefineDungeon::GridPoint)>;
  // Whether the tile at a point was used.
  using IsUsed = std::function<bool(DefineDungeon::GridPoint)>;

  struct Found {
    std::vector<Node> route;  // start side first, without the start
    std::vector<Node> shown;  // the points the markers show: the start first, when kept
  };

  // The most nodes a route is built back over.
  static constexpr int32_t kMaxRouteNodes = 100;

  DungeonRoute(TileKind tileKind, IsUsed isUsed);

  // The route from start to end within maxDist × 3 expansions; none when the goal is not reached
  // (or is the start). isLeftFast makes a first step left or down cost 1.0 and right or up 1.5,
  // the reverse without it; later steps cost 1.0. Among equal costs the node offered first is
  // expanded first. A BLOCK or used BROKEN goal is reached but left out of the route.
  std::optional<Found> FindRoute(DefineDungeon::GridPoint start, DefineDungeon::GridPoint end,
                                 bool isLeftFast, int32_t maxDist);

  // Offers a point reached from parent with the step's cost; refused without a tile, when it
  // waits or was expanded already, and (unless it is the goal) on a BLOCK or used BROKEN tile.
  void AddOpenList(const Node& parent, DefineDungeon::GridPoint point,
                   DefineDungeon::GridPoint goal, float step);
  // The waiting node of the lowest cost, the first offered among equals; none when none waits.
  Node FindLowCostNode() const;

  const std::vector<Node>& OpenList() const { return m_openList; }
  const std::vector<Node>& CloseList() const { return m_closeList; }

 private:
  // BLOCK, or BROKEN and used.
  bool IsBlocked(DefineDungeon::GridPoint point) const;
  Found BuildRoute(const Node& goal) const;

  TileKind m_tileKind;
  IsUsed m_isUsed;
  std::vector<Node> m_closeList;
  std::vector<Node> m_openList;  // in the order offered
  // The points of the two lists, for their membership tests.
  std::unordered_set<DefineDungeon::GridPoint, TileGrid::PointHash> m_openPoints;
  std::unordered_set<DefineDungeon::GridPoint, TileGrid::PointHash> m_closePoints;
};
