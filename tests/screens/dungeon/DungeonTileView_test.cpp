// The dungeon tiles' views on the manual clock: a tile's set-up from its rows (mirroring, object
// place, sort order, picture, hidden object), its grey under the fog with the shade's fade and the
// used broken tile's invisibility, when its object animation shows, what it becomes once used, its
// part in a step (use, end, condition reward, leaving) with the break of a broken tile, and the
// party's light blending between its normal and explore looks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DungeonFrames.h"
#include "content/dungeon/DungeonManager.h"
#include "content/heroes/HeroManager.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonView.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using DefineDungeon::GridPoint;
using DefineDungeon::SHOWTYPE;
using DefineDungeon::TILETYPE;
using DefineDungeon::TILEVIEWTYPE;
using engine::SceneObject;

// The sorted object, recording what its tile asks; its "out" and box wait for the test.
class RecordingTileObject : public DungeonTileObjectBase {
 public:
  std::vector<std::string> calls;
  // Holds only the latest callback: a second "out" or box before the test runs it would replace
  // the first.
  std::function<void()> pending;
  // One entry for each refresh, so the length of calls shows whether a show type change reached
  // the object.
  void UpdateDungeonObjects(bool) override { calls.push_back("update"); }
  void SetObjectSkin() override { calls.push_back("skin"); }
  void ShowUseView() override { calls.push_back("use"); }
  void OutAnim(std::function<void()> callback) override {
    calls.push_back("out");
    pending = std::move(callback);
  }
  void OpenBox(std::function<void()> callback) override {
    calls.push_back("box");
    pending = std::move(callback);
  }
};

// A figure recording the frozen heroes it shows.
class FreezeFigure : public DungeonFieldCharacter {
 public:
  // One entry per InitFreeze call, written as the point and the hero's table ID, such as "0_0
  // 300".
  std::vector<std::string> shown;
  void InitFreeze(DungeonMap* map, GridPoint point, int32_t tableId) override {
    DungeonFieldCharacter::InitFreeze(map, point, tableId);
    shown.push_back(DefineDungeon::PointToText(point) + " " + std::to_string(tableId));
  }
};

// The values serve as row indexes. Used tiles turn into row 2, so kRowUsedFloor has to stay
// second, and a new row belongs at the end.
enum DungeonTileViewRow : int32_t {
  kRowNormal = 1,
  kRowUsedFloor,
  kRowStart,
  kRowUseView,
  kRowAfterView,
  kRowJail,
  kRowFreeze,
  kRowBroken,
  kRowWall,
  kRowFireWall,
  kRowReward,
  kRowExplore,
  kRowKept,
  kRowHeal,
  kRowRandom
};

// Dungeon 5 of 3 × 3 tiles (START at (1,1)) on tiles with a picture, an object animation and a
// recording sorted object; the party's figure carries a light view.
class DungeonTileViewTest : public testsupport::LocalSettingsTest {
 protected:
  void SetUp() override {
    LocalSettingsTest::SetUp();
    group = registrytest::MakeMinimalGroup();
    struct Kind {
      int32_t index;
      const char* type;
      const char* view;
      const char* object;
      bool keep;
      bool usedView;
    };
    // A row with "obj" names the skin that MakeMap adds to the skeleton; rows with an empty image
    // have no object to show. The last two flags keep a used tile and show its object after use.
    for (const Kind& k : {Kind{kRowNormal, "Normal", "", "", false, false},
                          Kind{kRowUsedFloor, "Normal", "", "", false, false},
                          Kind{kRowStart, "Start", "", "", false, false},
                          Kind{kRowUseView, "Heal", "UseView", "obj", false, false},
                          Kind{kRowAfterView, "Heal", "AfterView", "obj", false, false},
                          Kind{kRowJail, "Jail", "", "obj", false, false},
                          Kind{kRowFreeze, "Client_Freeze", "", "obj", false, false},
                          Kind{kRowBroken, "Broken", "", "", false, false},
                          Kind{kRowWall, "Wall", "", "obj", false, false},
                          Kind{kRowFireWall, "Wall_Fire", "", "obj", false, false},
                          Kind{kRowReward, "ConditionReward", "", "obj", false, false},
                          Kind{kRowExplore, "Explore", "", "", false, false},
                          Kind{kRowKept, "Heal", "UseView", "obj", true, true},
                          Kind{kRowHeal, "Heal", "", "obj", false, false},
                          Kind{kRowRandom, "Random", "", "", false, false}}) {
      auto tile = registrytest::AddRow(group->DungeonTileTable);
      tile->Index = k.index, tile->TileType = k.type, tile->ViewType = k.view;
      tile->ObjectImage = k.object, tile->TileKeep = k.keep, tile->UsedViewType = k.usedView;
      tile->TileImage = "tile_" + std::to_string(k.index);
    }
    group->DungeonSettingTable->List.clear();
    auto config = registrytest::AddRow(group->DungeonSettingTable);
    // With both ranges at 0 the party lights nothing far away, so a corner such as (0,0) starts in
    // DEEPHIDE and a test can set its show type freely.
    config->DungeonViewRange = 0;
    config->DungeonAfterViewRange = 0;
    DungeonTileBase::RegisterCopiers();
    // The map builds its tiles as copies of a template. The recording type needs its own copier so
    // that the copies are recording objects too, which Sorted relies on.
    engine::ComponentCopiers::add<RecordingTileObject>();
  }
  void TearDown() override {
    // The copiers are registered for the whole process, so they are removed again, including the
    // types registered by the tile class itself.
    for (const std::type_info* type :
         {&typeid(DungeonTileBase), &typeid(DungeonTileObjectBase), &typeid(RecordingTileObject)})
      engine::ComponentCopiers::remove(*type);
    LocalSettingsTest::TearDown();
  }

  // The grid with the kind of the centre's neighbour (2,1); the party on (1,1).
  void AddRows(std::vector<std::pair<GridPoint, int32_t>> kinds, std::string parameters = {}) {
    // Adds nine rows and clears nothing. A test that builds several maps has to empty the map
    // table first, or each point would have two rows.
    for (int32_t x = 0; x < 3; ++x) {
      for (int32_t y = 0; y < 3; ++y) {
        int32_t tile = x == 1 && y == 1 ? kRowStart : kRowNormal;
        // A kind given for (1,1) replaces the start tile, and if a point is given twice the last
        // kind wins.
        for (const auto& [p, k] : kinds)
          if (p == GridPoint{x, y}) tile = k;
        auto row = registrytest::AddRow(group->DungeonMapTable);
        row->DungeonID = 5, row->PositionX = x, row->PositionY = y, row->TileID = tile;
        // Only (2,1) receives the parameters, so the mirroring test has to look at that tile.
        if (GridPoint{x, y} == GridPoint{2, 1}) row->Parameters = parameters;
      }
    }
  }
  DungeonMap* MakeMap() {
    // Loads the tables, so the map rows and any edit to a tile row must be finished before MakeMap
    // is called.
    EXPECT_TRUE(TableManager::Init(group).ok());
    SceneObject* templ = world().create_object("Tile");
    templ->add_component<DungeonTileBase>();
    SceneObject* image = world().create_object("Image", templ);
    image->add_component<engine::ui::SpriteRenderer>();
    image->add_component<AtlasSprite>();
    auto* skel =
        world().create_object("Object", templ)->add_component<engine::anim::SkeletonView>();
    // The object skeleton has just the clips for appearing, idling and leaving, and the one skin
    // that the tile rows name.
    auto data = dungeontest::AnimationsOnly({{"in", 0.3f}, {"idle", 1.0f}, {"out", 0.2f}});
    data->skins.push_back({"obj", {}});
    skel->data = data;
    world().create_object("Sorted", templ)->add_component<RecordingTileObject>();
    // The template itself stays inactive, so only its copies take part in the map.
    templ->set_active(false);
    SceneObject* root = world().create_object("Map");
    map = root->add_component<DungeonMap>();
    SceneObject* view = world().create_object("View", root);
    SceneObject* layer = world().create_object("Layer", view);
    map->m_camera = view;
    map->m_layerParent = layer;
    map->m_tileLayer = world().create_object("Tiles", layer);
    map->m_interval = {2, 1, 0};
    map->m_baseTileTemplate = templ->get_component<DungeonTileBase>();
    SceneObject* party = world().create_object("Party", root);
    map->m_dungeonFieldCharacter = party->add_component<DungeonFieldCharacter>();
    light = world().create_object("Light", party)->add_component<DungeonView>();
    freeze = world().create_object("Frozen", root)->add_component<FreezeFigure>();
    map->m_freezeFieldCharacter = freeze;
    setting = root->add_component<DungeonSetting>();
    map->m_dungeonSetting = setting;
    // Comes last because it builds the tiles from the template, layers, figures and settings wired
    // above. The 5 is the dungeon ID that AddRows writes.
    map->InitMap(5);
    return map;
  }
  // Gives the row itself and not a copy, so a change made before MakeMap reaches the tiles. An
  // unknown index fails the test but still gives a valid row, so the caller does not crash.
  TableData::TableData_Dungeontile& TileRowOf(int32_t index) {
    for (const auto& row : group->DungeonTileTable->List)
      if (row->Index == index) return const_cast<TableData::TableData_Dungeontile&>(*row);
    ADD_FAILURE() << "no tile row " << index;
    return const_cast<TableData::TableData_Dungeontile&>(*group->DungeonTileTable->List.front());
  }
  DungeonTileBase& Tile(GridPoint p) { return *map->GetTile(p); }
  // The cast is unchecked and holds only because the tiles are copied from a template with a
  // RecordingTileObject.
  RecordingTileObject& Sorted(GridPoint p) {
    return static_cast<RecordingTileObject&>(*Tile(p).m_sortObjectBase);
  }
  // The tint is read from the sprite renderer that the tile's picture belongs to.
  engine::Color Colour(GridPoint p) { return Tile(p).m_tileImage->Parent()->color; }
  bool ObjectShown(GridPoint p) { return Tile(p).m_objectSkel->object().active_self(); }
  std::string ObjectAnim(GridPoint p) {
    // No clip has been played until the object first appears, so the name may be empty.
    const auto* current = Tile(p).m_objectSkel->current();
    return current ? current->name : "";
  }
  void Step(float seconds) { dungeontest::StepFrames(world(), seconds); }
  DungeonManager& dungeon() { return *DungeonManager::Instance(); }

  Shared<TableData::TableGroup> group;
  DungeonMap* map = nullptr;
  DungeonView* light = nullptr;
  FreezeFigure* freeze = nullptr;
  DungeonSetting* setting = nullptr;
};

// A random tile takes the tile the server drew for its point, with that row's kind and view; a
// point without a draw (or a draw of 0) stays random.
TEST_F(DungeonTileViewTest, ARandomTileBecomesTheDrawnTileOrStaysRandom) {
  AddRows({{{0, 0}, kRowRandom}, {{2, 0}, kRowRandom}, {{0, 2}, kRowRandom}});
  // The draws live in the manager's single instance, so the test clears them before it starts and
  // again at its end.
  dungeon().m_randomTileDic.clear();
  // Set before MakeMap, because the tiles take their kind while the map is built.
  dungeon().m_randomTileDic[{0, 0}] = kRowUseView;
  dungeon().m_randomTileDic[{0, 2}] = 0;
  MakeMap();
  struct Case {
    GridPoint point;
    int32_t id;
    TILETYPE type;
    TILEVIEWTYPE view;
  };
  // A draw replaces the ID, the kind and the view together. A missing draw and a draw of 0 both
  // leave all three as the random row has them.
  for (const Case& c : {Case{{0, 0}, kRowUseView, TILETYPE::HEAL, TILEVIEWTYPE::USEVIEW},
                        Case{{2, 0}, kRowRandom, TILETYPE::RANDOM, TILEVIEWTYPE::NONE},
                        Case{{0, 2}, kRowRandom, TILETYPE::RANDOM, TILEVIEWTYPE::NONE}}) {
    SCOPED_TRACE(DefineDungeon::PointToText(c.point));
    EXPECT_EQ(Tile(c.point).m_tileID, c.id);
    EXPECT_EQ(Tile(c.point).m_tileType, c.type);
    EXPECT_EQ(Tile(c.point).m_tileViewType, c.view);
  }
  dungeon().m_randomTileDic.clear();
}

TEST_F(DungeonTileViewTest, MapParametersMirrorBothObjectsAndTheRowPlacesTheSortedObject) {
  struct Case {
    const char* parameters;
    const char* position;
    float scale;
    engine::Vec3 at;
  };
  // REVERSE mirrors unless its value is 0, so an unreadable or missing value mirrors as well, and
  // unknown keys such as FOO are ignored. A blank position gives (0, 0.05). Once some text is
  // given, a missing or unreadable part counts as 0, so "0.3" becomes (0.3, 0) and "a,0.2" becomes
  // (0, 0.2).
  const Case cases[] = {
      {"[REVERSE;1]_[FOO;2]", "", -1.0f, {0, 0.05f, 0}},
      {"REVERSE;0", "0.3,0.4", 1.0f, {0.3f, 0.4f, 0}},
      {"REVERSE;x", "0.3", -1.0f, {0.3f, 0, 0}},
      {"REVERSE", "a,0.2", -1.0f, {0, 0.2f, 0}},
      {"", " ", 1.0f, {0, 0.05f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parameters) + " | " + c.position);
    // Each round builds a new map, so the rows of the previous one have to go first.
    group->DungeonMapTable->List.clear();
    AddRows({{{2, 1}, kRowHeal}}, c.parameters);
    TileRowOf(kRowHeal).ObjectPositon = c.position;
    MakeMap();
    DungeonTileBase& tile = Tile({2, 1});
    // The mirroring goes to the sorted object and the object animation, while the position from
    // the row is checked on the sorted object alone.
    EXPECT_EQ(tile.m_sortObjectBase->transform().local_scale().x, c.scale);
    EXPECT_EQ(tile.m_objectSkel->transform().local_scale().x, c.scale);
    EXPECT_EQ(tile.m_sortObjectBase->transform().local_position(), c.at);
    EXPECT_EQ(tile.m_tileImage->GetImageName(), "tile_" + std::to_string(kRowHeal));
    EXPECT_EQ(tile.m_tileImage->Parent()->sorting_order, map->GetSortOrderLayer({2, 1}, 0));
    // The object animation is drawn one step above the tile's picture, so the floor cannot cover
    // it.
    EXPECT_EQ(tile.m_objectSkel->sorting_order, map->GetSortOrderLayer({2, 1}, 0) + 1);
  }
}

TEST_F(DungeonTileViewTest, TheFogGreysThePictureAndTheShadeFadesOverItsTime) {
  AddRows({});
  MakeMap();
  // Far from the party nothing was lit: grey, no fade.
  DungeonTileBase& tile = Tile({0, 0});
  EXPECT_EQ(tile.m_showType, SHOWTYPE::DEEPHIDE);
  EXPECT_EQ(Colour({0, 0}), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  struct Case {
    SHOWTYPE show;
    float grey;
  };
  // On this tile hide, light and super light all give the same grey, and only NULL_ brings the
  // full colour back.
  for (const Case& c : {Case{SHOWTYPE::HIDE, 0.5f}, Case{SHOWTYPE::LIGHT, 0.5f},
                        Case{SHOWTYPE::SUPERLIGHT, 0.5f}, Case{SHOWTYPE::NULL_, 1.0f}}) {
    // With true the colour is set at once, so it can be checked without a step.
    tile.SetShowType(c.show, true);
    EXPECT_EQ(Colour({0, 0}), (engine::Color{c.grey, c.grey, c.grey, 1}));
  }
  // The same show type again changes nothing: no refresh of the objects.
  const size_t refreshes = Sorted({0, 0}).calls.size();
  tile.SetShowType(SHOWTYPE::NULL_, false);
  EXPECT_EQ(Sorted({0, 0}).calls.size(), refreshes);
  // A slow change fades over tileShadeTime (0.35 s), the sorted object told at once.
  tile.SetShowType(SHOWTYPE::HIDE, false);
  // Checked before any step: the sorted object already knows the new and the previous show type
  // while the colour has yet to move.
  EXPECT_EQ(Sorted({0, 0}).m_showType, SHOWTYPE::HIDE);
  EXPECT_EQ(Sorted({0, 0}).m_prevShowType, SHOWTYPE::NULL_);
  // Half of 0.35 s, so the grey is halfway from 1.0 to 0.5, which is 0.75. Another 0.2 s goes past
  // the end, where the colour must stop exactly at 0.5.
  Step(0.175f);
  EXPECT_NEAR(Colour({0, 0}).r, 0.75f, 1e-4f);
  Step(0.2f);
  EXPECT_EQ(Colour({0, 0}), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(DungeonTileViewTest, AUsedBrokenTileIsInvisibleUnlessThePartyStandsOnIt) {
  AddRows({{{2, 1}, kRowBroken}, {{0, 0}, kRowBroken}});
  // Both tiles are already used when the map is built, as when a player returns to a dungeon.
  dungeon().AddUseTile({2, 1});
  dungeon().AddUseTile({0, 0});
  MakeMap();
  // The party is placed by its stand tile alone, which is the only difference between the two
  // broken tiles.
  map->m_dungeonFieldCharacter->m_standTile = {0, 0};
  for (GridPoint p : {GridPoint{2, 1}, GridPoint{0, 0}}) {
    // Going through HIDE makes LIGHT a real change, since a repeated show type is ignored. Both
    // tiles block the way, though only the one without the party is invisible.
    Tile(p).SetShowType(SHOWTYPE::HIDE, true);
    Tile(p).SetShowType(SHOWTYPE::LIGHT, true);
    EXPECT_TRUE(Tile(p).IsBlockTile());
  }
  EXPECT_EQ(Colour({2, 1}).a, 0.0f);
  EXPECT_EQ(Colour({0, 0}).a, 1.0f);
}

TEST_F(DungeonTileViewTest, TheObjectShowsByItsShowTypeViewTypeAndRecords) {
  struct Case {
    const char* name;
    int32_t tile;
    SHOWTYPE show;
    bool seen;
    bool used;
    bool shown;
    const char* anim;  // "in" when it appears, "idle" when shown as it was
  };
  // Most rows come in pairs that differ in a single fact, such as lit for the first time and lit
  // again, where being seen turns "in" into "idle".
  const Case cases[] = {
      {"lit for the first time", kRowHeal, SHOWTYPE::LIGHT, false, false, true, "in"},
      {"lit again", kRowHeal, SHOWTYPE::LIGHT, true, false, true, "idle"},
      {"hidden, not after-view", kRowHeal, SHOWTYPE::HIDE, true, false, false, ""},
      {"hidden after-view, seen", kRowAfterView, SHOWTYPE::HIDE, true, false, true, "idle"},
      {"hidden after-view, unseen", kRowAfterView, SHOWTYPE::HIDE, false, false, true, "in"},
      {"use-view, lit", kRowUseView, SHOWTYPE::LIGHT, true, false, false, ""},
      {"use-view, super-lit", kRowUseView, SHOWTYPE::SUPERLIGHT, true, false, true, "idle"},
      {"kept use-view shown once used", kRowKept, SHOWTYPE::LIGHT, true, true, true, "idle"},
      {"deeply hidden", kRowHeal, SHOWTYPE::DEEPHIDE, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group->DungeonMapTable->List.clear();
    dungeon().m_seeTileDic.clear();
    // Used tiles are kept both in a list and in a set, so both have to be emptied for a case to
    // start fresh.
    dungeon().m_useTileList.clear();
    dungeon().m_useTileSet.clear();
    AddRows({{{0, 0}, c.tile}});
    MakeMap();
    // The records are written after the map is built, because the show type change below is what
    // reads them.
    if (c.seen) dungeon().AddSeeTile({0, 0});
    if (c.used) dungeon().AddUseTile({0, 0});
    DungeonTileBase& tile = Tile({0, 0});
    // The corner already starts in DEEPHIDE, so without this step the last case would set an
    // unchanged show type and test nothing.
    tile.SetShowType(SHOWTYPE::NULL_, true);
    tile.SetShowType(c.show, true);
    EXPECT_EQ(ObjectShown({0, 0}), c.shown);
    // A hidden object may have no clip, so the animation is compared only when the object is
    // shown.
    if (c.shown) EXPECT_EQ(ObjectAnim({0, 0}), c.anim);
  }
}

TEST_F(DungeonTileViewTest, AUsedTileTurnsIntoTheKindItsRecordsAllow) {
  struct Case {
    int32_t tile;
    bool jailed;
    TILETYPE kind;
    int32_t id;
  };
  // A jailed hero keeps the tile frozen. The jail then takes the used floor's ID 2, while a client
  // freeze tile keeps its own row. Without a hero both become normal floor. Broken and kept tiles
  // stay what they are.
  const Case cases[] = {
      {kRowJail, true, TILETYPE::CLIENT_FREEZE, 2},
      {kRowJail, false, TILETYPE::NORMAL, 2},
      {kRowFreeze, true, TILETYPE::CLIENT_FREEZE, kRowFreeze},
      {kRowFreeze, false, TILETYPE::NORMAL, 2},
      {kRowBroken, false, TILETYPE::BROKEN, kRowBroken},
      {kRowKept, false, TILETYPE::HEAL, kRowKept},
      {kRowHeal, false, TILETYPE::NORMAL, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tile) + (c.jailed ? " jailed" : ""));
    group->DungeonMapTable->List.clear();
    // Otherwise hero 7 of an earlier case would still sit at this point and freeze the next tile.
    dungeon().m_jailHeroDic.clear();
    AddRows({{{0, 0}, c.tile}});
    MakeMap();
    if (c.jailed) dungeon().m_jailHeroDic[{0, 0}] = 7;
    DungeonTileBase& tile = Tile({0, 0});
    tile.ChangeUsedTile();
    EXPECT_EQ(tile.GetTileType(), c.kind);
    EXPECT_EQ(tile.m_tileID, c.id);
  }
}

TEST_F(DungeonTileViewTest, ALitFrozenTileShowsItsJailedHero) {
  AddRows({{{0, 0}, kRowFreeze}});
  // The jail record holds only hero ID 7. The figure needs the table ID, 300, which comes from
  // this hero list.
  HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<ZKShare::Define::SHero>>({[] {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = 7;
    hero->tableid = 300;
    return hero;
  }()}));
  dungeon().m_jailHeroDic[{0, 0}] = 7;
  MakeMap();
  DungeonTileBase& tile = Tile({0, 0});
  tile.SetShowType(SHOWTYPE::LIGHT, true);
  // A single entry shows that the figure was set up by the change to LIGHT alone and not already
  // while the map was built.
  EXPECT_EQ(freeze->shown, std::vector<std::string>{"0_0 300"});
  EXPECT_TRUE(freeze->object().active_self());
  tile.SetShowType(SHOWTYPE::HIDE, true);
  EXPECT_FALSE(freeze->object().active_self());
}

TEST_F(DungeonTileViewTest, AStepUsesEndsAndLeavesTheTile) {
  AddRows(
      {{{0, 0}, kRowUseView}, {{0, 1}, kRowWall}, {{0, 2}, kRowFireWall}, {{2, 0}, kRowReward}});
  MakeMap();
  // A plain tile: the rules run after the wait, end it and call back.
  int32_t done = 0;
  // The wait is 0.5 s, so nothing may have happened after 0.3 s, while 0.6 s is past it. The count
  // also shows that the callback runs only once.
  Tile({2, 2}).UseTile(nullptr, {1, 1}, 0.5f, true, [&done] { done++; });
  Step(0.3f);
  EXPECT_EQ(done, 0);
  Step(0.3f);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(dungeon().IsUseTile({2, 2}));

  // A use-view tile plays its object and its sorted object's use view at once.
  Tile({0, 0}).UseTile(nullptr, {1, 1}, 1.0f, false, nullptr);
  // No step is made before these checks, so the object must react within the call and not after
  // the 1 s wait.
  EXPECT_EQ(Sorted({0, 0}).calls.back(), "use");
  EXPECT_TRUE(ObjectShown({0, 0}));
  EXPECT_EQ(ObjectAnim({0, 0}), "in");

  // A wall turns used only once its "out" is over; an element wall only renews its skin.
  Tile({0, 1}).EndTile();
  EXPECT_EQ(Sorted({0, 1}).calls.back(), "out");
  EXPECT_EQ(Tile({0, 1}).GetTileType(), TILETYPE::WALL);
  // Ends the "out" by hand, and only this turns the wall into normal floor.
  Sorted({0, 1}).pending();
  EXPECT_EQ(Tile({0, 1}).GetTileType(), TILETYPE::NORMAL);
  Tile({0, 2}).EndTile();
  EXPECT_EQ(Sorted({0, 2}).calls.back(), "skin");
  // The fire wall keeps its kind although it is recorded as used, so it can still show the hero
  // that holds it.
  EXPECT_EQ(Tile({0, 2}).GetTileType(), TILETYPE::WALL_FIRE);
  EXPECT_TRUE(dungeon().IsUseTile({0, 2}));

  // Only a condition reward opens its box and calls back.
  int32_t opened = 0;
  // On a tile of another kind the callback is dropped, not called at once.
  Tile({0, 0}).OpenConditionReward([&opened] { opened++; });
  EXPECT_EQ(opened, 0);
  Tile({2, 0}).OpenConditionReward([&opened] { opened++; });
  EXPECT_EQ(Sorted({2, 0}).calls.back(), "box");
  EXPECT_EQ(opened, 0);
  // Finishing the box does two things: it calls back and turns the reward tile into normal floor.
  Sorted({2, 0}).pending();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Tile({2, 0}).GetTileType(), TILETYPE::NORMAL);
}

TEST_F(DungeonTileViewTest, ALeftBrokenTileShakesFallsAndFades) {
  AddRows({{{2, 1}, kRowBroken}});
  MakeMap();
  DungeonTileBase& tile = Tile({2, 1});
  tile.SetShowType(SHOWTYPE::LIGHT, true);
  // Taken before the tile moves, because both the shaking and the fall are measured against it.
  const engine::Vec3 origin = tile.transform().local_position();
  tile.MoveOutTile(nullptr);
  // The use is recorded and the break flagged at once, before any part of the animation has run.
  EXPECT_TRUE(dungeon().IsUseTile({2, 1}));
  EXPECT_TRUE(tile.m_isBrokenTime);
  // Three shakes end where the tile stood, give or take the last jitter of up to 0.25 to the left.
  for (int i = 0; i < 45; ++i) Step(0.01f);
  EXPECT_LE(tile.transform().local_position().x, origin.x + 1e-4f);
  EXPECT_GE(tile.transform().local_position().x, origin.x - 0.25f - 1e-4f);
  // The wait, the fall of 3 over 0.5 s, the wait of 0.35 s and the fade of 0.25 s.
  for (int i = 0; i < 140; ++i) Step(0.01f);
  EXPECT_FALSE(tile.m_isBrokenTime);
  EXPECT_NEAR(tile.transform().local_position().y, origin.y - 3.0f, 1e-3f);
  EXPECT_EQ(Colour({2, 1}).a, 0.0f);
  EXPECT_TRUE(tile.IsBlockTile());
}

TEST_F(DungeonTileViewTest, ThePartysLightBlendsToTheExploreLookAndBackWhenTheTileIsLeft) {
  AddRows({{{2, 1}, kRowExplore}});
  MakeMap();
  auto* sprite = world()
                     .create_object("Sprite", &light->object())
                     ->add_component<engine::ui::SpriteRenderer>();
  auto* second = world()
                     .create_object("Second", &light->object())
                     ->add_component<engine::ui::SpriteRenderer>();
  light->m_viewSprite = sprite;
  // Both sprites blend their colour, the first to the view colour and the second to the second
  // view colour. The scale is checked on the first sprite only.
  light->m_viewAlphaTargetList = {sprite, second};
  light->m_viewColor = {1, 1, 1, 1};
  light->m_secondViewColor = {1, 1, 1, 0.5f};
  light->m_exploreViewColor = {0, 0, 1, 1};
  light->m_exploreSecondViewColor = {0, 1, 0, 0};
  setting->viewScale = {1, 1, 1};
  setting->exploreViewScale = {3, 3, 1};
  // The blend starts from the current colours, so they are set to the normal look for the halfway
  // values to be predictable.
  sprite->color = light->m_viewColor;
  second->color = light->m_secondViewColor;
  map->SetView(true);
  EXPECT_TRUE(map->m_isExploreView);
  // Halfway through a blend of 0.4 s: the scale goes from 1 to 3 and stands at 2, red from 1 to 0
  // at 0.5, and the second alpha from 0.5 to 0 at 0.25.
  Step(0.2f);
  EXPECT_NEAR(sprite->transform().local_scale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(second->color.a, 0.25f, 1e-4f);
  // Now 0.45 s in all, past the end of the blend, so scale and colours must match the explore look
  // exactly.
  Step(0.25f);
  EXPECT_EQ(sprite->transform().local_scale(), (engine::Vec3{3, 3, 1}));
  EXPECT_EQ(sprite->color, light->m_exploreViewColor);
  EXPECT_EQ(second->color, light->m_exploreSecondViewColor);
  // Leaving the explore tile brings the normal look back.
  Tile({2, 1}).MoveOutTile(nullptr);
  EXPECT_FALSE(map->m_isExploreView);
  // Longer than the 0.4 s of the blend back, so the normal look is reached exactly.
  Step(0.5f);
  EXPECT_EQ(sprite->transform().local_scale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(second->color, light->m_secondViewColor);
}

}  // namespace
