// The trigger descriptions' keys and parameters, read from a trigger row and a trigger's parts. A
// file of its own: the fuzz target of this reader compiles it without the rest of the content
// layer.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/quest/TriggerManager.h"
#include "engine/base/strings.h"
#include "tables/rewards/Helper_Currency.h"

namespace {

using DefineEvent::TRIGGERS;

// The entries of UsedParam with every valid part index replaced by its part. For BATTLEPOWER an
// integer part becomes `shortened` of it.
std::vector<std::string> TriggerDescEntries(const TableData::TableData_Triggerdata& row,
                                            const DefineEvent::TriggerData& trigger,
                                            const std::function<std::string(int64_t)>& shortened) {
  std::vector<std::string> entries = engine::split(row.UsedParam, ',');
  const std::vector<std::string>& parts = trigger.TriggerSplits;
  for (std::string& entry : entries) {
    const std::optional<int32_t> index = engine::parse_int32(entry);
    if (!index || *index < 0 || static_cast<size_t>(*index) >= parts.size()) continue;
    entry = parts[static_cast<size_t>(*index)];
    if (trigger.TriggerEnum == TRIGGERS::MAZE_CLEAR ||
        trigger.TriggerEnum == TRIGGERS::TOWER_CLEAR) {
      std::erase(entry, 'F');
    } else if (trigger.TriggerEnum == TRIGGERS::BATTLEPOWER) {
      if (const std::optional<int64_t> power = engine::parse_int64(entry))
        entry = shortened(*power);
    }
  }
  return entries;
}

}  // namespace

std::pair<std::string, std::vector<std::string>> TriggerManager::DescParams(
    const Row& row, const DefineEvent::TriggerData& triggerData) {
  const std::string& key = TableData::TriggerDescKey(row, triggerData.isGte);
  if (engine::trim(row.UsedParam).empty()) return {key, {}};
  return {key, TriggerDescEntries(row, triggerData, Helper_Currency::ChangeMeasureToNumber)};
}

std::pair<std::string, std::vector<std::string>> TriggerManager::DescParams(
    const Row& row, const DefineEvent::TriggerData& triggerData, int64_t& missionCount) {
  const std::string& key = TableData::TriggerDescKey(row, triggerData.isGte);
  const std::vector<std::string>& parts = triggerData.TriggerSplits;
  const int32_t countPart = row.OutMissionCountParam;
  if (countPart > 0 && static_cast<size_t>(countPart) < parts.size()) {
    missionCount = engine::parse_int64(parts[static_cast<size_t>(countPart)]).value_or(0);
  }
  if (engine::trim(row.UsedParam).empty()) return {key, {std::to_string(missionCount)}};
  const int64_t count = missionCount;
  std::vector<std::string> entries = TriggerDescEntries(
      row, triggerData, [count](int64_t) { return Helper_Currency::ChangeMeasureToNumber(count); });
  const TRIGGERS kind = triggerData.TriggerEnum;
  if (kind == TRIGGERS::MAZE_CLEAR || kind == TRIGGERS::TOWER_CLEAR || kind == TRIGGERS::ASCEND) {
    return {key, {entries.front(), std::to_string(missionCount)}};
  }
  return {key, std::move(entries)};
}
