#pragma once
// The parameters of the special-seller triggers, read from the offer table's texts: the defeat
// grammar DEFEAT;KIND;N or DEFEAT;KIND;Nx, a tower floor ("F30") and a campaign stage ("3-12").
// The texts come from the balance tables, so any text reads and nothing throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/content/events/TriggerData.h"

namespace ShopTriggers {

// A defeat trigger: the counter it watches (ANY, CAMPAIGN, TOWER or any other word, which never
// counts), its count, and whether it fires at every multiple of the count.
struct DefeatTrigger {
  std::string kind;
  int32_t count = 0;
  bool repeating = false;

  friend bool operator==(const DefeatTrigger&, const DefeatTrigger&) = default;
};

// The DEFEAT trigger's parameters: repeating when the third part holds an "x", the count that part
// with every "x" removed (0 when it is no number). None for another kind or fewer than three parts.
std::optional<DefeatTrigger> ReadDefeat(const DefineEvent::TriggerData& trigger);

// A floor parameter with every "F" removed, as a number; 0 when it is none.
int32_t ReadFloor(std::string_view text);

// The chapter and stage numbers of "chapter-stage"; 0 for a missing part or one that is no number.
std::pair<int32_t, int32_t> ReadStage(std::string_view text);

}  // namespace ShopTriggers
