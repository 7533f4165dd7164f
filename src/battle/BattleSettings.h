#pragma once
// The six settings records of the battle: names, durations, colours, volumes and sounds that are
// set outside the program and shipped as data assets (JSON records) in the ScriptableData asset
// bundle. Battle::Constants::Initialize loads them; the battle parts read the fields they name.
// A field an asset leaves out keeps the value a new record starts with, given here.

#include <cstdint>
#include <string>
#include <vector>

#include "core/AssetBundleType.h"
#include "engine/base/color.h"
#include "engine/io/json.h"

namespace Battle {

// A colour of a settings record, written as {"r": .., "g": .., "b": .., "a": ..}.
// clang-format off
#define ZK_FIELDS_Battle_SettingsColor(F, W) \
  F(float, r, 1.0f) F(float, g, 1.0f) F(float, b, 1.0f) F(float, a, 1.0f)
// clang-format on
struct SettingsColor {
  ENGINE_FIELDS(SettingsColor, ZK_FIELDS_Battle_SettingsColor)
  engine::Color ToColor() const { return {r, g, b, a}; }
};

// The colours the records start with: a record field without a colour of its own is clear.
namespace SettingsColors {
inline constexpr SettingsColor Clear{0, 0, 0, 0};
inline constexpr SettingsColor White{1, 1, 1, 1};
inline constexpr SettingsColor Red{1, 0, 0, 1};
inline constexpr SettingsColor Green{0, 1, 0, 1};
inline constexpr SettingsColor Blue{0, 0, 1, 1};
inline constexpr SettingsColor Cyan{0, 1, 1, 1};
inline constexpr SettingsColor Magenta{1, 0, 1, 1};
}  // namespace SettingsColors

// Particle and projectile names.
// clang-format off
#define ZK_FIELDS_Battle_BattleNameGroup(F, W)                                                   \
  F(std::string, DEFAULT_HIT, "hit") F(std::string, SKILL_START, "skill_start")                                \
  F(std::string, SKILL_START_CUTSCENE, "cutscene_") F(std::string, KILL_CUTSCENE, "kill_cutscene")                     \
  F(std::string, DEATH_DISSOLVE, "dead") F(std::string, SHIELD_01, "skill_shield_01") F(std::string, SHIELD_02, "skill_shield_02") \
  F(std::string, SHIELD_03, "skill_shield_03") F(std::string, SHIELD_04, "skill_shield_04") F(std::string, SHIELD_05, "skill_shield_05")      \
  F(std::string, UI_SKILL_ON, "skill_on") F(std::string, CURE_EFFECT, "purge")                                \
  F(std::string, UNIT_09_SP_03, "unit_09_sp_03") F(std::string, UNIT_13_SP_03, "unit_13_sp_03")                            \
  F(std::string, UNIT_22_ULT, "unit_22_ult_exp") F(std::string, UNIT_26_ULT, "unit_26_ult_tmp")                                \
  F(std::string, UNIT_28_SP_03, "unit_28_sp_03") F(std::string, UNIT_44_SP_02, "unit_44_sp_02")                            \
  F(std::string, UNIT_47_SP_01, "unit_47_sp_01") F(std::string, UNIT_47_SP_02_HEAL, "unit_47_sp_02_heal")                       \
  F(std::string, UNIT_47_ULT_CURE, "unit_47_ult_purge") F(std::string, UNIT_47_ULT_SHIELD, "unit_47_ult_shield")                    \
  F(std::string, UNIT_48_ULT_EXP, "unit_48_ult_exp") F(std::string, UNIT_48_ULT_HIT, "unit_48_ult_hit")                        \
  F(std::string, UNIT_50_ULT, "unit_50_ult") F(std::string, UNIT_57_SP_03, "unit_57_sp_03")                              \
  F(std::string, EVILPET_ULT_NIDDLE, "evilpet_ult_niddle") F(std::string, EVILPET_ULT_EXP, "boss_world_ult_exp")                     \
  F(std::string, EVILPET_ULT_SHIELD, "boss_world_shield_01") F(std::string, EVILPET_ULT_SHIELD_EXP, "boss_world_shield_02")              \
  F(std::string, EVILPET_ULT_SHIELD_HIT, "hit_magic_dark") F(std::string, SLIME_01_SHIELD, "slime_01_ult")                 \
  F(std::string, SLIME_02_SHIELD, "slime_02_ult") F(std::string, SLIME_03_SHIELD, "slime_03_ult")                        \
  F(std::string, SLIME_04_SHIELD, "slime_04_ult") F(std::string, SLIME_05_SHIELD, "slime_05_ult")                        \
  F(std::string, SLIME_06_SHIELD, "slime_06_ult") F(std::string, TUTORIAL_BG_DEATH_STAR, "dead_star_02")                 \
  F(std::string, UNIT_09_ULT_SWORD, "FallenSword") F(std::string, UNIT_12_ULT_BALL, "PirateBall")                     \
  F(std::string, UNIT_36_ULT_ARROW, "Unit_36_ULT") F(std::string, UNIT_38_ULT_BULLET, "Unit_38_ULT")                   \
  F(std::string, UNIT_44_ULT_SWORD, "Unit_44_ULT") F(std::string, CAMPAIN_BG_IMAGE_NAME_DEFAULT, "BackGround_Chapter")
// clang-format on
struct BattleNameGroup {
  ENGINE_FIELDS(BattleNameGroup, ZK_FIELDS_Battle_BattleNameGroup)
};

// Pauses, fades, tints, font and volume settings, the tutorial seed and the kill cut-scene
// cool-downs.
// clang-format off
#define ZK_FIELDS_Battle_BattleConstantsGroup(F, W)                                              \
  F(float, SkillCasterPauseDuration, 0.5f) F(float, SkillPauseDuration, 1.5f)                    \
  F(float, SkillFadeDuration, 0.2f) F(float, SkillFadeAlpha, 0.7f) F(float, SkillFadeDelay, 0.5f) \
  F(float, IdleUnitDistanceY, 0.17f) F(float, BattleResultDelay, 2.5f)                            \
  F(int32_t, BattlePoseRandomDelay, 30) F(float, SlowMotionSpeed, 0.5f)                           \
  F(float, ColorTweenSpeed, 1.0f) F(SettingsColor, InvincibleBuffColor, SettingsColors::Clear)                      \
  F(SettingsColor, RageBuffColor, SettingsColors::Clear) F(float, StartMoveSpeed, 2.0f)                             \
  F(float, HitFaceDuration, 0.4f) F(bool, UsePlusSymbol, false)                                  \
  F(float, AddDamageFontDelay, 0.15f) F(float, AddDamageFontScale, 0.8f)                          \
  F(int32_t, TutorialRandomSeed, 123) F(float, VolumeChangeLerpTime, 0.3f)                         \
  F(float, VolumeTargetBGM, 0.3f) F(float, VolumeTargetSFX, 0.3f)                                \
  F(SettingsColor, BossHitColor, SettingsColors::Red) F(float, BossHitTime, 0.2f)                                 \
  F(std::vector<float>, KillCountCooltimes, {}) F(float, KillCutsceneCooltime, 0.5f)             \
  F(int32_t, LevelMin, 240) F(int32_t, LevelMax, 240) F(float, Volume_SFX, 0.66f)
// clang-format on
struct BattleConstantsGroup {
  ENGINE_FIELDS(BattleConstantsGroup, ZK_FIELDS_Battle_BattleConstantsGroup)
};

// The sounds of hits, special skills, the freeze buff and the battle's end, each group with the
// asset-bundle type its clips are in.
// clang-format off
#define ZK_FIELDS_Battle_BattleAudioGroup(F, W)                                                 \
  F(AssetBundleType, HIT_AssetBundleType, AssetBundleType::Sfx_Unit)                                    \
  F(std::string, HIT_BLADE_NAME, "") F(std::string, HIT_BLADE_C_NAME, "")                       \
  F(std::string, HIT_BLUNT_NAME, "") F(std::string, HIT_BLUNT_C_NAME, "")                       \
  F(std::string, HIT_STAB_NAME, "") F(std::string, HIT_STAB_C_NAME, "")                         \
  F(std::string, HIT_BULLET_NAME, "") F(std::string, HIT_BULLET_C_NAME, "")                     \
  F(std::string, HIT_MAGIC_NAME, "") F(std::string, HIT_MAGIC_C_NAME, "")                       \
  F(std::string, HIT_EXPLS_NAME, "") F(std::string, HIT_ICE_NAME, "")                           \
  F(std::string, HIT_SHIELD_NAME, "") F(std::string, HIT_HEAL_NAME, "")                         \
  F(std::string, HIT_BUFF_NAME, "") F(std::string, HIT_DEBUFF_NAME, "")                         \
  F(AssetBundleType, ULT_AssetBundleType, AssetBundleType::Sfx_Unit) F(std::string, ULT_KNIGHT_NAME, "") \
  F(std::string, ULT_MAGE_NAME, "") F(std::string, ULT_RANGER_NAME, "")                         \
  F(std::string, ULT_SUPPORTER_NAME, "") F(std::string, ULT_WARRIOR_NAME, "")                   \
  F(AssetBundleType, BUFF_AssetBundleType, AssetBundleType::Sfx_Unit) F(std::string, BUFF_FREEZE_NAME, "") \
  F(AssetBundleType, BGM_AssetBundleType, AssetBundleType::Bgm) F(std::string, STAGE_CLEAR_NAME, "Stage_Clear") \
  F(std::string, STAGE_FAIL_NAME, "Stage_Fail")
// clang-format on
struct BattleAudioGroup {
  ENGINE_FIELDS(BattleAudioGroup, ZK_FIELDS_Battle_BattleAudioGroup)
};

// The icons of the faction-buff popup.
// clang-format off
#define ZK_FIELDS_Battle_BuffIconNameGroup(F, W) \
  F(std::vector<std::string>, FactionBuffPopupIconNames, {})
// clang-format on
struct BuffIconNameGroup {
  ENGINE_FIELDS(BuffIconNameGroup, ZK_FIELDS_Battle_BuffIconNameGroup)
};

// The idle battle's dialogue bubbles.
// clang-format off
#define ZK_FIELDS_Battle_IdleConstantsGroup(F, W)                                           \
  F(float, DialogueDurationMin, 0.0f) F(float, DialogueDurationMax, 0.0f)                   \
  F(float, DialogueDelayMin, 0.0f) F(float, DialogueDelayMax, 0.0f)                         \
  F(SettingsColor, DialogueTextColor, SettingsColors::Clear) F(SettingsColor, DialogueImageColor, SettingsColors::Clear)          \
  F(float, DialogueExpandTime, 0.0f) F(float, DialogueShrinkTime, 0.0f)                     \
  F(float, DialogueFadeTime, 0.0f) F(float, DialoguePrivatePercentage, 0.7f)
// clang-format on
struct IdleConstantsGroup {
  ENGINE_FIELDS(IdleConstantsGroup, ZK_FIELDS_Battle_IdleConstantsGroup)
};

// The colours of the battle's debug drawing.
// clang-format off
#define ZK_FIELDS_Battle_BattleGizmoGroup(F, W)                                                  \
  F(SettingsColor, AreaColor, SettingsColors::Green) F(SettingsColor, ColliderColor_Allies, SettingsColors::White)                     \
  F(SettingsColor, ColliderColor_Enemies, SettingsColors::White) F(SettingsColor, MoveColor_Allies, SettingsColors::Blue)             \
  F(SettingsColor, MoveColor_Enemies, SettingsColors::Red) F(SettingsColor, TargetColor_Allies, SettingsColors::Blue)               \
  F(SettingsColor, TargetColor_Enemies, SettingsColors::Red) F(SettingsColor, SightColor_Allies, SettingsColors::Cyan)              \
  F(SettingsColor, SightColor_Enemies, SettingsColors::Magenta) F(SettingsColor, TickColor_Allies, SettingsColors::Cyan)                \
  F(SettingsColor, TickColor_Enemies, SettingsColors::Magenta) F(SettingsColor, CollisionColor_Allies, SettingsColors::Blue)            \
  F(SettingsColor, CollisionColor_Enemies, SettingsColors::Red) F(float, CollisionDuration, 0.5f)
// clang-format on
struct BattleGizmoGroup {
  ENGINE_FIELDS(BattleGizmoGroup, ZK_FIELDS_Battle_BattleGizmoGroup)
};

}  // namespace Battle
