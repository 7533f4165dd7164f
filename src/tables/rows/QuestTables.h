#pragma once
// The quests: the quest list with its content and group, the quest groups whose steps carry the
// rewards, and one condition table per kind of quest condition. A step names its condition kind
// (TYPE) and a condition id (QuestID), the key of one row of that kind's table. Every condition
// table starts with Index and QuestID and ends with QuestName, its own columns between them.

#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_Quest(C, A)                                                                  \
  C(Int, Index) C(Text, Content) C(Text, Target) C(Text, Group) C(Text, QuestGroupID)         \
  C(Bool, ViewQuest) C(Text, Move) C(Text, RequireQuestGroupId) C(Bool, ViewType)             \
  C(Bool, QuestListView) C(Int, Priority)
// clang-format on

// One row per step of a quest group.
// clang-format off
#define ZK_TABLE_QuestGroup(C, A)                                                             \
  C(Int, Index) C(Text, TYPE) C(Text, QuestGroupID) C(Text, QuestID) C(Int, QuestStep)        \
  C(Text, Rewards) C(Int, VipPoint)
// clang-format on

// ---- Condition tables ----

// clang-format off
#define ZK_TABLE_QuestPropertyPoint(C, A) \
  C(Int, Index) C(Text, QuestID) C(Int, FactionID) C(Int, ClearPoint) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestChapterClear(C, A) \
  C(Int, Index) C(Text, QuestID) C(Int, ChapterID) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestStageClear(C, A) \
  C(Int, Index) C(Text, QuestID) C(Int, BattleID) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestGacha(C, A)                                                       \
  C(Int, Index) C(Text, QuestID) C(Text, Group) C(Int, FactionID) C(Int, Count)         \
  C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestStageIdle(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, IdleKind) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestStageTry(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, Contents) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestHeroUpgrade(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, UpgradeKind) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestEquipUpgrade(C, A)                                                \
  C(Int, Index) C(Text, QuestID) C(Text, Group) C(Int, Grade) C(Int, Count)             \
  C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestFriend(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, PointKind) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestPrizeBoard(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, PrizeKind) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestBuy(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, ShopGroup) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestArena(C, A)                                                       \
  C(Int, Index) C(Text, QuestID) C(Text, ArenaKind) C(Text, CountGroup) C(Int, Count)   \
  C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestHeroGet(C, A)                                                     \
  C(Int, Index) C(Text, QuestID) C(Text, Group) C(Int, GroupDetail) C(Int, Count)       \
  C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestLevel(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, Group) C(Int, Count) C(Text, QuestName)
// clang-format on
// The one condition table whose Count is 64-bit: ItemType, ItemId and Count form one reward.
// clang-format off
#define ZK_TABLE_QuestGetItem(C, A)                                                     \
  C(Int, Index) C(Text, QuestID) C(Text, GetGroup) C(Text, ItemType) C(Text, ItemId)    \
  C(Long, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestMove(C, A)                                                        \
  C(Int, Index) C(Text, QuestID) C(Text, Group) C(Text, MoveContent) C(Int, Count)      \
  C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestLabyrinth(C, A) \
  C(Int, Index) C(Text, QuestID) C(Int, ClearFloor) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestResonance(C, A) \
  C(Int, Index) C(Text, QuestID) C(Text, Group) C(Int, Count) C(Text, QuestName)
// clang-format on
// clang-format off
#define ZK_TABLE_QuestSpiritTowerClear(C, A) \
  C(Int, Index) C(Text, QuestID) C(Int, Floor) C(Text, QuestName)
// clang-format on

namespace TableData {

ZK_TABLE(Quest, Quest, ZK_TABLE_Quest)
ZK_TABLE(QuestGroup, Questgroup, ZK_TABLE_QuestGroup)
ZK_TABLE(QuestPropertyPoint, Questpropertypoint, ZK_TABLE_QuestPropertyPoint)
ZK_TABLE(QuestChapterClear, Questchapterclear, ZK_TABLE_QuestChapterClear)
ZK_TABLE(QuestStageClear, Queststageclear, ZK_TABLE_QuestStageClear)
ZK_TABLE(QuestGacha, Questgacha, ZK_TABLE_QuestGacha)
ZK_TABLE(QuestStageIdle, Queststageidle, ZK_TABLE_QuestStageIdle)
ZK_TABLE(QuestStageTry, Queststagetry, ZK_TABLE_QuestStageTry)
ZK_TABLE(QuestHeroUpgrade, Questheroupgrade, ZK_TABLE_QuestHeroUpgrade)
ZK_TABLE(QuestEquipUpgrade, Questequipupgrade, ZK_TABLE_QuestEquipUpgrade)
ZK_TABLE(QuestFriend, Questfriend, ZK_TABLE_QuestFriend)
ZK_TABLE(QuestPrizeBoard, Questprizeboard, ZK_TABLE_QuestPrizeBoard)
ZK_TABLE(QuestBuy, Questbuy, ZK_TABLE_QuestBuy)
ZK_TABLE(QuestArena, Questarena, ZK_TABLE_QuestArena)
ZK_TABLE(QuestHeroGet, Questheroget, ZK_TABLE_QuestHeroGet)
ZK_TABLE(QuestLevel, Questlevel, ZK_TABLE_QuestLevel)
ZK_TABLE(QuestGetItem, Questgetitem, ZK_TABLE_QuestGetItem)
ZK_TABLE(QuestMove, Questmove, ZK_TABLE_QuestMove)
ZK_TABLE(QuestLabyrinth, Questlabyrinth, ZK_TABLE_QuestLabyrinth)
ZK_TABLE(QuestResonance, Questresonance, ZK_TABLE_QuestResonance)
ZK_TABLE(QuestSpiritTowerClear, Questspirittowerclear, ZK_TABLE_QuestSpiritTowerClear)

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Quest(X)                                                                   \
  X(Quest) X(QuestGroup) X(QuestPropertyPoint) X(QuestChapterClear) X(QuestStageClear)       \
  X(QuestGacha) X(QuestStageIdle) X(QuestStageTry) X(QuestHeroUpgrade) X(QuestEquipUpgrade)  \
  X(QuestFriend) X(QuestPrizeBoard) X(QuestBuy) X(QuestArena) X(QuestHeroGet) X(QuestLevel)  \
  X(QuestGetItem) X(QuestMove) X(QuestLabyrinth) X(QuestResonance) X(QuestSpiritTowerClear)
// clang-format on
