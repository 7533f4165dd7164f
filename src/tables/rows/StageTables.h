#pragma once
// The campaign tables: the stages on each chapter's map in normal and hard mode, the idle
// rewards earned while the player stands on a stage, the contents of idle chests, the price of
// each fast idle reward of a day, and the chapters in normal and hard mode. A stage's Index is
// also the Index of its battle row and of its idle row.

#include <cstdint>
#include <string_view>
#include <vector>

#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_Stage(C, A)                                            \
  C(Int, Index) C(Int, ChapterID) C(Int, StageID) C(Text, MappiontName) \
  C(Int, ChallengeTimes) C(Int, UserExp) C(Text, Rewards) C(Text, Type) \
  C(Text, Desctription) C(Bool, InfoView)
// clang-format on
#define ZK_TABLE_HardStage(C, A) ZK_TABLE_Stage(C, A)
// clang-format off
#define ZK_TABLE_StageIdle(C, A)                                               \
  C(Int, Index) C(Int, StageBattle) C(Int, BasicRewardCD) C(Text, BasicReward) \
  C(Int, UserExp) C(Text, CurrencyReward1) A(Int, ItemIDN, "ItemID{}", 1, 5)   \
  A(Int, ChestIDN, "ChestID{}", 1, 10) A(Int, ItemCDN, "ItemCD{}", 1, 5)       \
  A(Int, ChestCDN, "ChestCD{}", 1, 10) A(Text, RandomItemNCD, "RandomItem{}CD", 1, 6)
// clang-format on
// clang-format off
#define ZK_TABLE_Chest(C, A)                                                   \
  C(Int, Index) C(Float, ChestPercent) C(Int, ChestItem1) C(Int, ChestItem2)   \
  C(Int, ChestItem3) C(Int, ChestItem4) C(Int, ChestItem5) C(Int, ChestItem6)  \
  C(Int, ChestItem7) C(Int, ChestItem8) C(Int, ChestItem9) C(Int, ChestItem10) \
  C(Int, ChestItem11) C(Int, ChestItem12)
// clang-format on
#define ZK_TABLE_FastIdle(C, A) C(Int, Index) C(Int, FastIdleCash)
// clang-format off
#define ZK_TABLE_Chapter(C, A)                                                  \
  C(Int, Index) C(Text, ChapterName) C(Text, ChapterDesc) C(Text, ChapterImage) \
  C(Bool, Enable) C(Text, GetEnableEquip) C(Text, GetEnableItem)
// clang-format on
#define ZK_TABLE_HardChapter(C, A) ZK_TABLE_Chapter(C, A)

namespace TableData {

ZK_TABLE(Stage, Stage, ZK_TABLE_Stage)
ZK_TABLE(HardStage, Hardstage, ZK_TABLE_HardStage)
ZK_TABLE(StageIdle, Stageidle, ZK_TABLE_StageIdle)
ZK_TABLE(Chest, Chest, ZK_TABLE_Chest)
ZK_TABLE(FastIdle, Fastidle, ZK_TABLE_FastIdle)
ZK_TABLE(Chapter, Chapter, ZK_TABLE_Chapter)
ZK_TABLE(HardChapter, Hardchapter, ZK_TABLE_HardChapter)

// The basic idle rewards a stage earns per minute: 60 / BasicRewardCD in whole numbers (7
// seconds give 8). A BasicRewardCD of 0 gives none; so does a negative one, which would
// otherwise turn the idle gold and experience negative.
int32_t IdleRewardsPerMinute(const TableData_Stageidle& row);

// The numbers of a chapter's GetEnableEquip or GetEnableItem text: every "[", "]" and double
// quote removed, the rest split at ",", and each part that is an integer taken in order; other
// parts are skipped. [3,4], "[3,4]", ["3","4"] and 3,4 all give 3 and 4.
std::vector<int32_t> ChapterIdList(std::string_view text);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Stage(X) \
  X(Stage) X(HardStage) X(StageIdle) X(Chest) X(FastIdle) X(Chapter) X(HardChapter)
// clang-format on
