#pragma once
// The counting rules of the item popups' counters, apart from their widgets: how many of a stack
// a popup starts at, how a step or a typed value moves that amount per item kind and where it is
// clamped, the maximum a counter announces, its text, what a timer item yields, the counter of
// one choice-box entry, and the reading of a typed amount.
//
// A soul stone is used in whole uses of its row's Count: its counter moves by Count and never
// offers less than one use while at least one use is held.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemType.h"

namespace ItemAmountRules {

// The colour of a counter's amount.
inline constexpr const char* kAmountColor = "#795A3A";

// One item stack's counter: the kind, the row's Count, the held count, and the amount chosen
// within [1, maximum] (see Clamp).
struct StackCounter {
  ItemType kind = ItemType::None;
  int32_t count = 0;  // the row's Count: the items of one use
  int32_t held = 0;   // 0 for an item not held
  int32_t amount = 0;
  int32_t maximum = 0;

  bool IsSoulStone() const { return kind == ItemType::SoulStone; }
  // The held count has reached one use (Count).
  bool InvaildSoulStone() const { return held >= count; }

  // The start: a soul stone held at least Count times starts at Count with the largest multiple
  // of Count not above the held count as maximum; anything else at the held count (a soul
  // stone) or 1, with the held count as maximum. Not clamped yet: the counter's first step of 0
  // does that (an item not held starts at 1 of 0 and that step lowers it to 0).
  static StackCounter Start(ItemType kind, int32_t count, int32_t held);

  // Moves by a step: soul stones by step x Count, the kinds Artifact, Event and Ability not at
  // all, every other kind by the step; then clamps. The new amount.
  int32_t Step(int32_t step);
  // Sets a value (a soul stone's in uses, so value x Count), the same three kinds staying; then
  // clamps. The new amount.
  int32_t Fixed(int32_t value);
  // Above the maximum to the maximum; otherwise below 1 to 1, or for a soul stone to Count when
  // one use is held and else to the held count.
  void Clamp();

  // What the counter announces as maximum: Count for a soul stone, the held count otherwise.
  int32_t AnnouncedMaximum() const { return IsSoulStone() ? count : held; }
  // "<color=#795A3A><b>amount</b></color>/maximum"; a soul stone's both in whole uses (0 when
  // Count is 0).
  std::string Text() const;
};

// The item a timer item gives per use: (RewardTime x 3600) / the idle row's first item interval,
// in integers; 0 when that interval is 0.
int64_t TimerItemYield(int32_t rewardTime, int32_t firstItemInterval);
// The factor of a timer item's currencies over the idle row's basic reward: RewardTime x 3600 /
// 20, in 32-bit integers as the idle reward counts them.
int32_t TimerIdleScale(int32_t rewardTime);

// One choice-box entry's counter: amount + step, not below 0; a positive step with nothing free
// in the box (free <= 0) keeps the amount.
int32_t ChoiceStep(int32_t amount, int32_t step, int32_t free);
// "<color=#795A3A><b>amount</b></color>".
std::string ChoiceText(int32_t amount);

// The entry ids of a choice box, each an item or hero unit id, in order: its Containments (a JSON
// array of texts) without blanks, double quotes and brackets, split at ",". A part that is no
// number names nothing and is skipped.
std::vector<int32_t> ChoiceEntries(std::string_view containments);

// A typed amount: the text read as a 32-bit integer (surrounding spaces allowed), else 1.
int32_t TypedAmount(std::string_view text);

// Whether a use of `amount` may be sent: at least 1, held, and at least one use (Count).
bool IsVaildUse(int32_t amount, int32_t held, int32_t count);

}  // namespace ItemAmountRules
