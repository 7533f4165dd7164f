/*
 * Drives the dungeon map on small hand-made grids and checks its fog, party placement, drags,
 * zoom, touches, routes and tile values. A test first adds table rows, then calls MakeMap, which
 * builds the tables from those rows and wires the scene objects, and then InitMap, which makes the
 * tiles and places the party. Between MakeMap and InitMap it may change settings or attach a
 * background or route effect. The party is a figure that logs the calls the map makes on it, so
 * clicks can be checked without a walk taking place. The seen tiles and the party's point live in
 * the DungeonManager singleton, which carries them from one InitMap to the next.
 */
#include "screens/dungeon/DungeonMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/dungeon/DungeonManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/camera_points.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"

namespace {

using DefineDungeon::GridPoint;
using DefineDungeon::SEETYPE;
using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using engine::SceneObject;
using engine::Vec3;
using engine::ui::Vec2;

// The party's figure, recording what the map asks of it.
class RecordingFigure : public DungeonFieldCharacter {
 public:
  std::vector<std::string> calls;
  // Runs the base first, so the figure is really set up on the map and its state can be read, and
  // then logs the point. PressStandTile and PlayMove do not call their base: they log the request
  // and the party stays where it is.
  void InitCharacter(DungeonMap* map, GridPoint point, GridPoint prevPoint) override {
    DungeonFieldCharacter::InitCharacter(map, point, prevPoint);
    calls.push_back("Init " + DefineDungeon::PointToText(point));
  }
  void PressStandTile() override { calls.push_back("Press"); }
  void PlayMove(GridPoint point, bool isForce) override {
    calls.push_back("Move " + DefineDungeon::PointToText(point) + (isForce ? " force" : ""));
  }
};

// The kinds serve as TileID in the map rows and as Index in the tile table, so the two must agree.
// AddTileKind adds further kinds, which need other numbers.
constexpr int32_t kDungeon = 5;
constexpr int32_t kNormal = 1, kStart = 2, kBlock = 3, kAfterView = 4;

// Dungeon 5 on a grid of NORMAL tiles with an interval of (2, 1): the map under a root, the
// view, the zoomed layer and the tile layer, an inactive tile template and the party's figure.
class DungeonMapTest : public testsupport::LocalSettingsTest {
 protected:
  void SetUp() override {
    LocalSettingsTest::SetUp();
    group = registrytest::MakeMinimalGroup();
    struct TileKind {
      int32_t index;
      const char* type;
      const char* view;
    };
    // The type names differ in letter case on purpose: "start" still has to place the party and
    // "BLOCK" still has to read as TILETYPE::BLOCK. The last kind is an ordinary tile whose
    // difference lies in its view type.
    for (const TileKind& k :
         {TileKind{kNormal, "Normal", ""}, TileKind{kStart, "start", ""},
          TileKind{kBlock, "BLOCK", ""}, TileKind{kAfterView, "Normal", "AfterView"}}) {
      auto tile = registrytest::AddRow(group->DungeonTileTable);
      tile->Index = k.index, tile->TileType = k.type, tile->ViewType = k.view;
    }
    // The rows already in the minimal group are dropped, so the row added next is the one setting
    // row. Its ranges, 1 and 3, are the distances the fog test counts with.
    group->DungeonSettingTable->List.clear();
    auto config = registrytest::AddRow(group->DungeonSettingTable);
    config->DungeonViewRange = 1;
    config->DungeonAfterViewRange = 3;
    // The copier is registered for the tile component on the template that MakeMap hands to the
    // map. The registration is not tied to this fixture object, so TearDown takes it out again.
    engine::ComponentCopiers::add<DungeonTileBase>();
  }
  void TearDown() override {
    engine::ComponentCopiers::remove(typeid(DungeonTileBase));
    LocalSettingsTest::TearDown();
  }

  // The rows of a size × size grid, the kinds given by point.
  void AddGrid(int32_t size, const std::map<GridPoint, int32_t>& kinds) {
    // Rows are added with x outermost, so (1, 1) comes before (3, 3). The test with two START
    // tiles relies on this order to know which one is met first.
    for (int32_t x = 0; x < size; ++x) {
      for (int32_t y = 0; y < size; ++y)
        AddRow({x, y}, kinds.contains({x, y}) ? kinds.at({x, y}) : kNormal);
    }
  }
  // Appends without looking for an earlier row of the same point, which lets a test add a
  // duplicate deliberately. Rows have to be added before MakeMap, where the tables are built from
  // the group.
  void AddRow(GridPoint p, int32_t tileId, std::string parameters = {}) {
    auto row = registrytest::AddRow(group->DungeonMapTable);
    row->DungeonID = kDungeon, row->PositionX = p.x, row->PositionY = p.y, row->TileID = tileId;
    row->Parameters = std::move(parameters);
  }
  void AddTileKind(int32_t index, const char* type, const char* value) {
    auto tile = registrytest::AddRow(group->DungeonTileTable);
    tile->Index = index, tile->TileType = type, tile->TileValue = value;
  }

  // Builds the tables and the scene but does not call InitMap, so a test can still change the
  // settings, the stored zoom or the attached parts. The objects nest as Map, View, Layer, Tiles:
  // dragging and following move View, while zooming scales Layer.
  DungeonMap* MakeMap() {
    const engine::Result<void> built = TableManager::Init(group);
    EXPECT_TRUE(built.ok()) << built.error().message;
    SceneObject* templ = world().create_object("Tile");
    templ->add_component<DungeonTileBase>();
    // The template is switched off, so it does not act as a tile of its own in the scene.
    templ->set_active(false);
    SceneObject* root = world().create_object("Map");
    map = root->add_component<DungeonMap>();
    view = world().create_object("View", root);
    layer = world().create_object("Layer", view);
    SceneObject* tiles = world().create_object("Tiles", layer);
    map->m_camera = view;
    map->m_layerParent = layer;
    map->m_tileLayer = tiles;
    map->m_interval = {2, 1, 0};
    map->m_baseTileTemplate = templ->get_component<DungeonTileBase>();
    figure = world().create_object("Party", root)->add_component<RecordingFigure>();
    map->m_dungeonFieldCharacter = figure;
    setting = root->add_component<DungeonSetting>();
    map->m_dungeonSetting = setting;
    return map;
  }
  // Reads through the tile pointer without a check, so the point must have a tile; GetTile gives
  // null for a point off the grid.
  SHOWTYPE Show(GridPoint p) const { return map->GetTile(p)->m_showType; }
  // Keeps apart a point that was never recorded, which gives nullopt, and one recorded with some
  // value. The fog test needs this for tiles beyond both ranges.
  std::optional<SEETYPE> Seen(GridPoint p) const {
    const auto& seen = DungeonManager::Instance()->m_seeTileDic;
    const auto it = seen.find(p);
    return it == seen.end() ? std::nullopt : std::optional<SEETYPE>(it->second);
  }
  Vec3 ViewLocal() const { return view->transform().local_position(); }

  // The fixture shares ownership of the rows. The pointers below are plain references to objects
  // that the world owns, and they stay null until MakeMap has run.
  Shared<TableData::TableGroup> group;
  DungeonMap* map = nullptr;
  SceneObject* view = nullptr;
  SceneObject* layer = nullptr;
  RecordingFigure* figure = nullptr;
  DungeonSetting* setting = nullptr;
};

// Distance is counted in steps along the axes from (4, 4). (5, 5) is 2 away and (2, 3) is 2 + 1 =
// 3 away, so both are hidden; (6, 6) is 2 + 2 = 4 away and stays deeply hidden, although neither
// of its axes differs by more than 2. The after-view tile at (4, 6) is also hidden, but it is
// recorded as SEE instead of BLUR.
TEST_F(DungeonMapTest, TheFogLightsTheViewRangeAndHidesUpToTheAfterViewRange) {
  AddGrid(9, {{{4, 4}, kStart}, {{4, 6}, kAfterView}});
  MakeMap()->InitMap(kDungeon);
  EXPECT_EQ(figure->calls, (std::vector<std::string>{"Init 4_4"}));
  EXPECT_EQ(DungeonManager::Instance()->GetPlayerPoint(), (GridPoint{4, 4}));
  struct Case {
    GridPoint point;
    SHOWTYPE show;
    std::optional<SEETYPE> seen;
  };
  for (const Case& c :
       {Case{{4, 4}, SHOWTYPE::LIGHT, SEETYPE::SEE}, Case{{3, 4}, SHOWTYPE::LIGHT, SEETYPE::SEE},
        Case{{5, 4}, SHOWTYPE::LIGHT, SEETYPE::SEE},  // hidden first, then lit
        Case{{4, 3}, SHOWTYPE::LIGHT, SEETYPE::SEE}, Case{{5, 5}, SHOWTYPE::HIDE, SEETYPE::BLUR},
        Case{{4, 6}, SHOWTYPE::HIDE, SEETYPE::SEE},  // an after-view tile
        Case{{1, 4}, SHOWTYPE::HIDE, SEETYPE::BLUR}, Case{{2, 3}, SHOWTYPE::HIDE, SEETYPE::BLUR},
        Case{{0, 4}, SHOWTYPE::DEEPHIDE, std::nullopt},
        Case{{6, 6}, SHOWTYPE::DEEPHIDE, std::nullopt}}) {
    const std::string at = DefineDungeon::PointToText(c.point);
    EXPECT_EQ(Show(c.point), c.show) << at;
    EXPECT_EQ(Seen(c.point), c.seen) << at;
  }
  // A tile seen before starts hidden rather than deeply hidden when the map is built again.
  DungeonManager::Instance()->m_seeTileDic[{0, 0}] = SEETYPE::SEE;
  // The party still stands at (4, 4), so (0, 0) and (8, 8) are both 8 steps away and out of range.
  // Their different looks therefore come from the record alone.
  map->InitMap(kDungeon);
  EXPECT_EQ(Show({0, 0}), SHOWTYPE::HIDE);
  EXPECT_EQ(Show({8, 8}), SHOWTYPE::DEEPHIDE);
}

TEST_F(DungeonMapTest, EveryStartTilePlacesThePartyWhereTheRunStands) {
  AddGrid(4, {{{1, 1}, kStart}, {{3, 3}, kStart}});
  AddRow({1, 1}, kNormal);  // a second row of a point makes no tile and places nobody
  MakeMap()->InitMap(kDungeon);
  // The first START tile stands the party there, which ends the run's start: the later START
  // tiles place it again where it stands.
  EXPECT_EQ(figure->calls, (std::vector<std::string>{"Init 1_1", "Init 1_1"}));
  EXPECT_EQ(map->GetCharacterStandPoint(), (GridPoint{1, 1}));
  EXPECT_TRUE(figure->m_isPlayerble);
  // A run that goes on places the party where it stood.
  figure->calls.clear();
  // (2, 0) is an ordinary tile. Both START tiles still trigger a placement, but at the stored
  // point and not at their own, hence two equal entries.
  DungeonManager::Instance()->m_playerPoint = {2, 0};
  map->InitMap(kDungeon);
  EXPECT_EQ(figure->calls, (std::vector<std::string>{"Init 2_0", "Init 2_0"}));
  EXPECT_EQ(ViewLocal(), map->GetTileLocalPositionToCamera({2, 0}));
}

TEST_F(DungeonMapTest, TheViewStaysWithinTheWindowAroundTheParty) {
  AddGrid(5, {{{2, 2}, kStart}});
  MakeMap();
  // The bounds are widened before any zoom is applied, because UpdateZoom clamps to them and the
  // last case needs a zoom of 0.5.
  setting->zoomMin = 0.5f;
  setting->zoomMax = 2.0f;
  map->InitMap(kDungeon);
  // (2, 2) lies at (-96, 0): the view centring it is (96, -1) at zoom 1.
  EXPECT_EQ(ViewLocal(), (Vec3{96, -1, 0}));
  struct Case {
    float zoom;
    Vec2 drag;
    Vec3 view;
  };
  // cameraLimit (8, 10): half a window of (4, 5) × zoom².
  for (const Case& c : {Case{1.0f, {100, 0}, {97, -1, 0}},     // inside
                        Case{1.0f, {10000, 0}, {100, -1, 0}},  // held at the right edge
                        Case{1.0f, {0, -10000}, {96, -6, 0}},  // held at the bottom
                        Case{0.5f, {-10000, 10000}, {47, 0.75f, 0}}}) {
    map->m_zoomValue = c.zoom;
    map->UpdateZoom();
    // Puts the view back on (2, 2) at the case's zoom, so that no case starts from where the one
    // before it was dragged.
    map->SetCameraPosition(map->GetTileLocalPositionToCamera({2, 2}), 1);
    map->DragMap(c.drag);
    const Vec3 centre = map->GetTileLocalPositionToCamera({2, 2});
    const Vec3 got = ViewLocal();
    EXPECT_NEAR(got.x, c.view.x, 1e-3f) << c.zoom << " " << c.drag.x;
    EXPECT_NEAR(got.y, c.view.y, 1e-3f) << c.zoom << " " << c.drag.y;
    EXPECT_NEAR(centre.x, c.zoom == 1.0f ? 96 : 48, 1e-3f);
  }
}

TEST_F(DungeonMapTest, TheBackgroundMovesOnlyStrictlyInsideTheWindowAndWraps) {
  AddGrid(5, {{{2, 2}, kStart}});
  MakeMap();
  auto* background =
      world().create_object("Background")->add_component<engine::ui::SpriteRenderer>();
  // The picture is 300 by 100 pixels and counts as 3 units wide, which is 100 pixels to a unit.
  // The wrap distance checked at the end follows from this width.
  background->sprite =
      std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{"BG", {0, 0, 300, 100}});
  map->m_dungeonBackground = background;
  map->InitMap(kDungeon);
  EXPECT_EQ(background->transform().local_scale(), (Vec3{1, 1, 1}));
  map->DragMap({100, 0});  // inside: moved by 100 × 0.00015
  EXPECT_NEAR(background->transform().local_position().x, 0.015f, 1e-6f);
  map->DragMap({10000, 0});  // held at the edge: not moved
  EXPECT_NEAR(background->transform().local_position().x, 0.015f, 1e-6f);
  // The sprite is 3 units wide: the background wraps at a third of it.
  background->transform().set_local_position({1.2f, 0, 0});
  // From the centre at 96 the drag of -100 ends at 95, within 92 to 100, so the background does
  // move. It goes from 1.2 to 1.185, which is past a third of its width, and 0.99999 is then taken
  // off, leaving about 0.185.
  map->SetCameraPosition(map->GetTileLocalPositionToCamera({2, 2}), 1);
  map->DragMap({-100, 0});
  EXPECT_NEAR(background->transform().local_position().x, 1.2f - 0.015f - 0.99999f, 1e-5f);
}

TEST_F(DungeonMapTest, DragsAreIgnoredWhileTheCameraFollowsTheParty) {
  AddGrid(5, {{{2, 2}, kStart}});
  MakeMap()->InitMap(kDungeon);
  // The follow sets m_waitDrag within this call, before a frame has run, so a drag in the same
  // frame is already ignored.
  map->StartFollowPoint({3, 2});
  EXPECT_TRUE(map->m_waitDrag);
  const Vec3 during = ViewLocal();
  map->DragMap({100, 0});
  EXPECT_EQ(ViewLocal(), during);
  ASSERT_TRUE(world().run_seconds(1.0));
  EXPECT_FALSE(map->m_waitDrag);
  EXPECT_EQ(ViewLocal(), map->GetTileLocalPositionToCamera({3, 2}));
  map->DragMap({100, 0});
  EXPECT_NE(ViewLocal(), map->GetTileLocalPositionToCamera({3, 2}));
  // Stopping ends a follow at once.
  map->StartFollowPoint({1, 2});
  map->StopFollowCharacter();
  EXPECT_FALSE(map->m_waitDrag);
  // The flag alone would not prove that the follow has ended. The view must also keep its place
  // over the next frames, which shows that nothing is still moving it.
  const Vec3 stopped = ViewLocal();
  world().run_frames(5);
  EXPECT_EQ(ViewLocal(), stopped);
}

TEST_F(DungeonMapTest, TheZoomIsClampedStoredAndRestored) {
  AddGrid(3, {{{1, 1}, kStart}});
  MakeMap();
  // The stored 5.0 lies above the default upper bound. InitMap brings it down to 1.0 and writes
  // that back, so the storage does not keep the out-of-range value.
  DataStorage::DATA_DUNGEON::SetZoomValue(5.0f);
  map->InitMap(kDungeon);
  EXPECT_EQ(map->GetZoomValue(), 1.0f);
  EXPECT_EQ(DataStorage::DATA_DUNGEON::GetZoomValue(), 1.0f);
  map->m_zoomValue = 0.8f;
  map->UpdateZoom();
  // Overwrites the member after UpdateZoom has stored 0.8, so that the 0.8 found after InitMap can
  // have come from the storage and not from the old member.
  map->m_zoomValue = 1.0f;
  map->InitMap(kDungeon);
  EXPECT_EQ(map->GetZoomValue(), 0.8f);
  EXPECT_EQ(layer->transform().local_scale(), (Vec3{0.8f, 0.8f, 1}));
}

TEST_F(DungeonMapTest, TouchesClickTilesUnlessLockedOrWithoutTheSceneCamera) {
  AddGrid(5, {{{2, 2}, kStart}});
  MakeMap()->InitMap(kDungeon);
  figure->calls.clear();
  const Vec2 centre{engine::ui::kScreenWidth * 0.5f, engine::ui::kScreenHeight * 0.5f};
  // Through a camera at the origin the view's (2, 2) lies one unit below the screen's centre;
  // the centre is a unit above it, inside its quadrilateral and no other's.
  const Vec2 onParty = centre;
  map->HandleTouchEvent(onParty);
  EXPECT_TRUE(figure->calls.empty()) << "no scene camera";
  // The map looks the camera up by this name, so the object has to carry it exactly. From here on
  // the camera exists, and the lock is the one thing that can stop the next touch.
  SceneObject* camObj = world().create_object(std::string(DungeonMap::kSceneCameraName));
  camObj->add_component<engine::ui::Camera>();
  map->SetLockClick(true);
  map->HandleTouchEvent(onParty);
  EXPECT_TRUE(figure->calls.empty()) << "locked";
  map->SetLockClick(false);
  map->HandleTouchEvent(onParty);
  // A click on the tile the party stands on first presses that tile and then asks for a move to
  // the same point, without force.
  EXPECT_EQ(figure->calls, (std::vector<std::string>{"Press", "Move 2_2"}));
}

TEST_F(DungeonMapTest, AClickOnAnotherTileSearchesItsRouteThenMovesTheParty) {
  AddGrid(5, {{{2, 2}, kStart}, {{3, 2}, kBlock}});
  MakeMap()->InitMap(kDungeon);
  figure->calls.clear();
  DungeonTileBase* goal = map->GetTile({4, 2});
  goal->OnClickTile();
  // There is no "Press", since the goal is not the party's own tile. The figure merely logs the
  // move, so the party stays at (2, 2) and the shown route keeps its full length.
  EXPECT_EQ(figure->calls, (std::vector<std::string>{"Move 4_2"}));
  ASSERT_FALSE(map->m_shownRoute.empty());
  EXPECT_EQ(map->m_shownRoute.front(), (GridPoint{2, 2}));
  EXPECT_EQ(map->m_shownRoute.back(), (GridPoint{4, 2}));
  // The straight way would have 3 nodes. The detour, such as (2, 2), (2, 1), (3, 1), (4, 1), (4,
  // 2), has 5, which also shows that a route takes no diagonal steps, as those would need just 3.
  EXPECT_EQ(map->m_shownRoute.size(), 5u);  // round the BLOCK tile
  // After ExitMap the clicks reach the map no more.
  map->ExitMap();
  figure->calls.clear();
  goal->OnClickTile();
  EXPECT_TRUE(figure->calls.empty());
  EXPECT_EQ(map->GetTileType({3, 2}), TILETYPE::BLOCK);
  EXPECT_EQ(map->GetTileType({9, 9}), TILETYPE::NULL_);
  EXPECT_TRUE(map->GetTile({3, 2})->IsBlockTile());
}

TEST_F(DungeonMapTest, TileParametersAndValuesReadWithTheirDefaults) {
  // The values cover a range, a single number, a text that is no number, a list with an empty
  // piece and a range without its upper end. A range leaves out its upper end, so "5~10" draws 5
  // to 9; the text and the list both read as 0 when a single value is drawn.
  AddTileKind(10, "BuffAtk", "5~10");
  AddTileKind(11, "Heal", "30");
  AddTileKind(12, "Explore", "x3");
  AddTileKind(13, "Trap", "1,2,,3");
  AddTileKind(14, "DebuffDefence", "7~");
  AddRow({0, 0}, kStart);
  struct Case {
    GridPoint point;
    int32_t tileId;
    const char* parameters;
    float scaleX;
    int32_t value, below;  // a draw lies in [value, below)
  };
  // An underscore separates parameters and a semicolon parts a name from its value. REVERSE flips
  // the tile when it stands alone or has an unreadable value such as x, and a value of 0 leaves
  // the scale at 1. In "nonsense;REVERSE" the word is in the value's place and does nothing.
  const std::vector<Case> cases = {
      {{1, 0}, 10, "[REVERSE;1]_[Sort]", -1, 5, 10}, {{2, 0}, 11, "[reverse;0]", 1, 30, 31},
      {{3, 0}, 12, "Sort_[REVERSE]", -1, 0, 1},      {{4, 0}, 13, "nonsense;REVERSE", 1, 0, 1},
      {{5, 0}, 14, "[REVERSE;x]", -1, 7, 8},  // "7~": max 0, so 7
  };
  for (const Case& c : cases) AddRow(c.point, c.tileId, c.parameters);
  MakeMap()->InitMap(kDungeon);
  // A fixed seed makes the draws repeatable. Twenty draws per tile check the bounds, not that
  // every value in the range turns up.
  engine::Random random(7);
  for (const Case& c : cases) {
    const DungeonTileBase* tile = map->GetTile(c.point);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->m_objectScaleX, c.scaleX) << c.parameters;
    for (int i = 0; i < 20; ++i) {
      const int32_t drawn = tile->GetTileValue(random);
      EXPECT_GE(drawn, c.value) << c.tileId;
      EXPECT_LT(drawn, c.below) << c.tileId;
    }
  }
  EXPECT_EQ(map->GetTile({4, 0})->GetTileValues(','),
            (std::vector<std::string>{"1", "2", "", "3"}));
  EXPECT_TRUE(map->GetTile({9, 9}) == nullptr);
}

// The route markers come from the dungeon interface's pool: yellow ones and a green one on the
// goal, the one on the start fading at once and each reached one fading as the party stands.
TEST_F(DungeonMapTest, RouteMarkersShowTheRouteAndFadeBehindTheParty) {
  testsupport::TempPaths temp;
  for (const char* name : {"DungeonRouteYellow", "DungeonRouteGreen"}) {
    // Each template puts the sprite on the marker's own object and links it, because the checks
    // below read the marker's alpha and sorting order through m_sprite.
    engine::TemplateRegistry::add(name, [](SceneObject& root) {
      auto* marker = root.add_component<DungeonRouteObject>();
      marker->m_sprite = root.add_component<engine::ui::SpriteRenderer>();
    });
  }
  // The bundle has to lie under the name the bundle manager works out for this type, and it is
  // packed before the pool manager is initialised and the first marker is requested.
  const auto path =
      temp.paths().shipped / "AssetBundle" /
      AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_Dungeon, {"prefab"});
  ASSERT_TRUE(
      engine::pack_bundle(path, {{"DungeonRouteYellow", "template", "prefab", "DungeonRouteYellow"},
                                 {"DungeonRouteGreen", "template", "prefab", "DungeonRouteGreen"}})
          .ok());
  ObjectPoolManager::Instance()->Init();
  AddGrid(5, {{{0, 2}, kStart}});
  MakeMap();
  auto* effect =
      world().create_object("Route", map->m_tileLayer.get())->add_component<DungeonRouteEffect>();
  map->m_dungeonRouteEffect = effect;
  map->InitMap(kDungeon);
  const auto route = map->FindRoute({0, 2}, {3, 2}, true, 100);
  ASSERT_TRUE(route);
  ASSERT_EQ(effect->m_routeObjectList.size(), 4u);
  // Looks into the list at the time of the call, so it can be used again after the route has
  // changed. The index must be in range, which the size checks before it make sure of.
  const auto marker = [&](size_t i) { return effect->m_routeObjectList[i].get(); };
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_NE(marker(i), nullptr);
    const GridPoint p{static_cast<int32_t>(i), 2};
    EXPECT_EQ(marker(i)->m_point, p);
    EXPECT_EQ(marker(i)->object().name(), i < 3 ? "DungeonRouteYellow" : "DungeonRouteGreen");
    EXPECT_EQ(marker(i)->object().transform().local_position(), map->GetTileLocalPosition(p));
    EXPECT_EQ(marker(i)->m_sprite->sorting_order, map->GetSortOrderLayer(p, 1));
  }
  world().run_frames(1);
  EXPECT_LT(marker(0)->m_sprite->color.a, 1.0f);  // the start fades at once
  EXPECT_EQ(marker(1)->m_sprite->color.a, 1.0f);
  ASSERT_TRUE(world().run_seconds(0.3));
  EXPECT_FALSE(marker(0)->object().active_self());
  // Standing on a node starts the fade of that node's marker and leaves the ones ahead alone. A
  // faded marker is switched off but keeps its place in the list, which is why the size is still 4
  // afterwards.
  map->StandCharacter({1, 2});
  ASSERT_TRUE(world().run_seconds(0.3));
  EXPECT_FALSE(marker(1)->object().active_self());
  EXPECT_TRUE(marker(2)->object().active_self());
  // No route found: the markers stay; stopping the follow returns them all.
  EXPECT_FALSE(map->FindRoute({1, 2}, {9, 9}, true, 100));
  EXPECT_EQ(effect->m_routeObjectList.size(), 4u);
  map->StopFollowCharacter();
  EXPECT_TRUE(effect->m_routeObjectList.empty());
  // A route of one node is its green end alone, fading at once as the node the party stands on.
  effect->ShowRoute({{2, 2}});
  ASSERT_EQ(effect->m_routeObjectList.size(), 1u);
  ASSERT_NE(marker(0), nullptr);
  EXPECT_EQ(marker(0)->object().name(), "DungeonRouteGreen");
  world().run_frames(1);
  EXPECT_LT(marker(0)->m_sprite->color.a, 1.0f);
  effect->ReturnPool();
}

}  // namespace
