#pragma once
// The unit indexes: unit rows (heroes, monsters, bosses, hero skins) with their kinds, grades,
// levels, tiers and tier steps, the highest level of each unit, skins and voice lines, faction
// bonuses, hero reverts and relations. Disabled heroes and hero skins, skins of no unit and
// disabled relations are removed from their loaders' lists while the registry is built, so no
// reader of those tables sees them.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/UnitFields.h).

#include <cstdint>
#include <string>
#include <tuple>

#include "model/battle/BattleEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace TableManager {

using VoiceKey = std::tuple<int32_t, std::string>;  // (UnitID, Key)

namespace Unit {

namespace Base {

// Every unit row left after the removal of disabled heroes.
const Rows<TableData::TableData_Unitbase>& FindAll();
// Nothing when absent.
const TableData::TableData_Unitbase* Find(int32_t tableid);
Battle::ColliderType FindColliderType(int32_t tableid);  // CIRCLE when absent
Battle::AttackType FindAttackType(int32_t tableid);      // PHYSICAL when absent
UnitClassType FindUnitClassType(int32_t tableid);        // NONE when absent
// The units of a maximum grade; an empty list when none.
const Rows<TableData::TableData_Unitbase>* FindMany(int32_t maxGrade);
// The heroes.
const Rows<TableData::TableData_Unitbase>* FindMany();
// The units whose OriginUnitID is the unit; an empty list when none.
const Rows<TableData::TableData_Unitbase>* FindOriginalList(int32_t tableid);

}  // namespace Base

namespace Grade {

// A unit's grade rows; an empty list when none.
const Rows<TableData::TableData_Unitgrade>* FindMany(int32_t tableid);
// Nothing when the unit or the grade is absent.
const TableData::TableData_Unitgrade* Find(int32_t tableid, int32_t grade);

}  // namespace Grade

namespace GradeLevel {

// A default row (all zero and empty) when absent.
const TableData::TableData_Unitgradelv* Find(int32_t grade);

}  // namespace GradeLevel

namespace Level {

const Rows<TableData::TableData_Unitlv>& FindAll();
// A default row when absent.
const TableData::TableData_Unitlv* Find(int32_t level);

}  // namespace Level

namespace Tier {

// Nothing when the unit or the tier is absent.
const TableData::TableData_Unittier* Find(int32_t tableid, int32_t tier);

}  // namespace Tier

namespace TierLevel {

// A default row when absent.
const TableData::TableData_Unittierlv* Find(int32_t tier);

}  // namespace TierLevel

}  // namespace Unit

namespace Skin {

// The first skin of the unit, in table order; nothing when none.
const TableData::TableData_Skinbasic* FindSkin(int32_t unitID);
const Rows<TableData::TableData_Skinbasic>& FindSkinAll();
// Every skin of the unit, in table order (a new list).
Rows<TableData::TableData_Skinbasic> FindSkinAll(int32_t unitID);
// The voice line of a unit by its key, matched exactly; nothing when absent.
const TableData::TableData_Voice* FindVoice(int32_t unitID, const std::string& key);

}  // namespace Skin

}  // namespace TableManager
