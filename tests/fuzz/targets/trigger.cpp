// Mission trigger texts from the downloaded tables. The first byte's low bits pick the dungeon
// percents the judges read; the next eight bytes are the score and the eight after them the
// mission count (both little-endian, missing bytes 0); the rest is the trigger text. The text is
// parsed, judged against the score and from the local state, asked its destination, and its
// description filled from a trigger row whose parameter list and count part name parts past the
// text's end; nothing may read past the parts or throw, the parsed parts must join back to the
// text, and a description with a count has at least one parameter.
#include <cstdint>
#include <cstring>
#include <string>

#include "content/quest/TriggerManager.h"
#include "fuzz/FuzzTarget.h"
#include "model/content/events/TriggerData.h"

namespace {

int64_t TriggerFuzzNumber(std::string_view& rest) {
  uint64_t value = 0;
  const size_t n = rest.size() < 8 ? rest.size() : 8;
  for (size_t i = 0; i < n; ++i)
    value |= static_cast<uint64_t>(static_cast<uint8_t>(rest[i])) << (8 * i);
  rest.remove_prefix(n);
  return static_cast<int64_t>(value);
}

}  // namespace

ZK_FUZZ_TARGET(trigger) {
  const fuzz::Picked picked = fuzz::Pick(data, size);
  std::string_view rest = picked.rest;
  const int64_t score = TriggerFuzzNumber(rest);
  const int64_t count = TriggerFuzzNumber(rest);
  const std::string text(rest);
  const float progress = static_cast<float>(picked.selector % 4) * 40.0f;
  const float reward = static_cast<float>((picked.selector >> 2) % 4) * 40.0f;
  DefineEvent::Hooks().progress = [progress](int32_t) { return progress; };
  DefineEvent::Hooks().conditionReward = [reward](int32_t) { return reward; };

  const DefineEvent::TriggerData trigger(text, {});
  if (!text.empty()) {
    std::string joined = trigger.isGte ? "GTE" : "";
    for (size_t i = 0; i < trigger.TriggerSplits.size(); ++i)
      joined += (i || trigger.isGte ? ";" : "") + trigger.TriggerSplits[i];
    ZK_FUZZ_CHECK(joined == text);
  }
  (void)DefineEvent::IsClearTrigger(trigger, score, count);
  (void)DefineEvent::IsClearTriggerByClient(trigger);
  (void)trigger.GetTriggerDestPoint(static_cast<int32_t>(count));

  TableData::TableData_Triggerdata row;
  row.Desc = "desc";
  row.UsedParam = "0,1,2,3,9,-1,x";
  row.OutMissionCountParam = static_cast<int32_t>(picked.selector >> 4);
  const auto plain = TriggerManager::DescParams(row, trigger);
  ZK_FUZZ_CHECK(plain.second.size() == 7);
  int64_t missionCount = count;
  const auto counted = TriggerManager::DescParams(row, trigger, missionCount);
  ZK_FUZZ_CHECK(!counted.second.empty());
  row.UsedParam.clear();
  ZK_FUZZ_CHECK(TriggerManager::DescParams(row, trigger).second.empty());
  ZK_FUZZ_CHECK(TriggerManager::DescParams(row, trigger, missionCount).second.size() == 1);

  DefineEvent::Hooks() = {};
  return 0;
}
