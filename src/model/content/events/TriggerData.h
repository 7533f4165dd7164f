#pragma once
// One mission trigger parsed from a trigger text of the balance tables: parts separated by ";"
// (kept as written, empty parts included), optionally led by the part "GTE", then the kind name
// and its parameters. Instances are shared by whoever built them.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/content/events/DefineEvent.h"
#include "core/Utils.h"
#include "engine/base/strings.h"

namespace DefineEvent {

class TriggerData {
 public:
  // The index of the table row the trigger came from (0 when built from a bare text).
  int32_t Index = 0;
  // The whole trigger text, unchanged.
  std::string Trigger;
  // A type tag given by the builder.
  std::string TriggerType;
  // A value the trigger is bound to; -1 when built from a bare text; negative accepts any value.
  int32_t TriggerRequireValue = 0;
  // The parts after the optional "GTE" part: part 0 is the kind name, parts 1 and up the
  // parameters.
  std::vector<std::string> TriggerSplits;
  // Handed over at construction and kept.
  std::vector<int32_t> ParamArray;
  TRIGGERS TriggerEnum = TRIGGERS::NULL_;
  // The text begins with the part "GTE" (compared exactly).
  bool isGte = false;

  TriggerData() { Clear(); }
  // The usual way to build a trigger from a bare text.
  TriggerData(std::string_view trigger, std::vector<int32_t> paramArray) {
    Init(trigger, "", -1, 0, std::move(paramArray));
  }
  TriggerData(std::string_view trigger, std::string_view triggerType, int32_t triggerRequireValue,
              int32_t index, std::vector<int32_t> paramArray) {
    Init(trigger, triggerType, triggerRequireValue, index, std::move(paramArray));
  }

  // Stores the values and parses the text. An empty text is not parsed: the parts, the kind and
  // the GTE flag keep what they held.
  void Init(std::string_view trigger, std::string_view triggerType, int32_t triggerRequireValue,
            int32_t index, std::vector<int32_t> paramArray) {
    Trigger = std::string(trigger);
    TriggerType = std::string(triggerType);
    TriggerRequireValue = triggerRequireValue;
    ParamArray = std::move(paramArray);
    Index = index;
    if (trigger.empty()) return;
    std::vector<std::string> parts = engine::split(trigger, ';');
    isGte = !parts.empty() && parts[0] == "GTE";
    if (isGte) parts.erase(parts.begin());
    TriggerSplits = std::move(parts);
    // The text "GTE" alone leaves no kind name; the kind stays as it was.
    if (!TriggerSplits.empty()) {
      TriggerEnum = Utils::ParseEnum_Upper<TRIGGERS>(TriggerSplits[0], TRIGGERS::NULL_);
    }
  }

  void Clear() { Init("", "", 0, 0, {}); }

  // The mission's target value: its last parameter as an integer ("USER_LEVEL;30" gives 30); 0
  // without a parameter or when the last one is no integer.
  int32_t GetTriggerDestPoint() const {
    if (TriggerSplits.size() < 2) return 0;
    return engine::parse_int32(TriggerSplits.back()).value_or(0);
  }
  // Whether a score clears the mission of that target.
  bool IsClearTrigger(int64_t score, int64_t destPoint) const { return score >= destPoint; }
};

}  // namespace DefineEvent
