/*
 * Counts how much of an item a popup may use, with plain arithmetic and no widget or table access.
 * Start fills a StackCounter; Step and Fixed then change its amount in 64 bits, narrow it to 32
 * and finish in Clamp, while Text only formats the result. The remaining functions keep no state
 * and work from their arguments alone.
 */
#include "content/items/ItemAmountRules.h"

#include "engine/base/strings.h"

namespace ItemAmountRules {

namespace {

// Step and Fixed skip the change for these kinds but still clamp, so the amount from Start is held
// to the maximum.
bool Stays(ItemType kind) {
  return kind == ItemType::Artifact || kind == ItemType::Event || kind == ItemType::Ability;
}

// Kept in 32 bits: a far step or value cannot wrap past the clamp.
int32_t Narrow(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

std::string Colored(int64_t amount) {
  return std::string("<color=") + kAmountColor + "><b>" + std::to_string(amount) + "</b></color>";
}

}  // namespace

StackCounter StackCounter::Start(ItemType kind, int32_t count, int32_t held) {
  StackCounter c{kind, count, held, 0, 0};
  if (c.IsSoulStone() && count > 0 && held >= count) {
    // Integer division drops the items that fill no whole use: Count 10 with 25 held gives a
    // maximum of 20, which Text shows as 1/2. The test for count > 0 above also keeps this
    // division from dividing by zero.
    c.maximum = held / count * count;
    c.amount = count;
  } else {
    c.maximum = held;
    c.amount = c.IsSoulStone() ? held : 1;
  }
  return c;
}

int32_t StackCounter::Step(int32_t step) {
  if (!Stays(kind)) {
    const int64_t by = IsSoulStone() ? static_cast<int64_t>(step) * count : step;
    amount = Narrow(amount + by);
  }
  Clamp();
  return amount;
}

int32_t StackCounter::Fixed(int32_t value) {
  if (!Stays(kind)) amount = Narrow(IsSoulStone() ? static_cast<int64_t>(value) * count : value);
  Clamp();
  return amount;
}

void StackCounter::Clamp() {
  if (amount > maximum) {
    amount = maximum;
  } else if (amount < 1) {
    // With Count 10 and 25 held, a step of -1 from 10 reaches 0 and returns to 10; with 4 held it
    // returns to 4.
    amount = !IsSoulStone() ? 1 : InvaildSoulStone() ? count : held;
  }
}

std::string StackCounter::Text() const {
  if (IsSoulStone()) {
    const int32_t uses = count == 0 ? 0 : amount / count;
    const int32_t most = count == 0 ? 0 : maximum / count;
    return Colored(uses) + "/" + std::to_string(most);
  }
  return Colored(amount) + "/" + std::to_string(maximum);
}

int64_t TimerItemYield(int32_t rewardTime, int32_t firstItemInterval) {
  if (firstItemInterval == 0) return 0;
  // Widened before the multiplication so the product cannot overflow; the remainder is dropped, so
  // 2 and 500 give 7200 / 500 = 14.
  return static_cast<int64_t>(rewardTime) * 3600 / firstItemInterval;
}

int32_t TimerIdleScale(int32_t rewardTime) {
  // 32-bit as the idle reward's own arithmetic (unsigned so a wrap is defined).
  return static_cast<int32_t>(static_cast<uint32_t>(rewardTime) * 3600u) / 20;
}

int32_t ChoiceStep(int32_t amount, int32_t step, int32_t free) {
  int32_t next = Narrow(static_cast<int64_t>(amount) + step);
  if (next < 0) next = 0;
  // Only growth needs free room, so a negative step still lowers the amount when the box is full.
  if (step >= 1 && free <= 0) return amount;
  return next;
}

std::string ChoiceText(int32_t amount) { return Colored(amount); }

std::vector<int32_t> ChoiceEntries(std::string_view containments) {
  std::string bare;
  for (char ch : containments) {
    if (ch != ' ' && ch != '\t' && ch != '"' && ch != '[' && ch != ']') bare += ch;
  }
  std::vector<int32_t> ids;
  for (const std::string& part : engine::split(bare, ',', true)) {
    if (const auto id = engine::parse_int32(part)) ids.push_back(*id);
  }
  return ids;
}

int32_t TypedAmount(std::string_view text) { return engine::parse_int32(text).value_or(1); }

bool IsVaildUse(int32_t amount, int32_t held, int32_t count) {
  return amount >= 1 && held >= amount && amount >= count;
}

}  // namespace ItemAmountRules
