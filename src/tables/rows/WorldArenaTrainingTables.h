#pragma once
// The world arena tables (settings, tiers, matching points, champion rewards), the training room
// steps and what a hero gives back when its grade is reverted.

#include <cstdint>
#include <string>

#include "model/HEROGRADE.h"
#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_WorldArena(C, A)                                                                 \
  C(Int, InterimDay) C(Int, InterimCalTime) C(Int, ArenaPreCalTime) C(Int, ResetPoint)            \
  C(Int, ArenaEntryItem) C(Int, DailyFreeTicket) C(Int, SearchAPtRange) C(Int, AddSearchAPtRange) \
  C(Int, AddSearchAptRangeMax) C(Int, TrainingRoationMax) C(Int, ChannelCount)                    \
  C(Int, WDCount_Asia1) C(Int, WDCount_Asia2) C(Int, WDCount_Europe) C(Int, WDCount_NorthAmerica)
// clang-format on
// clang-format off
#define ZK_TABLE_WorldArenaTier(C, A)                                                    \
  C(Int, index) C(Int, TierGrade) C(Text, TierName) C(Bool, Open) C(Int, GroupPeopleMin) \
  C(Int, GroupPeopleMax) C(Int, Raise) C(Int, Drop) C(Text, BattleReward)                \
  C(Text, RaiseReward) C(Text, StayReward) C(Text, DropReward) C(Text, SeasonReward)
// clang-format on
// clang-format off
#define ZK_TABLE_WorldArenaMatchingPoint(C, A)                                                \
  C(Int, Index) C(Int, ListPosition) C(Int, MatchingAPt) C(Int, AttWinAPt) C(Int, AttLoseAPt) \
  C(Int, DefWinAPt) C(Int, DefLoseAPt)
// clang-format on
// clang-format off
#define ZK_TABLE_WorldArenaChampReward(C, A) \
  C(Int, Index) C(Text, RankType) C(Int, RankCount) C(Int, RankRange) C(Text, ClosingReward)
// clang-format on
// clang-format off
#define ZK_TABLE_TrainingRoom(C, A)                                                         \
  C(Int, index) C(Text, StepType) C(Text, Contents) C(Float, RaiseCount) C(Text, BasicCost) \
  C(Text, RoationRaiseCost)
// clang-format on
// clang-format off
#define ZK_TABLE_Revert(C, A)                                                          \
  C(Int, index) C(Text, RevertHeroGrade) C(Int, RevertApCount) C(Int, RevertItemCount) \
  C(Bool, RevertUse)
// clang-format on

namespace TableData {

ZK_TABLE(WorldArena, Worldarena, ZK_TABLE_WorldArena)
ZK_TABLE(WorldArenaTier, Worldarenatier, ZK_TABLE_WorldArenaTier)
ZK_TABLE(WorldArenaMatchingPoint, Worldarenamatchingpoint, ZK_TABLE_WorldArenaMatchingPoint)
ZK_TABLE(WorldArenaChampReward, Worldarenachampreward, ZK_TABLE_WorldArenaChampReward)
ZK_TABLE(TrainingRoom, Trainingroom, ZK_TABLE_TrainingRoom)
ZK_TABLE(Revert, Revert, ZK_TABLE_Revert)

// ---- Training room ----

// A training level split over the steps: the steps are trained in file order, then again from
// the first, so level L of n steps is group level L / n with individual level L mod n.
struct TrainingLevel {
  int32_t group = 0;
  int32_t individual = 0;
};
// Both parts are 0 for a training room without steps.
TrainingLevel SplitTrainingLevel(int32_t level, int32_t stepCount);

// The bonus of the step at list position `position` at training level `level`: its RaiseCount
// for every completed rotation, plus one more when the current rotation has passed the step.
float TrainingStepBonus(const TableData_Trainingroom& row, int32_t position, int32_t level,
                        int32_t stepCount);

// ---- Hero revert ----

// The grade name a revert row stands for: RevertHeroGrade with every "+" written as "_Plus"
// ("A+" is A_Plus; "S_Plus" stays as it is).
std::string RevertGradeName(const TableData_Revert& row);
// Whether the row is the revert row of `grade`: its grade name equals the grade's name exactly.
bool IsRevertGrade(const TableData_Revert& row, HEROGRADE grade);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_WorldArenaTraining(X)                                               \
  X(WorldArena) X(WorldArenaTier) X(WorldArenaMatchingPoint) X(WorldArenaChampReward) \
  X(TrainingRoom) X(Revert)
// clang-format on
