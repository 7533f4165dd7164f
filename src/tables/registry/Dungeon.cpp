/*
 * Turns the labyrinth, bounty and dungeon tables into in-memory indexes and answers lookups from
 * them. The Build functions read a Group and fill the global indexes; the finders only read these,
 * so before a build they find nothing. Some tables are indexed more than once, by id, by dungeon
 * or by exact point, to suit different questions. In the dungeon step the order matters, because
 * the tile grids are computed from the map and tile indexes. Finders hand out pointers and
 * references into the indexes, not copies, so results should not be kept across a rebuild.
 */
#include "tables/registry/Dungeon.h"

#include <algorithm>
#include <vector>

#include "core/Utils.h"
#include "tables/registry/Build.h"
#include "tables/registry/DungeonFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Mazemateequip> mMazeMateEquip;
// The battle rows are indexed twice: here by chapter, floor and enemy kind, and in mMazeBattle2 by
// their Index.
RowMap<MazeBattleKey, TableData::TableData_Mazebattle> mMazeBattle1;
RowMap<int32_t, TableData::TableData_Mazebattle> mMazeBattle2;
GroupMap<int32_t, TableData::TableData_Mazecourse> mMazeCourse;
ListRef<TableData::TableData_Bountyquest> mBountyQuest;
RowMap<int32_t, TableData::TableData_Bountyquest> mBountyQuest2;
RowMap<int32_t, TableData::TableData_Bountylv> mBountyLevel;
ListRef<TableData::TableData_Dungeon> mDungeon;
RowMap<int32_t, TableData::TableData_Dungeon> mDungeon2;
// Null until the dungeon build step sets it, so callers of Config must expect null.
Shared<const TableData::TableData_Dungeonsetting> mDungeonConfig;
GroupMap<int32_t, TableData::TableData_Dungeongroup> mDungeonGroup;
GroupMap<int32_t, TableData::TableData_Dungeonmap> mDungeonMap;
// Groups instead of single rows, since several map rows may share a point; the finder takes the
// first.
GroupMap<DungeonPointKey, TableData::TableData_Dungeonmap> mDungeonMapAt;
// Derived from mDungeonMap and mDungeonTile, not from a table of its own, so it goes stale if
// either is refilled without it.
Map<int32_t, DungeonTileGrid> mDungeonTileGrid;
RowMap<int32_t, TableData::TableData_Dungeontile> mDungeonTile;
RowMap<int32_t, TableData::TableData_Dungeonmateequip> mDungeonMateEquip;
GroupMap<int32_t, TableData::TableData_Dungeondialog> mDungeonDialog;
GroupMap<int32_t, TableData::TableData_Dungeonreward> mDungeonReward;
// The rows of mDungeonReward again, grouped by exact point, so that asking about one tile does not
// scan the whole dungeon.
GroupMap<DungeonPointKey, TableData::TableData_Dungeonreward> mDungeonRewardAt;
GroupMap<int32_t, TableData::TableData_Dungeondialogdirection> mDungeonDialogDirection;

namespace {

using DefineDungeon::TILETYPE;

// Reads mDungeonTile, so it gives real kinds only once that index is filled; before that every
// tile id counts as NORMAL, just like an id without a tile row.
TILETYPE DungeonGridTileKind(int32_t tileId) {
  const auto* tile = Index::RowOrNull(mDungeonTile, tileId);
  return tile ? TableData::DungeonTileType(*tile) : TILETYPE::NORMAL;
}

// A dungeon's grid; its kinds only while the box holds at most 16 cells per row (and 65,536
// cells in any case), so that stray coordinates cannot make it huge.
DungeonTileGrid MakeGrid(const Rows<TableData::TableData_Dungeonmap>& rows) {
  // Both early returns leave the box at zero width and height with no kinds. At then answers
  // NORMAL for every point, since no x is below a width of 0.
  DungeonTileGrid grid;
  // The bounds start from front(), which needs at least one row.
  if (rows.empty()) return grid;
  // Widened to 64 bits so that the spans below cannot overflow when coordinates lie near both ends
  // of the 32-bit range.
  int64_t minX = rows.front()->PositionX, maxX = minX;
  int64_t minY = rows.front()->PositionY, maxY = minY;
  for (const auto& row : rows) {
    minX = std::min<int64_t>(minX, row->PositionX), maxX = std::max<int64_t>(maxX, row->PositionX);
    minY = std::min<int64_t>(minY, row->PositionY), maxY = std::max<int64_t>(maxY, row->PositionY);
    // Collected per row and before the size check, so a map too spread out for a grid still
    // reports its reward points, and a point with two such rows is listed twice.
    if (DungeonGridTileKind(row->TileID) == TILETYPE::CONDITIONREWARD)
      grid.conditionRewardPoints.push_back({row->PositionX, row->PositionY});
  }
  // Both edges count: columns -2 to 3 give 3 - (-2) + 1 = 6.
  const int64_t width = maxX - minX + 1;
  const int64_t height = maxY - minY + 1;
  const int64_t cells = width * height;
  // Up to 4,096 rows the fixed bound of 65,536 cells decides; beyond that the bound grows, so
  // 5,000 rows allow 80,000 cells.
  if (cells > std::max<int64_t>(65536, 16 * static_cast<int64_t>(rows.size()))) return grid;
  grid.minX = static_cast<int32_t>(minX);
  grid.minY = static_cast<int32_t>(minY);
  grid.width = static_cast<int32_t>(width);
  grid.height = static_cast<int32_t>(height);
  grid.kinds.assign(static_cast<size_t>(cells), TILETYPE::NORMAL);
  // NORMAL is both the filler and a real kind, so the kinds alone cannot tell whether a cell has
  // been written; these flags can.
  std::vector<bool> set(static_cast<size_t>(cells), false);
  // The first row of a point gives its kind.
  for (const auto& row : rows) {
    // The same row-by-row formula as DungeonTileGrid::At, so the two must change together. With
    // minX -2, minY 3 and width 6, the point (1, 4) lands in cell 1 * 6 + 3 = 9.
    const size_t cell =
        static_cast<size_t>((row->PositionY - minY) * width + (row->PositionX - minX));
    if (set[cell]) continue;
    set[cell] = true;
    grid.kinds[cell] = DungeonGridTileKind(row->TileID);
  }
  return grid;
}

}  // namespace

namespace Build {

engine::Result<void> Maze(Group& group) {
  ZK_BUILD(Index::RowsBy(
      Index::RowsOf(group.MazeMateEquipTable), "MazeMateEquip", ZK_FIELD(mMazeMateEquip),
      [](const TableData::TableData_Mazemateequip& r) { return r.MazeMateGrade; }));

  using TableData::TableData_Mazebattle;
  const Rows<TableData_Mazebattle>& battles = Index::RowsOf(group.MazeBattleTable);
  // The enemy kind is parsed before keying, in any letter case; kinds that name nothing are all
  // NONE and collide on one place.
  ZK_BUILD(Index::RowsBy(
      battles, "MazeBattle", ZK_FIELD(mMazeBattle1), [](const TableData_Mazebattle& r) {
        return MazeBattleKey{r.Chapter, r.Floor,
                             Utils::ParseEnum_Upper<ZKShare::Define::MazeEnemies>(
                                 r.Type, ZKShare::Define::MazeEnemies::NONE)};
      }));
  ZK_BUILD(Index::RowsBy(battles, "MazeBattle", ZK_FIELD(mMazeBattle2),
                         [](const TableData_Mazebattle& r) { return r.Index; }));

  // Several courses may share a MazeID, so they are grouped and a repeated id is no error.
  mMazeCourse =
      Index::GroupBy<int32_t>(Index::RowsOf(group.MazeCourseTable),
                              [](const TableData::TableData_Mazecourse& r) { return r.MazeID; });
  return engine::ok();
}

engine::Result<void> Bounty(Group& group) {
  // The list keeps the whole table for FindAll while the map serves lookups by Index; both come
  // from the same table and are refilled together.
  mBountyQuest = Index::ListOf(group.BountyQuestTable);
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.BountyQuestTable), "BountyQuest",
                         ZK_FIELD(mBountyQuest2),
                         [](const TableData::TableData_Bountyquest& r) { return r.Index; }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.BountyLVTable), "BountyLV", ZK_FIELD(mBountyLevel),
                         [](const TableData::TableData_Bountylv& r) { return r.LV; }));
  return engine::ok();
}

// The grid loop has to stay below the steps that fill mDungeonMap and mDungeonTile. Moved above
// the tile step, a first build would record NORMAL for every tile and miss all the conditional
// reward points.
engine::Result<void> Dungeon(Group& group) {
  mDungeon = Index::ListOf(group.DungeonTable);
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.DungeonTable), "Dungeon", ZK_FIELD(mDungeon2),
                         [](const TableData::TableData_Dungeon& r) { return r.DungeonID; }));

  ZK_BUILD(Index::FirstRow(Index::RowsOf(group.DungeonSettingTable), "DungeonSetting",
                           ZK_FIELD(mDungeonConfig)));

  mDungeonGroup = Index::GroupBy<int32_t>(
      Index::RowsOf(group.DungeonGroupTable),
      [](const TableData::TableData_Dungeongroup& r) { return r.DungeonID; });
  mDungeonMap =
      Index::GroupBy<int32_t>(Index::RowsOf(group.DungeonMapTable),
                              [](const TableData::TableData_Dungeonmap& r) { return r.DungeonID; });
  // The tile lookups of a walk ask by point; a dungeon holds thousands of tiles.
  mDungeonMapAt = Index::GroupBy<DungeonPointKey>(
      Index::RowsOf(group.DungeonMapTable), [](const TableData::TableData_Dungeonmap& r) {
        // The dungeon id is part of the key because different dungeons may use the same
        // coordinates.
        return DungeonPointKey{r.DungeonID, r.PositionX, r.PositionY};
      });

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.DungeonTileTable), "DungeonTile",
                         ZK_FIELD(mDungeonTile),
                         [](const TableData::TableData_Dungeontile& r) { return r.Index; }));

  // Cleared first so that a repeated build does not keep grids of dungeons that have left the
  // table.
  mDungeonTileGrid = {};
  for (const auto& [dungeonId, rows] : mDungeonMap)
    mDungeonTileGrid.try_add(dungeonId, MakeGrid(rows));

  ZK_BUILD(Index::RowsBy(
      Index::RowsOf(group.DungeonMateEquipTable), "DungeonMateEquip", ZK_FIELD(mDungeonMateEquip),
      [](const TableData::TableData_Dungeonmateequip& r) { return r.DungeonMateGrade; }));

  mDungeonDialog = Index::GroupBy<int32_t>(
      Index::RowsOf(group.DungeonDialogTable),
      [](const TableData::TableData_Dungeondialog& r) { return r.DungeonID; });
  mDungeonReward = Index::GroupBy<int32_t>(
      Index::RowsOf(group.DungeonRewardTable),
      [](const TableData::TableData_Dungeonreward& r) { return r.DungeonID; });
  // The map finder takes one row per point, but here the finder returns the whole group, so a
  // point can carry several rewards.
  mDungeonRewardAt = Index::GroupBy<DungeonPointKey>(
      Index::RowsOf(group.DungeonRewardTable), [](const TableData::TableData_Dungeonreward& r) {
        return DungeonPointKey{r.DungeonID, r.PositionX, r.PositionY};
      });
  mDungeonDialogDirection = Index::GroupBy<int32_t>(
      Index::RowsOf(group.DungeonDialogDirectionTable),
      [](const TableData::TableData_Dungeondialogdirection& r) { return r.DungeonID; });
  return engine::ok();
}

}  // namespace Build

namespace Maze {
namespace MateEquip {
const TableData::TableData_Mazemateequip* Find(int32_t mateGrade) {
  return Index::RowOrNull(mMazeMateEquip, mateGrade);
}
}  // namespace MateEquip
namespace Battle {
const TableData::TableData_Mazebattle* Find(int32_t chapter, int32_t floor,
                                            ZKShare::Define::MazeEnemies type) {
  return Index::RowOrNull(mMazeBattle1, MazeBattleKey{chapter, floor, type});
}
const TableData::TableData_Mazebattle* Find(int32_t index) {
  return Index::RowOrNull(mMazeBattle2, index);
}
}  // namespace Battle
namespace Course {
// Null when no course row names the maze.
const Rows<TableData::TableData_Mazecourse>* FindMany(int32_t mazeId) {
  return mMazeCourse.find(mazeId);
}
}  // namespace Course
}  // namespace Maze

namespace Bounty {
namespace BountyLevel {
const TableData::TableData_Bountylv* Find(int32_t level) {
  return Index::RowOrNull(mBountyLevel, level);
}
}  // namespace BountyLevel
namespace BountyQuest {
const TableData::TableData_Bountyquest* Find(int32_t index) {
  return Index::RowOrNull(mBountyQuest2, index);
}
const Rows<TableData::TableData_Bountyquest>& FindAll() { return ListOrEmpty(mBountyQuest); }
}  // namespace BountyQuest
}  // namespace Bounty

namespace Dungeon {

const TableData::TableData_Dungeon* Find(int32_t dungeonId) {
  return Index::RowOrNull(mDungeon2, dungeonId);
}

const Rows<TableData::TableData_Dungeon>& FindAll() { return ListOrEmpty(mDungeon); }

const TableData::TableData_Dungeonsetting* Config() { return mDungeonConfig.get(); }

namespace DungeonGroup {
const Rows<TableData::TableData_Dungeongroup>* FindMany(int32_t dungeonId) {
  return mDungeonGroup.find(dungeonId);
}
const TableData::TableData_Dungeongroup* FindWithDungeonIDDungeonLV(int32_t dungeonId,
                                                                    int32_t dungeonLevel) {
  // The dungeon's rows in table order: the first of that level.
  const Rows<TableData::TableData_Dungeongroup>* rows = mDungeonGroup.find(dungeonId);
  if (!rows) return nullptr;
  // Only this dungeon's rows are scanned. With levels 1, 2, 2, 3 a request for 2 gives the second
  // row and never reaches the third.
  for (const auto& row : *rows) {
    if (row->DungeonLevel == dungeonLevel) return row.get();
  }
  return nullptr;
}
}  // namespace DungeonGroup

namespace DungeonMap {
const Rows<TableData::TableData_Dungeonmap>* FindMany(int32_t dungeonId) {
  return mDungeonMap.find(dungeonId);
}
// A grid that is found may still lack kinds, and its At then answers NORMAL everywhere. Test
// HasKinds first and use Find for single points when it is false.
const DungeonTileGrid* FindGrid(int32_t dungeonId) { return mDungeonTileGrid.find(dungeonId); }
const TableData::TableData_Dungeonmap* Find(int32_t dungeonId, int32_t x, int32_t y) {
  const Rows<TableData::TableData_Dungeonmap>* rows =
      mDungeonMapAt.find(DungeonPointKey{dungeonId, x, y});
  // Takes the first row of the point, the same choice MakeGrid makes, so this lookup and the grid
  // agree on which row counts.
  return rows && !rows->empty() ? rows->front().get() : nullptr;
}
}  // namespace DungeonMap

namespace DungeonTile {
// Null for an unknown id, where the grid stores NORMAL instead.
const TableData::TableData_Dungeontile* Find(int32_t index) {
  return Index::RowOrNull(mDungeonTile, index);
}
}  // namespace DungeonTile

namespace DungeonMateEquip {
const TableData::TableData_Dungeonmateequip* Find(int32_t mateGrade) {
  return Index::RowOrNull(mDungeonMateEquip, mateGrade);
}
}  // namespace DungeonMateEquip

namespace DungeonDialog {
const Rows<TableData::TableData_Dungeondialog>* FindMany(int32_t dungeonId) {
  return mDungeonDialog.find(dungeonId);
}
// Directions have a table and index of their own, so a dungeon may have dialogues without
// directions, or the reverse.
const Rows<TableData::TableData_Dungeondialogdirection>* FindManyDirection(int32_t dungeonId) {
  return mDungeonDialogDirection.find(dungeonId);
}
const GroupMap<int32_t, TableData::TableData_Dungeondialog>& FindAll() { return mDungeonDialog; }
}  // namespace DungeonDialog

namespace DungeonReward {
const Rows<TableData::TableData_Dungeonreward>* FindMany(int32_t dungeonId) {
  return mDungeonReward.find(dungeonId);
}
// Matches the exact point only; the overload above gives the rewards of the whole dungeon.
const Rows<TableData::TableData_Dungeonreward>* FindMany(int32_t dungeonId, int32_t x, int32_t y) {
  return mDungeonRewardAt.find(DungeonPointKey{dungeonId, x, y});
}
}  // namespace DungeonReward

}  // namespace Dungeon

}  // namespace TableManager
