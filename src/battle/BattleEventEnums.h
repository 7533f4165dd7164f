#pragma once
// The enumerations of animation events and their text forms: the animation clips of a battle
// unit with their animation names, the event kinds, and the converters that the animation-event
// data uses to store and read effect anchors, owners, shaders, bones and attachment modes.
//
// A converter's parse gives the named value only for an exact member name (numbers and lists are
// not names), else its default; the text of a value is its member name.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "model/battle/BattleEnums.h"

// The animation clips of a unit. NONE and END name no clip.
// clang-format off
#define ZK_ENUM_ANIMATION_CLIP(X)                                                              \
  X(NONE, 0) X(IDLE, 1) X(IDLE_UNARM, 2) X(IDLE_BDRAGON_SP_03, 3) X(MOVE, 4) X(MOVE_UNARM, 5) \
  X(JUMP, 6) X(JUMP_UNARM, 7) X(COUNTER, 8) X(STUN, 9) X(STUN_UNARM, 10) X(FREEZE, 11)        \
  X(SLEEP, 12) X(HORROR, 13) X(HORROR_UNARM, 14) X(FALL, 15) X(FALL_UNARM, 16)                \
  X(DEATH_01, 17) X(DEATH_02, 18) X(DEATH_03, 19) X(DEATH_UNARM, 20) X(ATK_01, 21)            \
  X(ATK_02, 22) X(ULT_01, 23) X(SP_01, 24) X(SP_02, 25) X(SP_03, 26) X(WIN, 27) X(LOSE, 28)   \
  X(IN, 29) X(END, 30)
// clang-format on
ENGINE_ENUM(ANIMATION_CLIP, int32_t, ZK_ENUM_ANIMATION_CLIP)

// The animation names of the clips.
struct AnimState {
  // The clip whose animation name the name contains first, longer names tested before the
  // shorter ones they contain; IDLE when it contains none (case matters: "Idle" is IDLE by
  // default, not by match).
  static ANIMATION_CLIP StateToEnum(std::string_view name);
  // The clip's animation name; empty for NONE, END and values without a clip.
  static std::string StateToString(ANIMATION_CLIP clip);
};

// The kinds of animation events.
// clang-format off
#define ZK_ENUM_ANIMEVENT_TYPE(X) \
  X(EFFECT, 0) X(SOUND, 1) X(SKILL_FX, 2) X(PROJECTILE, 3) X(SHADER, 4) X(CAMERA_SHAKE, 5)
// clang-format on
ENGINE_ENUM(ANIMEVENT_TYPE, int32_t, ZK_ENUM_ANIMEVENT_TYPE)

struct AnimEventType {
  static constexpr int32_t COUNT = 6;
  // Events that start the skill's damage: SKILL_FX and PROJECTILE.
  static bool IsAttackSync(ANIMEVENT_TYPE t) {
    return t == ANIMEVENT_TYPE::SKILL_FX || t == ANIMEVENT_TYPE::PROJECTILE;
  }
  static bool IsScreenEffectSync(ANIMEVENT_TYPE t) { return t == ANIMEVENT_TYPE::CAMERA_SHAKE; }
};

// How a teleporting hit moves its unit.
// clang-format off
#define ZK_ENUM_TELEPORT_HIT_TYPE(X)                                                   \
  X(BeginTeleportHit, 0) X(ToOriginalPosition, 1) X(ToForwardOfTarget, 2)              \
  X(ToBackwardOfTarget, 3) X(DontMoveOnlyAttack, 4)
// clang-format on
ENGINE_ENUM(TELEPORT_HIT_TYPE, int32_t, ZK_ENUM_TELEPORT_HIT_TYPE)

// How an effect stays with its anchor: placed once, attached, or following it.
#define ZK_ENUM_EFFECT_ATTACH_TYPE(X) X(ONCE_POSITION, 0) X(ATTACH, 1) X(UPDATE, 2)
ENGINE_ENUM(EFFECT_ATTACH_TYPE, int32_t, ZK_ENUM_EFFECT_ATTACH_TYPE)

// What an effect faces along.
#define ZK_ENUM_EFFECT_FORWARD_TYPE(X) X(ACTOR, 0) X(PARENT, 1) X(TEAM, 2)
ENGINE_ENUM(EFFECT_FORWARD_TYPE, int32_t, ZK_ENUM_EFFECT_FORWARD_TYPE)

// The bones effects attach to; a member's bone in the skeleton has spaces for the "_".
// clang-format off
#define ZK_ENUM_BONE_TYPE(X)                                                                  \
  X(Bip001_Footsteps, 0) X(Bip001_HeadTop, 1) X(Bip001_Spine, 2) X(Bip001_Head, 3)            \
  X(Bip001_L_Hand, 4) X(Bip001_R_Hand, 5) X(L_Weapon_Tail, 6) X(R_Weapon_Tail, 7)             \
  X(Locomotion, 8) X(Weapon_Enchant, 9)
// clang-format on
ENGINE_ENUM(BONE_TYPE, int32_t, ZK_ENUM_BONE_TYPE)

// Exact names; default ToOriginalPosition.
struct TeleportHitType {
  static std::string TypeToString(TELEPORT_HIT_TYPE t);
  static TELEPORT_HIT_TYPE TypeToEnum(std::string_view text);
};

// "Contains" tests in member order; default ONCE_POSITION.
struct EffectAttachType {
  static std::string TypeToString(EFFECT_ATTACH_TYPE t);
  static EFFECT_ATTACH_TYPE TypeToEnum(std::string_view text);
};

// "Contains" tests in member order; default ACTOR.
struct EffectForwardType {
  static std::string TypeToString(EFFECT_FORWARD_TYPE t);
  static EFFECT_FORWARD_TYPE TypeToEnum(std::string_view text);
};

// "Contains" tests in member order (so "Bip001_HeadTop" before "Bip001_Head"); default
// Bip001_Footsteps. The _ForFindBone forms use the bone's name in the skeleton (spaces).
struct BoneType {
  static std::string TypeToString(BONE_TYPE t);
  static BONE_TYPE TypeToEnum(std::string_view text);
  static std::string TypeToString_ForFindBone(BONE_TYPE t);
  static BONE_TYPE TypeToEnum_ForFindBone(std::string_view text);
};

namespace Battle {

// Default CENTER.
struct ProjectileBoneType {
  static std::string TypeToString(BonePositionType t);
  static BonePositionType TypeToEnum(std::string_view text);
};

// Default SELF.
struct EffectTargetTypeConverter {
  static std::string TypeToString(EffectTargetType t);
  static EffectTargetType TypeToEnum(std::string_view text);
};

// Default CASTER.
struct EffectOwnerTypeConverter {
  static std::string TypeToString(EffectOwnerType t);
  static EffectOwnerType TypeToEnum(std::string_view text);
};

// Default ORIGINAL.
struct UnitShaderInfo {
  static std::string TypeToString(UnitShaderType t);
  static UnitShaderType TypeToEunm(std::string_view text);
};

}  // namespace Battle
