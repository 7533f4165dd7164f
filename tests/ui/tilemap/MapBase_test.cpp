/*
 * Drives the tile map and its minimap variant through small derived maps that supply the row hooks
 * and record what the base classes call. Rows of grid points go into CreateMap, which makes tiles
 * from a template, places them by the TileGrid layout, sorts them and gathers their bounds;
 * zooming, dragging, picking and spreading then work on that result. The expected numbers mostly
 * follow from the tile interval, so changing an interval or a grid size means working them out
 * again. Pinching also needs InitMap first, as that binds the input.
 */
#include "ui/tilemap/MapBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/ui/camera_points.h"
#include "engine/ui/input.h"
#include "support/SingletonWorld.h"
#include "ui/tilemap/MiniMapBase.h"
#include "ui/tilemap/TileGrid.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::ui::Vec2;
using Point = TileGrid::Point;
using DefineDungeon::SPREADTYPE;

// The least a map needs to know of a tile. The base classes read these fields solely through the
// hooks of TestMapOf.
struct TileRow {
  int32_t id = 0;
  int32_t group = 0;
  Point point;
};

// The component on the template and on the tiles made from it. InitTile fills it in, so an index
// of -1 marks one that no row has reached.
class TileView : public engine::Component {
 public:
  int32_t index = -1;
  int32_t id = 0;
};

using TileRows = std::vector<Shared<const TileRow>>;

// Ids count from 100 in list order, so an id names its row: 101 is the second point given.
TileRows RowsAt(const std::vector<Point>& points) {
  TileRows rows;
  for (size_t i = 0; i < points.size(); ++i)
    rows.push_back(std::make_shared<TileRow>(TileRow{static_cast<int32_t>(100 + i), 0, points[i]}));
  return rows;
}

// Every point of the square [0, size) × [0, size) but the holes.
TileRows Grid(int32_t size, const std::vector<Point>& holes = {}) {
  std::vector<Point> points;
  // x is the outer loop, so without holes the point (x, y) gets the id 100 + x * size + y; in a
  // grid of 3, (1, 0) is 103.
  for (int32_t x = 0; x < size; ++x) {
    for (int32_t y = 0; y < size; ++y) {
      const Point p{x, y};
      if (std::find(holes.begin(), holes.end(), p) == holes.end()) points.push_back(p);
    }
  }
  return RowsAt(points);
}

// What the test maps record of the hooks a derived map supplies.
struct MapTrace {
  std::vector<std::pair<Point, int32_t>> spread;  // target, power left
  std::vector<std::string> events;
};

// Wraps either map class, so the same hooks and trace serve both, and makes ResizeMap and
// SetComputeData callable from the tests.
template <class Base>
class TestMapOf : public Base {
 public:
  using typename Base::Point;
  MapTrace trace;
  // The default limits end at 1.0, so a test that zooms further in, or below 0.7, has to widen
  // them first or its zoom is clamped.
  float zoomMin = 0.7f;
  float zoomMax = 1.0f;

  float GetZoomMin() override { return zoomMin; }
  float GetZoomMax() override { return zoomMax; }
  using Base::ResizeMap;
  using Base::SetComputeData;

 protected:
  int32_t GetTileID(const TileRow& row) override { return row.id; }
  int32_t GetGroup(const TileRow& row) override { return row.group; }
  Point GetPoint(const TileRow& row) override { return row.point; }
  std::string GetParameters(const TileRow&) override { return {}; }
  void InitTile(int32_t index, const TileRow& row, TileView& tile) override {
    tile.index = index;
    tile.id = row.id;
  }
  // Keeps the target and the power left and drops the other two arguments, so traces of different
  // spread types can be compared.
  void Spread(Point target, int32_t, int32_t power, SPREADTYPE) override {
    trace.spread.emplace_back(target, power);
  }
  // Runs the base binding as well as noting it, because the pinch test depends on the real input
  // handlers.
  void BindEvent() override {
    Base::BindEvent();
    trace.events.push_back("Bind");
  }
  void RemoveEvent() override {
    Base::RemoveEvent();
    trace.events.push_back("Remove");
  }
};

using TestMap = TestMapOf<MapBase<TileRow, TileView>>;
using TestMiniMap = TestMapOf<MiniMapBase<TileRow, TileView>>;

// A map object holding the view, under it the zoomed layer with the tile layer and the scale
// support, and an inactive tile template beside it.
class TileMapTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // The simulated touches are shared between tests; two fingers left down would make a later
    // drag count as a pinch.
    engine::ui::InputSim::reset();
    engine::ComponentCopiers::add<TileView>();
    templ = world().create_object("Tile");
    templ->add_component<TileView>();
    // The template itself stays inactive, while the tiles made from it must come out active.
    templ->set_active(false);
  }
  void TearDown() override {
    engine::ComponentCopiers::remove(typeid(TileView));
    engine::ui::InputSim::reset();
    SingletonWorld::TearDown();
  }

  // The fixture's pointers follow the newest map, so in a loop they no longer reach the earlier
  // ones, which stay in the world. The support pointer is set solely on request and otherwise
  // keeps its former value.
  template <class Map>
  Map* Make(Vec3 interval, bool withSupport) {
    SceneObject* root = world().create_object("Map");
    Map* map = root->add_component<Map>();
    view = world().create_object("View", root);
    // The nesting matters: moving the view carries the whole map, and scaling the layer scales the
    // tiles and the scale support with it but not the view.
    layer = world().create_object("Layer", view);
    tiles = world().create_object("Tiles", layer);
    map->m_camera = view;
    map->m_layerParent = layer;
    map->m_tileLayer = tiles;
    map->m_interval = interval;
    map->m_baseTileTemplate = templ->get_component<TileView>();
    if (withSupport) {
      support = world().create_object("Support", layer);
      map->m_scaleSupport = support;
    }
    return map;
  }
  TestMap* MakeMap(Vec3 interval = {100, 50, 0}, bool withSupport = false) {
    return Make<TestMap>(interval, withSupport);
  }
  TestMiniMap* MakeMiniMap(Vec3 interval = {100, 50, 0}, bool withSupport = false) {
    return Make<TestMiniMap>(interval, withSupport);
  }
  Vec3 ViewLocal() const { return view->transform().local_position(); }

  SceneObject* templ = nullptr;
  SceneObject* view = nullptr;
  SceneObject* layer = nullptr;
  SceneObject* tiles = nullptr;
  SceneObject* support = nullptr;
};

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// ---- Layout and grid maths ---------------------------------------------------------------------

TEST(TileGridTest, PointsLieOnTheDiamondAroundTheCentreLine) {
  const TileGrid::Layout layout = TileGrid::Layout::FromInterval({100, 50, 0});
  // 50 columns of 100 to the left, which puts the point (50, 50) at the origin.
  EXPECT_EQ(layout.startX, -5000.0f);
  EXPECT_EQ(layout.intervalSqrMagnitude, 50000.0f);  // (200, 100, 0) squared
  EXPECT_EQ(layout.halfInterval, (Vec3{50, 25, 0}));
  struct Case {
    Point point;
    Vec3 at;
  };
  // x is startX + (px + py) * 50 and y is (py - px) * 25. For (3, 1) that gives -5000 + 200 =
  // -4800 and -2 * 25 = -50; swapping the coordinates flips the sign of y.
  for (const Case& c :
       {Case{{3, 1}, {-4800, -50, 0}}, Case{{1, 3}, {-4800, 50, 0}}, Case{{0, 0}, {-5000, 0, 0}},
        Case{{2, 2}, {-4800, 0, 0}}, Case{{5, 0}, {-4750, -125, 0}}, Case{{-2, 1}, {-5050, 75, 0}},
        Case{{50, 50}, {0, 0, 0}}}) {
    EXPECT_EQ(layout.Position(c.point), c.at) << c.point.x << "," << c.point.y;
  }
}

TEST(TileGridTest, SortOrdersDirectionsAndNeighbours) {
  struct SortCase {
    Point point;
    int32_t weight;
    int32_t order;
  };
  // The order is the base plus 100, plus x - y, plus the weight: (3, 1) gives -1000 + 100 + 2 =
  // -898. Tiles lower in the layout thus get the higher order.
  for (const SortCase& c :
       {SortCase{{0, 0}, 0, -900}, SortCase{{3, 1}, 0, -898}, SortCase{{1, 0}, 0, -899},
        SortCase{{0, 1}, 0, -901}, SortCase{{2, 2}, 5, -895}}) {
    EXPECT_EQ(TileGrid::SortOrderLayer(c.point, c.weight, -1000), c.order)
        << c.point.x << c.point.y;
  }
  struct DirCase {
    Point start, dest;
    ARROW dir;
  };
  // x is compared first, so (-1, 5) is LEFT however far it lies in y. TOP and BOTTOM need an equal
  // x, and the distance does not matter.
  for (const DirCase& c :
       {DirCase{{0, 0}, {-1, 5}, ARROW::LEFT}, DirCase{{0, 0}, {1, -5}, ARROW::RIGHT},
        DirCase{{2, 2}, {2, 1}, ARROW::BOTTOM}, DirCase{{2, 2}, {2, 2}, ARROW::THIS},
        DirCase{{2, 2}, {2, 9}, ARROW::TOP}}) {
    EXPECT_EQ(TileGrid::Dir(c.start, c.dest), c.dir) << c.dest.x << "," << c.dest.y;
  }
  struct ArrowCase {
    ARROW arrow;
    Point to;
  };
  // An arrow value outside the enum moves nowhere, just like THIS.
  for (const ArrowCase& c :
       {ArrowCase{ARROW::LEFT, {2, 5}}, ArrowCase{ARROW::RIGHT, {4, 5}},
        ArrowCase{ARROW::TOP, {3, 6}}, ArrowCase{ARROW::BOTTOM, {3, 4}},
        ArrowCase{ARROW::THIS, {3, 5}}, ArrowCase{static_cast<ARROW>(9), {3, 5}}}) {
    EXPECT_EQ(TileGrid::PointByArrow({3, 5}, c.arrow), c.to) << static_cast<int>(c.arrow);
  }
}

// ---- Building
// ------------------------------------------------------------------------------------

TEST_F(TileMapTest, ComputeDataEmptiesTheBoundsAndMirrorsThePickCorners) {
  TestMap* map = MakeMap();
  map->m_tileLeft = {-2, 1};
  map->m_tileRight = {3, 0.5f};
  map->m_tileTop = {0.25f, 4};
  map->m_tileBot = {-0.5f, -1};
  map->SetComputeData();
  EXPECT_TRUE(TileGrid::IsEmpty(map->m_minmax));
  // Empty bounds are marked by values that no real tile can produce, so IsEmpty can tell them from
  // the bounds of a single tile.
  EXPECT_EQ(map->m_minmax.x, std::numeric_limits<float>::max());
  EXPECT_EQ(map->m_minmax.width, -std::numeric_limits<float>::infinity());
  EXPECT_EQ(map->m_intervalSqrMagnitude, 50000.0f);
  EXPECT_EQ(map->m_startX, -5000.0f);
  // Mirroring negates x and also swaps left with right: the mirrored left corner comes from the
  // right one, (3, 0.5) to (-3, 0.5). Top and bottom keep their places and just change the sign of
  // x.
  EXPECT_EQ(map->m_filpLeft, (Vec2{-3, 0.5f}));
  EXPECT_EQ(map->m_filpRight, (Vec2{2, 1}));
  EXPECT_EQ(map->m_filpTop, (Vec2{-0.25f, 4}));
  EXPECT_EQ(map->m_filpBot, (Vec2{0.5f, -1}));
}

TEST_F(TileMapTest, TheFirstRowOfAPointWinsAndTilesKnowTheirRowIndex) {
  TestMap* map = MakeMap();
  TileRows rows = RowsAt({{0, 0}, {3, 1}, {0, 0}, {1, 3}});
  rows.insert(rows.begin() + 1, nullptr);  // a missing row is skipped, its index counted
  map->CreateMap(&rows);
  // Five entries make three tiles, since the null row and the second (0, 0) give none.
  ASSERT_EQ(map->GetTileList().size(), 3u);
  ASSERT_TRUE(map->ExistTile({0, 0}));
  // An id of 102 here would mean that the later duplicate had replaced the first row.
  EXPECT_EQ(map->GetTile({0, 0})->id, 100);
  EXPECT_EQ(map->GetTile({0, 0})->index, 0);
  EXPECT_EQ(map->GetTile({3, 1})->index, 2);
  EXPECT_EQ(map->GetTile({1, 3})->index, 4);  // the duplicate at 3 left a gap
  EXPECT_FALSE(map->ExistTile({2, 2}));
  EXPECT_EQ(map->GetTile({2, 2}), nullptr);
  EXPECT_EQ(map->GetTile({1, 3})->transform().local_position(), (Vec3{-4800, 50, 0}));
  EXPECT_EQ(map->GetTile({1, 3})->object().parent(), tiles);
  EXPECT_TRUE(map->GetTile({1, 3})->object().active_self());
  EXPECT_EQ(map->m_tileGroupMap.at(0).size(), 3u);
  // Tile positions from (-5000, -50) to (-4800, 50), then 600 of margin on every side.
  EXPECT_EQ(map->m_minmax, (engine::ui::Rect{-5600, -650, 1400, 1300}));
}

TEST_F(TileMapTest, RebuildingReplacesTheTilesAndNothingHappensWithoutTemplateOrRows) {
  TestMap* map = MakeMap();
  const TileRows first = RowsAt({{0, 0}, {1, 1}});
  map->CreateMap(&first);
  TileView* old = map->GetTile({0, 0});
  map->CreateMap(nullptr);
  // The same pointer, not just an equal tile: a null list must return before the old tiles are
  // cleared.
  EXPECT_EQ(map->GetTile({0, 0}), old);
  map->m_baseTileTemplate = nullptr;
  const TileRows second = RowsAt({{5, 5}});
  map->CreateMap(&second);
  // Still the two tiles of the first build, as a missing template also stops the rebuild before it
  // removes anything.
  EXPECT_EQ(map->GetTileList().size(), 2u);
  map->m_baseTileTemplate = templ->get_component<TileView>();
  map->CreateMap(&second);
  // Gives the replaced tile objects a frame to leave the tile layer before its children are
  // counted.
  world().run_frames(1);
  ASSERT_EQ(map->GetTileList().size(), 1u);
  EXPECT_FALSE(map->ExistTile({0, 0}));
  EXPECT_EQ(map->m_tileGroupMap.at(0).size(), 1u);
  EXPECT_EQ(tiles->child_count(), 1);
}

TEST_F(TileMapTest, MapTilesAreSortedByWorldYKeepingTheOrderOfEqualRows) {
  TestMap* map = MakeMap();
  const TileRows rows = RowsAt({{1, 3}, {2, 2}, {3, 1}, {0, 0}, {4, 0}});
  map->CreateMap(&rows);
  std::vector<int32_t> ids;
  for (const auto& tile : map->GetTileList()) ids.push_back(tile->id);
  // y: 50, 0, -50, 0, -100.
  EXPECT_EQ(ids, (std::vector<int32_t>{104, 102, 101, 103, 100}));
}

// ---- Minimap view size
// ---------------------------------------------------------------------------

TEST_F(TileMapTest, TheMinimapViewIsPivotedAndSizedToTheBounds) {
  struct Case {
    std::vector<Point> points;
    float zoom;
    // The origin's share of the bounds, -min / size, held between 0.1 and 0.9. In the third case
    // 600 / 11200 is about 0.05 and becomes 0.1; in the last one 5600 / 1200 is far above 1 and
    // becomes 0.9.
    Vec2 pivot;
    Vec2 size;
  };
  // (50, 50) lies at the origin; each case's bounds are its tiles plus 600 on every side.
  const std::vector<Case> cases = {
      {{{50, 50}}, 1.0f, {0.5f, 0.5f}, {1200, 1200}},
      {{{50, 50}, {60, 60}}, 1.0f, {600.0f / 2200.0f, 0.5f}, {2200, 1200}},
      {{{50, 50}, {150, 150}, {50, 100}},
       0.5f,
       {0.1f, 600.0f / 2450.0f},
       {11200 * 0.5f, 2450 * 0.5f}},
      {{{0, 0}}, 1.0f, {0.9f, 0.5f}, {1200, 1200}},
  };
  for (const Case& c : cases) {
    TestMiniMap* map = MakeMiniMap();
    // Set before CreateMap, because the view's size is the bounds times the zoom: 11200 wide at
    // 0.5 gives 5600.
    map->m_zoomValue = c.zoom;
    const TileRows rows = RowsAt(c.points);
    map->CreateMap(&rows);
    const auto* viewRect = view->get_component<engine::ui::RectTransform>();
    const auto* layerRect = layer->get_component<engine::ui::RectTransform>();
    // The fixture adds no RectTransform to either object, so the map has to supply them.
    ASSERT_NE(viewRect, nullptr);
    ASSERT_NE(layerRect, nullptr);
    EXPECT_NEAR(viewRect->pivot.x, c.pivot.x, 1e-5f) << c.points.size();
    EXPECT_NEAR(viewRect->pivot.y, c.pivot.y, 1e-5f) << c.points.size();
    // With both anchors on the view's pivot the layer is tied to one point and does not stretch
    // with the view.
    EXPECT_EQ(layerRect->anchor_min, viewRect->pivot);
    EXPECT_EQ(layerRect->anchor_max, viewRect->pivot);
    EXPECT_NEAR(viewRect->size_delta.x, c.size.x, 1e-2f) << c.points.size();
    EXPECT_NEAR(viewRect->size_delta.y, c.size.y, 1e-2f) << c.points.size();
  }
}

TEST_F(TileMapTest, AnEmptyRowListLeavesTheMinimapViewAsItWas) {
  TestMiniMap* map = MakeMiniMap();
  auto* viewRect = view->add_component<engine::ui::RectTransform>();
  // Unusual values, so that any write to the view shows. Without tiles the bounds stay empty, with
  // an infinite width that would ruin a pivot or size worked out from it.
  viewRect->pivot = {0.3f, 0.4f};
  viewRect->size_delta = {77, 88};
  const TileRows rows;
  map->CreateMap(&rows);
  EXPECT_TRUE(map->GetTileList().empty());
  EXPECT_EQ(viewRect->pivot, (Vec2{0.3f, 0.4f}));
  EXPECT_EQ(viewRect->size_delta, (Vec2{77, 88}));
  EXPECT_TRUE(TileGrid::IsEmpty(map->m_minmax));
}

// ---- Positions and camera
// ------------------------------------------------------------------------

TEST_F(TileMapTest, TheViewShowsATileAtTheNegatedZoomedPositionAndTheSupportFollows) {
  TestMap* map = MakeMap({100, 50, 0}, true);
  const TileRows rows = Grid(3);
  map->CreateMap(&rows);
  // Negating and doubling (-4950, -25) gives (9900, 50); the expected y is 48, which is 2 less.
  map->m_zoomValue = 2.0f;
  // (1, 0) lies at (-4950, -25).
  ExpectNear(map->GetTileLocalPositionToCamera({1, 0}), {9900, 48, 0}, "local");
  // An unknown point gives the zero vector from both camera lookups instead of failing.
  EXPECT_EQ(map->GetTileLocalPositionToCamera({7, 7}), (Vec3{}));
  EXPECT_EQ(map->GetTileWorldPositionToCamera({7, 7}), (Vec3{}));
  map->SetCameraPosition(Point{1, 0});
  ExpectNear(ViewLocal(), {9900, 48, 0}, "view");
  // The support holds the view's local position negated, and each camera move has to keep the two
  // in step.
  ExpectNear(support->transform().local_position(), {-9900, -48, 0}, "support");
  // The second argument picks the space: 1 is local and 0 is world.
  map->SetCameraPosition(Vec3{1, 2, 3}, 1);
  EXPECT_EQ(ViewLocal(), (Vec3{1, 2, 3}));
  map->SetCameraPosition(Vec3{7, 7, 7}, 2);  // no such space: nothing moves
  EXPECT_EQ(ViewLocal(), (Vec3{1, 2, 3}));
  // Moving the parent makes the two spaces differ: world x 4 becomes local x 4 - 10 = -6, and the
  // support follows the local value with 6.
  view->parent()->transform().set_local_position({10, 0, 0});
  map->SetCameraPosition(Vec3{4, 5, 0}, 0);
  EXPECT_EQ(map->GetCameraPosition(), (Vec3{4, 5, 0}));
  EXPECT_EQ(ViewLocal(), (Vec3{-6, 5, 0}));
  EXPECT_EQ(support->transform().local_position(), (Vec3{6, -5, 0}));
}

TEST_F(TileMapTest, APointWithoutATileGivesTheZeroVectorAndADataFaultLine) {
  TestMap* map = MakeMap();
  const TileRows rows = Grid(2);
  map->CreateMap(&rows);
  EXPECT_EQ(map->GetTileLocalPosition({1, 1}), (Vec3{-4900, 0, 0}));
  // Clears the log first, so the line found below must come from the lookups of (5, 5).
  engine::log::clear_recent();
  EXPECT_EQ(map->GetTileLocalPosition({5, 5}), (Vec3{}));
  EXPECT_EQ(map->GetTileWorldPosition({5, 5}), (Vec3{}));
  EXPECT_TRUE(engine::log::recent_contains("data fault: tile map has no tile at 5_5"));
}

// ---- Zoom and camera limits
// ----------------------------------------------------------------------

TEST_F(TileMapTest, ZoomIsClampedToTheLimitsAndScalesTheLayer) {
  struct Case {
    float zoomMin, zoomMax, asked, zoom;
  };
  // The clamp and the scaling must not depend on the scale support, so each case runs with and
  // without it.
  for (bool withSupport : {false, true}) {
    for (const Case& c : {Case{0.7f, 1.0f, 0.2f, 0.7f}, Case{0.7f, 1.0f, 0.85f, 0.85f},
                          Case{0.7f, 1.0f, 3.0f, 1.0f}, Case{0.5f, 2.0f, 1.5f, 1.5f},
                          Case{0.5f, 2.0f, 0.5f, 0.5f}}) {
      TestMiniMap* map = MakeMiniMap({100, 50, 0}, withSupport);
      map->zoomMin = c.zoomMin;
      map->zoomMax = c.zoomMax;
      // The value is written raw, and it is UpdateZoom that clamps it: 3.0 comes back as 1.0 and
      // 0.2 as 0.7.
      map->m_zoomValue = c.asked;
      map->UpdateZoom();
      EXPECT_EQ(map->m_zoomValue, c.zoom) << c.asked << " support " << withSupport;
      EXPECT_EQ(layer->transform().local_scale(), (Vec3{c.zoom, c.zoom, 1})) << c.asked;
    }
  }
}

TEST_F(TileMapTest, ZoomKeepsTheMapPointOfTheScaleSupportInPlace) {
  struct Case {
    Vec3 view;
    float zoom;
  };
  for (const Case& c : {Case{{-3, 2, 0}, 1.5f}, Case{{40, -25, 0}, 0.5f}, Case{{0, 0, 0}, 2.0f}}) {
    TestMiniMap* map = MakeMiniMap({100, 50, 0}, true);
    // Wider limits, since the defaults would clamp 0.5, 1.5 and 2.0 and spoil the cases.
    map->zoomMin = 0.25f;
    map->zoomMax = 4.0f;
    map->SetCameraPosition(c.view, 1);
    SceneObject* probe = world().create_object("Probe", layer);
    // The probe marks the map point under the support and, unlike the support, is not moved by the
    // map. With the view at (-3, 2) it sits at (3, -2); a zoom of 1.5 pushes it out to (4.5, -3),
    // so the view has to go to (-4.5, 3) to hold it in place.
    probe->transform().set_local_position(support->transform().local_position());
    const Vec3 before = probe->transform().position();
    map->m_zoomValue = c.zoom;
    map->UpdateZoom();
    ExpectNear(probe->transform().position(), before, "zoom " + std::to_string(c.zoom));
    ExpectNear(support->transform().local_position(), ViewLocal() * -1.0f, "support");
  }
  // Without a scale support the view stays where it was.
  TestMiniMap* map = MakeMiniMap();
  map->SetCameraPosition(Vec3{-3, 2, 0}, 1);
  // 0.8 lies within the default limits, so the zoom does change and the unmoved view is not due to
  // a clamp.
  map->m_zoomValue = 0.8f;
  map->UpdateZoom();
  EXPECT_EQ(ViewLocal(), (Vec3{-3, 2, 0}));
}

TEST_F(TileMapTest, DragsAndZoomsKeepTheViewWithinTheCameraBounds) {
  // Bounds of the 3 × 3 grid: x from -5600 to -4200, y from -650 to 650.
  struct Case {
    Vec2 drag;
    float zoom;
    // The view runs opposite to the map, so its range is the negated bounds times the zoom: x from
    // 4200 to 5600 at zoom 1, up to 5600 * 0.5 = 2800 at zoom 0.5, and from 4200 * 2 = 8400 at
    // zoom 2.
    Vec3 view;
  };
  for (const Case& c :
       {Case{{0, 0}, 1.0f, {4900, 0, 0}},       // inside: kept
        Case{{100000, 0}, 1.0f, {5600, 0, 0}},  // right of -xmin
        Case{{-100000, 0}, 1.0f, {4200, 0, 0}}, Case{{0, 100000}, 1.0f, {4900, 650, 0}},
        Case{{-100000, -100000}, 1.0f, {4200, -650, 0}},
        Case{{100000, 100000}, 0.5f, {2800, 325, 0}}, Case{{-100000, 0}, 2.0f, {8400, 0, 0}}}) {
    TestMap* map = MakeMap();
    map->zoomMin = 0.5f;
    map->zoomMax = 2.0f;
    const TileRows rows = Grid(3);
    map->CreateMap(&rows);
    // The expected views are worked out from these bounds, so the test stops here if the bounds
    // change.
    ASSERT_EQ(map->m_minmax, (engine::ui::Rect{-5600, -650, 1400, 1300}));
    // Halfway between the x limits of 4200 and 5600, so a drag to either side has to cross 700
    // units to reach one.
    map->SetCameraPosition(Vec3{4900, 0, 0}, 1);
    map->m_zoomValue = c.zoom;
    map->UpdateZoom();
    map->DragMap(c.drag);
    ExpectNear(ViewLocal(), c.view,
               "drag " + std::to_string(c.drag.x) + "," + std::to_string(c.drag.y));
  }
}

TEST_F(TileMapTest, DragMovesByTheDragSpeedUnlessAPinchIsDown) {
  TestMap* map = MakeMap();
  const TileRows rows = Grid(3);
  map->CreateMap(&rows);
  map->SetCameraPosition(Vec3{4900, 0, 0}, 1);
  // A drag counts for a hundredth: 1000 moves the view by 10 and -500 by -5, well inside the
  // bounds, so no clamp interferes.
  map->DragMap({1000, -500});
  ExpectNear(ViewLocal(), {4910, -5, 0}, "one finger");
  engine::ui::InputSim::touches({{100, 100}, {200, 100}});
  // The frame lets the new touches take effect; the same drag must then leave the view alone.
  world().run_frames(1);
  map->DragMap({1000, -500});
  ExpectNear(ViewLocal(), {4910, -5, 0}, "two fingers");
}

// ---- Picking
// -------------------------------------------------------------------------------------

TEST_F(TileMapTest, PickingTestsTheQuadrilateralAndItsMirror) {
  struct Case {
    Vec2 offset;  // from the tile's position, before the zoom
    float zoom;
    bool flip;
    bool hit;
  };
  // The quadrilateral lies one unit right of the tile's position, its mirror one unit left.
  for (const Case& c : {Case{{1, 0}, 1.0f, false, true}, Case{{1, 0}, 2.0f, false, true},
                        Case{{-1, 0}, 1.0f, false, false}, Case{{-1, 0}, 1.0f, true, true},
                        Case{{-1, 0}, 2.0f, true, true}, Case{{1, -0.5f}, 1.0f, true, false},
                        Case{{3, 0}, 1.0f, true, false}, Case{{-1, -0.5f}, 1.0f, true, false}}) {
    TestMap* map = MakeMap({2, 1, 0});
    // The corners are offsets from the tile's position and form a diamond around (1, 0.5),
    // reaching 1.25 sideways and 0.75 up and down. (1, 0) is 0.5 below the centre and hits; (1,
    // -0.5) is 1 below and misses. They are set before CreateMap so that the mirrored corners are
    // ready for picking.
    map->m_tileLeft = {-0.25f, 0.5f};
    map->m_tileRight = {2.25f, 0.5f};
    map->m_tileTop = {1, 1.25f};
    map->m_tileBot = {1, -0.25f};
    map->m_doublePeekCheckXFlip = c.flip;
    const TileRows rows = RowsAt({{50, 50}});  // at the origin
    map->CreateMap(&rows);
    map->m_zoomValue = c.zoom;
    // The point is given in zoomed units: at zoom 2 the offset (1, 0) is asked for as (2, 0) and
    // must still hit.
    TileView* picked = map->PickTile(c.offset * c.zoom);
    EXPECT_EQ(picked != nullptr, c.hit)
        << c.offset.x << "," << c.offset.y << " zoom " << c.zoom << " flip " << c.flip;
  }
}

TEST_F(TileMapTest, PickingMeetsTheLowestOfOverlappingTilesFirst) {
  TestMap* map = MakeMap({2, 1, 0});
  // (50, 51) lies at (1, 0.5), (50, 50) at the origin, lower: it is met first.
  const TileRows rows = RowsAt({{50, 51}, {50, 50}});
  // The upper tile comes first in the rows, so meeting the lower one first can come just from the
  // sort by y, not from the row order.
  map->CreateMap(&rows);
  TileView* picked = map->PickTile({0.5f, 0.75f});  // in both quadrilaterals
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->id, 101);
  picked = map->PickTile({1, 0.5f});  // only in that of (50, 51)
  ASSERT_NE(picked, nullptr);
  EXPECT_EQ(picked->id, 100);
  // A point outside the quadrilaterals gives null, not the nearest tile.
  EXPECT_EQ(map->PickTile({0, 30}), nullptr);
}

TEST_F(TileMapTest, TheTouchPositionIsTheCamerasWorldPointLessTheView) {
  TestMap* map = MakeMap();
  SceneObject* camObj = world().create_object("Camera");
  auto* camera = camObj->add_component<engine::ui::Camera>();
  camera->ortho_size = 960;  // one unit per pixel
  camObj->transform().set_position({100, 200, -10});
  map->SetCameraPosition(Vec3{30, -40, 0}, 1);
  // The screen's centre shows the camera's position. Ten pixels right and twenty up add (10, 20),
  // and taking off the view at (30, -40) leaves (80, 260).
  const Vec2 centre{engine::ui::kScreenWidth * 0.5f, engine::ui::kScreenHeight * 0.5f};
  const Vec2 at = map->GetTouchPosition(centre + Vec2{10, 20}, *camera);
  EXPECT_NEAR(at.x, 100 + 10 - 30, 1e-3f);
  EXPECT_NEAR(at.y, 200 + 20 + 40, 1e-3f);
}

// ---- Pinch
// ---------------------------------------------------------------------------------------

TEST_F(TileMapTest, APinchChangesTheZoomByTheFingersDistanceOnlyWithTwoFingers) {
  using engine::ui::InputSim;
  struct Case {
    std::vector<Vec2> from, to;
    // Whether InitMap is called. It binds the input, and without it the same finger movement must
    // leave the zoom alone.
    bool init;
    float distanceChange;  // 0: the zoom stays
  };
  for (const Case& c :
       {Case{{{100, 100}, {200, 100}}, {{90, 100}, {215, 100}}, true, 25},
        Case{{{100, 100}, {200, 100}}, {{120, 100}, {180, 100}}, true, -40},
        Case{{{100, 100}, {200, 100}}, {{150, 130}, {250, 130}}, true, 0},  // moved together
        Case{{{100, 100}, {200, 100}}, {{90, 100}, {215, 100}}, false, 0},  // not bound
        Case{{{100, 100}, {200, 100}, {0, 0}}, {{90, 100}, {215, 100}, {0, 0}}, true, 0}}) {
    InputSim::reset();
    TestMap* map = MakeMap();
    // The default upper limit of 1.0 would swallow the pinch that zooms in.
    map->zoomMin = 0.5f;
    map->zoomMax = 2.0f;
    if (c.init) map->InitMap(1);
    InputSim::touches(c.from);
    // The first frame with two fingers just takes their starting distance, so the zoom may not
    // move yet.
    world().run_frames(1);
    EXPECT_EQ(map->GetZoomValue(), 1.0f) << "fingers just down";
    InputSim::touches(c.to);
    world().run_frames(1);
    // The change is scaled by the frame time: fingers going from 100 to 125 apart add 25 * 0.05 =
    // 1.25 per second, which would be 0.025 for a frame of 0.02 seconds.
    const float expected = 1.0f + c.distanceChange * 0.05f * world().time().delta();
    EXPECT_NEAR(map->GetZoomValue(), expected, 1e-6f) << c.distanceChange;
    if (c.distanceChange != 0) {
      // Keeps the near check from passing idly when the frame time is so small that the expected
      // change vanishes.
      EXPECT_NE(map->GetZoomValue(), 1.0f);
    }
    EXPECT_EQ(layer->transform().local_scale().x, map->GetZoomValue());
    // The map stays in the world after its case; disabling it removes its input binding, so it
    // does not react to the touches of the next case.
    map->object().set_active(false);
  }
}

// ---- Life
// ----------------------------------------------------------------------------------------

TEST_F(TileMapTest, InitBindsAfterRemovingAndDisablingExits) {
  TestMap* map = MakeMap();
  map->InitMap(1);
  map->InitMap(1);
  // Each InitMap removes before it binds, so a second call does not leave two handlers that would
  // apply one pinch twice.
  EXPECT_EQ(map->trace.events, (std::vector<std::string>{"Remove", "Bind", "Remove", "Bind"}));
  map->trace.events.clear();
  map->object().set_active(false);
  EXPECT_EQ(map->trace.events, (std::vector<std::string>{"Remove"}));
}

TEST_F(TileMapTest, TheLateCallBackRunsOneFrameLater) {
  TestMap* map = MakeMap();
  int calls = 0;
  map->CoLateCallBack([&calls] { ++calls; });
  // An empty callback is accepted and must do no harm when its frame comes.
  map->CoLateCallBack({});
  EXPECT_EQ(calls, 0);
  world().run_frames(1);
  EXPECT_EQ(calls, 1);
  // Two more frames show that the call is made once and not repeated.
  world().run_frames(2);
  EXPECT_EQ(calls, 1);
}

// ---- Spread
// --------------------------------------------------------------------------------------

TEST_F(TileMapTest, TheSpreadWalksDepthFirstAndTheFirstVisitDecides) {
  using Spread = std::vector<std::pair<Point, int32_t>>;
  struct Case {
    std::vector<Point> holes;
    // power is how many steps the walk may take. A tile is reported on its first visit, provided
    // at least activePower steps were walked by then, and the trace holds the steps left. With 1
    // and 1 the target, reached after 0 steps, is left out and its four neighbours appear with 0
    // left.
    int32_t activePower, power;
    Spread spread;
  };
  // The lists also fix the order in which neighbours are walked: left, right, bottom, top, with
  // each branch followed to its end before the next one starts.
  const std::vector<Case> cases = {
      {{}, 0, 1, {{{5, 5}, 1}, {{4, 5}, 0}, {{6, 5}, 0}, {{5, 4}, 0}, {{5, 6}, 0}}},
      {{}, 1, 1, {{{4, 5}, 0}, {{6, 5}, 0}, {{5, 4}, 0}, {{5, 6}, 0}}},
      {{}, 0, 0, {{{5, 5}, 0}}},
      {{}, 0, -1, {}},
      {{{5, 5}}, 0, 2, {}},  // the target has no tile
      // (4, 4) is first reached round (4, 5), so (5, 4) does not spread it again.
      {{},
       1,
       2,
       {{{4, 5}, 1},
        {{3, 5}, 0},
        {{4, 4}, 0},
        {{4, 6}, 0},
        {{6, 5}, 1},
        {{7, 5}, 0},
        {{6, 4}, 0},
        {{6, 6}, 0},
        {{5, 4}, 1},
        {{5, 3}, 0},
        {{5, 6}, 1},
        {{5, 7}, 0}}},
      // A hole stops its branch: (3, 5) lies only behind it within two steps.
      {{{4, 5}},
       0,
       2,
       {{{5, 5}, 2},
        {{6, 5}, 1},
        {{7, 5}, 0},
        {{6, 4}, 0},
        {{6, 6}, 0},
        {{5, 4}, 1},
        {{4, 4}, 0},
        {{5, 3}, 0},
        {{5, 6}, 1},
        {{4, 6}, 0},
        {{5, 7}, 0}}},
  };
  for (const Case& c : cases) {
    TestMap* map = MakeMap();
    // The target is the middle of the 11 × 11 grid, so walks of up to two steps meet no edge, just
    // the holes of the case.
    const TileRows rows = Grid(11, c.holes);
    map->CreateMap(&rows);
    map->StartSpreadTile({5, 5}, c.activePower, c.power, SPREADTYPE::LIGHT);
    EXPECT_EQ(map->trace.spread, c.spread) << c.activePower << "/" << c.power;
  }
}

TEST_F(TileMapTest, TheCloseListGrowsAtEveryVisitAndPruningKeepsTheSpread) {
  TestMap* map = MakeMap();
  const TileRows rows = Grid(11);
  map->CreateMap(&rows);
  map->StartSpreadTile({5, 5}, 0, 2, SPREADTYPE::HIDE);
  EXPECT_EQ(map->m_spreadCloseList.size(), 21u);  // 1 + 4 + 16 visits
  // The different tiles within two steps, 1 + 4 + 8 = 13; the other 8 of the 21 visits return to
  // tiles already seen and report nothing.
  EXPECT_EQ(map->trace.spread.size(), 13u);
  // (6, 5) is first reached on the way back through (5, 5): with 0 of 3 left, not 2.
  map->trace.spread.clear();
  map->StartSpreadTile({5, 5}, 2, 3, SPREADTYPE::HIDE);
  const auto late =
      std::find_if(map->trace.spread.begin(), map->trace.spread.end(), [](const auto& s) {
        return s.first == Point{6, 5};
      });
  ASSERT_NE(late, map->trace.spread.end());
  // The path is (5, 5), (4, 5), (5, 5), (6, 5), which uses all 3 steps. The direct step to (6, 5)
  // comes later and no longer counts, as the first visit has decided.
  EXPECT_EQ(late->second, 0);
  // Pruned and full walks must report the same tiles in the same order with the same power left.
  // From (2, 7) the longer walks run off the grid, and an activePower above the power gives two
  // empty traces.
  for (int32_t power : {1, 3, 5}) {
    for (int32_t activePower : {0, 1, 3}) {
      map->m_spreadPrune = false;
      map->trace.spread.clear();
      map->StartSpreadTile({2, 7}, activePower, power, SPREADTYPE::LIGHT);
      const auto full = map->trace.spread;
      // Read before the second run, which fills the same list anew.
      const size_t visits = map->m_spreadCloseList.size();
      map->m_spreadPrune = true;
      map->trace.spread.clear();
      map->StartSpreadTile({2, 7}, activePower, power, SPREADTYPE::LIGHT);
      EXPECT_EQ(map->trace.spread, full) << power << "/" << activePower;
      // Equality is allowed: with power 1 the five visits go to five different points, so there is
      // nothing to cut.
      EXPECT_LE(map->m_spreadCloseList.size(), visits);
    }
  }
  // Pruned, a power far beyond the full walk's reach still spreads every tile once.
  map->trace.spread.clear();
  // Pruning is still on from the loop, and it has to be: the full walk grows about fourfold with
  // each step. The farthest corner is 10 steps away, so 30 reaches the whole grid of 11 * 11 = 121
  // tiles.
  map->StartSpreadTile({5, 5}, 0, 30, SPREADTYPE::LIGHT);
  EXPECT_EQ(map->trace.spread.size(), 121u);
}

}  // namespace
