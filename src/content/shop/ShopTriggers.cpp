/*
 * Turns trigger texts into numbers by stripping marker letters or splitting at a dash, with 0 for
 * whatever does not parse.
 */
#include "content/shop/ShopTriggers.h"

#include <vector>

#include "engine/base/strings.h"

namespace ShopTriggers {

std::optional<DefeatTrigger> ReadDefeat(const DefineEvent::TriggerData& trigger) {
  if (trigger.TriggerEnum != DefineEvent::TRIGGERS::DEFEAT || trigger.TriggerSplits.size() < 3)
    return std::nullopt;
  std::string amount = trigger.TriggerSplits[2];
  DefeatTrigger out;
  out.kind = trigger.TriggerSplits[1];
  // Tested before the erase below removes the mark: "5x" gives count 5 and repeating, "5" the same
  // count once.
  out.repeating = amount.find('x') != std::string::npos;
  std::erase(amount, 'x');
  out.count = engine::parse_int32(amount).value_or(0);
  return out;
}

int32_t ReadFloor(std::string_view text) {
  std::string digits(text);
  std::erase(digits, 'F');
  return engine::parse_int32(digits).value_or(0);
}

std::pair<int32_t, int32_t> ReadStage(std::string_view text) {
  const std::vector<std::string> numbers = engine::split(text, '-');
  // The bounds check lets a short text through: "3" gives chapter 3, stage 0.
  const auto number = [&](size_t i) {
    return i < numbers.size() ? engine::parse_int32(numbers[i]).value_or(0) : 0;
  };
  return {number(0), number(1)};
}

}  // namespace ShopTriggers
