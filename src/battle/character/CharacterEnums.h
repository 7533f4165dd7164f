#pragma once
// The enumerations of a battle unit's state machine and identity: the ids of states and skills,
// the skill slots and the units whose code differs from the others.

#include <cstdint>

#include "engine/base/enum.h"
#include "model/battle/BattleEnums.h"  // StateFlag, StateRecursiveType

namespace Battle {

// A state or a skill: 1 to 10 are the plain states, every other value is a skill id of the skill
// table. Named values exist for the skills with a state class of their own.
// clang-format off
#define ZK_ENUM_Battle_StateAndSkillID(X)                                                       \
  X(NONE, 0) X(IDLE, 1) X(MOVE, 2) X(DEATH, 3) X(MOVE_STARTHAST, 4) X(LAUNCH, 5) X(SILENCE, 6)   \
  X(STUN, 7) X(FREEZE, 8) X(SLEEP, 9) X(FALL, 10) X(ICE_SP_02, 20031) X(FIANCE_ULT_01, 22011)   \
  X(ALCHEMY_SP_01, 23021) X(RABBIT_ATK, 24001) X(RABBIT_ULT, 24011) X(RABBIT_SP01, 24021)       \
  X(SWORDCAT_ATK, 25001) X(SWORDCAT_ULT, 25011) X(SWORDCAT_SP01, 25021)                         \
  X(SWORDCAT_SP02, 25031) X(SWORDCAT_COUNTER, 25041) X(QUEEN_ATK, 29001) X(QUEEN_SP02, 29021)   \
  X(AKIMBO_SP01, 38021) X(AKIMBO_SP02, 38031) X(SABRE_ULT, 44011) X(SABRE_SP01, 44021)          \
  X(BREEZE_ULT, 50011) X(LAMPLIGHT_SP01, 53021) X(FIANCE_H_ULT_01, 2022011)
// clang-format on
ENGINE_ENUM(StateAndSkillID, int32_t, ZK_ENUM_Battle_StateAndSkillID)

// The skill slots of a unit.
#define ZK_ENUM_Battle_SkillSlotType(X) X(ATK, 0) X(ULT, 1) X(SP01, 2) X(SP02, 3) X(SP03, 4)
ENGINE_ENUM(SkillSlotType, int32_t, ZK_ENUM_Battle_SkillSlotType)

// The units, by the upper-case skeleton data name of their unit row. The numbers are the unit
// numbers inside the skill-effect ids (hero variants 2000 + n, monsters from 3000). A name that
// is not listed parses to REDEYE.
// clang-format off
#define ZK_ENUM_Battle_UnitNameID(X)                                                            \
  X(NONE, 0) X(REDEYE, 1) X(BROWNPONY, 3) X(CARROT, 4) X(SKYBLUE, 5) X(REDHOOD, 8)              \
  X(HIGHELF, 9) X(BULLYGIRL, 10) X(BLACKSMITH, 11) X(PIRATE, 12) X(GAMBLER, 13) X(BABA, 14)     \
  X(CRUSADER, 15) X(JUNGLE, 16) X(DARKELF, 18) X(NUN, 19) X(ICE, 20) X(COOK, 21) X(FIANCE, 22)  \
  X(ALCHEMY, 23) X(RABBIT, 24) X(SWORDCAT, 25) X(FLOWER, 26) X(MIDDLE, 27) X(BDRAGON, 28)       \
  X(QUEEN, 29) X(GDRAGON, 30) X(REDHEAD, 31) X(DUALCROSS, 32) X(FOXY, 34) X(PRIEST, 35)         \
  X(MIKO, 36) X(AKIMBO, 38) X(SUGAR, 39) X(GUITAR, 41) X(HARP, 42) X(DEATHSCYTHE, 43)           \
  X(SABRE, 44) X(CLERIC, 47) X(FLORA, 48) X(BREEZE, 50) X(PAJAMA, 51) X(MIDNIGHT, 52)           \
  X(LAMPLIGHT, 53) X(IDOL, 54) X(DARKTEMPLAR, 55) X(TAILOR, 56) X(SHAMAN, 57)                   \
  X(SLIME_HERO_01, 901) X(SLIME_01, 1001) X(CARROT_H, 2004) X(SKYBLUE_H, 2005)                 \
  X(HIGHELF_H, 2009) X(BLACKSMITH_H, 2011) X(PIRATE_H, 2012) X(JUNGLE_H, 2016) X(NUN_H, 2019)   \
  X(RABBIT_H, 2021) X(FIANCE_H, 2022) X(SWORDCAT_H, 2025) X(FLOWER_H, 2026) X(QUEEN_H, 2029)    \
  X(REDHEAD_H, 2031) X(DUALCROSS_H, 2032) X(MIKO_H, 2036) X(SUGAR_H, 2039) X(GUITAR_H, 2041)    \
  X(SABRE_H, 2044) X(CLERIC_H, 2047) X(FLORA_H, 2048) X(PAJAMA_H, 2051) X(MIDNIGHT_H, 2052)     \
  X(LAMPLIGHT_H, 2053) X(IDOL_H, 2054) X(DARKTEMPLAR_H, 2055) X(TAILOR_H, 2056)                 \
  X(SHAMAN_H, 2057) X(JACKRABBIT, 3002) X(EVILPET, 3003)
// clang-format on
ENGINE_ENUM(UnitNameID, int32_t, ZK_ENUM_Battle_UnitNameID)

}  // namespace Battle
