/*
 * Holds the reading rules for three event kinds: which damage step a boss fight has reached, how
 * far a hand-in goal has come, and which roulette slot is special. The step search works on a
 * group's rows in the order given and builds a fresh row when the damage passes them. The other
 * functions compute straight from their arguments.
 */
#include "tables/rows/EventBossTables.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "tables/TableLoaderImpl.h"

namespace TableData {

Shared<const TableData_Eventbossreward> GetEventBossRewardStep(
    std::span<const Shared<const TableData_Eventbossreward>> steps, int64_t damage) {
  Shared<const TableData_Eventbossreward> last;
  for (const Shared<const TableData_Eventbossreward>& step : steps) {
    if (!step) continue;
    // The comparison is strict and relies on ascending steps. With steps at 100 and 200, a damage
    // of 100 already returns the 200 step, and 200 goes past the end.
    if (step->EventBossStepUpDamage > damage) return step;
    last = step;
  }
  return last ? EventBossRewardStepBeyond(*last) : nullptr;
}

Shared<const TableData_Eventbossreward> EventBossRewardStepBeyond(
    const TableData_Eventbossreward& last) {
  auto beyond = std::make_shared<TableData_Eventbossreward>();
  beyond->index = last.index;
  beyond->EventBossRewardID = last.EventBossRewardID;
  beyond->EventBossStepUpDamage = last.EventBossStepUpDamage;
  // The maximum is tested first because adding one to it would overflow a signed integer.
  beyond->EventBossRewardStep = last.EventBossRewardStep < std::numeric_limits<int32_t>::max()
                                    ? last.EventBossRewardStep + 1
                                    : last.EventBossRewardStep;
  return beyond;
}

float GetEventCompletePercent(const TableData_Eventcomplete& row, int64_t handedIn) {
  // Returning here also keeps a zero goal out of the division below.
  if (row.CompleteCount <= 0) return 100.0f;
  const float percent =
      static_cast<float>(handedIn) / static_cast<float>(row.CompleteCount) * 100.0f;
  return percent < 100.0f ? percent : 100.0f;
}

int64_t GetEventCompleteRemaining(const TableData_Eventcomplete& row, int64_t handedIn) {
  if (handedIn >= row.CompleteCount) return 0;
  // A count below the 32-bit range cannot come from a real hand-in; held there so the
  // difference stays in range.
  const int64_t held = std::max<int64_t>(handedIn, std::numeric_limits<int32_t>::min());
  return static_cast<int64_t>(row.CompleteCount) - held;
}

bool IsRouletteVipPoint(const TableData_Eventroulette& slot) { return slot.RouletteRewardCP >= 1; }

size_t GetRouletteBannerIndex(std::span<const Shared<const TableData_Eventroulette>> slots) {
  size_t banner = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    // The loop runs on after a match so that a later banner replaces an earlier one. Empty slots
    // still count in the index, and an empty wheel also gives 0.
    if (slots[i] && slots[i]->RouletteBanner) banner = i;
  }
  return banner;
}

// The loaders of this group's tables.
ZK_TABLES_EventBoss(ZK_TABLE_DEFINE)

}  // namespace TableData
