#pragma once
// The skill indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Skill.h read them; tests reach them here. Each is defined
// once, in tables/registry/Skill.cpp.

#include "tables/registry/Index.h"
#include "tables/registry/Skill.h"

namespace TableManager {

// Buff.csv, by ID.
extern RowMap<int32_t, TableData::TableData_Buff> mBuffMap;
extern Map<int32_t, Battle::BuffEffectType> mBuffEffectType1;
extern Map<int32_t, Battle::BuffEffectType> mBuffEffectType2;
extern Map<int32_t, Battle::BuffEffectType> mBuffEffectType3;
extern Map<int32_t, Battle::BuffOriginType> mBuffOriginType;
extern Map<int32_t, Battle::BuffType> mBuffType;
extern Map<int32_t, Battle::ShieldType> mShieldType;
extern Map<int32_t, Battle::CharacterStatEnums::StatType> mShieldStatType;

// SkillBase.csv, by ID.
extern RowMap<int32_t, TableData::TableData_Skillbase> mSkillTableData;
extern Map<int32_t, Battle::SkillType> mSkillType;
extern Map<int32_t, Battle::ActiveType> mActiveType;
extern Map<int32_t, Battle::ColliderType> mSightColliderType;
extern Map<int32_t, Battle::ColliderType> mFindColliderType;
extern Map<int32_t, Battle::AttackType> mAttackType;
extern Map<int32_t, Battle::PassiveConditionType> mPassiveConditionType;
// SkillBase.csv by CasterID. The filtered groupings keep a caster whose rows all fail the filter,
// with an empty list.
extern GroupMap<int32_t, TableData::TableData_Skillbase> mActiveSkillTableDataList;
extern GroupMap<int32_t, TableData::TableData_Skillbase> mPassiveSkillTableDataList;
extern GroupMap<int32_t, TableData::TableData_Skillbase> mSkillBaseCasterIdIgnoreDefault;
extern GroupMap<int32_t, TableData::TableData_Skillbase> mSkillBaseCasterId;
extern Map<int32_t, GroupMap<int32_t, TableData::TableData_Skillbase>> mSkillBaseCasterIDSlot;

// SkillFX.csv: the effect rows of a skill; each effect by (ID, SkillLV), with the filled levels
// after the table's own entries.
extern GroupMap<int32_t, TableData::TableData_Skillfx> mSkillFX;
extern RowMap<SkillLevelKey, TableData::TableData_Skillfx> mSkillFXIDSkillLv;
extern Map<SkillLevelKey, Shared<const Battle::SkillEnumGroup>> mSkillFXEnum;
// SkillExtra.csv by ID.
extern RowMap<Battle::SkillExtraID, TableData::TableData_Skillextra> mSkillExtra;

// SkillLV.csv: by MaxGrade, then SkillSlot.
extern Map<int32_t, RowMap<int32_t, TableData::TableData_Skilllv>> mSkillLv;
// SkillLV.csv: for each level SkillLV1 to SkillLV4, the rows whose threshold for that level is
// not 0, by (threshold tier, MaxGrade).
extern Map<UnitSkillLevel, RowMap<SkillLevelKey, TableData::TableData_Skilllv>>
    mSkillLvTierMaxGrade;
// SkillDesc.csv by (CasterID, SkillSlot), each list by SkillLV ascending.
extern GroupMap<SkillLevelKey, TableData::TableData_Skilldesc> mSkillDesc;

}  // namespace TableManager
