#pragma once
// The battle's phases, the slots a phase runs its handlers in, and the speed tiers.

#include <cstdint>

#include "engine/base/enum.h"

namespace Battle {

// The phases of a battle. 7 and 12 belong to no phase.
// clang-format off
#define ZK_ENUM_Battle_InGameStateType(X)                                                      \
  X(NONE, 0) X(INITIALIZE, 1) X(READY, 2) X(PREVIEW, 3) X(PLAY, 4) X(PLAY_DPS, 5)              \
  X(PLAY_DEMO, 6) X(IDLE, 8) X(PAUSE, 9) X(PAUSE_SKILL, 10) X(GAMEOVER, 11)                    \
  X(WORLDBOSS_PREV, 13) X(LAST, 14)
// clang-format on
ENGINE_ENUM(InGameStateType, int32_t, ZK_ENUM_Battle_InGameStateType)

// A phase's handler slots, in the order they run: entering (1-4), every frame (5-7), the step
// count (8), every fixed step (9-14, the last holding deferred inputs), leaving (15-17).
// clang-format off
#define ZK_ENUM_Battle_InGameStateMethodType(X)                                                \
  X(FIRST, 0) X(START_01, 1) X(START_02, 2) X(START_03, 3) X(START_LAST, 4)                    \
  X(UPDATE_FIRST, 5) X(UPDATE, 6) X(UPDATE_LAST, 7) X(UPDATE_SYNC_READY, 8)                    \
  X(UPDATE_SYNC_1, 9) X(UPDATE_SYNC_2, 10) X(UPDATE_SYNC_3, 11) X(UPDATE_SYNC_4, 12)           \
  X(UPDATE_SYNC_5, 13) X(UPDATE_SYNC_LAST, 14) X(EXIT_FIRST, 15) X(EXIT, 16) X(EXIT_LAST, 17)  \
  X(LAST, 18)
// clang-format on
ENGINE_ENUM(InGameStateMethodType, int32_t, ZK_ENUM_Battle_InGameStateMethodType)

// The speed tiers; the three toggles are button states of the battle screen and have no factor.
// clang-format off
#define ZK_ENUM_Battle_BattleSpeedType(X)                                                      \
  X(TOGGLE_FAST_X2, 0) X(TOGGLE_FAST_X3, 1) X(TOGGLE_FAST_X4, 2) X(IDLE, 3) X(NORMAL, 4)        \
  X(FAST_X2, 5) X(FAST_X3, 6) X(FAST_X4, 7)
// clang-format on
ENGINE_ENUM(BattleSpeedType, int32_t, ZK_ENUM_Battle_BattleSpeedType)

// The controller's unit lists by kind ("ALLIES" is the player's side); MAIN lists keep their
// units after they leave the field.
// clang-format off
#define ZK_ENUM_Battle_UnitListType(X)                                                         \
  X(UNIT_ALL_CURRENT, 0) X(UNIT_ALLIES_CURRENT, 1) X(UNIT_ENEMIES_CURRENT, 2)                   \
  X(UNIT_ALL_MAIN, 3) X(UNIT_ALLIES_MAIN, 4) X(UNIT_ENEMIES_MAIN, 5)
// clang-format on
ENGINE_ENUM(UnitListType, int32_t, ZK_ENUM_Battle_UnitListType)

}  // namespace Battle
