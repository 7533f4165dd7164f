#pragma once
// The campaign indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Campaign.h read them; tests reach them here. Each is defined
// once, in tables/registry/Campaign.cpp.

#include "tables/registry/Campaign.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern RowMap<int32_t, TableData::TableData_Chapter> mChapter;
extern RowMap<int32_t, TableData::TableData_Hardchapter> mHardChapter;
// Every ChapterID that occurs in the stage table, whether or not the chapter table has it.
extern GroupMap<int32_t, TableData::TableData_Stage> mStageChapterId;
extern RowMap<std::string, TableData::TableData_Stage> mStageMappointName;
extern RowMap<int32_t, TableData::TableData_Stage> mStageBattleID;
extern GroupMap<int32_t, TableData::TableData_Hardstage> mHardStageChapterId;
extern RowMap<std::string, TableData::TableData_Hardstage> mHardStageMappointName;
extern RowMap<int32_t, TableData::TableData_Hardstage> mHardStageBattleID;
extern RowMap<int32_t, TableData::TableData_Stageidle> mStageIdle;

extern ListRef<TableData::TableData_Tower> mTowerBasic;
// Faction number, then FloorID (BattleID), to the floor row.
extern Map<int32_t, RowMap<int32_t, TableData::TableData_Towerfloor>> mTowerFloorId;
extern Map<int32_t, RowMap<int32_t, TableData::TableData_Towerfloor>> mTowerBattleId;
// Faction number to the last floor row of its table in file order (the top floor).
extern RowMap<int32_t, TableData::TableData_Towerfloor> mTowerLast;

// The rows of BattleCampaign, BattleTower, BattleDungeon, BattleIdle, BattleTutorial,
// BattleGuildboss and BattleHardCampaign, in this order, each in file order.
extern Rows<TableData::TableData_Stagebattle> mStageBattle;
extern RowMap<int32_t, TableData::TableData_Stagebattle> mStageBattleIndex;

}  // namespace TableManager
