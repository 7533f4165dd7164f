/*
 * Builds the tables, the run and the scene objects that dungeon walking tests act on, then reads
 * back where the party stands and what was requested. A test sets `rewards`, `editTile`,
 * `editGroup` or `ownMap` before calling Build, because Build reads them as it goes. The map,
 * party, skeleton and lantern pointers are filled in by MakeMap, so the helpers that use them come
 * after a Build with `ownMap` set, or after the test has set them itself.
 */
#include "DungeonWalkFixture.h"

namespace dungeontest {

DungeonWalkTest::DungeonWalkTest() = default;
DungeonWalkTest::~DungeonWalkTest() = default;

// Build adds rows for kinds 0 to 33, so the ids with a tile row run from 100 to 133.
int32_t DungeonWalkTest::TileId(T kind) { return 100 + static_cast<int32_t>(kind); }

void DungeonWalkTest::SetUp() {
  DungeonScreenTest::SetUp();
  time_->set_step(0.05);
  DungeonManager::SetUi(ui);
}

void DungeonWalkTest::TearDown() {
  // These events are static and outlive the test: a handler left on one would be called later with
  // captures of a destroyed fixture. Clearing drops every handler, whoever added it.
  DungeonFieldCharacter::OnMoveEnd.clear();
  DungeonMainPopup::OnPlayMoveDice.clear();
  DungeonMainPopup::OnEndMoveDiceEffect.clear();
  // Undoes the registration in MakeMap; it runs even for a test that never called MakeMap.
  engine::ComponentCopiers::remove(typeid(DungeonTileBase));
  DungeonScreenTest::TearDown();
}

// The order is tables, manager, run, then map. The ASSERT leaves only Build when the tables fail
// to load, so the caller carries on with no run started and `map` still unset.
void DungeonWalkTest::Build(const std::map<GridPoint, T>& kinds, int32_t width, int32_t height) {
  auto group = registrytest::MakeMinimalGroup();
  auto row = registrytest::AddRow(group->DungeonTable);
  row->DungeonID = 1;
  row->CoinRewardTileCost = 10;
  // Drops the settings rows of the minimal group, leaving the one added next as the only one.
  group->DungeonSettingTable->List.clear();
  auto config = registrytest::AddRow(group->DungeonSettingTable);
  config->DungeonViewRange = 1;
  config->DungeonAfterViewRange = 2;
  config->DungeonUseHeroLv = 10;
  for (int32_t k = 0; k <= 33; ++k) {
    auto tile = registrytest::AddRow(group->DungeonTileTable);
    tile->Index = TileId(static_cast<T>(k));
    tile->TileType = engine::enum_name(static_cast<T>(k));
    tile->TileValue = "1";
    // A coin reward tile is kept after a draw: it offers its other rewards again.
    tile->TileKeep = static_cast<T>(k) == T::COINREWARD;
    if (editTile) editTile(*tile);
  }
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      const GridPoint p{x, y};
      auto map = registrytest::AddRow(group->DungeonMapTable);
      map->DungeonID = 1, map->PositionX = x, map->PositionY = y;
      // (0, 0) is START even if `kinds` names another kind for it, and points of `kinds` outside
      // the grid are never looked up.
      const T kind = p == GridPoint{0, 0} ? T::START : kinds.contains(p) ? kinds.at(p) : T::NORMAL;
      map->TileID = TileId(kind);
    }
  }
  for (const auto& [p, reward] : rewards) {
    auto r = registrytest::AddRow(group->DungeonRewardTable);
    r->DungeonID = 1, r->PositionX = p.x, r->PositionY = p.y, r->Reward = reward;
  }
  // Runs after all rows above exist and before they are loaded, so a test can also change or
  // remove those rows.
  if (editGroup) editGroup(*group);
  ASSERT_TRUE(TableManager::Init(group).ok());
  dungeon().Init();
  Start();
  if (!ownMap) return;
  MakeMap();
  map->InitMap(1);
}

// The tree is Map > View > Layer > Tiles > Party, with Skeleton and Lantern under Party. PartyAt
// therefore reads a position relative to Tiles.
void DungeonWalkTest::MakeMap() {
  engine::ComponentCopiers::add<DungeonTileBase>();
  engine::SceneObject* templ = world().create_object("Tile");
  templ->add_component<DungeonTileBase>();
  templ->set_active(false);
  engine::SceneObject* root = world().create_object("Map");
  map = root->add_component<DungeonMap>();
  engine::SceneObject* view = world().create_object("View", root);
  engine::SceneObject* layer = world().create_object("Layer", view);
  engine::SceneObject* tiles = world().create_object("Tiles", layer);
  map->m_camera = view;
  map->m_layerParent = layer;
  map->m_tileLayer = tiles;
  map->m_interval = {2, 1, 0};
  map->m_baseTileTemplate = templ->get_component<DungeonTileBase>();
  setting = root->add_component<DungeonSetting>();
  map->m_dungeonSetting = setting;
  engine::SceneObject* partyObject = world().create_object("Party", tiles);
  party = partyObject->add_component<DungeonFieldCharacter>();
  engine::SceneObject* skelObject = world().create_object("Skeleton", partyObject);
  skel = skelObject->add_component<engine::anim::SkeletonView>();
  // With the 0.05 s step set in SetUp, a 0.5 s clip spans ten frames and the idle clip twenty.
  skel->data = battletest::SkeletonClips({{"idle_lantern", 1.0f},
                                          {"run_lantern", 0.5f},
                                          {"win", 0.5f},
                                          {"hit", 0.5f},
                                          {"atk_01", 0.5f},
                                          {"cc_terror", 0.5f}});
  party->m_baseCharacterSkel = skel;
  lantern =
      world().create_object("Lantern", partyObject)->add_component<engine::anim::BoneFollower>();
  party->m_boneFollower = lantern;
  map->m_dungeonFieldCharacter = party;
}

void DungeonWalkTest::Tap(GridPoint p) { map->HandleClickTile(map->GetTile(p)); }

bool DungeonWalkTest::RunUntil(const std::function<bool()>& pred) { return Pump(pred, 5.0); }

// Both conditions are needed: the party may have no route running and still be barred from another
// move.
bool DungeonWalkTest::Idle() const { return !party->m_routeCoroutine && !party->m_isDontOtherMove; }

// Keeps the order of the recorded requests; a Move request without a `way` field adds nothing.
std::vector<std::string> DungeonWalkTest::Ways() {
  std::vector<std::string> out;
  const auto got = game_.requests();
  for (const auto& r : got) {
    if (r.path != "/Dungeon/Move") continue;
    for (const auto& [name, value] : r.fields)
      if (name == "way") out.push_back(value);
  }
  return out;
}

std::vector<std::string> DungeonWalkTest::Paths() {
  std::vector<std::string> out;
  const auto got = game_.requests();
  for (const auto& r : got) out.push_back(r.path);
  return out;
}

// The point is independent of the tile tapped, so a test decides where the server puts the party.
// For (3, 1) the answer carries "posx":3,"posy":1.
void DungeonWalkTest::AnswerMoveTo(GridPoint p) {
  AnswerKind(Action::Move, "ResDungeonMove_Etc",
             "\"posx\":" + std::to_string(p.x) + ",\"posy\":" + std::to_string(p.y));
}

engine::Vec3 DungeonWalkTest::PartyAt() const {
  return party->object().transform().local_position();
}

engine::Vec3 DungeonWalkTest::TileAt(GridPoint p) const { return map->GetTileLocalPosition(p); }

}  // namespace dungeontest
