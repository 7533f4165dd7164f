// The special-seller trigger parameters: the defeat grammar, tower floors and campaign stages,
// from well-formed and broken table texts.

#include "content/shop/ShopTriggers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ShopTriggers::DefeatTrigger;

TEST(ShopTriggersTest, DefeatGrammar) {
  struct Case {
    const char* text;
    std::optional<DefeatTrigger> expected;
  };
  // The x after the number sets the flag, and an x before it is skipped: "x2x" reads as 2 with the
  // flag set. A count that is no number still gives a trigger, with 0, whereas a missing count
  // gives none.
  const Case cases[] = {
      {"DEFEAT;CAMPAIGN;3", DefeatTrigger{"CAMPAIGN", 3, false}},
      {"DEFEAT;ANY;5x", DefeatTrigger{"ANY", 5, true}},
      {"GTE;DEFEAT;TOWER;x2x", DefeatTrigger{"TOWER", 2, true}},
      {"defeat;ARENA;4", DefeatTrigger{"ARENA", 4, false}},  // any kind reads; it never counts
      {"DEFEAT;ANY;lots", DefeatTrigger{"ANY", 0, false}},
      {"DEFEAT;ANY", std::nullopt},
      {"USER_LEVEL;30;1", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShopTriggers::ReadDefeat(DefineEvent::TriggerData(c.text, "", -1, 1, {})),
              c.expected);
  }
}

TEST(ShopTriggersTest, FloorsAndStages) {
  struct Case {
    const char* text;
    int32_t floor;
    std::pair<int32_t, int32_t> stage;
  };
  // Both readers get the same text. A floor drops the F and must then be a whole number, so "3-12"
  // gives 0. A stage is split at the dash, with 0 for an unreadable part: "-7" is floor -7 but
  // stage {0, 7}, and "4-x-9" gives {4, 0} because the third part is ignored.
  const Case cases[] = {
      {"F30", 30, {0, 0}}, {"30", 30, {30, 0}}, {"3-12", 0, {3, 12}}, {"FxF", 0, {0, 0}},
      {"", 0, {0, 0}},     {"3-", 0, {3, 0}},   {"-7", -7, {0, 7}},   {"4-x-9", 0, {4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShopTriggers::ReadFloor(c.text), c.floor);
    EXPECT_EQ(ShopTriggers::ReadStage(c.text), c.stage);
  }
}

}  // namespace
