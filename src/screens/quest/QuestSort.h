#pragma once
// The quest lists' orders, read from the quest manager's current state; an item that comes first
// sorts towards position 0. Daily and weekly quests: claimed ones last, then unlocked, higher
// progress, achieved and lower Priority first. Main quest lines: a line with nothing more to do
// last, then claimed last, unlocked, achieved and lower Priority first, then higher progress.
// A listed quest without a state row scores 0.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "model/QuestGroupType.h"

namespace ZKShare::Define {
struct SMainQuest;
}

// The score of a daily or weekly quest (a Quest row Index) on its board
// (QuestManager::FindGroupTypeQuest); 0 without a row or board, below 0 once claimed.
int32_t QuestBoardScore(QuestGroupType group, int32_t index);
// The manager's main quest entry of a main quest line (a Quest row Index); none without one.
ZKShare::Define::SMainQuest* QuestMainEntry(int32_t index);

// The daily (weekly) board's order.
class Sort_QuestBoardCompare {
 public:
  explicit Sort_QuestBoardCompare(QuestGroupType group) : m_eGroup(group) {}
  int32_t Compare(const QuestPackage& x, const QuestPackage& y) const;

 private:
  QuestGroupType m_eGroup;
};

class Sort_QuestDailyCompare : public Sort_QuestBoardCompare {
 public:
  Sort_QuestDailyCompare() : Sort_QuestBoardCompare(QuestGroupType::DAILY) {}
};

class Sort_QuestWeeklyCompare : public Sort_QuestBoardCompare {
 public:
  Sort_QuestWeeklyCompare() : Sort_QuestBoardCompare(QuestGroupType::WEEKLY) {}
};

class Sort_QuestMainCompare {
 public:
  int32_t Compare(const QuestPackage& x, const QuestPackage& y) const;
};

// Sorts the list stably by a comparer.
template <class Comparer>
void SortQuestList(std::vector<QuestPackage>& list, const Comparer& comparer) {
  std::stable_sort(list.begin(), list.end(),
                   [&comparer](const QuestPackage& x, const QuestPackage& y) {
                     return comparer.Compare(x, y) < 0;
                   });
}
