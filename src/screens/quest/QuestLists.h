#pragma once
// What the quest popup's lists and progress panel read of the quest manager's state: the main
// tab's lines, the daily and weekly boards' box points and opened boxes, and whether a box waits
// to be opened.

#include <cstdint>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "model/QuestGroupType.h"

namespace ZKShare::Define {
struct SQuest;
}

namespace QuestLists {

// Progress box at `position` (0-based) needs (position + 1) x 20 quest points.
constexpr int32_t BoxNeed(int32_t position) { return (position + 1) * 20; }

// Whether the board's box at `position` was opened: its exchanges hold position + 1.
bool BoxOpened(const ZKShare::Define::SQuest* board, int32_t position);
// Whether one of the first `boxCount` boxes of the manager's board of the kind
// (QuestManager::FindGroupTypeQuest) is unopened with its points held; false without a board.
bool BoxReady(QuestGroupType group, int32_t boxCount);

// The main tab's lines: for each manager entry in order, the listed package of its Quest row
// Index and step (the step before for a line with nothing more to do); a line whose step has no
// package or whose required quest group is still locked is left out. Sorted by the main order.
std::vector<QuestPackage> MainLines(const std::vector<QuestPackage>& listed);

}  // namespace QuestLists
