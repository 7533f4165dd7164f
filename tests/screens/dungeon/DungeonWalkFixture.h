#pragma once
// A dungeon map with the walking party on the manual clock against the loopback game server:
// dungeon 1 on a 6 × 3 grid of NORMAL tiles with the START tile at (0, 0) and the kinds a test
// puts on it, the party's figure with a skeleton of the given clips and a lantern, and helpers
// that tap a tile, run frames and list the ways sent.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../../battle/SkeletonClips.h"
#include "DungeonScreenFixture.h"
#include "content/dungeon/RecordingDungeonUi.h"
#include "engine/anim/bone_follower.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonMap.h"

namespace dungeontest {

namespace drv = engine::ui::driver;

class DungeonWalkTest : public DungeonScreenTest {
 protected:
  // Tile ids: the kind's value + 100.
  static int32_t TileId(T kind) { return 100 + static_cast<int32_t>(kind); }

  void SetUp() override {
    DungeonScreenTest::SetUp();
    time_->set_step(0.05);
    DungeonManager::SetUi(ui);
  }
  void TearDown() override {
    DungeonFieldCharacter::OnMoveEnd.clear();
    DungeonMainPopup::OnPlayMoveDice.clear();
    DungeonMainPopup::OnEndMoveDiceEffect.clear();
    engine::ComponentCopiers::remove(typeid(DungeonTileBase));
    DungeonScreenTest::TearDown();
  }

  // The tables with the grid (kinds by point), then a run of dungeon 1 at (0, 0) and the map.
  void Build(const std::map<GridPoint, T>& kinds = {}, int32_t width = 6, int32_t height = 3) {
    auto group = registrytest::MakeMinimalGroup();
    auto row = registrytest::AddRow(group->DungeonTable);
    row->DungeonID = 1;
    row->CoinRewardTileCost = 10;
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
        const T kind = p == GridPoint{0, 0} ? T::START
                       : kinds.contains(p)  ? kinds.at(p)
                                            : T::NORMAL;
        map->TileID = TileId(kind);
      }
    }
    for (const auto& [p, reward] : rewards) {
      auto r = registrytest::AddRow(group->DungeonRewardTable);
      r->DungeonID = 1, r->PositionX = p.x, r->PositionY = p.y, r->Reward = reward;
    }
    if (editGroup) editGroup(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    dungeon().Init();
    Start();
    if (!ownMap) return;
    MakeMap();
    map->InitMap(1);
  }

  void MakeMap() {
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

  // Taps the tile as the map's touch handling does.
  void Tap(GridPoint p) { map->HandleClickTile(map->GetTile(p)); }
  // Runs frames until pred holds (requests answered on the way).
  bool RunUntil(const std::function<bool()>& pred) { return Pump(pred, 5.0); }
  bool Idle() const { return !party->m_routeCoroutine && !party->m_isDontOtherMove; }
  // The ways of the Move requests sent so far.
  std::vector<std::string> Ways() {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (const auto& r : got) {
      if (r.path != "/Dungeon/Move") continue;
      for (const auto& [name, value] : r.fields)
        if (name == "way") out.push_back(value);
    }
    return out;
  }
  std::vector<std::string> Paths() {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (const auto& r : got) out.push_back(r.path);
    return out;
  }
  void AnswerMoveTo(GridPoint p) {
    AnswerKind(Action::Move, "ResDungeonMove_Etc",
               "\"posx\":" + std::to_string(p.x) + ",\"posy\":" + std::to_string(p.y));
  }
  engine::Vec3 PartyAt() const { return party->object().transform().local_position(); }
  engine::Vec3 TileAt(GridPoint p) const { return map->GetTileLocalPosition(p); }

  std::vector<std::pair<GridPoint, std::string>> rewards;
  // Changes each tile row before the tables are built.
  std::function<void(TableData::TableData_Dungeontile&)> editTile;
  // Adds rows of other tables.
  std::function<void(TableData::TableGroup&)> editGroup;
  // Whether Build makes and builds the fixture's own map (a screen may make its own instead).
  bool ownMap = true;
  std::shared_ptr<RecordingDungeonUi> ui = std::make_shared<RecordingDungeonUi>();
  DungeonMap* map = nullptr;
  DungeonSetting* setting = nullptr;
  DungeonFieldCharacter* party = nullptr;
  engine::anim::SkeletonView* skel = nullptr;
  engine::anim::BoneFollower* lantern = nullptr;
};

}  // namespace dungeontest
