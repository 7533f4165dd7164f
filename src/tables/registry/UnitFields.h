#pragma once
// The unit indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Unit.h read them; tests reach them here. Each is defined
// once, in tables/registry/Unit.cpp.

#include "tables/registry/Index.h"
#include "tables/registry/Unit.h"

namespace TableManager {

// UnitBase.csv: the loader's own list, after the removal of disabled heroes and hero skins.
extern ListRef<TableData::TableData_Unitbase> mUnitbaseOri;
extern RowMap<int32_t, TableData::TableData_Unitbase> mUnitbase;
extern Map<int32_t, Battle::ColliderType> mUnitbaseColliderType;
extern Map<int32_t, Battle::AttackType> mUnitbaseAttackType;
extern Map<int32_t, UnitClassType> mUnitbaseUnitClassType;
extern GroupMap<int32_t, TableData::TableData_Unitbase> mUnitbaseMaxGrade;
// The rows whose UnitType is exactly "HERO", in table order.
extern Rows<TableData::TableData_Unitbase> mUnitbase2;
extern GroupMap<int32_t, TableData::TableData_Unitbase> mUnitOriginalList;
// UnitGrade.csv: a unit's grade rows; by unit, then grade.
extern GroupMap<int32_t, TableData::TableData_Unitgrade> mUnitgrade;
extern Map<int32_t, RowMap<int32_t, TableData::TableData_Unitgrade>> mUnitgradeIdGrade;
extern RowMap<int32_t, TableData::TableData_Unitgradelv> mUnitGradeLv;
extern ListRef<TableData::TableData_Unitlv> mUnitLvList;
extern RowMap<int32_t, TableData::TableData_Unitlv> mUnitLv;
extern Map<int32_t, RowMap<int32_t, TableData::TableData_Unittier>> mUnitTier;
extern RowMap<int32_t, TableData::TableData_Unittierlv> mUnitTierLV;

// SkinBasic.csv: the loader's own list, after the removal of skins whose unit is absent.
extern ListRef<TableData::TableData_Skinbasic> mSkinBasic;
extern RowMap<VoiceKey, TableData::TableData_Voice> mSkinVoice;

extern ListRef<TableData::TableData_Factionbuff> mFactionBuff;
extern ListRef<TableData::TableData_Revert> mHeroRevert;
// The highest level of each unit: the MaxLV of the grade row of its MaxGrade, or 1 when that
// grade has no row.
extern Map<int32_t, int32_t> mMaxUnitLV;
// Relation.csv: the loader's own list, after the removal of disabled relations.
extern ListRef<TableData::TableData_Relation> mRelation;

}  // namespace TableManager
