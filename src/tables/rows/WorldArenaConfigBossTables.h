#pragma once
// The named settings of the world arena, the world arena's tiers with their promotion points and
// rewards, and the world boss's steps (the boss and battle of each) with the missions of each
// step.

#include "tables/TableLoader.h"

// One row per setting: its name and its value as text.
#define ZK_TABLE_ArenaConfig(C, A) C(Text, Name) C(Text, Value)

// One row per tier, counted from 1. The new-season point columns are spelt NewseasonBasicPoint
// and newseasonPlusPoint in this file.
// clang-format off
#define ZK_TABLE_WorldArenaTier2(C, A)                                                         \
  C(Int, TierStep) C(Text, TierName) C(Text, TierGroupName) C(Int, RaisePoint) C(Int, RaiseRank) \
  C(Text, BattleWinReward) C(Text, RaiseReward) C(Text, TierReward) C(Text, DailyReward)        \
  C(Text, SeasonReward) C(Int, NewseasonBasicPoint) C(Float, newseasonPlusPoint)               \
  C(Text, BestPointReward)
// clang-format on

// One row per world boss step.
// clang-format off
#define ZK_TABLE_WorldBossStep(C, A)                                                           \
  C(Int, StepID) C(Text, GradeName) C(Int, BattleID) C(Int, WorldBossID) C(Int, WorldBossLevel) \
  C(Int, WorldBossGrade) C(Int, StartBuff) C(Text, BasicReward) C(Text, StepReward)
// clang-format on

// One row per mission of a step.
// clang-format off
#define ZK_TABLE_WorldBossMission(C, A)                                                   \
  C(Int, Index) C(Int, StepID) C(Int, WorldBossID) C(Int, MissionStep) C(Text, Trigger)   \
  C(Text, MissionReward)
// clang-format on

namespace TableData {

ZK_TABLE(ArenaConfig, Arenaconfig, ZK_TABLE_ArenaConfig)
ZK_TABLE(WorldArenaTier2, Worldarenatier2, ZK_TABLE_WorldArenaTier2)
ZK_TABLE(WorldBossStep, Worldbossstep, ZK_TABLE_WorldBossStep)
ZK_TABLE(WorldBossMission, Worldbossmission, ZK_TABLE_WorldBossMission)

}  // namespace TableData

// clang-format off
#define ZK_TABLES_WorldArenaConfigBoss(X) \
  X(ArenaConfig) X(WorldArenaTier2) X(WorldBossStep) X(WorldBossMission)
// clang-format on
