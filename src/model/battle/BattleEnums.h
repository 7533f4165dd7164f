#pragma once
// The small enumerations that every part of a battle shares: the flag sets of buffs and character
// states, attack and hit kinds, stat indexes, collider shapes, effect anchors and the unit class.
// Balance-table cells name many of them; their readers parse the names once, when the table
// registry is built, so battles never parse text.
//
// Flag sets (BuffFlag, StateFlag, StatTransferFlag) are tested with every-bit semantics and
// changed only through Utils::SetFlag / ClearFlag / FlagEquals (StatTransferFlag through its
// transfer), never with |= or &= ~: IGNORE_DEF is the two lower bits together.

#include <cstdint>

#include "engine/base/enum.h"

namespace Battle {

// Flags a buff carries; a character "has" a buff flag when any of its buffs carries it. The ten
// EMPTY flags are spare bits 2^21 to 2^30.
// clang-format off
#define ZK_ENUM_Battle_BuffFlag(X)                                                             \
  X(NONE, 0) X(DEBUFF, 1) X(INVINCIBLE, 2) X(INVISIBLE, 4) X(HORROR, 8) X(LAUNCH, 16)          \
  X(SILENCE, 32) X(FALL, 64) X(NO_EQUIP, 128) X(NO_LESS_HP, 256) X(SHIELD, 512) X(STUN, 1024)  \
  X(DARKNESS, 2048) X(DOT_DAMAGE, 4096) X(BUFF, 8192) X(BLIND, 16384) X(CHARM, 32768)          \
  X(PROVOKE, 65536) X(FREEZE, 131072) X(SLEEP, 262144) X(NO_SKILL, 524288) X(BLOOD, 1048576)   \
  X(EMPTY1, 2097152) X(EMPTY2, 4194304) X(EMPTY3, 8388608) X(EMPTY4, 16777216)                 \
  X(EMPTY5, 33554432) X(EMPTY6, 67108864) X(EMPTY7, 134217728) X(EMPTY8, 268435456)            \
  X(EMPTY9, 536870912) X(EMPTY10, 1073741824)
// clang-format on
ENGINE_ENUM(BuffFlag, int32_t, ZK_ENUM_Battle_BuffFlag)

// Flags of a character state or skill.
// clang-format off
#define ZK_ENUM_Battle_StateFlag(X)                                                         \
  X(NONE, 0) X(StateEnable, 1) X(RecursiveEnable, 2) X(Skill, 4) X(SpecialSkill, 8)         \
  X(DefaultAttack, 16) X(UnderControl, 32)
// clang-format on
ENGINE_ENUM(StateFlag, int32_t, ZK_ENUM_Battle_StateFlag)

// The stat a faction-buff icon shows (the faction-buff table's Buff1_Stat and Buff2_Stat).
// clang-format off
#define ZK_ENUM_Battle_BuffIconType(X) \
  X(NONE, 0) X(ATK, 1) X(HP, 2) X(DEF, 3) X(MPPAY, 4) X(CRI, 5) X(CDMG, 6) X(HAST, 7)
// clang-format on
ENGINE_ENUM(BuffIconType, int32_t, ZK_ENUM_Battle_BuffIconType)

#define ZK_ENUM_Battle_AttackType(X) X(NONE, 0) X(PHYSICAL, 1) X(MAGICAL, 2) X(HEAL, 3)
ENGINE_ENUM(AttackType, int32_t, ZK_ENUM_Battle_AttackType)

// IGNORE_DEF is IGNORE_SHIELD and ADD_DAMAGE together (3), not a bit of its own: a transfer
// flagged IGNORE_DEF passes all three tests, one flagged IGNORE_SHIELD alone only its own.
// clang-format off
#define ZK_ENUM_Battle_StatTransferFlag(X) \
  X(NONE, 0) X(IGNORE_SHIELD, 1) X(ADD_DAMAGE, 2) X(IGNORE_DEF, 3)
// clang-format on
ENGINE_ENUM(StatTransferFlag, int32_t, ZK_ENUM_Battle_StatTransferFlag)

// The index of a stat of the stat vector, named in code as Battle::CharacterStat::StatType: a
// name table must live at namespace scope to be found, so the stat vector takes it in with
// `using StatType = CharacterStatEnums::StatType;`. NONE and END name no stat.
namespace CharacterStatEnums {
// clang-format off
#define ZK_ENUM_Battle_CharacterStat_StatType(X)                                                \
  X(NONE, 0) X(HP, 1) X(MP, 2) X(MPR, 3) X(ATK, 4) X(DEF, 5) X(MR, 6) X(PCRI, 7) X(MCRI, 8)     \
  X(DODG, 9) X(SPD, 10) X(HAST, 11) X(ACC, 12) X(RGHP, 13) X(PRDC, 14) X(MRDC, 15) X(SHP, 16)   \
  X(HP_P, 17) X(ATK_P, 18) X(DEF_P, 19) X(MR_P, 20) X(PCRIR, 21) X(MCRIR, 22) X(CRIDMG, 23)     \
  X(CRIDMGR, 24) X(CCR, 25) X(END, 26)
// clang-format on
ENGINE_ENUM(StatType, int32_t, ZK_ENUM_Battle_CharacterStat_StatType)
}  // namespace CharacterStatEnums

// The floating number shown for an HP change; NONE shows none.
#define ZK_ENUM_Battle_DamageMarkType(X) X(NONE, 0) X(MARK, 1) X(MARK_CRITICAL, 2)
ENGINE_ENUM(DamageMarkType, int32_t, ZK_ENUM_Battle_DamageMarkType)

// The sound family of a hit; the _C forms are the critical variants.
// clang-format off
#define ZK_ENUM_Battle_Hit_WpnType(X)                                                       \
  X(NONE, 0) X(HIT_BLADE, 1) X(HIT_BLADE_C, 2) X(HIT_BLUNT, 3) X(HIT_BLUNT_C, 4)            \
  X(HIT_STAB, 5) X(HIT_STAB_C, 6) X(HIT_BULLET, 7) X(HIT_BULLET_C, 8) X(HIT_MAGIC, 9)       \
  X(HIT_MAGIC_C, 10) X(HIT_EXPLS, 11) X(HIT_ICE, 12) X(HIT_SHIELD, 13) X(HIT_HEAL, 14)      \
  X(HIT_BUFF, 15) X(HIT_DEBUFF, 16)
// clang-format on
ENGINE_ENUM(Hit_WpnType, int32_t, ZK_ENUM_Battle_Hit_WpnType)

#define ZK_ENUM_Battle_Direction(X) X(NONE, 0) X(LEFT, 1) X(RIGHT, 2) X(SIDE, 3)
ENGINE_ENUM(Direction, int32_t, ZK_ENUM_Battle_Direction)

// The counter of the battle statistics.
#define ZK_ENUM_Battle_BattleGraphType(X) X(NONE, 0) X(DAMAGE, 1) X(HEAL, 2) X(HIT, 3) X(KILL, 4)
ENGINE_ENUM(BattleGraphType, int32_t, ZK_ENUM_Battle_BattleGraphType)

// A circle uses a collider's X as its radius; a rectangle uses X and Y as its sizes.
#define ZK_ENUM_Battle_ColliderType(X) X(CIRCLE, 0) X(RECTANGLE, 1)
ENGINE_ENUM(ColliderType, int32_t, ZK_ENUM_Battle_ColliderType)

#define ZK_ENUM_Battle_BonePositionType(X) X(CENTER, 0) X(ROOT, 1) X(HEAD, 2) X(FIREPOINT, 3)
ENGINE_ENUM(BonePositionType, int32_t, ZK_ENUM_Battle_BonePositionType)

#define ZK_ENUM_Battle_EffectTargetType(X) X(SELF, 0) X(TARGET, 1) X(COLLISION, 2) X(CENTER, 3)
ENGINE_ENUM(EffectTargetType, int32_t, ZK_ENUM_Battle_EffectTargetType)

#define ZK_ENUM_Battle_EffectOwnerType(X) X(NONE, 0) X(CASTER, 1) X(TARGET, 2)
ENGINE_ENUM(EffectOwnerType, int32_t, ZK_ENUM_Battle_EffectOwnerType)

#define ZK_ENUM_Battle_UnitShaderType(X) X(ORIGINAL, 0) X(DISSOLVE, 1) X(LAST, 2)
ENGINE_ENUM(UnitShaderType, int32_t, ZK_ENUM_Battle_UnitShaderType)

#define ZK_ENUM_Battle_StateRecursiveType(X) X(NONE, 0) X(ENABLE, 1) X(DISENABLE, 2)
ENGINE_ENUM(StateRecursiveType, int32_t, ZK_ENUM_Battle_StateRecursiveType)

}  // namespace Battle

// The class of a unit (a unit row's `Class`). Named without a namespace throughout the game.
// clang-format off
#define ZK_ENUM_UnitClassType(X) \
  X(NONE, 0) X(KNIGHT, 1) X(MAGE, 2) X(SUPPORTER, 3) X(RANGER, 4) X(WARRIOR, 5)
// clang-format on
ENGINE_ENUM(UnitClassType, int32_t, ZK_ENUM_UnitClassType)
