#pragma once
// Three event kinds: the event boss (fought a few times a day; its damage steps give rewards),
// the completion event (players hand in an item or currency towards a goal and open reward
// steps) and the roulette (a reward wheel).

#include <cstddef>
#include <cstdint>
#include <span>

#include "tables/TableLoader.h"

// One row per event boss.
// clang-format off
#define ZK_TABLE_EventBoss(C, A)                                                                   \
  C(Int, index) C(Int, EventBossID) C(Int, ChallengeTimes) C(Int, BattleID) C(Int, BossID)         \
  C(Int, EventBossRewardID) C(Int, EventBossTryCount) C(Int, HuntingRecordListCount)               \
  C(Text, ShortCutIcon)
// clang-format on

// Damage steps of event bosses, by group in ascending damage.
// clang-format off
#define ZK_TABLE_EventBossReward(C, A)                                                             \
  C(Int, index) C(Int, EventBossRewardID) C(Int, EventBossRewardStep)                              \
  C(Long, EventBossStepUpDamage) C(Text, EventBossBasicReward) C(Text, EventBossDropItemPercent)   \
  C(Text, EventBossDropItemReward)
// clang-format on

// Hand-in goals of completion events.
// clang-format off
#define ZK_TABLE_EventComplete(C, A)                                                               \
  C(Int, index) C(Int, EventCompleteID) C(Int, EventCompleteMissionID) C(Text, ExchageCurrency)    \
  C(Int, CompleteCount)
// clang-format on

// Reward steps of completion events.
// clang-format off
#define ZK_TABLE_EventCompleteMission(C, A)                                                        \
  C(Int, index) C(Int, EventCompleteMissionID) C(Text, RewardTarget) C(Text, Trigger)              \
  C(Text, EventCompleteMissionReward)
// clang-format on

// Slots of a roulette wheel, in wheel order.
// clang-format off
#define ZK_TABLE_EventRoulette(C, A)                                                               \
  C(Int, index) C(Int, EventID) C(Float, RoulettePercent) C(Int, RouletteRewardCP)                 \
  C(Text, RouletteReward) C(Bool, RouletteBanner) C(Text, Atlas) C(Text, RewardImage)
// clang-format on

namespace TableData {

ZK_TABLE(EventBoss, Eventboss, ZK_TABLE_EventBoss)
ZK_TABLE(EventBossReward, Eventbossreward, ZK_TABLE_EventBossReward)
ZK_TABLE(EventComplete, Eventcomplete, ZK_TABLE_EventComplete)
ZK_TABLE(EventCompleteMission, Eventcompletemission, ZK_TABLE_EventCompleteMission)
ZK_TABLE(EventRoulette, Eventroulette, ZK_TABLE_EventRoulette)

// ---- Reader rules ------------------------------------------------------------------------------

// The damage step reached by a total damage, among the steps of one boss's reward group in table
// order: the first step whose `EventBossStepUpDamage` exceeds the damage. A damage at or beyond
// the last step gives a new step one past it: the last row's `index`, `EventBossRewardID` and
// `EventBossStepUpDamage`, its step number plus one, no rewards. nullptr for an empty group.
Shared<const TableData_Eventbossreward> GetEventBossRewardStep(
    std::span<const Shared<const TableData_Eventbossreward>> steps, int64_t damage);

// The step one past a last step: its `index`, `EventBossRewardID` and `EventBossStepUpDamage`,
// its step number plus one (held at the 32-bit maximum), no rewards.
Shared<const TableData_Eventbossreward> EventBossRewardStepBeyond(
    const TableData_Eventbossreward& last);

// Progress of a completion goal in percent: the handed-in amount over `CompleteCount`, at most
// 100. A goal of 0 or less counts as reached.
float GetEventCompletePercent(const TableData_Eventcomplete& row, int64_t handedIn);

// The most that can still be handed in towards the goal: the rest of `CompleteCount`, never
// below 0.
int64_t GetEventCompleteRemaining(const TableData_Eventcomplete& row, int64_t handedIn);

// A roulette slot with `RouletteRewardCP` of 1 or more gives that many VIP points instead of its
// `RouletteReward`.
bool IsRouletteVipPoint(const TableData_Eventroulette& slot);

// The slot the wheel starts at: the last slot marked `RouletteBanner`, the first when none is.
size_t GetRouletteBannerIndex(std::span<const Shared<const TableData_Eventroulette>> slots);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_EventBoss(X)                                                                     \
  X(EventBoss) X(EventBossReward) X(EventComplete) X(EventCompleteMission) X(EventRoulette)
// clang-format on
