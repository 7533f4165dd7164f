#pragma once
// The six settings records of the battle: names, durations, colours, volumes and sounds that are
// set outside the program and shipped as data assets (JSON records) in the ScriptableData asset
// bundle. Battle::Constants::Initialize loads them; the battle parts read the fields they name.

#include <cstdint>
#include <string>
#include <vector>

#include "core/AssetBundleType.h"
#include "engine/base/color.h"
#include "engine/io/json.h"

namespace Battle {

// A colour of a settings record, written as {"r": .., "g": .., "b": .., "a": ..}.
#define ZK_FIELDS_Battle_SettingsColor(F, W) \
  F(float, r, 1.0f) F(float, g, 1.0f) F(float, b, 1.0f) F(float, a, 1.0f)
struct SettingsColor {
  ENGINE_FIELDS(SettingsColor, ZK_FIELDS_Battle_SettingsColor)
  engine::Color ToColor() const { return {r, g, b, a}; }
};

// Particle and projectile names.
#define ZK_FIELDS_Battle_BattleNameGroup(F, W)                                                   \
  F(std::string, DEFAULT_HIT, "") F(std::string, SKILL_START, "")                                \
  F(std::string, SKILL_START_CUTSCENE, "") F(std::string, KILL_CUTSCENE, "")                     \
  F(std::string, DEATH_DISSOLVE, "") F(std::string, SHIELD_01, "") F(std::string, SHIELD_02, "") \
  F(std::string, SHIELD_03, "") F(std::string, SHIELD_04, "") F(std::string, SHIELD_05, "")      \
  F(std::string, UI_SKILL_ON, "") F(std::string, CURE_EFFECT, "")                                \
  F(std::string, UNIT_09_SP_03, "") F(std::string, UNIT_13_SP_03, "")                            \
  F(std::string, UNIT_22_ULT, "") F(std::string, UNIT_26_ULT, "")                                \
  F(std::string, UNIT_28_SP_03, "") F(std::string, UNIT_44_SP_02, "")                            \
  F(std::string, UNIT_47_SP_01, "") F(std::string, UNIT_47_SP_02_HEAL, "")                       \
  F(std::string, UNIT_47_ULT_CURE, "") F(std::string, UNIT_47_ULT_SHIELD, "")                    \
  F(std::string, UNIT_48_ULT_EXP, "") F(std::string, UNIT_48_ULT_HIT, "")                        \
  F(std::string, UNIT_50_ULT, "") F(std::string, UNIT_57_SP_03, "")                              \
  F(std::string, EVILPET_ULT_NIDDLE, "") F(std::string, EVILPET_ULT_EXP, "")                     \
  F(std::string, EVILPET_ULT_SHIELD, "") F(std::string, EVILPET_ULT_SHIELD_EXP, "")              \
  F(std::string, EVILPET_ULT_SHIELD_HIT, "") F(std::string, SLIME_01_SHIELD, "")                 \
  F(std::string, SLIME_02_SHIELD, "") F(std::string, SLIME_03_SHIELD, "")                        \
  F(std::string, SLIME_04_SHIELD, "") F(std::string, SLIME_05_SHIELD, "")                        \
  F(std::string, SLIME_06_SHIELD, "") F(std::string, TUTORIAL_BG_DEATH_STAR, "")                 \
  F(std::string, UNIT_09_ULT_SWORD, "") F(std::string, UNIT_12_ULT_BALL, "")                     \
  F(std::string, UNIT_36_ULT_ARROW, "") F(std::string, UNIT_38_ULT_BULLET, "")                   \
  F(std::string, UNIT_44_ULT_SWORD, "") F(std::string, CAMPAIN_BG_IMAGE_NAME_DEFAULT, "")
struct BattleNameGroup {
  ENGINE_FIELDS(BattleNameGroup, ZK_FIELDS_Battle_BattleNameGroup)
};

// Pauses, fades, tints, font and volume settings, the tutorial seed and the kill cut-scene
// cool-downs.
#define ZK_FIELDS_Battle_BattleConstantsGroup(F, W)                                              \
  F(float, SkillCasterPauseDuration, 0.0f) F(float, SkillPauseDuration, 0.0f)                    \
  F(float, SkillFadeDuration, 0.0f) F(float, SkillFadeAlpha, 0.0f) F(float, SkillFadeDelay, 0.0f) \
  F(float, IdleUnitDistanceY, 0.0f) F(float, BattleResultDelay, 0.0f)                            \
  F(int32_t, BattlePoseRandomDelay, 0) F(float, SlowMotionSpeed, 0.0f)                           \
  F(float, ColorTweenSpeed, 0.0f) F(SettingsColor, InvincibleBuffColor, {})                      \
  F(SettingsColor, RageBuffColor, {}) F(float, StartMoveSpeed, 0.0f)                             \
  F(float, HitFaceDuration, 0.0f) F(bool, UsePlusSymbol, false)                                  \
  F(float, AddDamageFontDelay, 0.0f) F(float, AddDamageFontScale, 0.0f)                          \
  F(int32_t, TutorialRandomSeed, 0) F(float, VolumeChangeLerpTime, 0.0f)                         \
  F(float, VolumeTargetBGM, 0.0f) F(float, VolumeTargetSFX, 0.0f)                                \
  F(SettingsColor, BossHitColor, {}) F(float, BossHitTime, 0.0f)                                 \
  F(std::vector<float>, KillCountCooltimes, {}) F(float, KillCutsceneCooltime, 0.0f)             \
  F(int32_t, LevelMin, 0) F(int32_t, LevelMax, 0) F(float, Volume_SFX, 0.0f)
struct BattleConstantsGroup {
  ENGINE_FIELDS(BattleConstantsGroup, ZK_FIELDS_Battle_BattleConstantsGroup)
};

// The sounds of hits, special skills, the freeze buff and the battle's end, each group with the
// asset-bundle type its clips are in.
#define ZK_FIELDS_Battle_BattleAudioGroup(F, W)                                                 \
  F(AssetBundleType, HIT_AssetBundleType, AssetBundleType{})                                    \
  F(std::string, HIT_BLADE_NAME, "") F(std::string, HIT_BLADE_C_NAME, "")                       \
  F(std::string, HIT_BLUNT_NAME, "") F(std::string, HIT_BLUNT_C_NAME, "")                       \
  F(std::string, HIT_STAB_NAME, "") F(std::string, HIT_STAB_C_NAME, "")                         \
  F(std::string, HIT_BULLET_NAME, "") F(std::string, HIT_BULLET_C_NAME, "")                     \
  F(std::string, HIT_MAGIC_NAME, "") F(std::string, HIT_MAGIC_C_NAME, "")                       \
  F(std::string, HIT_EXPLS_NAME, "") F(std::string, HIT_ICE_NAME, "")                           \
  F(std::string, HIT_SHIELD_NAME, "") F(std::string, HIT_HEAL_NAME, "")                         \
  F(std::string, HIT_BUFF_NAME, "") F(std::string, HIT_DEBUFF_NAME, "")                         \
  F(AssetBundleType, ULT_AssetBundleType, AssetBundleType{}) F(std::string, ULT_KNIGHT_NAME, "") \
  F(std::string, ULT_MAGE_NAME, "") F(std::string, ULT_RANGER_NAME, "")                         \
  F(std::string, ULT_SUPPORTER_NAME, "") F(std::string, ULT_WARRIOR_NAME, "")                   \
  F(AssetBundleType, BUFF_AssetBundleType, AssetBundleType{}) F(std::string, BUFF_FREEZE_NAME, "") \
  F(AssetBundleType, BGM_AssetBundleType, AssetBundleType{}) F(std::string, STAGE_CLEAR_NAME, "") \
  F(std::string, STAGE_FAIL_NAME, "")
struct BattleAudioGroup {
  ENGINE_FIELDS(BattleAudioGroup, ZK_FIELDS_Battle_BattleAudioGroup)
};

// The icons of the faction-buff popup.
#define ZK_FIELDS_Battle_BuffIconNameGroup(F, W) \
  F(std::vector<std::string>, FactionBuffPopupIconNames, {})
struct BuffIconNameGroup {
  ENGINE_FIELDS(BuffIconNameGroup, ZK_FIELDS_Battle_BuffIconNameGroup)
};

// The idle battle's dialogue bubbles.
#define ZK_FIELDS_Battle_IdleConstantsGroup(F, W)                                           \
  F(float, DialogueDurationMin, 0.0f) F(float, DialogueDurationMax, 0.0f)                   \
  F(float, DialogueDelayMin, 0.0f) F(float, DialogueDelayMax, 0.0f)                         \
  F(SettingsColor, DialogueTextColor, {}) F(SettingsColor, DialogueImageColor, {})          \
  F(float, DialogueExpandTime, 0.0f) F(float, DialogueShrinkTime, 0.0f)                     \
  F(float, DialogueFadeTime, 0.0f) F(float, DialoguePrivatePercentage, 0.0f)
struct IdleConstantsGroup {
  ENGINE_FIELDS(IdleConstantsGroup, ZK_FIELDS_Battle_IdleConstantsGroup)
};

// The colours of the battle's debug drawing.
#define ZK_FIELDS_Battle_BattleGizmoGroup(F, W)                                                  \
  F(SettingsColor, AreaColor, {}) F(SettingsColor, ColliderColor_Allies, {})                     \
  F(SettingsColor, ColliderColor_Enemies, {}) F(SettingsColor, MoveColor_Allies, {})             \
  F(SettingsColor, MoveColor_Enemies, {}) F(SettingsColor, TargetColor_Allies, {})               \
  F(SettingsColor, TargetColor_Enemies, {}) F(SettingsColor, SightColor_Allies, {})              \
  F(SettingsColor, SightColor_Enemies, {}) F(SettingsColor, TickColor_Allies, {})                \
  F(SettingsColor, TickColor_Enemies, {}) F(SettingsColor, CollisionColor_Allies, {})            \
  F(SettingsColor, CollisionColor_Enemies, {}) F(float, CollisionDuration, 0.0f)
struct BattleGizmoGroup {
  ENGINE_FIELDS(BattleGizmoGroup, ZK_FIELDS_Battle_BattleGizmoGroup)
};

}  // namespace Battle
