#pragma once
// The fixed numbers and names of the battle engine. The step constants are single precision, as
// the step arithmetic is: TARGET_DELTA_TIME is the frame time one fixed step stands for and
// DELTA_TIME_SYNC the simulated seconds a step advances; the two are different numbers on
// purpose and are never unified.

#include <cstdint>
#include <string_view>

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

// Pool kinds: the asset-bundle types the battle's object pools are keyed by.
inline constexpr int32_t UNIT_POOL_NAME = 20;
inline constexpr int32_t PROJECTILE_POOL_NAME = 21;
inline constexpr int32_t PARTICLE_POOL_NAME = 22;
inline constexpr int32_t PARTICLE_BG_POOL_NAME = 100;
inline constexpr int32_t PARTICLE_UI_POOL_NAME = 23;
inline constexpr int32_t WORLD_UI_POOL_NAME = 24;
inline constexpr int32_t TOOLTIP_UI_POOL_NAME = 25;

// The ordinary battle area, reset by every battle and widened by some modes.
inline float BATTLE_AREA_LIMIT_POSX_BATTLE = 2.0f;
inline float BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE = 2.5f;
inline float BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE = -2.5f;

// Configured time limits in seconds, holding these values until the configuration is read.
inline float GW_TimeLimit = 150.0f;
inline int32_t PveRanking_LimitTime = 90;

// The time limit of every mode without a configured one, in seconds.
inline constexpr float BATTLE_TIME_LIMIT_DEFAULT = 90.0f;

}  // namespace Battle::Constants
