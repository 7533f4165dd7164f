#pragma once
// One mission trigger parsed from a trigger text of the balance tables: parts separated by ";"
// (kept as written, empty parts included), optionally led by the part "GTE", then the kind name
// and its parameters. Instances are shared by whoever built them.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "engine/base/strings.h"
#include "model/content/events/DefineEvent.h"

namespace DefineEvent {

// What the dungeon triggers compare, by dungeon id: its current explored percent and the percent
// of its condition-reward tiles used. The dungeon manager installs them; without them both read 0.
struct DungeonTriggerPercents {
  std::function<float(int32_t)> progress;
  std::function<float(int32_t)> conditionReward;
};
inline DungeonTriggerPercents& DungeonPercents() {
  static DungeonTriggerPercents percents;
  return percents;
}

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

  // Whether the trigger is met, judged on the client alone. For the dungeon kinds part 1 is the
  // dungeon id: DUNGEONENTER with part 2 "First" is met while the dungeon's current percent is 0,
  // with "Any" always; DUNGEONPROGRESS, DUNGEONCONDITIONREWARDFIND and DUNGEONFIND are met when
  // the current percent, the condition-reward percent, or twice the current percent less the
  // condition-reward percent (at least 0) reaches the number of part 2. A missing part or one
  // that is no number is never met, nor is any other kind.
  bool IsClearTriggerClientSelf() const {
    const auto part = [this](size_t k) -> std::optional<int32_t> {
      if (k >= TriggerSplits.size()) return std::nullopt;
      const std::string& text = TriggerSplits[k];
      int32_t value = 0;
      const char* end = text.data() + text.size();
      const auto [ptr, ec] = std::from_chars(text.data(), end, value);
      if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
      return value;
    };
    const auto read = [](const std::function<float(int32_t)>& source, int32_t id) {
      return source ? source(id) : 0.0f;
    };
    const std::optional<int32_t> dungeonID = part(1);
    if (!dungeonID) return false;
    const DungeonTriggerPercents& percents = DungeonPercents();
    const float progress = read(percents.progress, *dungeonID);
    if (TriggerEnum == TRIGGERS::DUNGEONENTER) {
      // A view of the part itself: with "" the ternary would make a temporary string.
      const std::string_view mode =
          TriggerSplits.size() > 2 ? std::string_view(TriggerSplits[2]) : std::string_view();
      return mode == "Any" || (mode == "First" && progress == 0.0f);
    }
    const std::optional<int32_t> goal = part(2);
    if (!goal) return false;
    const float reward = read(percents.conditionReward, *dungeonID);
    switch (TriggerEnum) {
      case TRIGGERS::DUNGEONPROGRESS:
        return progress >= static_cast<float>(*goal);
      case TRIGGERS::DUNGEONCONDITIONREWARDFIND:
        return reward >= static_cast<float>(*goal);
      case TRIGGERS::DUNGEONFIND:
        return std::max(0.0f, progress * 2.0f - reward) >= static_cast<float>(*goal);
      default:
        return false;
    }
  }
  // The mission's target value: its last parameter as an integer ("USER_LEVEL;30" gives 30); 0
  // without a parameter or when the last one is no integer.
  int32_t GetTriggerDestPoint() const {
    if (TriggerSplits.size() < 2) return 0;
    return engine::parse_int32(TriggerSplits.back()).value_or(0);
  }
  // Whether a score clears the mission of that target.
  bool IsClearTrigger(int64_t score, int64_t destPoint) const { return score >= destPoint; }
};

// The judge of the kinds the client settles from its own records beyond the dungeon kinds (the
// campaign's cleared stages and the like), installed by the contents that hold those records;
// unset, only the dungeon kinds are judged.
inline std::function<bool(const TriggerData&)> ClientTriggerJudge;

// Whether the trigger is met by the client's own judgement: the dungeon kinds, else the installed
// judge.
inline bool IsClearTriggerByClient(const TriggerData& trigger) {
  if (trigger.IsClearTriggerClientSelf()) return true;
  return ClientTriggerJudge && ClientTriggerJudge(trigger);
}

}  // namespace DefineEvent
