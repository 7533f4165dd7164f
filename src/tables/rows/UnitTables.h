#pragma once
// The units that stand in battles and how a hero grows: the global battle constants (one row),
// the unit itself, its stat factors per grade and per tier, the level curve shared by all heroes,
// the rules per grade and the tier steps.

#include <cstdint>

#include "tables/TableLoader.h"

// The global battle constants; only the first row counts.
// clang-format off
#define ZK_TABLE_Basic(C, A)                                                                  \
  C(Float, KILL_MP_CHARGE)                                                                    \
  C(Float, UNIT_GRADE_PCRI) C(Float, UNIT_GRADE_MCRI) C(Float, UNIT_GRADE_DODG)               \
  C(Float, UNIT_GRADE_SPD) C(Float, UNIT_GRADE_HAST) C(Float, UNIT_GRADE_ACC)                 \
  C(Float, UNIT_LV_PCRI) C(Float, UNIT_LV_MCRI) C(Float, UNIT_LV_DODG) C(Float, UNIT_LV_SPD)  \
  C(Float, UNIT_LV_HAST) C(Float, UNIT_LV_ACC)                                                \
  C(Float, UNIT_TIER_PCRI) C(Float, UNIT_TIER_MCRI) C(Float, UNIT_TIER_DODG)                  \
  C(Float, UNIT_TIER_SPD) C(Float, UNIT_TIER_HAST) C(Float, UNIT_TIER_ACC)                    \
  C(Float, ATTC_HP_COEF) C(Float, ATTC_ATK_COEF) C(Float, ATTC_DEF_COEF) C(Float, ATTC_MR_COEF) \
  C(Float, ATTC_PCRI_COEF) C(Float, ATTC_MCRI_COEF) C(Float, ATTC_DODG_COEF)                  \
  C(Float, ATTC_SPD_COEF) C(Float, ATTC_HAST_COEF) C(Float, ATTC_ACC_COEF)                    \
  C(Float, ATTC_RGHP_COEF) C(Float, ATTC_PRDC_COEF) C(Float, ATTC_MRDC_COEF)                  \
  C(Float, COUNTER_DMG)
// clang-format on

// One row per unit: heroes, monsters, bosses and hero skins.
// clang-format off
#define ZK_TABLE_UnitBase(C, A)                                                                \
  C(Int, Index) C(Int, ID) C(Text, UnitType) C(Bool, Enable) C(Text, Name) C(Text, Nick)      \
  C(Text, AttackType) C(Text, Class) C(Text, EquipmentType) C(Int, FactionID)                 \
  C(Int, INITGrade) C(Int, MaxGrade)                                                          \
  C(Float, HP) C(Float, HP_CF) C(Float, ATK) C(Float, ATK_CF) C(Float, DEF) C(Float, DEF_CF)  \
  C(Float, MR) C(Float, MR_CF) C(Float, MP) C(Float, MPR) C(Float, SPD) C(Float, PCRI)        \
  C(Float, MCRI) C(Text, ColliderType) C(Float, ColliderX) C(Float, ColliderY)                \
  C(Bool, Signiture) C(Int, SIGUnlockGrade) C(Text, Story) C(Text, UnitDESC)                  \
  C(Text, SkeletonDataName) C(Text, SkeletonSkinName) C(Float, SkeletonHitBodyDegree)         \
  C(Bool, SkeletonHitHeadTurn) C(Bool, SkeletonHitFaceChange) C(Text, IllustNameOriginal)     \
  C(Text, IllustNameSmall) C(Text, BattleIllustName) C(Text, DeathSoundName) C(Bool, NewHero) \
  C(Int, OriginUnitID) C(Int, SignatureID) C(Int, EnemyMazeAppearance)                        \
  C(Int, MateMazeAppearance)
// clang-format on

// One row per unit and grade.
// clang-format off
#define ZK_TABLE_UnitGrade(C, A)                                                             \
  C(Int, ID) C(Int, Grade) C(Int, MaxTier) C(Float, HP) C(Float, AddHP) C(Float, ATK)       \
  C(Float, AddATK) C(Float, DEF) C(Float, AddDEF) C(Float, MR) C(Float, AddMR)
// clang-format on

// One row per hero level, shared by all heroes.
// clang-format off
#define ZK_TABLE_UnitLV(C, A)                                                               \
  C(Int, LV) C(Int, Tier) C(Int, GoldCost) C(Int, UnitExpCost) C(Int, TierRequire)          \
  C(Float, HP) C(Float, ATK) C(Float, DEF) C(Float, MR) C(Int, JewelCost)
// clang-format on

// One row per unit and tier.
// clang-format off
#define ZK_TABLE_UnitTier(C, A) \
  C(Int, ID) C(Int, Tier) C(Float, HP) C(Float, ATK) C(Float, DEF) C(Float, MR)
// clang-format on

// One row per grade.
// clang-format off
#define ZK_TABLE_UnitGradeLV(C, A)                                                            \
  C(Int, Grade) C(Bool, Upgradable) C(Int, MaxLV) C(Text, Name) C(Text, Color)               \
  C(Text, OutColor) C(Text, ShadowColor) C(Text, CostType) C(Int, CostGrade) C(Int, CostQTY)
// clang-format on

// One row per tier step.
// clang-format off
#define ZK_TABLE_UnitTierLV(C, A) \
  C(Int, Tier) C(Text, UpgradeCost1) C(Int, UpgradeCost2) C(Int, UpgradeCost3) C(Int, TargetLV)
// clang-format on

namespace TableData {

ZK_TABLE(Basic, Basic, ZK_TABLE_Basic)
ZK_TABLE(UnitBase, Unitbase, ZK_TABLE_UnitBase)
ZK_TABLE(UnitGrade, Unitgrade, ZK_TABLE_UnitGrade)
ZK_TABLE(UnitLV, Unitlv, ZK_TABLE_UnitLV)
ZK_TABLE(UnitTier, Unittier, ZK_TABLE_UnitTier)
ZK_TABLE(UnitGradeLV, Unitgradelv, ZK_TABLE_UnitGradeLV)
ZK_TABLE(UnitTierLV, Unittierlv, ZK_TABLE_UnitTierLV)

// ---- Reader rules ------------------------------------------------------------------------------

// A unit row that stands for no unit: none at all, or the empty row (`Index` 0) that readers
// make in place of a missing one.
bool IsMissingUnit(const TableData_Unitbase* row);

// The unit dresses another hero: its `OriginUnitID` names that hero (1 or more).
bool IsSkinUnit(const TableData_Unitbase& row);

// Leaving this level ends a tier and needs the tier step numbered `TierRequire`.
bool NeedsTierStep(const TableData_Unitlv& row);

// The amount of item 1 among the resonance materials of this level once the resonance crystals
// are at their maximum: `JewelCost`, or when that is 0 the amount (`UpgradeCost3`) of the tier
// step named by `TierRequire` (0 without that step).
int32_t GetResonanceJewelCost(const TableData_Unitlv& row, const TableData_Unittierlv* tierStep);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Unit(X) \
  X(Basic) X(UnitBase) X(UnitGrade) X(UnitLV) X(UnitTier) X(UnitGradeLV) X(UnitTierLV)
// clang-format on
