#pragma once
// The labyrinth indexes (companion equipment, battles by place and by id, courses), the bounty
// indexes (dispatch quests, bounty levels) and the dungeon indexes (dungeons, the setting row,
// level groups, map tiles, tile kinds, companion equipment, dialogues, rewards and the opening
// scene's characters).
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/DungeonFields.h).

#include <cstdint>
#include <tuple>
#include <vector>

#include "model/define/ServerEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/BountyTables.h"
#include "tables/rows/DungeonTables.h"

namespace TableManager {

// (Chapter, Floor, enemy kind read upper-cased, NONE when it names none).
using MazeBattleKey = std::tuple<int32_t, int32_t, ZKShare::Define::MazeEnemies>;
// (DungeonID, PositionX, PositionY) of a dungeon's map or reward row.
using DungeonPointKey = std::tuple<int32_t, int32_t, int32_t>;

// A dungeon's map read once for the walk's lookups: the kind of the tile of each point's first map
// row (NORMAL for a point without a row or a tile id without a tile row) over the rows' bounding
// box, and the points of the CONDITIONREWARD tiles in table order. A map spread too thin for a
// grid (its box far larger than its rows) has no kinds; its lookups go by point.
struct DungeonTileGrid {
  int32_t minX = 0;
  int32_t minY = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<DefineDungeon::TILETYPE> kinds;
  std::vector<DefineDungeon::GridPoint> conditionRewardPoints;
  bool HasKinds() const { return !kinds.empty(); }
  // The kind at the point; NORMAL outside the box.
  DefineDungeon::TILETYPE At(DefineDungeon::GridPoint p) const {
    const int64_t x = int64_t{p.x} - minX;
    const int64_t y = int64_t{p.y} - minY;
    if (x < 0 || y < 0 || x >= width || y >= height) return DefineDungeon::TILETYPE::NORMAL;
    return kinds[static_cast<size_t>(y * width + x)];
  }
};

namespace Maze {
namespace MateEquip {
const TableData::TableData_Mazemateequip* Find(int32_t mateGrade);
}  // namespace MateEquip
namespace Battle {
const TableData::TableData_Mazebattle* Find(int32_t chapter, int32_t floor,
                                            ZKShare::Define::MazeEnemies type);
const TableData::TableData_Mazebattle* Find(int32_t index);
}  // namespace Battle
namespace Course {
const Rows<TableData::TableData_Mazecourse>* FindMany(int32_t mazeId);
}  // namespace Course
}  // namespace Maze

namespace Bounty {
namespace BountyLevel {
const TableData::TableData_Bountylv* Find(int32_t level);
}  // namespace BountyLevel
namespace BountyQuest {
const TableData::TableData_Bountyquest* Find(int32_t index);
const Rows<TableData::TableData_Bountyquest>& FindAll();
}  // namespace BountyQuest
}  // namespace Bounty

namespace Dungeon {
const TableData::TableData_Dungeon* Find(int32_t dungeonId);
const Rows<TableData::TableData_Dungeon>& FindAll();
// The dungeon setting row; none before the registry is built.
const TableData::TableData_Dungeonsetting* Config();
namespace DungeonGroup {
const Rows<TableData::TableData_Dungeongroup>* FindMany(int32_t dungeonId);
// The first row of the dungeon-group table with that dungeon and level; none when absent.
const TableData::TableData_Dungeongroup* FindWithDungeonIDDungeonLV(int32_t dungeonId,
                                                                    int32_t dungeonLevel);
}  // namespace DungeonGroup
namespace DungeonMap {
const Rows<TableData::TableData_Dungeonmap>* FindMany(int32_t dungeonId);
// The first map row of the dungeon at (x, y) in table order; none when absent.
const TableData::TableData_Dungeonmap* Find(int32_t dungeonId, int32_t x, int32_t y);
// The dungeon's tile grid; none for a dungeon without map rows.
const DungeonTileGrid* FindGrid(int32_t dungeonId);
}  // namespace DungeonMap
namespace DungeonTile {
const TableData::TableData_Dungeontile* Find(int32_t index);
}  // namespace DungeonTile
namespace DungeonMateEquip {
const TableData::TableData_Dungeonmateequip* Find(int32_t mateGrade);
}  // namespace DungeonMateEquip
namespace DungeonDialog {
const Rows<TableData::TableData_Dungeondialog>* FindMany(int32_t dungeonId);
const Rows<TableData::TableData_Dungeondialogdirection>* FindManyDirection(int32_t dungeonId);
const GroupMap<int32_t, TableData::TableData_Dungeondialog>& FindAll();
}  // namespace DungeonDialog
namespace DungeonReward {
const Rows<TableData::TableData_Dungeonreward>* FindMany(int32_t dungeonId);
// The reward rows of the dungeon at (x, y), in table order; none when absent.
const Rows<TableData::TableData_Dungeonreward>* FindMany(int32_t dungeonId, int32_t x, int32_t y);
}  // namespace DungeonReward
}  // namespace Dungeon

}  // namespace TableManager
