#pragma once
// What the labyrinth board's tests share: a logged-in player whose icon is unit 100 ("knight",
// with idle, run and win), the course table (course 1: UP 5, RIGHT 5, DOWN 5, fifteen squares;
// course 2: RIGHT 4), a reset every three days, the board's particles in the UI particle bundle,
// the rolling die's skeleton, and the entry of a floor through the loopback game server.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "../../../content/RequestFixture.h"
#include "account/AccountManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/TimeManager.h"
#include "engine/anim/skeleton_data.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/GameDataManager.h"
#include "tables/SkeletalAnimData.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonTables.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace mazeboardtest {

using gametest::Action;
using gametest::Area;

// Square kinds of course 1: BATTLE at 6, GOLDREWARD at 8, REVIVAL at 11, HEAL at 13.
inline constexpr const char* kParticleBuilder = "UI/Maze/Particle";
inline const char* kTiles = "[0,1,1,1,1,1,2,1,6,1,1,3,1,4,0]";
// The same with the battle square at 7, for walks to 6 that land on a plain square.
inline const char* kBattleAt7 = "[0,1,1,1,1,1,1,2,6,1,1,3,1,4,0]";

// The course table's rows: course 1 UP 5, RIGHT 5, DOWN 5 (fifteen squares), course 2 RIGHT 4.
void AddCourses(TableData::TableGroup& group);

std::shared_ptr<engine::anim::SkeletonData> ParseSkeleton(const std::string& json);

class MazeBoardTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  MazeBoardTest();
  ~MazeBoardTest() override;

  void SetUp() override;
  void TearDown() override;

  static void Tables();

  void Skeletons();

  // The board's particles in the shipped UI particle bundle, all made by the board's builder.
  void Particles();

  // Enters floor 3 of course `course` with the hero on `pos` and these squares.
  void Enter(int32_t pos, bool done = true, const std::string& tiles = kTiles, int32_t course = 1,
             const std::string& history = "[]", const std::string& members = "");
  // Opens the board; with `settle`, until its entry effect (0.1 s after the load) is over.
  MazeWindow* Open(bool settle = true);
  // Answers Maze/Dice with the reply variant its header names.
  void AnswerDice(const char* kind, const std::string& members);
  // The board opened on square 2 with a held 3 and the die tapped: the move's reply lands on the
  // mate square 5 offering units 100 and 300; the walk is still to come.
  void TapOntoTheMateSquare();
  std::vector<std::string> Paths() const;
  // Runs frames for that many seconds of game time (frames of 1/60 s).
  void Run(double seconds);
  MazeTileObject* Tile(int32_t i) const;
  static engine::Vec3 At(const engine::SceneObject* o);
  static bool Near(engine::Vec3 a, engine::Vec3 b, float eps = 0.01f);

  std::optional<testsupport::TempPaths> temp_;
  std::vector<std::unique_ptr<engine::anim::SkeletonDataAsset>> assets_;
  std::shared_ptr<engine::anim::SkeletonData> dieData;
  MazeWindow* window = nullptr;
  int lobby = 0;
  std::string scene = "Maze";
  bool loading = false;
  std::vector<int32_t> joins;
  engine::Connection joined;
};

}  // namespace mazeboardtest
