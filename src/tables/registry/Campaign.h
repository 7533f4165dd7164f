#pragma once
// The campaign indexes: chapters and stages of the normal and the hard mode (stages by chapter,
// by map point and by battle id), idle stages, the towers with the floors of each faction tower,
// and every battle definition of every mode merged into one list and one id space.

#include <cstdint>
#include <string>

#include "tables/registry/Index.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/TowerTables.h"

namespace TableManager {

inline RowMap<int32_t, TableData::TableData_Chapter> mChapter;
inline RowMap<int32_t, TableData::TableData_Hardchapter> mHardChapter;
// Every ChapterID that occurs in the stage table, whether or not the chapter table has it.
inline GroupMap<int32_t, TableData::TableData_Stage> mStageChapterId;
inline RowMap<std::string, TableData::TableData_Stage> mStageMappointName;
inline RowMap<int32_t, TableData::TableData_Stage> mStageBattleID;
inline GroupMap<int32_t, TableData::TableData_Hardstage> mHardStageChapterId;
inline RowMap<std::string, TableData::TableData_Hardstage> mHardStageMappointName;
inline RowMap<int32_t, TableData::TableData_Hardstage> mHardStageBattleID;
inline RowMap<int32_t, TableData::TableData_Stageidle> mStageIdle;

// The tower faction numbers 0 (the normal tower) to 4, one floor table each.
inline constexpr int32_t kTowerFactionCount = 5;
inline ListRef<TableData::TableData_Tower> mTowerBasic;
// Faction number, then FloorID (BattleID), to the floor row.
inline Map<int32_t, RowMap<int32_t, TableData::TableData_Towerfloor>> mTowerFloorId;
inline Map<int32_t, RowMap<int32_t, TableData::TableData_Towerfloor>> mTowerBattleId;
// Faction number to the last floor row of its table in file order (the top floor).
inline RowMap<int32_t, TableData::TableData_Towerfloor> mTowerLast;

// The rows of BattleCampaign, BattleTower, BattleDungeon, BattleIdle, BattleTutorial,
// BattleGuildboss and BattleHardCampaign, in this order, each in file order.
inline Rows<TableData::TableData_Stagebattle> mStageBattle;
inline RowMap<int32_t, TableData::TableData_Stagebattle> mStageBattleIndex;

namespace Idle {
const TableData::TableData_Stageidle* Find(int32_t index);
}  // namespace Idle

namespace Tower {
const Rows<TableData::TableData_Tower>& FindBasicAll();
// The floor of a faction tower (0 to 4) by floor id (battle id); none for an absent floor or a
// faction number without a tower.
const TableData::TableData_Towerfloor* Find(int32_t faction, int32_t floorId);
const TableData::TableData_Towerfloor* FindByBattleID(int32_t faction, int32_t battleId);
// The top floor of a faction tower; none for a faction number without a tower.
const TableData::TableData_Towerfloor* FindLast(int32_t faction);
}  // namespace Tower

}  // namespace TableManager
