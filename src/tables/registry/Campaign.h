#pragma once
// The campaign indexes: chapters and stages of the normal and the hard mode (stages by chapter,
// by map point and by battle id), idle stages, the towers with the floors of each faction tower,
// and every battle definition of every mode merged into one list and one id space.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/CampaignFields.h).

#include <cstdint>
#include <string>

#include "tables/registry/Index.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/TowerTables.h"

namespace TableManager {

// The tower faction numbers 0 (the normal tower) to 4, one floor table each.
inline constexpr int32_t kTowerFactionCount = 5;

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
