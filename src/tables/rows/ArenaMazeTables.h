#pragma once
// The arena tables (season settings and rank rewards) and the labyrinth tables (the moves of each
// labyrinth's course and the battles of each floor).

#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_Arena(C, A)                                                                  \
  C(Int, Index) C(Text, ArenaType) C(Int, SeasonTerm) C(Int, SeasonStartPoint)                \
  C(Int, DailyFreeTicket) C(Int, GroupCountMax) C(Int, GroupPeopleMin) C(Int, SearchAPtRange) \
  C(Int, AddSearchAPtRange) C(Int, AddSearchAPtRangeMax) C(Text, ArenaBattleReward)           \
  C(Int, ArenaEntryItem) C(Int, ArenaCalculationTime) C(Int, ArenaPreCalculationTime)
// clang-format on
// The arena reward popup reads DailyReward and SeasonReward by field name.
// clang-format off
#define ZK_TABLE_ArenaRank(C, A)                                                            \
  C(Int, Index) C(Text, ArenaType) C(Text, RankType) C(Int, RankCount) C(Text, DailyReward) \
  C(Text, SeasonReward)
// clang-format on
// clang-format off
#define ZK_TABLE_MazeCourse(C, A) \
  C(Int, index) C(Int, MazeID) C(Text, CourseType) C(Int, CourseCount)
// clang-format on
// View_Cp is a 32-bit number in this table.
// clang-format off
#define ZK_TABLE_MazeBattle(C, A)                                                          \
  C(Int, Index) C(Int, Chapter) C(Int, Floor) C(Text, Type) C(Int, Level) C(Int, Grade)    \
  C(Int, EquipGrade) C(Int, AddHp) C(Int, AddDMG) C(Int, KnightLimit) C(Int, WarriorLimit) \
  C(Int, SupporterLimit) C(Int, RangerLimit) C(Int, MageLimit) C(Text, Reward)             \
  C(Bool, CorrectionApply) C(Int, View_Cp) A(Int, ViewEnemyN_LV, "ViewEnemy{}_LV", 1, 5)
// clang-format on

namespace TableData {

ZK_TABLE(Arena, Arena, ZK_TABLE_Arena)
ZK_TABLE(ArenaRank, Arenarank, ZK_TABLE_ArenaRank)
ZK_TABLE(MazeCourse, Mazecourse, ZK_TABLE_MazeCourse)
ZK_TABLE(MazeBattle, Mazebattle, ZK_TABLE_MazeBattle)

}  // namespace TableData

#define ZK_TABLES_ArenaMaze(X) X(Arena) X(ArenaRank) X(MazeCourse) X(MazeBattle)
