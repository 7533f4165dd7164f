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
  DungeonWalkTest();
  ~DungeonWalkTest() override;

  // Tile ids: the kind's value + 100.
  static int32_t TileId(T kind);

  void SetUp() override;
  void TearDown() override;

  // The tables with the grid (kinds by point), then a run of dungeon 1 at (0, 0) and the map.
  void Build(const std::map<GridPoint, T>& kinds = {}, int32_t width = 6, int32_t height = 3);

  void MakeMap();

  // Taps the tile as the map's touch handling does.
  void Tap(GridPoint p);
  // Runs frames until pred holds (requests answered on the way).
  bool RunUntil(const std::function<bool()>& pred);
  bool Idle() const;
  // The ways of the Move requests sent so far.
  std::vector<std::string> Ways();
  std::vector<std::string> Paths();
  void AnswerMoveTo(GridPoint p);
  engine::Vec3 PartyAt() const;
  engine::Vec3 TileAt(GridPoint p) const;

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
