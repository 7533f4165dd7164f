/*
 * Checks DungeonRoute's search on small made-up grids. RouteGrid answers the two questions the
 * search puts to a map, what kind of tile is at a point and whether it is used, and Search hands
 * both over as callbacks. Each search object runs FindRoute once; the tests then read either the
 * route it returns or the open and close lists it leaves behind. The route leaves the start out
 * and is cut to the hundred nodes nearest the goal, while the shown list has the start in front as
 * long as nothing was cut.
 */
#include "screens/dungeon/DungeonRoute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;
using Points = std::vector<GridPoint>;

// A grid of NORMAL tiles width × height from (0, 0), with some tiles of other kinds, some used,
// some missing.
struct RouteGrid {
  RouteGrid(int32_t w = 3, int32_t h = 3, std::map<GridPoint, TILETYPE> k = {}, Points m = {},
            std::set<GridPoint> u = {})
      : width(w), height(h), kinds(std::move(k)), missing(std::move(m)), used(std::move(u)) {}

  int32_t width, height;
  std::map<GridPoint, TILETYPE> kinds;
  Points missing;
  std::set<GridPoint> used;

  // Gives none both outside the rectangle and for a listed missing tile, so a hole and the grid's
  // edge look alike to the search. A point without an entry in kinds is NORMAL.
  std::optional<TILETYPE> Kind(GridPoint p) const {
    if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height) return std::nullopt;
    for (const GridPoint& m : missing) {
      if (m == p) return std::nullopt;
    }
    const auto it = kinds.find(p);
    return it == kinds.end() ? TILETYPE::NORMAL : it->second;
  }
  // The callbacks hold a pointer to this grid and read it while FindRoute runs, so the grid must
  // outlive the search.
  DungeonRoute Search() const {
    return DungeonRoute([this](GridPoint p) { return Kind(p); },
                        [this](GridPoint p) { return used.contains(p); });
  }
};

// Reduces nodes to their points, so that lists compare by place and order alone, without costs or
// parents.
Points PointsOf(const std::vector<DungeonRoute::Node>& nodes) {
  Points points;
  for (const auto& node : nodes) points.push_back(node->routePoint);
  return points;
}

std::string Text(const Points& points) {
  std::string s;
  for (const GridPoint& p : points) s += DefineDungeon::PointToText(p) + " ";
  return s;
}

TEST(DungeonRouteTest, RoutesOfTheGrids) {
  struct Case {
    const char* what;
    RouteGrid grid;
    GridPoint start, end;
    // True: a first step left or down weighs 1.0 and one right or up 1.5. False: the reverse.
    bool isLeftFast;
    // The search makes at most three times this many expansions after the start's own, so 3 allows
    // nine and 0 allows none, even for a goal beside the start.
    int32_t maxDist;
    std::optional<Points> route;  // none: not found
    // Empty: the list is not compared, though its first point must still be the start.
    Points shown;
  };
  const GridPoint middle{1, 1};
  // In "left fast" the first step left costs 1.0 + √5 = 3.24 and the one right 1.5 + √5 = 3.74.
  // Later steps add the same on both sides, so the left way stays 0.5 ahead and (0, 2) is expanded
  // at 7.65, before (2, 2) at 8.15. The goal is thus offered from (0, 2) first and keeps that
  // parent.
  const std::vector<Case> cases = {
      {"straight", {}, {0, 0}, {2, 0}, true, 100, Points{{1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
      {"next to the start", {}, {1, 1}, {1, 2}, false, 100, Points{{1, 2}}, {{1, 1}, {1, 2}}},
      {"start is the goal", {}, {1, 1}, {1, 1}, true, 100, std::nullopt, {}},
      // Equal costs right and up: the one offered first (right) is expanded first.
      {"tie", {}, {0, 0}, {2, 2}, false, 100, Points{{1, 0}, {1, 1}, {2, 1}, {2, 2}}, {}},
      // Round a BLOCK: the cheaper first step decides the side.
      {"left fast",
       {3, 3, {{middle, TILETYPE::BLOCK}}},
       {1, 0},
       {1, 2},
       true,
       100,
       Points{{0, 0}, {0, 1}, {0, 2}, {1, 2}},
       {}},
      {"right fast",
       {3, 3, {{middle, TILETYPE::BLOCK}}},
       {1, 0},
       {1, 2},
       false,
       100,
       Points{{2, 0}, {2, 1}, {2, 2}, {1, 2}},
       {}},
      // A used BROKEN tile blocks like BLOCK; an unused one is walked over.
      {"used broken",
       {3, 3, {{middle, TILETYPE::BROKEN}}, {}, {middle}},
       {1, 0},
       {1, 2},
       false,
       100,
       Points{{2, 0}, {2, 1}, {2, 2}, {1, 2}},
       {}},
      {"unused broken",
       {3, 3, {{middle, TILETYPE::BROKEN}}},
       {1, 0},
       {1, 2},
       false,
       100,
       Points{{1, 1}, {1, 2}},
       {}},
      // A BLOCK goal is reached, but the route stops on the tile before it.
      {"block goal",
       {3, 3, {{{2, 0}, TILETYPE::BLOCK}}},
       {0, 0},
       {2, 0},
       true,
       100,
       Points{{1, 0}},
       {{0, 0}, {1, 0}}},
      {"used broken goal",
       {3, 3, {{{2, 0}, TILETYPE::BROKEN}}, {}, {{2, 0}}},
       {0, 0},
       {2, 0},
       true,
       100,
       Points{{1, 0}},
       {{0, 0}, {1, 0}}},
      {"no tile at the goal", {3, 3, {}, {{2, 2}}}, {0, 0}, {2, 2}, true, 100, std::nullopt, {}},
      {"walled in",
       {3, 3, {{{1, 2}, TILETYPE::BLOCK}, {{2, 1}, TILETYPE::BLOCK}}},
       {0, 0},
       {2, 2},
       true,
       100,
       std::nullopt,
       {}},
      // A corridor of ten: the goal is taken in the ninth expansion, 3 × maxDist allows it.
      {"enough passes",
       {10, 1},
       {0, 0},
       {9, 0},
       true,
       3,
       Points{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}},
       {}},
      {"too few passes", {10, 1}, {0, 0}, {9, 0}, true, 2, std::nullopt, {}},
      {"no passes", {}, {0, 0}, {1, 0}, true, 0, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    DungeonRoute search = c.grid.Search();
    const std::optional<DungeonRoute::Found> found =
        search.FindRoute(c.start, c.end, c.isLeftFast, c.maxDist);
    // Ends the test on a mismatch, because both optionals are dereferenced below once a route was
    // found.
    ASSERT_EQ(found.has_value(), c.route.has_value()) << c.what;
    if (!found) continue;
    EXPECT_EQ(PointsOf(found->route), *c.route) << c.what << ": " << Text(PointsOf(found->route));
    if (!c.shown.empty()) {
      EXPECT_EQ(PointsOf(found->shown), c.shown) << c.what;
    }
    EXPECT_EQ(found->shown.front()->routePoint, c.start) << c.what;
  }
}

TEST(DungeonRouteTest, TheFirstStepIsWeightedByTheFacingAndCostsAddTheDistance) {
  const RouteGrid grid{5, 5};
  for (bool isLeftFast : {true, false}) {
    DungeonRoute search = grid.Search();
    search.FindRoute({2, 2}, {4, 2}, isLeftFast, 0);  // only the start's offers
    const auto& open = search.OpenList();
    ASSERT_EQ(PointsOf(open), (Points{{1, 2}, {3, 2}, {2, 3}, {2, 1}}));
    // The goal is 3 away from the left tile, 1 from the right one and √(2² + 1²) = √5 from the
    // upper and lower ones. Facing left, the four costs are 4, 2.5, 3.74 and 3.24.
    const float leftDown = isLeftFast ? 1.0f : 1.5f;
    const float rightUp = isLeftFast ? 1.5f : 1.0f;
    EXPECT_FLOAT_EQ(open[0]->cost, leftDown + 3);
    EXPECT_FLOAT_EQ(open[1]->cost, rightUp + 1);
    EXPECT_FLOAT_EQ(open[2]->cost, rightUp + std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(open[3]->cost, leftDown + std::sqrt(5.0f));
    ASSERT_EQ(search.CloseList().size(), 1u);
    // The start is closed although no pass was allowed, and it has no parent.
    EXPECT_EQ(search.CloseList()[0]->parentNode, nullptr);
  }
  // Three expansions: (1, 0), then (0, 1), then (2, 0). A later step costs 1.0 on top of its
  // parent's cost; (1, 1), offered again from (0, 1), keeps the cost and parent it came with.
  DungeonRoute search = grid.Search();
  search.FindRoute({0, 0}, {4, 0}, true, 1);
  const auto& open = search.OpenList();
  // Open nodes stay in the order they were offered, not sorted by cost, and an expanded node
  // leaves the list. (1, 1) came from (1, 0), (0, 2) from (0, 1), and the last two from (2, 0).
  ASSERT_EQ(PointsOf(open), (Points{{1, 1}, {0, 2}, {3, 0}, {2, 1}}));
  const float first = 1.5f + 3;  // (1, 0)
  EXPECT_FLOAT_EQ(open[0]->cost, first + 1 + std::sqrt(10.0f));
  EXPECT_EQ(open[0]->parentNode->routePoint, (GridPoint{1, 0}));
  // A parent's cost already contains its own distance to the goal, so distances add up along the
  // way: 4.5 for (1, 0), 7.5 for (2, 0), 9.5 for (3, 0).
  EXPECT_FLOAT_EQ(open[2]->cost, (first + 1 + 2) + 1 + 1);
  EXPECT_EQ(PointsOf(search.CloseList()), (Points{{0, 0}, {1, 0}, {0, 1}, {2, 0}}));
}

TEST(DungeonRouteTest, ALongRouteKeepsTheHundredNodesNearestTheGoal) {
  struct Case {
    int32_t goalX;
    size_t routeSize;
    GridPoint first;
    bool startShown;
  };
  // With the goal at 100 the route is (1, 0) to (100, 0), exactly a hundred nodes, and the start
  // is still shown. With the goal at 101 it would be 101 nodes, so (1, 0) is dropped and the start
  // is no longer shown.
  for (const Case& c : {Case{100, 100, {1, 0}, true}, Case{101, 100, {2, 0}, false}}) {
    const RouteGrid grid{102, 1};
    DungeonRoute search = grid.Search();
    const auto found = search.FindRoute({0, 0}, {c.goalX, 0}, true, 100);
    ASSERT_TRUE(found) << c.goalX;
    EXPECT_EQ(found->route.size(), c.routeSize) << c.goalX;
    EXPECT_EQ(found->route.front()->routePoint, c.first) << c.goalX;
    EXPECT_EQ(found->route.back()->routePoint, (GridPoint{c.goalX, 0})) << c.goalX;
    EXPECT_EQ(found->shown.front()->routePoint == (GridPoint{0, 0}), c.startShown) << c.goalX;
  }
}

}  // namespace
