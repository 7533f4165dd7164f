#pragma once
// The battle skills: the skills of every unit, the effects a skill releases at each skill level,
// the tiers at which a hero's skills reach their levels, the buffs and debuffs, the skill
// descriptions per level and the extra parameters of signature levels.

#include <cstdint>

#include "tables/TableLoader.h"

// One row per skill of a unit.
// clang-format off
#define ZK_TABLE_SkillBase(C, A)                                                              \
  C(Int, Index) C(Int, ID) C(Int, CasterID) C(Int, SkillSlot) C(Text, SkillName)             \
  C(Text, SkillType) C(Text, ActiveType) C(Text, PasvCOND) C(Float, PParam1)                 \
  C(Float, PParam2) C(Float, PParam3) C(Float, PParam4) C(Text, AttackType)                  \
  C(Int, PriorityIDLE) C(Int, PriorityMOVE) C(Float, MPCost) C(Float, MPGain) C(Float, CD)   \
  C(Float, CDINIT) C(Float, CDGlobal) C(Text, SightColliderType) C(Float, SightX)            \
  C(Float, SightY) C(Text, StartSoundName) C(Bool, UseIdle) C(Text, AtlasType)               \
  C(Text, IconName) C(Text, FindColliderType) C(Float, FindX) C(Float, FindY) C(Float, KillMP)
// clang-format on

// One row per effect of a skill at one skill level.
// clang-format off
#define ZK_TABLE_SkillFX(C, A)                                                                \
  C(Int, Index) C(Int, ID) C(Text, SkillFXName) C(Int, SkillBaseID) C(Int, SkillLV)          \
  C(Text, COEFType) C(Text, COEFSet) C(Float, COEFNum) C(Float, MPPay) C(Text, TargetType1)  \
  C(Text, TargetType2) C(Text, TargetType3) C(Text, RangePOSType) C(Text, RangeDIRType)      \
  C(Text, RangeColliderType) C(Float, RangeX) C(Float, RangeY) C(Int, BuffID)                \
  C(Text, BuffCOND) C(Float, BParam1) C(Float, BParam2) C(Float, BParam3) C(Float, BParam4)  \
  C(Float, KnockBack) C(Text, SkillDESC) C(Text, SkillFXType) C(Float, FParam1)              \
  C(Float, FParam2) C(Float, FParam3) C(Float, FParam4) C(Text, BuffTargetType)              \
  C(Text, Hit_WpnType) C(Int, MaxCollision) C(Bool, Buff_MPPay)
// clang-format on

// One row per grade class and skill slot: the tier at which the slot's skill reaches each level.
// clang-format off
#define ZK_TABLE_SkillLV(C, A)                                                      \
  C(Int, Index) C(Int, MaxGrade) C(Int, SkillSlot) C(Int, SkillLV1) C(Int, SkillLV2) \
  C(Int, SkillLV3) C(Int, SkillLV4)
// clang-format on

// One row per buff or debuff.
// clang-format off
#define ZK_TABLE_Buff(C, A)                                                                   \
  C(Int, ID) C(Text, Name) C(Float, Time) C(Text, Origin)                                    \
  C(Text, HP_B) C(Float, HP_F) C(Float, HP_M) C(Text, RGHP_B) C(Float, RGHP_F)               \
  C(Float, RGHP_M) C(Text, ATK_B) C(Float, ATK_F) C(Float, ATK_M) C(Text, DEF_B)             \
  C(Float, DEF_F) C(Float, DEF_M) C(Text, MR_B) C(Float, MR_F) C(Float, MR_M)                \
  C(Float, MPR_F) C(Float, MPR_M)                                                            \
  C(Float, PCRI) C(Float, MCRI) C(Float, PCRIR) C(Float, MCRIR) C(Float, CRIDMG)             \
  C(Float, CRIDMGR) C(Float, DODG) C(Float, SPD) C(Float, HAST) C(Float, ACC) C(Float, PRDC)  \
  C(Float, MRDC) C(Float, SHP) C(Float, CCR)                                                 \
  C(Bool, UseStat) C(Text, ShieldType) C(Text, ShieldHP_B) C(Float, ShieldHP_F)              \
  C(Text, Effect1) C(Text, Effect2) C(Text, Effect3) C(Bool, Stackable) C(Int, MaxStack)     \
  C(Bool, ClearDeath) C(Bool, Removable) C(Float, Param1) C(Float, Param2) C(Float, Param3)  \
  C(Float, Param4) C(Text, BuffType) C(Text, IconName)
// clang-format on

// One row per skill description step.
// clang-format off
#define ZK_TABLE_SkillDesc(C, A) \
  C(Int, Index) C(Int, CasterID) C(Int, SkillSlot) C(Int, SkillLV) C(Text, SkillDESC)
// clang-format on

// One row per signature step of a hero.
// clang-format off
#define ZK_TABLE_SkillExtra(C, A)                                                           \
  C(Int, ID) C(Text, Type) C(Float, Param1) C(Float, Param2) C(Float, Param3)              \
  C(Float, Param4) C(Float, Param5)
// clang-format on

namespace TableData {

ZK_TABLE(SkillBase, Skillbase, ZK_TABLE_SkillBase)
ZK_TABLE(SkillFX, Skillfx, ZK_TABLE_SkillFX)
ZK_TABLE(SkillLV, Skilllv, ZK_TABLE_SkillLV)
ZK_TABLE(Buff, Buff, ZK_TABLE_Buff)
ZK_TABLE(SkillDesc, Skilldesc, ZK_TABLE_SkillDesc)
ZK_TABLE(SkillExtra, Skillextra, ZK_TABLE_SkillExtra)

// ---- Reader rules ------------------------------------------------------------------------------

// The level of a unit's skill in `skillSlot` at `tier`. Slot 0 is always level 1. Otherwise
// `row` is the skill level row of the unit's grade class and the slot (grade class 1 for a unit
// without a row); no row, or the empty row (`Index` 0), gives 0. The level is the highest n of
// 4, 3, 2, 1 whose `SkillLV<n>` is not 0 and not above the tier; 0 when there is none.
int32_t GetSkillLevelAtTier(const TableData_Skilllv* row, int32_t skillSlot, int32_t tier);

// A skill whose sight area (`SightX` + `SightY`) is below 2.8 marks its unit as melee, when it is
// the unit's slot-0 skill.
bool IsMeleeSight(const TableData_Skillbase& row);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Skill(X) \
  X(SkillBase) X(SkillFX) X(SkillLV) X(Buff) X(SkillDesc) X(SkillExtra)
// clang-format on
