#pragma once
// The dungeon indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Dungeon.h read them; tests reach them here. Each is defined
// once, in tables/registry/Dungeon.cpp.

#include "tables/registry/Dungeon.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern RowMap<int32_t, TableData::TableData_Mazemateequip> mMazeMateEquip;
extern RowMap<MazeBattleKey, TableData::TableData_Mazebattle> mMazeBattle1;
extern RowMap<int32_t, TableData::TableData_Mazebattle> mMazeBattle2;
extern GroupMap<int32_t, TableData::TableData_Mazecourse> mMazeCourse;

extern ListRef<TableData::TableData_Bountyquest> mBountyQuest;
extern RowMap<int32_t, TableData::TableData_Bountyquest> mBountyQuest2;
extern RowMap<int32_t, TableData::TableData_Bountylv> mBountyLevel;

extern ListRef<TableData::TableData_Dungeon> mDungeon;
extern RowMap<int32_t, TableData::TableData_Dungeon> mDungeon2;
// The first row of DungeonSetting.
extern Shared<const TableData::TableData_Dungeonsetting> mDungeonConfig;
extern GroupMap<int32_t, TableData::TableData_Dungeongroup> mDungeonGroup;
extern GroupMap<int32_t, TableData::TableData_Dungeonmap> mDungeonMap;
extern GroupMap<DungeonPointKey, TableData::TableData_Dungeonmap> mDungeonMapAt;
extern Map<int32_t, DungeonTileGrid> mDungeonTileGrid;
extern RowMap<int32_t, TableData::TableData_Dungeontile> mDungeonTile;
extern RowMap<int32_t, TableData::TableData_Dungeonmateequip> mDungeonMateEquip;
extern GroupMap<int32_t, TableData::TableData_Dungeondialog> mDungeonDialog;
extern GroupMap<int32_t, TableData::TableData_Dungeonreward> mDungeonReward;
extern GroupMap<DungeonPointKey, TableData::TableData_Dungeonreward> mDungeonRewardAt;
extern GroupMap<int32_t, TableData::TableData_Dungeondialogdirection> mDungeonDialogDirection;

}  // namespace TableManager
