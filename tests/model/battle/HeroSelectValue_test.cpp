/*
 * Checks that a hero id with an optional player id is read from comma-separated text and written
 * back, with a missing player id read as 0 and an empty text giving no value.
 */
#include "model/battle/HeroSelectValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using Battle::HeroSelectValue;

TEST(HeroSelectValue, TextRoundTrip) {
  struct Case {
    const char* text;
    std::optional<std::pair<int32_t, int64_t>> value;
  };
  const Case cases[] = {
      {"17", std::pair{17, int64_t{0}}},
      {"17,5", std::pair{17, int64_t{5}}},
      {"17,5,9", std::pair{17, int64_t{5}}},  // further parts are ignored
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<HeroSelectValue> parsed = HeroSelectValue::StringToValue(c.text);
    ASSERT_EQ(parsed.has_value(), c.value.has_value()) << c.text;
    // Both sides are empty here, so there is nothing to dereference.
    if (!parsed) continue;
    EXPECT_EQ(parsed->HeroID, c.value->first) << c.text;
    EXPECT_EQ(parsed->PlayerID, c.value->second) << c.text;
  }
  EXPECT_EQ(HeroSelectValue(17, 5).ToString(), "17,5");
  EXPECT_EQ(HeroSelectValue(17).ToString(), "17,0");
  // 9000000000 exceeds 32 bits, so a narrowed player id would fail.
  EXPECT_EQ(HeroSelectValue::StringToValue(HeroSelectValue(3, 9000000000).ToString())->PlayerID,
            9000000000);
}

}  // namespace
