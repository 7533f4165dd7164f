#pragma once
// The unit indexes: unit rows (heroes, monsters, bosses, hero skins) with their kinds, grades,
// levels, tiers and tier steps, the highest level of each unit, skins and voice lines, faction
// bonuses, hero reverts and relations. Disabled heroes and hero skins, skins of no unit and
// disabled relations are removed from their loaders' lists while the registry is built, so no
// reader of those tables sees them.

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

// UnitBase.csv: the loader's own list, after the removal of disabled heroes and hero skins.
inline ListRef<TableData::TableData_Unitbase> mUnitbaseOri;
inline RowMap<int32_t, TableData::TableData_Unitbase> mUnitbase;
inline Map<int32_t, Battle::ColliderType> mUnitbaseColliderType;
inline Map<int32_t, Battle::AttackType> mUnitbaseAttackType;
inline Map<int32_t, UnitClassType> mUnitbaseUnitClassType;
inline GroupMap<int32_t, TableData::TableData_Unitbase> mUnitbaseMaxGrade;
// The rows whose UnitType is exactly "HERO", in table order.
inline Rows<TableData::TableData_Unitbase> mUnitbase2;
inline GroupMap<int32_t, TableData::TableData_Unitbase> mUnitOriginalList;
// UnitGrade.csv: a unit's grade rows; by unit, then grade.
inline GroupMap<int32_t, TableData::TableData_Unitgrade> mUnitgrade;
inline Map<int32_t, RowMap<int32_t, TableData::TableData_Unitgrade>> mUnitgradeIdGrade;
inline RowMap<int32_t, TableData::TableData_Unitgradelv> mUnitGradeLv;
inline ListRef<TableData::TableData_Unitlv> mUnitLvList;
inline RowMap<int32_t, TableData::TableData_Unitlv> mUnitLv;
inline Map<int32_t, RowMap<int32_t, TableData::TableData_Unittier>> mUnitTier;
inline RowMap<int32_t, TableData::TableData_Unittierlv> mUnitTierLV;

// SkinBasic.csv: the loader's own list, after the removal of skins whose unit is absent.
inline ListRef<TableData::TableData_Skinbasic> mSkinBasic;
inline RowMap<VoiceKey, TableData::TableData_Voice> mSkinVoice;

inline ListRef<TableData::TableData_Factionbuff> mFactionBuff;
inline ListRef<TableData::TableData_Revert> mHeroRevert;
// The highest level of each unit: the MaxLV of the grade row of its MaxGrade, or 1 when that
// grade has no row.
inline Map<int32_t, int32_t> mMaxUnitLV;
// Relation.csv: the loader's own list, after the removal of disabled relations.
inline ListRef<TableData::TableData_Relation> mRelation;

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
