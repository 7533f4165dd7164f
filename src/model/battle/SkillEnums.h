#pragma once
// The kinds of skills, skill effects and buffs that the balance tables name in text cells. The
// table registry parses each cell once, when it is built, so battles read these values and never
// the text.

#include <cstdint>

#include "engine/base/enum.h"
#include "model/battle/BattleEnums.h"

namespace Battle {

// The kind of a buff object; each one that is not NONE becomes one object of its buff class.
// clang-format off
#define ZK_ENUM_Battle_BuffEffectType(X)                                                        \
  X(NONE, 0) X(STAT, 1) X(STAT_HOUSING, 2) X(STAT_HOUSING_MAX, 3) X(CHARM, 4)                  \
  X(CHARM_ENABLE_ULT, 5) X(SLEEP, 6) X(HORROR, 7) X(HORROR_P2, 8) X(LAUNCH, 9)                 \
  X(LAUNCH_KNOCKBACK, 10) X(FALL, 11) X(STUN, 12) X(FREEZE, 13) X(BLIND, 14) X(SILENCE, 15)    \
  X(DARKNESS, 16) X(PROVOKE, 17) X(PROVOKE_TARGET, 18) X(NOSKILL, 19)                          \
  X(NOSKILL_ENABLE_ATK, 20) X(NOSKILL_ULT, 21) X(NOSKILL_PASSIVE, 22) X(NOEQUIP, 23)           \
  X(NOLESSHP, 24) X(INVISIBLE, 25) X(INVINCIBLE, 26) X(INVINCIBLE_COLOR, 27)                   \
  X(IMMUNE_DEBUFF, 28) X(IMMUNE_CC, 29) X(IMMUNE_CC_GUILDBOSS, 30) X(IMMUNE_KNOCKBACK, 31)     \
  X(IMMUNE_HP_DAMAGE, 32) X(CHANGE_BUFF, 33) X(CHANGE_BUFF_OWNER, 34) X(SHIELD, 35)            \
  X(SHIELD_SLIME, 36) X(SHIELD_BABA, 37) X(SHIELD_BABA_SIG, 38) X(SHIELD_RDRAGON_SIG, 39)      \
  X(SHIELD_FIANCE_SIG, 40) X(SHIELD_AMOUNT_PARAM0, 41) X(ADDBUFF_LESSHP, 42)                   \
  X(ADDBUFF_HIT, 43) X(ADDBUFF_ATTACK, 44) X(ADDBUFF_CRITICAL, 45) X(ADDBUFF_DODGE, 46)        \
  X(ADDBUFF_RENEW_P2, 47) X(ADDMP, 48) X(MULT_HIT_DAMAGE, 49) X(MULT_HIT_DAMAGE_ATTACKTYPE, 50) \
  X(RELEASE_DAMAGE_MAGIC, 51) X(RELEASE_BUFF, 52) X(RELEASE_BUFF_P2, 53)                       \
  X(RELEASE_BUFF_CASTER, 54) X(RELEASE_BUFF_REMOVED, 55) X(RELEASE_BUFF_REMOVED_P2, 56)        \
  X(RELEASE_ADDMP, 57) X(RELEASE_ADDMP_P2, 58) X(RELEASE_DEATH, 59) X(RESTORE_HP, 60)          \
  X(RESTORE_HP_P2, 61) X(RESTORE_MP, 62) X(RESTORE_HP_MP, 63) X(ICE_FROST, 64)                 \
  X(ICE_FREEZE, 65) X(REDHOOD_MARK, 66) X(REDHOOD_BLOOD, 67) X(FLOWER_PROVOKE_TARGET, 68)      \
  X(RENEW_KILL, 69) X(MULT_DAMAGE_CRITICAL, 70) X(MULT_DAMAGE_BLOOD, 71) X(MULT_MPPAY, 72)     \
  X(MULT_COOLTIME, 73) X(MULT_COOLTIME_P3, 74) X(DOT_DAMAGE, 75) X(DOT_DAMAGE_PERHP, 76)       \
  X(DOT_DAMAGE_PERHP_P2, 77) X(DOT_MP, 78) X(DOT_MP_P3, 79) X(BLOOD, 80) X(BLOOD_PERHP, 81)    \
  X(BURN, 82) X(STACK_ADD, 83) X(STACK_CHANGE, 84) X(REFLECTION, 85) X(SACRIFICE, 86)          \
  X(IGNORE_DAMAGE_PERHP, 87) X(AVOID_MAGICAL, 88) X(BOSS_STACK_GUILD, 89) X(PIRATE_MARK, 90)   \
  X(SPADE, 91) X(HEART, 92) X(CLOVER, 93) X(DIAMOND, 94) X(BABA_DOTHEAL, 95)                   \
  X(CRUSADER_REVENGE, 96) X(LADYDEATH_DEBUFF, 97) X(LADYDEATH_HORROR, 98) X(DARKELF_BLOOD, 99) \
  X(DARKELF_MARK, 100) X(DARKELF_BIND, 101) X(NUN_RELOAD, 102) X(COOK_BUFF, 103)               \
  X(COOK_DOTHEAL, 104) X(COOK_FOOD, 105) X(FIANCE_THORN, 106) X(FIANCE_REFLECTION, 107)        \
  X(FIANCE_SIG_REFLECTION, 108) X(RABBIT_CRITICAL, 109) X(RABBIT_SIG_INVISIBLE, 110)           \
  X(SWORDCAT_DODGE, 111) X(FLOWER_SEED, 112) X(MIDDLE_MULT_HIT_DAMAGE, 113)                    \
  X(BDRAGON_DOT_MP, 114) X(QUEEN_MARK, 115) X(QUEEN_BUFF_NOLIMIT_KILLS, 116) X(QUEEN_SLOW, 117) \
  X(REDHEAD_HORROR, 118) X(ASS_MARK, 119) X(RDRAGON_MARK, 120) X(AKIMBO_CRITICAL, 121)         \
  X(AKIMBO_MAGNUM, 122) X(AKIMBO_MAGAZINE, 123) X(GDRAGON_RAGE, 124) X(MIKO_DEFDOWN, 125)      \
  X(MIKO_SLEEP, 126) X(SUGAR_POWDER, 127) X(SUGAR_DOTHEAL, 128) X(WATER_BLOOD_MULT, 129)       \
  X(WATER_FREEZE, 130) X(GUITAR_BROKEN, 131) X(SABRE_SENTENCE, 132) X(CLERIC_RETREAT, 133)     \
  X(PARU_DOTHEAL, 134) X(PARU_DEFENSE_MISS, 135) X(PARU_DEFENSE_CC, 136) X(PAJAMA_SMILE, 137)  \
  X(EVILPET_REFLECTION, 138) X(EVILPET_DELAY, 139) X(GAMBLER_CHARM, 140)                       \
  X(BULLYGIRL_SHIELD, 141) X(MIDNIGHT_MARK, 142)
// clang-format on
ENGINE_ENUM(BuffEffectType, int32_t, ZK_ENUM_Battle_BuffEffectType)

// Who a buff's stats and shield are taken from.
// clang-format off
#define ZK_ENUM_Battle_BuffOriginType(X) \
  X(OWNER, 0) X(CASTER, 1) X(STAT_OWNER_SHIELD_CASTER, 2) X(STAT_CASTER_SHIELD_OWNER, 3)
// clang-format on
ENGINE_ENUM(BuffOriginType, int32_t, ZK_ENUM_Battle_BuffOriginType)

#define ZK_ENUM_Battle_BuffType(X) X(NONE, 0) X(BUFF, 1) X(DEBUFF, 2)
ENGINE_ENUM(BuffType, int32_t, ZK_ENUM_Battle_BuffType)

// Which attacks a shield absorbs.
#define ZK_ENUM_Battle_ShieldType(X) X(NONE, 0) X(ALL, 1) X(PHYSICAL, 2) X(MAGICAL, 3)
ENGINE_ENUM(ShieldType, int32_t, ZK_ENUM_Battle_ShieldType)

// DEFAULT is the basic attack.
#define ZK_ENUM_Battle_SkillType(X) X(DEFAULT, 0) X(NORMAL, 1) X(SPECIAL, 2) X(SIGNATURE, 3)
ENGINE_ENUM(SkillType, int32_t, ZK_ENUM_Battle_SkillType)

#define ZK_ENUM_Battle_ActiveType(X) X(ACTIVE, 0) X(PASSIVE, 1)
ENGINE_ENUM(ActiveType, int32_t, ZK_ENUM_Battle_ActiveType)

// When a passive skill fires.
// clang-format off
#define ZK_ENUM_Battle_PassiveConditionType(X)                                                  \
  X(NONE, 0) X(START, 1) X(COOLDOWN, 2) X(DEATH, 3) X(DEATH_TARGET_ATTACKER, 4) X(FREE, 5)      \
  X(NOTFREE, 6) X(KILL, 7) X(HP_UNDER, 8) X(HP_OVER, 9) X(HP_CHANGE_UNDER, 10)                 \
  X(HP_CHANGE_OVER, 11) X(HP_EVILPET, 12) X(HP_RABBIT, 13) X(CHANCE, 14) X(ALTERNATIVE, 15)    \
  X(SKILLCHANGE, 16) X(CHANGE_FX, 17) X(DEADSUMMON, 18) X(DEADALLYSUMMON, 19) X(DAMAGE, 20)    \
  X(DAMAGE_CHANCE, 21) X(ATTACK, 22) X(ATTACK_SKILLFX, 23) X(USESKILL, 24) X(SLOTSKILL, 25)    \
  X(START_SKILLFX, 26) X(DEADALLY, 27) X(DODGE, 28) X(CRITICAL, 29) X(BUFFEXIST, 30)           \
  X(BUFFEND, 31) X(ADDFX, 32) X(ADDBUFF_CC, 33) X(HITBUFF_CC, 34) X(SHP, 35)                   \
  X(SABRE_LAUNCH, 36) X(CLERIC_RETREAT, 37) X(DEATHSCYTHE_SIG_DEATH, 38)                       \
  X(PAJAMA_INVISIBLE, 39) X(BULLYGIRL_SIG_SHIELD_REMOVED, 40) X(LADYDEATH_SLOTSKILL, 41)       \
  X(REDHOOD_NOTFREE, 42) X(SHAMAN_HORROR, 43)
// clang-format on
ENGINE_ENUM(PassiveConditionType, int32_t, ZK_ENUM_Battle_PassiveConditionType)

// The id of a signature step row of the skill-extra table; the values are the table's ids, so
// any value is legal and only NONE is named here.
// clang-format off
#define ZK_ENUM_Battle_SkillExtraID(X) \
  X(NONE, 0) X(MIKO_SIGNATURE_LV20, 3601) X(MIKO_SIGNATURE_LV30, 3602) X(AKIMBO_SIGNATURE_LV0, 3801)
// clang-format on
ENGINE_ENUM(SkillExtraID, int32_t, ZK_ENUM_Battle_SkillExtraID)

// Where a skill effect's range is anchored.
// clang-format off
#define ZK_ENUM_Battle_RangePositionType(X) \
  X(SELF, 0) X(SELF_FIREPOINT, 1) X(TARGET, 2) X(TARGET_FORWARD, 3) X(TARGET_BACKWARD, 4) X(CENTER, 5)
// clang-format on
ENGINE_ENUM(RangePositionType, int32_t, ZK_ENUM_Battle_RangePositionType)

// FORWARD keeps only the units in front of the caster; ALL keeps every unit in range.
#define ZK_ENUM_Battle_RangeDirectionType(X) X(FORWARD, 0) X(ALL, 1)
ENGINE_ENUM(RangeDirectionType, int32_t, ZK_ENUM_Battle_RangeDirectionType)

// The side a skill effect looks for its targets on.
#define ZK_ENUM_Battle_TargetType1(X) X(NONE, 0) X(ALLY, 1) X(ALLY_ALL, 2) X(SELF, 3) X(ENEMY, 4)
ENGINE_ENUM(TargetType1, int32_t, ZK_ENUM_Battle_TargetType1)

// The attack kind a target search prefers. Its first member is named "NULL" in the tables; the
// standard null-pointer macro of that name keeps it from being a C++ identifier, so the member is
// NULL_ and the name table, written out here, gives it its table name.
enum class TargetType2 : int32_t { NULL_ = 0, PHYSICAL = 1, MAGICAL = 2 };
inline const ::engine::EnumTable<TargetType2>& engine_enum_table(TargetType2*) {
  static const ::engine::EnumTable<TargetType2> table({{"NULL", TargetType2::NULL_},
                                                       {"PHYSICAL", TargetType2::PHYSICAL},
                                                       {"MAGICAL", TargetType2::MAGICAL}},
                                                      "TargetType2");
  return table;
}

// Which unit of the searched side a skill effect picks. The member named "FAR" in the tables is
// FAR_ here: the compression library's headers define FAR as an empty macro, so the name table is
// written out to keep the table name.
enum class TargetType3 : int32_t {
  NONE = 0,
  TARGET = 1,
  TARGET_PASSIVE = 2,
  CENTER = 3,
  RANDOM = 4,
  NEAR = 5,
  NEAR_FRONT = 6,
  NEAR_CENTER = 7,
  NEAR_ALLY = 8,
  FAR_ = 9,
  STRONG = 10,
  WEAK = 11,
  MAX_ATK = 12,
  MAX_DEF = 13,
  MAX_MP = 14,
  MAX_HP = 15,
  MAX_HP_RATIO = 16,
  MAX_BUFF_CC = 17,
  MIN_ATK = 18,
  MIN_HP = 19,
  MIN_HP_RATIO = 20,
  MIN_DEF = 21,
  MIN_TOTALHP = 22,
  MAX_TOTALHP = 23,
  NEXT = 24
};
inline const ::engine::EnumTable<TargetType3>& engine_enum_table(TargetType3*) {
  static const ::engine::EnumTable<TargetType3> table(
      {{"NONE", TargetType3::NONE},
       {"TARGET", TargetType3::TARGET},
       {"TARGET_PASSIVE", TargetType3::TARGET_PASSIVE},
       {"CENTER", TargetType3::CENTER},
       {"RANDOM", TargetType3::RANDOM},
       {"NEAR", TargetType3::NEAR},
       {"NEAR_FRONT", TargetType3::NEAR_FRONT},
       {"NEAR_CENTER", TargetType3::NEAR_CENTER},
       {"NEAR_ALLY", TargetType3::NEAR_ALLY},
       {"FAR", TargetType3::FAR_},
       {"STRONG", TargetType3::STRONG},
       {"WEAK", TargetType3::WEAK},
       {"MAX_ATK", TargetType3::MAX_ATK},
       {"MAX_DEF", TargetType3::MAX_DEF},
       {"MAX_MP", TargetType3::MAX_MP},
       {"MAX_HP", TargetType3::MAX_HP},
       {"MAX_HP_RATIO", TargetType3::MAX_HP_RATIO},
       {"MAX_BUFF_CC", TargetType3::MAX_BUFF_CC},
       {"MIN_ATK", TargetType3::MIN_ATK},
       {"MIN_HP", TargetType3::MIN_HP},
       {"MIN_HP_RATIO", TargetType3::MIN_HP_RATIO},
       {"MIN_DEF", TargetType3::MIN_DEF},
       {"MIN_TOTALHP", TargetType3::MIN_TOTALHP},
       {"MAX_TOTALHP", TargetType3::MAX_TOTALHP},
       {"NEXT", TargetType3::NEXT}},
      "TargetType3");
  return table;
}

// What a skill effect does.
// clang-format off
#define ZK_ENUM_Battle_SkillFXType(X)                                                         \
  X(NONE, 0) X(ATTACK, 1) X(ATTACK_ADDMP, 2) X(ATTACK_BUFFEXIT, 3) X(ATTACK_BUFFEXIT_FORCE, 4) \
  X(CUSTOM, 5) X(HEAL, 6) X(BUFF, 7) X(BUFF_BUFFEXIT, 8) X(BUFF_MULTICOUNT, 9) X(DEBUFF, 10)  \
  X(WARP, 11) X(TICK, 12) X(TICK_BUFF, 13) X(TICK_FOLLOW, 14) X(TICK_CURE, 15) X(CURE, 16)    \
  X(CURE_BUFFEXIT, 17) X(CURE_CC, 18) X(REMOVE_BUFF, 19) X(CHANGE_SKILLFX, 20)                \
  X(CHANGE_BUFF, 21) X(CHANGE_BUFF_3PREV1POST, 22) X(ADDMP, 23) X(ADDHP_RATIO, 24)            \
  X(SPAWN, 25) X(QUEEN_SIG_ADDHP_RATIO, 26)
// clang-format on
ENGINE_ENUM(SkillFXType, int32_t, ZK_ENUM_Battle_SkillFXType)

// When a skill effect's buff is applied.
#define ZK_ENUM_Battle_BuffConditionType(X) X(NONE, 0) X(CHANCE, 1) X(HP_LOWER, 2) X(CRITICAL, 3)
ENGINE_ENUM(BuffConditionType, int32_t, ZK_ENUM_Battle_BuffConditionType)

// Who receives a skill effect's buff.
#define ZK_ENUM_Battle_BuffTargetType(X) X(NONE, 0) X(SELF, 1) X(TARGET, 2) X(HIT, 3)
ENGINE_ENUM(BuffTargetType, int32_t, ZK_ENUM_Battle_BuffTargetType)

// The parsed enumeration cells of one skill-effect row, made once when the registry is built.
class SkillEnumGroup {
 public:
  SkillEnumGroup(RangePositionType rangePOSType, RangeDirectionType rangeDIRType,
                 CharacterStatEnums::StatType COEFType, TargetType1 targetType1,
                 TargetType2 targetType2, TargetType3 targetType3, Hit_WpnType hitWeaponType,
                 ColliderType rangeColliderType, SkillFXType skillFXType,
                 BuffConditionType buffConditionType, BuffTargetType buffTargetType)
      : rangePOSType(rangePOSType),
        rangeDIRType(rangeDIRType),
        COEFType(COEFType),
        targetType1(targetType1),
        targetType2(targetType2),
        targetType3(targetType3),
        hitWeaponType(hitWeaponType),
        rangeColliderType(rangeColliderType),
        skillFXType(skillFXType),
        buffConditionType(buffConditionType),
        buffTargetType(buffTargetType) {}

  RangePositionType rangePOSType;
  RangeDirectionType rangeDIRType;
  CharacterStatEnums::StatType COEFType;
  TargetType1 targetType1;
  TargetType2 targetType2;
  TargetType3 targetType3;
  Hit_WpnType hitWeaponType;
  ColliderType rangeColliderType;
  SkillFXType skillFXType;
  BuffConditionType buffConditionType;
  BuffTargetType buffTargetType;
};

}  // namespace Battle
