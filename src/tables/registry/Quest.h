#pragma once
// The quest indexes: quests by index, by group id and by content and group kind, the daily and
// weekly quest lists the quest manager starts from, the steps of every quest group and the
// condition row of every quest, one map per kind of condition, keyed by the condition id.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/QuestFields.h).

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "model/QuestContentType.h"
#include "model/QuestGroupType.h"
#include "model/define/ServerEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/QuestTables.h"

// The condition tables: (field, table, finder group), in build order.
#define ZK_REGISTRY_QUEST_CONDITIONS(X)                     \
  X(mQuestPropertyPoint, QuestPropertyPoint, PropertyPoint) \
  X(mQuestChapterClear, QuestChapterClear, ChapterClear)    \
  X(mQuestStageClear, QuestStageClear, StageClear)          \
  X(mQuestGacha, QuestGacha, Gacha)                         \
  X(mQuestStageIdle, QuestStageIdle, StageIdle)             \
  X(mQuestStageTry, QuestStageTry, StageTry)                \
  X(mQuestHeroUpgrade, QuestHeroUpgrade, HeroUpgrade)       \
  X(mQuestEquipUpgrade, QuestEquipUpgrade, EquipUpgrade)    \
  X(mQuestFriend, QuestFriend, Friend)                      \
  X(mQuestPrizeBoard, QuestPrizeBoard, PrizeBoard)          \
  X(mQuestBuy, QuestBuy, Buy)                               \
  X(mQuestArena, QuestArena, Arena)                         \
  X(mQuestHeroGet, QuestHeroGet, HeroGet)                   \
  X(mQuestLevel, QuestLevel, Level)                         \
  X(mQuestGetItem, QuestGetItem, GetItem)                   \
  X(mQuestMove, QuestMove, Move)                            \
  X(mQuestLabyrinth, QuestLabyrinth, Labyrinth)             \
  X(mQuestResonance, QuestResonance, Resonance)             \
  X(mQuestSpirittower, QuestSpiritTowerClear, SpiritTower)

namespace TableManager {

using QuestContentGroupKey = std::tuple<QuestContentType, QuestGroupType>;

namespace Quest {

// The quest of that index; none when absent.
const TableData::TableData_Quest* Find(int32_t index);
// The quest of a quest group step's QuestGroupID; a default quest row when absent.
const TableData::TableData_Quest* Find(const TableData::TableData_Questgroup& group);
// The daily list for DAILY, the weekly list for any other type.
const std::vector<int32_t>& FindIndices(ZKShare::Define::QuestType type);
// The quests of a content kind (and group kind); an empty list when there are none.
const Rows<TableData::TableData_Quest>& FindMany(QuestContentType content);
const Rows<TableData::TableData_Quest>& FindMany(QuestContentType content, QuestGroupType group);

namespace Group {
// The steps of a quest group in table order; an empty list for an unknown group.
const Rows<TableData::TableData_Questgroup>& FindMany(const std::string& questGroupId);
// Every quest group id, in the order of first appearance.
std::vector<std::string> FindAllKeys();
// The first step of a quest group; none for a group without steps.
const TableData::TableData_Questgroup* Find(const std::string& questGroupId);
}  // namespace Group

// The condition row of each kind by its condition id; none when absent.
#define ZK_REGISTRY_QUEST_FINDER_(field, table, finder)                 \
  namespace finder {                                                    \
  const TableData::table##Table::Row* Find(const std::string& questId); \
  }
ZK_REGISTRY_QUEST_CONDITIONS(ZK_REGISTRY_QUEST_FINDER_)
#undef ZK_REGISTRY_QUEST_FINDER_

}  // namespace Quest

}  // namespace TableManager
