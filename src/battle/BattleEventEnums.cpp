/*
 * Turns the text of animation-event data into enum values and back. Animation names go through an
 * ordered table of name fragments, while the other enumerations use the member names of their
 * engine enum tables. Two parse rules exist: the attachment, forward and bone parsers take the
 * first member whose name occurs in the text, and the remaining ones accept only a whole member
 * name. Text that matches nothing becomes a default value, so a caller can't tell it from text
 * that names that default.
 */
#include "battle/BattleEventEnums.h"

#include <algorithm>
#include <utility>

#include "core/Utils.h"

namespace {

// The clips by animation name, longer names before the shorter names they contain.
constexpr std::pair<std::string_view, ANIMATION_CLIP> kClipTests[] = {
    {"idle_unarmed", ANIMATION_CLIP::IDLE_UNARM},
    {"run_unarmed", ANIMATION_CLIP::MOVE_UNARM},
    {"cc_terror_unarmed", ANIMATION_CLIP::HORROR_UNARM},
    {"cc_fall_unarmed", ANIMATION_CLIP::FALL_UNARM},
    {"dead_unarmed", ANIMATION_CLIP::DEATH_UNARM},
    {"cc_stun_unarmed", ANIMATION_CLIP::STUN_UNARM},
    {"jump_unarmed", ANIMATION_CLIP::JUMP_UNARM},
    {"idle_Bdragon_sp_03", ANIMATION_CLIP::IDLE_BDRAGON_SP_03},
    {"idle", ANIMATION_CLIP::IDLE},
    {"run", ANIMATION_CLIP::MOVE},
    {"jump", ANIMATION_CLIP::JUMP},
    {"cc_counter", ANIMATION_CLIP::COUNTER},
    {"cc_stun", ANIMATION_CLIP::STUN},
    {"cc_freeze", ANIMATION_CLIP::FREEZE},
    {"cc_sleep", ANIMATION_CLIP::SLEEP},
    {"cc_terror", ANIMATION_CLIP::HORROR},
    {"cc_fall", ANIMATION_CLIP::FALL},
    {"dead_01", ANIMATION_CLIP::DEATH_01},
    {"dead_02", ANIMATION_CLIP::DEATH_02},
    {"dead_03", ANIMATION_CLIP::DEATH_03},
    {"atk_01", ANIMATION_CLIP::ATK_01},
    {"atk_02", ANIMATION_CLIP::ATK_02},
    {"sp_01", ANIMATION_CLIP::SP_01},
    {"sp_02", ANIMATION_CLIP::SP_02},
    {"sp_03", ANIMATION_CLIP::SP_03},
    {"ult", ANIMATION_CLIP::ULT_01},
    {"win", ANIMATION_CLIP::WIN},
    {"lose", ANIMATION_CLIP::LOSE},
    {"in", ANIMATION_CLIP::IN},
};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The first member, in declaration order, whose name the text contains; else the default.
template <class E>
E FirstContained(std::string_view text, E defaultValue) {
  // Declaration order decides between names that contain each other: "Bip001_HeadTop" also
  // contains "Bip001_Head", and gives the former only because that member is declared first.
  // Reordering such an enumeration changes what stored text parses to.
  for (const auto& m : engine::enum_table<E>().members()) {
    if (Contains(text, m.name)) return m.value;
  }
  return defaultValue;
}

template <class E>
E DefinedOr(std::string_view text, E defaultValue) {
  // The name test comes first, so text that names no member gets the default without reaching the
  // parser.
  return Utils::IsDefinedEnum<E>(text) ? Utils::ParseEnum<E>(text, defaultValue) : defaultValue;
}

}  // namespace

ANIMATION_CLIP AnimState::StateToEnum(std::string_view name) {
  // The first hit wins, so a new entry must stand before any entry whose text it contains.
  // "idle_Bdragon_sp_03" also contains "idle" and "sp_03", and "win" contains "in".
  for (const auto& [text, clip] : kClipTests) {
    if (Contains(name, text)) return clip;
  }
  return ANIMATION_CLIP::IDLE;
}

std::string AnimState::StateToString(ANIMATION_CLIP clip) {
  // Each clip has a single entry, so the order doesn't matter here, and the text found parses back
  // to the same clip: ULT_01 gives "ult", which StateToEnum turns into ULT_01.
  for (const auto& [text, c] : kClipTests) {
    if (c == clip) return std::string(text);
  }
  return {};
}

std::string TeleportHitType::TypeToString(TELEPORT_HIT_TYPE t) { return engine::enum_name(t); }
TELEPORT_HIT_TYPE TeleportHitType::TypeToEnum(std::string_view text) {
  return DefinedOr(text, TELEPORT_HIT_TYPE::ToOriginalPosition);
}

std::string EffectAttachType::TypeToString(EFFECT_ATTACH_TYPE t) { return engine::enum_name(t); }
EFFECT_ATTACH_TYPE EffectAttachType::TypeToEnum(std::string_view text) {
  // Text holding both "ATTACH" and "UPDATE" gives ATTACH, the earlier member.
  return FirstContained(text, EFFECT_ATTACH_TYPE::ONCE_POSITION);
}

std::string EffectForwardType::TypeToString(EFFECT_FORWARD_TYPE t) { return engine::enum_name(t); }
EFFECT_FORWARD_TYPE EffectForwardType::TypeToEnum(std::string_view text) {
  return FirstContained(text, EFFECT_FORWARD_TYPE::ACTOR);
}

std::string BoneType::TypeToString(BONE_TYPE t) { return engine::enum_name(t); }
BONE_TYPE BoneType::TypeToEnum(std::string_view text) {
  return FirstContained(text, BONE_TYPE::Bip001_Footsteps);
}
std::string BoneType::TypeToString_ForFindBone(BONE_TYPE t) {
  std::string name = TypeToString(t);
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}
BONE_TYPE BoneType::TypeToEnum_ForFindBone(std::string_view text) {
  // The view is read-only, so the replacement works on a copy: "Bip001 L Hand" becomes
  // "Bip001_L_Hand" and parses to that member.
  std::string name(text);
  std::replace(name.begin(), name.end(), ' ', '_');
  return TypeToEnum(name);
}

namespace Battle {

std::string ProjectileBoneType::TypeToString(BonePositionType t) { return engine::enum_name(t); }
BonePositionType ProjectileBoneType::TypeToEnum(std::string_view text) {
  return DefinedOr(text, BonePositionType::CENTER);
}

std::string EffectTargetTypeConverter::TypeToString(EffectTargetType t) {
  return engine::enum_name(t);
}
EffectTargetType EffectTargetTypeConverter::TypeToEnum(std::string_view text) {
  return DefinedOr(text, EffectTargetType::SELF);
}

std::string EffectOwnerTypeConverter::TypeToString(EffectOwnerType t) {
  return engine::enum_name(t);
}
EffectOwnerType EffectOwnerTypeConverter::TypeToEnum(std::string_view text) {
  return DefinedOr(text, EffectOwnerType::CASTER);
}

std::string UnitShaderInfo::TypeToString(UnitShaderType t) { return engine::enum_name(t); }
UnitShaderType UnitShaderInfo::TypeToEunm(std::string_view text) {
  return DefinedOr(text, UnitShaderType::ORIGINAL);
}

}  // namespace Battle
