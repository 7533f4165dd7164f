#pragma once
// The race mini game (tile kinds, speed draws and rewards), the hero relations (groups of heroes
// whose combined grades unlock stat bonuses in eight levels) and the runner mini game (rewards
// by player level, each hero's lives and movement).

#include <cstdint>
#include <string_view>

#include "model/HEROGRADE.h"
#include "tables/TableLoader.h"

// One row per tile kind of the race track.
// clang-format off
#define ZK_TABLE_RaceTile(C, A)                                                                \
  C(Int, Index) C(Text, TileType) C(Text, TileSpriteName) C(Float, Percent) C(Int, Limit)      \
  C(Int, Interval) C(Text, AnimType) C(Int, StartOffset) C(Float, BeginTileTime)               \
  C(Float, BeginSpeedValue) C(Float, FinishTileTime) C(Float, FinishSpeedValue)                \
  C(Bool, EnableObject) C(Text, ObjectSpriteName) C(Float, ObjectOffsetX) C(Float, ObjectOffsetY)
// clang-format on

#define ZK_TABLE_RaceAccel(C, A) C(Int, Index) C(Float, Speed) C(Float, Percent) C(Int, Limit)

// clang-format off
#define ZK_TABLE_RaceReward(C, A) \
  C(Int, Reward_IDX) C(Text, Race_Reward1) C(Text, Race_Reward2) C(Text, Race_Reward3)
// clang-format on

// Levels 2 to 8 of a relation: two grade conditions and one stat bonus each.
// clang-format off
#define ZK_TABLE_RELATION_LEVEL_(C, n)                                                     \
  C(Text, LV##n##_Grade1) C(Int, LV##n##_Qty1) C(Text, LV##n##_Grade2) C(Int, LV##n##_Qty2) \
  C(Text, LV##n##_StatType1) C(Float, LV##n##_StatQty1)
// clang-format on

// One row per relation. Level 1 grants two stat bonuses, every later level one. The level
// columns are separate fields, read by the name built from the level number
// (Utils::GetReflection with "LV" + n + "_Grade1" ...).
// clang-format off
#define ZK_TABLE_Relation(C, A)                                                              \
  C(Int, Relation_Idx) C(Bool, Enable) C(Text, Relation_Name) C(Int, Total_Hero)             \
  C(Text, LV1_Grade1) C(Int, LV1_Qty1) C(Text, LV1_Grade2) C(Int, LV1_Qty2)                  \
  C(Text, LV1_StatType1) C(Float, LV1_StatQty1) C(Text, LV1_StatType2) C(Float, LV1_StatQty2) \
  ZK_TABLE_RELATION_LEVEL_(C, 2) ZK_TABLE_RELATION_LEVEL_(C, 3) ZK_TABLE_RELATION_LEVEL_(C, 4) \
  ZK_TABLE_RELATION_LEVEL_(C, 5) ZK_TABLE_RELATION_LEVEL_(C, 6) ZK_TABLE_RELATION_LEVEL_(C, 7) \
  ZK_TABLE_RELATION_LEVEL_(C, 8) A(Int, HeroN_ID, "Hero{}_ID", 1, 3)
// clang-format on

// One row per player level; reward k is position k - 1 of both arrays.
// clang-format off
#define ZK_TABLE_RunReward(C, A)                                                   \
  C(Int, Reward_IDX) C(Int, UserLV) A(Int, RewardN_Max, "Reward{}_Max", 1, 4)      \
  A(Text, RewardN_One, "Reward{}_One", 1, 4)
// clang-format on

// One row per hero of the runner game.
// clang-format off
#define ZK_TABLE_RunLife(C, A)                                                                  \
  C(Int, Unit_ID) C(Int, A_Life) C(Int, S_Life) C(Int, SS_Life) C(Int, SSS_Life) C(Float, Mov_Spd) \
  C(Float, MovAni_Spd) C(Float, JumpAni_Spd) C(Float, Inv_Time)
// clang-format on

namespace TableData {

ZK_TABLE(RaceTile, Racetile, ZK_TABLE_RaceTile)
ZK_TABLE(RaceAccel, Raceaccel, ZK_TABLE_RaceAccel)
ZK_TABLE(RaceReward, Racereward, ZK_TABLE_RaceReward)
ZK_TABLE(Relation, Relation, ZK_TABLE_Relation)
ZK_TABLE(RunReward, Runreward, ZK_TABLE_RunReward)
ZK_TABLE(RunLife, Runlife, ZK_TABLE_RunLife)

// The grade a relation condition names: the text with every "+" written as "_Plus" (S+ is
// S_Plus), parsed as a HEROGRADE (a number is that grade); NONE, which every hero meets, for
// any other text.
HEROGRADE RelationGrade(std::string_view gradeText);

// The lives of a hero of grade `grade` in the runner game: SSS_Life from SSS (10) up, SS_Life
// for SS and SS_Plus, S_Life for S and S_Plus, A_Life for every lower grade.
int32_t RunLifeOfGrade(const TableData_Runlife& row, int32_t grade);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_RaceRelationRun(X) \
  X(RaceTile) X(RaceAccel) X(RaceReward) X(Relation) X(RunReward) X(RunLife)
// clang-format on
