/*
 * Answers the popup's questions from the quest manager's state at the time of the call, with
 * nothing kept here between calls.
 */
#include "screens/quest/QuestLists.h"

#include <algorithm>

#include "content/quest/QuestManager.h"
#include "model/define/ContentRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/quest/QuestSort.h"

namespace QuestLists {

bool BoxOpened(const ZKShare::Define::SQuest* board, int32_t position) {
  if (!board || !board->exchanges) return false;
  const auto& opened = *board->exchanges;
  // Opened boxes are stored 1-based: position 0 looks for the value 1.
  return std::find(opened.begin(), opened.end(), position + 1) != opened.end();
}

bool BoxReady(QuestGroupType group, int32_t boxCount) {
  const Shared<ZKShare::Define::SQuest> board = QuestManager::Instance()->FindGroupTypeQuest(group);
  if (!board) return false;
  for (int32_t position = 0; position < boxCount; ++position) {
    // With 45 points and boxes needing 20, 40 and 60, exchanges of just 1 leave position 1 ready,
    // while exchanges of 1 and 2 leave none.
    if (!BoxOpened(board.get(), position) && BoxNeed(position) <= board->point) return true;
  }
  return false;
}

std::vector<QuestPackage> MainLines(const std::vector<QuestPackage>& listed) {
  std::vector<QuestPackage> lines;
  const auto& entries = QuestManager::Instance()->m_MainQuest;
  if (!entries) return lines;
  const int32_t noMore = static_cast<int32_t>(ZKShare::Define::MainQuestStatus::NO_MORE);
  for (const auto& entry : *entries) {
    if (!entry) continue;
    // A line with nothing more to do looks one step back: an entry at step 8 then shows the
    // package of step 7.
    const int32_t step = entry->step + (entry->status == noMore ? -1 : 0);
    const auto found =
        std::find_if(listed.begin(), listed.end(), [&entry, step](const QuestPackage& p) {
          return p.QuestParent.Index == entry->index && p.QuestGroup.QuestStep == step;
        });
    if (found == listed.end() || !found->IsUnlocked()) continue;
    lines.push_back(*found);
  }
  SortQuestList(lines, Sort_QuestMainCompare());
  return lines;
}

}  // namespace QuestLists
