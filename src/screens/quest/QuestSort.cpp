/*
 * Orders quest rows for the board lists and the main quest list. Each comparer looks up both
 * quests' live scores in the quest manager's state, then tries its keys in turn until one is
 * nonzero. A negative result puts x first, and 0 means the keys all tie.
 */
#include "screens/quest/QuestSort.h"

#include "content/quest/QuestManager.h"
#include "model/define/ServerEnums.h"

namespace {

// A key that puts the item holding it first: -1 when only x holds it, 1 when only y does.
int32_t QuestSortFirst(bool x, bool y) {
  if (x == y) return 0;
  return x ? -1 : 1;
}

int32_t QuestSortLower(int64_t x, int64_t y) {
  if (x == y) return 0;
  return x < y ? -1 : 1;
}

int32_t QuestSortHigher(float x, float y) {
  if (x == y) return 0;
  return x > y ? -1 : 1;
}

}  // namespace

// A missing board or row scores 0, the same as a quest not yet advanced, so it still sorts among
// the non-negative scores.
int32_t QuestBoardScore(QuestGroupType group, int32_t index) {
  const Shared<ZKShare::Define::SQuest> board = QuestManager::Instance()->FindGroupTypeQuest(group);
  if (!board || !board->list) return 0;
  for (const auto& row : *board->list) {
    if (row && row->index == index) return row->score;
  }
  return 0;
}

// The pointer is borrowed from the manager's list, so use it at once and don't keep it.
ZKShare::Define::SMainQuest* QuestMainEntry(int32_t index) {
  const auto& lines = QuestManager::Instance()->m_MainQuest;
  if (!lines) return nullptr;
  for (const auto& line : *lines) {
    if (line && line->index == index) return line.get();
  }
  return nullptr;
}

int32_t Sort_QuestBoardCompare::Compare(const QuestPackage& x, const QuestPackage& y) const {
  const int32_t xs = QuestBoardScore(m_eGroup, x.QuestParent.Index);
  const int32_t ys = QuestBoardScore(m_eGroup, y.QuestParent.Index);
  // Negative scores sink below all others: with xs = -1 and ys = 0 the key is 1, so x goes after
  // y.
  if (int32_t k = QuestSortFirst(xs >= 0, ys >= 0)) return k;
  if (int32_t k = QuestSortFirst(x.IsUnlocked(), y.IsUnlocked())) return k;
  if (int32_t k = QuestSortHigher(x.GetProgress(xs), y.GetProgress(ys))) return k;
  if (int32_t k = QuestSortFirst(x.IsAchieve(xs), y.IsAchieve(ys))) return k;
  return QuestSortLower(x.QuestParent.Priority, y.QuestParent.Priority);
}

int32_t Sort_QuestMainCompare::Compare(const QuestPackage& x, const QuestPackage& y) const {
  using ZKShare::Define::MainQuestStatus;
  const ZKShare::Define::SMainQuest* xe = QuestMainEntry(x.QuestParent.Index);
  const ZKShare::Define::SMainQuest* ye = QuestMainEntry(y.QuestParent.Index);
  const int32_t noMore = static_cast<int32_t>(MainQuestStatus::NO_MORE);
  const int32_t xStatus = xe ? xe->status : 0, yStatus = ye ? ye->status : 0;
  // Tested before the other keys, so a finished line drops below one with status 2 or less,
  // including a line without an entry, which counts as 0.
  if (xStatus == noMore && yStatus <= 2) return 1;
  if (yStatus == noMore && xStatus <= 2) return -1;
  const int64_t xs = xe ? xe->score : 0, ys = ye ? ye->score : 0;
  if (int32_t k = QuestSortFirst(xs >= 0, ys >= 0)) return k;
  if (int32_t k = QuestSortFirst(x.IsUnlocked(), y.IsUnlocked())) return k;
  if (int32_t k = QuestSortFirst(x.IsAchieve(xs), y.IsAchieve(ys))) return k;
  // Unlike on the boards, priority outranks progress here.
  if (int32_t k = QuestSortLower(x.QuestParent.Priority, y.QuestParent.Priority)) return k;
  return QuestSortHigher(x.GetProgress(xs), y.GetProgress(ys));
}
