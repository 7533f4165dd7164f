#pragma once
// The fixed numbers and names of the battle engine. The step constants are single precision, as
// the step arithmetic is: TARGET_DELTA_TIME is the frame time one fixed step stands for and
// DELTA_TIME_SYNC the simulated seconds a step advances; the two are different numbers on
// purpose and are never unified.
//
// Beside them: the values set once at start-up (the battle area and the camera ratio writable),
// the six settings assets and the nine values of the configuration table, which Initialize loads
// after the balance tables.

#include <cstdint>
#include <string_view>

#include "battle/ColliderData.h"
#include "core/AssetBundleType.h"
#include "engine/base/color.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "model/define/Versions.h"

// The settings records (battle/BattleSettings.h, which their readers include).
namespace Battle {
struct BattleNameGroup;
struct BattleConstantsGroup;
struct BattleAudioGroup;
struct BuffIconNameGroup;
struct IdleConstantsGroup;
struct BattleGizmoGroup;
}  // namespace Battle

namespace Battle::Constants {

// Replay record marker of a battle fought without auto and without manual skills.
inline constexpr std::string_view REPLAY_NO_AUTO_NO_SKILL = "NoAutoNoSkill";

// Battle speeds of the lobby's idle battle and of the four speed types.
inline constexpr float BATTLE_SPEED_IDLE = 0.8f;
inline constexpr float BATTLE_SPEED_NORMAL = 0.8f;
inline constexpr float BATTLE_SPEED_FAST_X2 = 1.0f;
inline constexpr float BATTLE_SPEED_FAST_X3 = 1.4f;
inline constexpr float BATTLE_SPEED_FAST_X4 = 1.7f;

inline constexpr float TARGET_DELTA_TIME = 0.0166f;
inline constexpr float GAME_SPEED_MULT = 1.25f;
inline constexpr float DELTA_TIME_SYNC = 0.02075f;
inline constexpr float DELTA_TIME_REAL = 0.02075f;

inline constexpr float HPSP_RECOVERY_TICK_TIME = 0.1f;
inline constexpr float ONE_SECOND_TICK_TIME = 1.0f;
inline constexpr float CRITICAL_DAMAGE_MULT = 2.0f;
inline constexpr float COIN_FLYING_SPEED = 2.0f;
inline constexpr float COIN_FALLEN_SPEED_MIN = 0.5f;
inline constexpr float COIN_FALLEN_SPEED_MAX = 1.5f;
inline constexpr float BOSS_ITEM_SPEED = 5.0f;
// Depths of projectiles and particles.
inline constexpr float PROJECTILE_DEFAULT_POSZ = -1.0f;
inline constexpr float PROJECTILE_DEFAULT_POSZ_SYNCTOOL = 9.0f;
inline constexpr float PARTICLE_DEFAULT_POSZ = -1.1f;
inline constexpr float SIN_45_DEGREE = 0.70710677f;
// A move is tested for collisions at points this far apart, when it is at least the minimum long.
inline constexpr float COLLISION_CHECK_POSITION_INTERVAL = 0.3f;
inline constexpr float COLLISION_CHECK_POSITION_MIN_DISTANCE = 0.2f;
inline constexpr std::string_view COLOR_PROPERTY_NAME = "_Color";
inline constexpr std::string_view BLACKTINT_PROPERTY_NAME = "_Black";

inline constexpr int32_t FACTION_FIRE = 1;
inline constexpr int32_t FACTION_WIND = 2;
inline constexpr int32_t FACTION_EARTH = 3;
inline constexpr int32_t FACTION_WATER = 4;
inline constexpr int32_t FACTION_GOD = 5;
inline constexpr int32_t FACTION_DEMON = 6;
inline constexpr int32_t FACTION_OTHER = 7;

// Buff durations with a meaning of their own.
inline constexpr float BUFF_EXIT_WHEN_OWNER_SKILL_END = -1.0f;
inline constexpr float BUFF_EXIT_WHEN_CASTER_SKILL_END = -2.0f;
inline constexpr float BUFF_NO_TIME_LIMIT = 9999.0f;
// The base-stat name of buffs scaled by the last damage taken.
inline constexpr std::string_view BUFF_BASE_STAT_DAMAGE_NAME = "RECENT_DAMAGE";

// The body tilt of the hit reaction and its speed.
inline constexpr float ANIM_HIT_ROTATION_DEGREES = 30.0f;
inline constexpr float ANIM_HIT_ROTATION_SPEED = 25.0f;

// Asset templates.
inline constexpr std::string_view UNIT_NAME = "Unit";
inline constexpr std::string_view UNIT_BOSS_BIG_NAME = "Unit_Boss_Big";
inline constexpr std::string_view DAMAGE_MARKER_NAME = "DamageMarker";
inline constexpr std::string_view DROP_COIN_NAME = "DropCoin";
inline constexpr std::string_view BOSS_DROP_ITEM_NAME = "BossDropItem";
inline constexpr std::string_view BUFF_ICON_NAME = "BuffIcon";
inline constexpr std::string_view SUPPORT_CUTSCENE_ALLY_NAME = "SupportCutScene_Ally";
inline constexpr std::string_view SUPPORT_CUTSCENE_ENEMY_NAME = "SupportCutScene_Enemy";

inline constexpr float END_TO_IDLE_DELAY = 2.0f;
inline constexpr float START_HAST_DISTANCE_BATTLE = 2.0f;
inline constexpr float START_HAST_DISTANCE_DEMO = 2.0f;
inline constexpr float PREVIEW_POSX_FACTOR = 2.0f;
inline constexpr int32_t ATTACK_AMOUNT_UNLIMITED = -1;
inline constexpr float STAMINA_GAIN_SPEED = 0.5f;
inline constexpr float ATTACKED_GAIN_MP = 0.5f;

// Projectile defaults.
inline constexpr float PROJECTILE_DEFAULT_SPEED = 10.0f;
inline constexpr float PROJECTILE_FALLEN_DEFAULT_SPEED = 20.0f;
inline constexpr float PROJECTILE_BOMB_DEFAULT_HEIGHT = 3.0f;
inline constexpr float PROJECTILE_BOMB_DEFAULT_TIME = 1.5f;
inline constexpr float PROJECTILE_MAX_DISTANCE = 10.0f;

// Demo and idle battles.
inline constexpr float DEMO_SPAWN_DELAY_TIME_MIN = 5.0f;
inline constexpr float DEMO_SPAWN_DELAY_TIME_MAX = 10.0f;
inline constexpr int32_t IDLE_SPAWN_MONSTER_AMOUNT_MAX = 4;
inline constexpr float START_HAST_IDLE = 50.0f;
inline constexpr float START_HAST_DISTANCE_IDLE = 1.0f;
inline constexpr float SPAWN_POSX_GAP_MAX = 1.2f;
inline constexpr float BATTLE_AREA_LIMIT_POSX_IDLE = 5.0f;
inline constexpr float IDLE_SPAWN_DELAY_TIME_MIN = 0.5f;
inline constexpr float IDLE_SPAWN_DELAY_TIME_MAX = 3.0f;
inline constexpr int32_t DEMO_SPAWN_ALLY_AMOUNT_MAX = 3;
inline constexpr int32_t DEMO_SPAWN_ENEMY_AMOUNT_MAX = 4;

// Status bars and damage numbers.
inline constexpr float HPBAR_POSY_INC = 0.5f;
inline constexpr float DAMAGE_MARKER_TIME = 0.45f;
inline constexpr float DAMAGE_MARKER_SPEED = 0.7f;

// Animation, bone and slot names of the unit skeletons.
inline constexpr std::string_view ANIM_COIN_IN_NAME = "in";
inline constexpr std::string_view ANIM_IDLE_NAME = "idle";
inline constexpr std::string_view ANIM_IDLE_UNARM_NAME = "idle_unarmed";
inline constexpr std::string_view ANIM_IDLE_BDRAGON_SP_03_NAME = "idle_Bdragon_sp_03";
inline constexpr std::string_view ANIM_MOVE_NAME = "run";
inline constexpr std::string_view ANIM_MOVE_UNARM_NAME = "run_unarmed";
inline constexpr std::string_view ANIM_JUMP_NAME = "jump";
inline constexpr std::string_view ANIM_JUMP_UNARM_NAME = "jump_unarmed";
inline constexpr std::string_view ANIM_COUNTER_NAME = "cc_counter";
inline constexpr std::string_view ANIM_STUN_NAME = "cc_stun";
inline constexpr std::string_view ANIM_STUN_UNARM_NAME = "cc_stun_unarmed";
inline constexpr std::string_view ANIM_FREEZE_NAME = "cc_freeze";
inline constexpr std::string_view ANIM_SLEEP_NAME = "cc_sleep";
inline constexpr std::string_view ANIM_HORROR_NAME = "cc_terror";
inline constexpr std::string_view ANIM_HORROR_UNARM_NAME = "cc_terror_unarmed";
inline constexpr std::string_view ANIM_FALL_NAME = "cc_fall";
inline constexpr std::string_view ANIM_FALL_UNARM_NAME = "cc_fall_unarmed";
inline constexpr std::string_view ANIM_DEATH_01_NAME = "dead_01";
inline constexpr std::string_view ANIM_DEATH_02_NAME = "dead_02";
inline constexpr std::string_view ANIM_DEATH_03_NAME = "dead_03";
inline constexpr std::string_view ANIM_DEATH_UNARM_NAME = "dead_unarmed";
inline constexpr std::string_view ANIM_ATK_01_NAME = "atk_01";
inline constexpr std::string_view ANIM_ATK_02_NAME = "atk_02";
inline constexpr std::string_view ANIM_SP_01_NAME = "sp_01";
inline constexpr std::string_view ANIM_SP_02_NAME = "sp_02";
inline constexpr std::string_view ANIM_SP_03_NAME = "sp_03";
inline constexpr std::string_view ANIM_ULT_01_NAME = "ult";
inline constexpr std::string_view ANIM_WIN_NAME = "win";
inline constexpr std::string_view ANIM_LOSE_NAME = "lose";
inline constexpr std::string_view ANIM_ATTACK_HIT_NAME = "hit";
inline constexpr std::string_view ANIM_SPECIAL_SKILL_EFFECT_NAME = "effect";
inline constexpr std::string_view ANIM_FINISH_NAME = "finish";
inline constexpr std::string_view ANIM_BONE_HEAD_NAME = "head";
inline constexpr std::string_view ANIM_BONE_FIRE_NAME = "fire_point";
inline constexpr std::string_view ANIM_BONE_BODY01_NAME = "body_01";
inline constexpr std::string_view ANIM_BONE_BODY02_NAME = "body_02";
inline constexpr std::string_view ANIM_SLOT_CENTER_NAME = "position_center";
inline constexpr std::string_view ANIM_SLOT_SIDE_NAME = "position_side";
inline constexpr std::string_view ANIM_EYE_IN_01_SLOT_NAME = "eye_in_01";
inline constexpr std::string_view ANIM_EYE_IN_02_SLOT_NAME = "eye_in_hit";
inline constexpr std::string_view ANIM_EYE_IN_02_ATTACH_NAME = "eye_in_hit";
inline constexpr std::string_view ANIM_EYE_OUT_01_SLOT_NAME = "eye_out_01";
inline constexpr std::string_view ANIM_EYE_OUT_02_SLOT_NAME = "eye_out_hit";
inline constexpr std::string_view ANIM_EYE_OUT_02_ATTACH_NAME = "eye_out_hit";
inline constexpr std::string_view ANIM_MOUTH_01_SLOT_NAME = "mouth_01";
inline constexpr std::string_view ANIM_MOUTH_02_SLOT_NAME = "mouth_hit";
inline constexpr std::string_view ANIM_MOUTH_02_ATTACH_NAME = "mouth_hit";
inline constexpr std::string_view ANIM_EVENT_DISSOLVE_NAME = "dissolve";

// ---- Values set at start-up -----------------------------------------------------------------

inline const engine::ui::Vec2 VECTOR2_ZERO{0.0f, 0.0f};
inline const engine::Vec3 COIN_DESTINATION{0.0f, -1.5f, 0.0f};
inline const engine::Vec3 COIN_SCALE_DEFAULT{0.35f, 0.35f, 0.35f};
inline const engine::Vec3 DefaultCharacterScale{0.065f, 0.065f, 0.065f};
inline const engine::Vec3 WorldBossEvilPetScale = DefaultCharacterScale * 3.0f;
inline const engine::Vec3 DefaultCharacterWorldUICanvasScale = DefaultCharacterScale * 6.666667f;
inline const engine::Vec3 DefaultProjectileScale{0.5f, 0.5f, 0.5f};
// The screen tint while a skill pauses the battle.
inline const engine::Color ANIM_SKILL_FADE_COLOR{0.2f, 0.2f, 0.2f, 1.0f};

// The ordinary battle area; the controller resets these per battle and widens them in some modes.
inline float BATTLE_AREA_LIMIT_POSX_BATTLE = 2.0f;
inline float BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE = 2.5f;
inline float BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE = -2.5f;
// Sets the three: a mode's wider area.
inline void SetBattleArea(float x, float upper, float under) {
  BATTLE_AREA_LIMIT_POSX_BATTLE = x;
  BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE = upper;
  BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE = under;
}
// Puts the three back to the ordinary area.
inline void ResetBattleArea() { SetBattleArea(2.0f, 2.5f, -2.5f); }

inline constexpr ColliderData PROJECTILE_DEFAULT_COLLIDER{ColliderType::CIRCLE, 0.1f, 0.0f};
inline constexpr ColliderData COLLIDER_NULL{ColliderType::CIRCLE, 0.0f, 0.0f};
inline constexpr ColliderData COLLIDER_INFINITE{ColliderType::CIRCLE, 9999.0f, 0.0f};

// World-boss geometry.
inline const engine::ui::Vec2 WORLDBOSS_POSITION{0.0f, 1.5f};
inline const engine::ui::Vec2 WORLDBOSS_PLAYER_AREA_CENTER_POSITION{0.0f, -1.5f};
inline const engine::ui::Vec2 WORLDBOSS_NEAR_ATTACK_COLLIDER_POS{0.0f, 0.0f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_ATTACK_COLLIDER_POS{0.0f, -3.5f};
inline constexpr ColliderData WORLDBOSS_NEAR_ATTACK_COLLIDER{ColliderType::RECTANGLE, 9999.0f,
                                                             2.0f};
inline constexpr ColliderData WORLDBOSS_FAR_ATTACK_COLLIDER{ColliderType::RECTANGLE, 9999.0f, 1.5f};
inline const engine::ui::Vec2 WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV1_1{-1.2f, -1.0f};
inline const engine::ui::Vec2 WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV1_2{1.2f, -1.0f};
inline const engine::ui::Vec2 WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_1{-1.8f, -1.0f};
inline const engine::ui::Vec2 WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_2{0.0f, -1.0f};
inline const engine::ui::Vec2 WORLDBOSS_NEAR_NIDDLE_ATTACK_POS_LV2_3{1.8f, -1.0f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_1{-2.0f, -2.5f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_2{0.0f, -2.5f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV1_3{2.0f, -2.5f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_1{-2.5f, -2.5f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_2{-0.8f, -2.5f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_3{0.8f, -2.5f};
inline const engine::ui::Vec2 WORLDBOSS_FAR_NIDDLE_ATTACK_POS_LV2_4{2.5f, -2.5f};

inline float DEFAULT_CAMERA_RATIO = 0.5625f;
inline const engine::Vec3 SKILL_UI_UP_VECTOR{0.0f, 0.5f, 0.0f};

// ---- The integer scale of HP and SP ratios in battle reports --------------------------------

inline constexpr int32_t MAX_HP_RATIO = ZKShare::Define::GameValue::MAX_HP_RATIO;
inline constexpr int32_t MAX_MP_RATIO = ZKShare::Define::GameValue::MAX_MP_RATIO;
inline constexpr float MULT_HP_RATIO = ZKShare::Define::GameValue::CONVERT_VALUE_HP;
inline constexpr float MULT_MP_RATIO = ZKShare::Define::GameValue::CONVERT_VALUE_MP;

// ---- Configured values ----------------------------------------------------------------------
// Read from the configuration table by Initialize; until then they hold these values. A key that
// is missing or does not parse sets its value to 0.

inline float GW_TimeLimit = 150.0f;            // "GB.TimeLimit": a guild-war battle, seconds
inline float GW_SupportorCooltime = 1.0f;      // "GB.ReinforceCoolTime"
inline float GW_CCTimeMult = 1.0f;             // "GB.CCReduction": CC lasts (1 - value) as long
inline float GW_SupportAddMPPerSecond = 5.0f;  // "GB.RearMPregen": SP per second of rear units
inline int32_t PveRanking_LimitTime = 90;      // "PveRank.TimeLimit": seconds
inline float UnlockCP_Arena = 0.1f;            // "Arena.UnlockCP"
inline float UnlockCP_WorldArena = 0.1f;       // "WorldArena.UnlockCP"
inline float MonsterCharRate = 0.0f;           // "CP.MonsterCharRate"
inline float UnlockCP_PveRanking = 0.1f;       // "PveRank.UnlockCP"

// ---- Settings assets ------------------------------------------------------------------------
// Records set outside the program and shipped in the ScriptableData asset bundle; none before
// Initialize.

inline Shared<const BattleNameGroup> Names;
inline Shared<const BattleConstantsGroup> BattleConstants;
inline Shared<const BattleAudioGroup> Audios;
inline Shared<const BuffIconNameGroup> BuffIconNames;
inline Shared<const IdleConstantsGroup> IdleConstants;
inline Shared<const BattleGizmoGroup> Gizmos;

// Loads the six settings assets (asset names "ParticleProjectileNames", "BattleConstants",
// "BattleAudios", "BuffIconNames", "IdleConstants", "BattleGizmos", extension "asset") and then
// reads the nine configuration keys. The battle reads every asset, so an asset that does not load
// fails the whole call with an error naming it (the keys are then not read); the assets that did
// load stay set.
engine::Result<void> Initialize();
// Initialize as a load step: a failure is shown in the table error box whose button restarts
// the game. Whether it succeeded.
bool InitializeOrRestart();
// Sets the configured values back to their values before Initialize and drops the assets.
void Reset();

// Pool kinds: the asset-bundle types the battle's object pools are keyed by.
inline constexpr AssetBundleType UNIT_POOL_NAME = AssetBundleType::Prefab_UNIT;              // 20
inline constexpr AssetBundleType PROJECTILE_POOL_NAME = AssetBundleType::Prefab_Projectile;  // 21
inline constexpr AssetBundleType PARTICLE_POOL_NAME = AssetBundleType::Prefab_Particle;      // 22
inline constexpr AssetBundleType PARTICLE_BG_POOL_NAME =
    AssetBundleType::Prefab_Particle_BG;  // 100
inline constexpr AssetBundleType PARTICLE_UI_POOL_NAME = AssetBundleType::Prefab_Particle_UI;  // 23
inline constexpr AssetBundleType WORLD_UI_POOL_NAME = AssetBundleType::Prefab_WorldUI;         // 24
inline constexpr AssetBundleType TOOLTIP_UI_POOL_NAME = AssetBundleType::Prefab_UI_Tooltip;    // 25

// The time limit of every mode without a configured one, in seconds.
inline constexpr float BATTLE_TIME_LIMIT_DEFAULT = 90.0f;

}  // namespace Battle::Constants
