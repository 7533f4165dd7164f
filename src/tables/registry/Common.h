#pragma once
// The registry's top-level finders: the clock that table dates are compared with, the table group
// and its single rows, the stage, level and help finders and the counts. TableManager::Init
// (tables/TableManager.h) fills them; a caller that only reads them includes this header, and the
// row header (tables/rows/...) of any row it reads; the rows are only declared here.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/ContentType.h"
#include "tables/TableGroup.h"
#include "tables/registry/Index.h"

namespace TableData {
struct TableData_Arena;
struct TableData_Basic;
struct TableData_Chapter;
struct TableData_Contenthelp;
struct TableData_Demodata;
struct TableData_Factionbuff;
struct TableData_Fastidle;
struct TableData_Fbeventlog;
struct TableData_Friend;
struct TableData_Hardchapter;
struct TableData_Hardstage;
struct TableData_Herolvsync;
struct TableData_Stage;
struct TableData_Stagebattle;
struct TableData_Systembasic;
struct TableData_Userlvexp;
}  // namespace TableData

namespace TableManager {

// The current time for finders that compare table dates with now. Start-up sets it to the
// server clock; finders never read the device clock.
extern engine::Hook<engine::DateTime()> Now;

// ---- The table group and the single rows ----

// The group handed to the last Init (the same object from both).
const Shared<TableData::TableGroup>& GetTableGroup();
const Shared<TableData::TableGroup>& Group();

// The first rows of Basic.csv, SystemBasic.csv, Friend.csv, Arena.csv and HeroLvSync.csv; nothing
// before Init.
const TableData::TableData_Basic* Basic();
const TableData::TableData_Systembasic* SystemBasic();
const TableData::TableData_Friend* Friend();
const TableData::TableData_Arena* Arena();
const TableData::TableData_Herolvsync* HeroLvSync();

// ---- Lists ----

// Every battle of the seven battle tables, in their fixed order.
const Rows<TableData::TableData_Stagebattle>& GetStageBattleList();
const Rows<TableData::TableData_Factionbuff>& GetFactionBuff();
// The analytics event-log definitions.
const Rows<TableData::TableData_Fbeventlog>& GetFirebaseLog();

// ---- Finders (nothing, or -1, when absent) ----

const TableData::TableData_Chapter* FindChapterTable(int32_t _index);
const TableData::TableData_Hardchapter* FindHardChapterTable(int32_t _index);
// The stages of a chapter.
const Rows<TableData::TableData_Stage>* FindStageList(int32_t _chapterID);
// A stage by its battle id (its Index).
const TableData::TableData_Stage* FindStageToBattleID(int32_t _nBattleID);
// A stage by its map point name, matched exactly.
const TableData::TableData_Stage* FindStageToMappointName(const std::string& _mappointName);
const Rows<TableData::TableData_Hardstage>* FindHardStageList(int32_t _chapterID);
const TableData::TableData_Hardstage* FindHardStageToBattleID(int32_t _nBattleID);
const TableData::TableData_Hardstage* FindHardStageToMappointName(const std::string& _mappointName);
// Any battle of the seven battle tables by its id.
const TableData::TableData_Stagebattle* GetStageBattle(int32_t _battleID);
const TableData::TableData_Userlvexp* GetUserLevel(int32_t _level);
const TableData::TableData_Fastidle* FindFastIdlebyIndex(int32_t _index);
// The help page of a content; rows whose content names none are found under None.
const TableData::TableData_Contenthelp* FindContentHelp(ContentType _type);
const TableData::TableData_Demodata* GetDemoByIndex(int32_t _index);
// The highest level of a unit; -1 for a unit that is absent or was removed as a disabled hero.
int32_t GetMaxUnitLV(int32_t _nUnitID);

// ---- Counts ----

// The number of distinct chapters in the stage table (not the number of chapter rows).
int32_t GetChapterCount();
// The number of user-level rows (not the highest level in them).
int32_t GetMaxUserLevel();
// The highest level that has a user-level row; 0 without rows.
int32_t GetHighestUserLevel();

}  // namespace TableManager
