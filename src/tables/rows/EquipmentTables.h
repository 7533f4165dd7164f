#pragma once
// The tables of what a hero wears: every equipment piece, signature item and artifact, the
// enhancement experience curves, the promotion costs, the faction bonuses of a line-up and the
// battle effects of artifacts per artifact level.

#include <cstdint>
#include <vector>

#include "model/battle/BattleEnums.h"
#include "tables/TableLoader.h"

// One row per equipment piece, signature item or artifact: each stat as a value and its growth
// per enhancement level.
// clang-format off
#define ZK_TABLE_Equipment(C, A)                                                              \
  C(Int, Index) C(Text, Name) C(Text, ClassType) C(Text, Type) C(Text, EquipSlot) C(Int, Grade) \
  C(Float, HP) C(Float, AddHP) C(Float, HP_Per) C(Float, AddHP_Per)                           \
  C(Float, ATK) C(Float, AddATK) C(Float, ATK_Per) C(Float, AddATK_Per)                       \
  C(Float, DEF) C(Float, AddDEF) C(Float, DEF_Per) C(Float, AddDEF_Per)                       \
  C(Float, MR) C(Float, AddMR) C(Float, MR_Per) C(Float, AddMR_Per)                           \
  C(Float, PCRI) C(Float, AddPCRI) C(Float, MCRI) C(Float, AddMCRI)                           \
  C(Float, DODG) C(Float, AddDODG) C(Float, SPD) C(Float, AddSPD)                             \
  C(Float, HAST) C(Float, AddHAST) C(Float, ACC) C(Float, AddACC)                             \
  C(Float, RGHP) C(Float, AddRGHP) C(Float, PRDC) C(Float, AddPRDC)                           \
  C(Float, MRDC) C(Float, AddMRDC) C(Float, SHP) C(Float, AddSHP)                             \
  C(Float, FactionBonusChance) C(Float, FactionBonusRate) C(Text, FactionBonusChange)         \
  C(Int, Purchase) C(Float, SellDisc) C(Text, SellPrice1) C(Text, SellPrice2)                 \
  C(Int, SellPrice3) C(Int, EnhanceEquip) C(Int, AdvanceEquip) C(Text, Description)           \
  C(Text, AtlasType) C(Text, IconName) C(Int, EquipExp)
// clang-format on

// One row per enhancement curve: GradeExp1..GradeExp5 are positions 0..4 of GradeExpN.
// clang-format off
#define ZK_TABLE_EnhanceEquip(C, A) \
  C(Int, Index) C(Int, MaxGrade) A(Int, GradeExpN, "GradeExp{}", 1, 5)
// clang-format on

// One row per promotion step of a class group.
#define ZK_TABLE_AdvanceEquip(C, A) C(Int, ClassGroup) C(Int, AdvanceGrade) C(Text, RequireCost)

// One row per faction bonus of a line-up, with up to two bonus buffs.
// clang-format off
#define ZK_TABLE_FactionBuff(C, A)                                                       \
  C(Int, Index) C(Text, CondType) C(Int, CondNum1) C(Int, CondNum2)                      \
  C(Text, Buff1_Stat) C(Int, Buff1_ID) C(Int, Buff1_MaxLV) C(Int, Buff1_LV)              \
  C(Text, Buff2_Stat) C(Int, Buff2_ID) C(Int, Buff2_MaxLV) C(Int, Buff2_LV)
// clang-format on

// One row per artifact and artifact level; the five parameters are separate columns.
// clang-format off
#define ZK_TABLE_Artifact(C, A)                                                                \
  C(Int, EquipID) C(Int, EquipLV) C(Float, CD) C(Float, CDINIT) C(Text, SightColliderType)     \
  C(Float, SightX) C(Float, SightY) C(Int, StartBuffID) C(Int, BuffID) C(Int, SkillFXID)       \
  C(Int, SkillFXLV) C(Float, Param1) C(Float, Param2) C(Float, Param3) C(Float, Param4)        \
  C(Float, Param5) C(Text, EffectDesc) C(Text, GetDesc) C(Text, Move) C(Bool, Enable)
// clang-format on

namespace TableData {

ZK_TABLE(Equipment, Equipment, ZK_TABLE_Equipment)
ZK_TABLE(EnhanceEquip, Enhanceequip, ZK_TABLE_EnhanceEquip)
ZK_TABLE(AdvanceEquip, Advanceequip, ZK_TABLE_AdvanceEquip)
ZK_TABLE(FactionBuff, Factionbuff, ZK_TABLE_FactionBuff)
ZK_TABLE(Artifact, Artifact, ZK_TABLE_Artifact)

// The value of one stat that a worn piece gives at enhancement level `level`: the stat's value
// column plus its growth column times the level, multiplied by FactionBonusRate while the
// piece's faction bonus holds (else by 1). HP_P, ATK_P, DEF_P and MR_P come from the _Per
// columns; speed is further multiplied by 0.1. Stats that equipment never carries (MP, MPR, the
// critical resistances, critical damage, crowd-control reduction, NONE and END) give 0.
float EquipmentStatValue(const TableData_Equipment& row, Battle::CharacterStatEnums::StatType stat,
                         int32_t level, bool factionBonus);

// The experience steps of an enhancement curve: the entries of GradeExpN above 0, in order
// (a curve with GradeExp3 at 0 has four steps).
std::vector<int32_t> EnhanceExperienceSteps(const TableData_Enhanceequip& row);

// The enhancement experience a piece at level `level` is worth: the sum of its first `level`
// steps (all of them when the level exceeds their number, none below level 1), plus the row's
// EquipExp, plus the experience `gathered` toward the next level. Sums wrap as 32-bit integers.
int32_t EquipmentExperienceWorth(const std::vector<int32_t>& steps, int32_t level, int32_t equipExp,
                                 int32_t gathered);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Equipment(X) \
  X(Equipment) X(EnhanceEquip) X(AdvanceEquip) X(FactionBuff) X(Artifact)
// clang-format on
