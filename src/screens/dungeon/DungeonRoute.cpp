/*
 * Runs a grid search whose state lives in the object: a list of waiting nodes and a list of
 * expanded ones, each paired with a set of its points that has to change along with it. FindRoute
 * clears all four, offers the start's neighbours, then keeps expanding the cheapest waiting node
 * until that node is the goal, nothing waits or the passes run out. Nodes hold their parent by
 * shared pointer, so BuildRoute can follow the chain back from the goal and reverse it. A new
 * search discards the lists of the last one.
 */
#include "screens/dungeon/DungeonRoute.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

DungeonRoute::DungeonRoute(TileKind tileKind, IsUsed isUsed)
    : m_tileKind(std::move(tileKind)), m_isUsed(std::move(isUsed)) {}

bool DungeonRoute::IsBlocked(GridPoint point) const {
  const std::optional<TILETYPE> kind = m_tileKind(point);
  if (!kind) return false;
  if (*kind == TILETYPE::BLOCK) return true;
  // With no m_isUsed given, a BROKEN tile never blocks.
  return *kind == TILETYPE::BROKEN && m_isUsed && m_isUsed(point);
}

void DungeonRoute::AddOpenList(const Node& parent, GridPoint point, GridPoint goal, float step) {
  if (!m_tileKind(point)) return;
  if (m_openPoints.contains(point) || m_closePoints.contains(point)) return;
  const bool isGoal = point == goal;
  if (!isGoal && IsBlocked(point)) return;
  float cost = 0;
  // The goal keeps cost 0 while other offered nodes cost more than 0, so once offered it is taken
  // on the next pass.
  if (!isGoal) {
    // Widened before subtracting, so far-apart coordinates cannot overflow.
    const int64_t dx = static_cast<int64_t>(goal.x) - point.x;
    const int64_t dy = static_cast<int64_t>(goal.y) - point.y;
    // With the goal three tiles to the right, a fast first step right costs 0 + 1 + 2 = 3 and the
    // step after it 3 + 1 + 1 = 5, because the parent's cost carries its own distance.
    cost = parent->cost + step + std::sqrt(static_cast<float>(dx * dx + dy * dy));
  }
  m_openList.push_back(std::make_shared<const DefineDungeon::DungeonRouteNode>(
      DefineDungeon::DungeonRouteNode{parent, point, cost}));
  m_openPoints.insert(point);
}

DungeonRoute::Node DungeonRoute::FindLowCostNode() const {
  Node best;
  float lowest = std::numeric_limits<float>::max();
  for (const Node& node : m_openList) {
    if (node->cost < lowest) {
      lowest = node->cost;
      best = node;
    }
  }
  return best;
}

std::optional<DungeonRoute::Found> DungeonRoute::FindRoute(GridPoint start, GridPoint end,
                                                           bool isLeftFast, int32_t maxDist) {
  m_closeList.clear();
  m_closePoints.clear();
  m_openList.clear();
  m_openPoints.clear();
  const Node startNode = std::make_shared<const DefineDungeon::DungeonRouteNode>(
      DefineDungeon::DungeonRouteNode{nullptr, start, 0});
  const float slow = 1.5f;
  const float fast = 1.0f;
  AddOpenList(startNode, {start.x - 1, start.y}, end, isLeftFast ? fast : slow);
  AddOpenList(startNode, {start.x + 1, start.y}, end, isLeftFast ? slow : fast);
  AddOpenList(startNode, {start.x, start.y + 1}, end, isLeftFast ? slow : fast);
  AddOpenList(startNode, {start.x, start.y - 1}, end, isLeftFast ? fast : slow);
  m_closeList.push_back(startNode);
  // Closing the start keeps its neighbours from offering it again.
  m_closePoints.insert(start);
  // A maxDist of 0 or less gives no pass and so no route; taking the goal uses up a pass too.
  const int64_t passes = static_cast<int64_t>(maxDist) * 3;
  for (int64_t pass = 0; pass < passes; ++pass) {
    const Node node = FindLowCostNode();
    if (!node) return std::nullopt;
    if (node->routePoint == end) return BuildRoute(node);
    m_openList.erase(std::find(m_openList.begin(), m_openList.end(), node));
    m_openPoints.erase(node->routePoint);
    m_closeList.push_back(node);
    m_closePoints.insert(node->routePoint);
    const GridPoint p = node->routePoint;
    AddOpenList(node, {p.x - 1, p.y}, end, 1.0f);
    AddOpenList(node, {p.x + 1, p.y}, end, 1.0f);
    AddOpenList(node, {p.x, p.y + 1}, end, 1.0f);
    AddOpenList(node, {p.x, p.y - 1}, end, 1.0f);
  }
  return std::nullopt;
}

// Walks from the goal towards the start, so beyond kMaxRouteNodes steps it is the start's end of
// the route that is cut off, and the start is then missing from shown.
DungeonRoute::Found DungeonRoute::BuildRoute(const Node& goal) const {
  Found found;
  Node node = goal;
  for (int32_t pass = 0; pass < kMaxRouteNodes && node; ++pass) {
    if (!IsBlocked(node->routePoint)) {
      found.route.push_back(node);
      found.shown.push_back(node);
    }
    node = node->parentNode;
    // Only the start has no parent; it goes into shown but not into route.
    if (node && !node->parentNode) {
      found.shown.push_back(node);
      break;
    }
  }
  std::reverse(found.route.begin(), found.route.end());
  std::reverse(found.shown.begin(), found.shown.end());
  return found;
}
