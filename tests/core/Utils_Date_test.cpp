#include "core/Utils_Date.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "support/ClockFixture.h"

namespace {

using engine::DateTime;
using testsupport::At;

TEST(UtilsDate, MinSecTexts) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "00:00"}, {-5, "00:00"}, {59, "00:59"}, {60, "01:00"}, {7505, "125:05"}, {3599, "59:59"}};
  for (const auto& [sec, text] : cases) EXPECT_EQ(Utils::GetStringTime_MinSec(sec), text) << sec;
}

// Two digits at least with the sign in front, the full range of 64-bit values included: the
// lowest has no positive counterpart.
TEST(UtilsDate, D2TextsOverTheWholeRange) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "00"},
      {5, "05"},
      {-5, "-05"},
      {42, "42"},
      {-123, "-123"},
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Utils::D2(value), text) << value;
}

TEST(UtilsDate, WeekBoundsStartOnSunday) {
  struct Case {
    DateTime time, sunday, nextSunday, monday, nextMonday;
  };
  const Case cases[] = {
      // Saturday afternoon
      {At(2026, 6, 6, 15), At(2026, 5, 31), At(2026, 6, 7), At(2026, 6, 1), At(2026, 6, 8)},
      // Sunday: the next Monday is eight days later
      {At(2026, 6, 7, 0, 0, 1), At(2026, 6, 7), At(2026, 6, 14), At(2026, 6, 8), At(2026, 6, 15)},
      // Monday, across a year end
      {At(2029, 12, 31, 23, 59), At(2029, 12, 30), At(2030, 1, 6), At(2029, 12, 31),
       At(2030, 1, 7)},
      // Thursday of a leap February
      {At(2024, 2, 29, 8), At(2024, 2, 25), At(2024, 3, 3), At(2024, 2, 26), At(2024, 3, 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetWeekSunday(c.time), c.sunday) << c.time.to_iso();
    EXPECT_EQ(Utils::GetNextWeekSunday(c.time), c.nextSunday) << c.time.to_iso();
    EXPECT_EQ(Utils::GetWeekMonday(c.time), c.monday) << c.time.to_iso();
    EXPECT_EQ(Utils::GetNextWeekMonday(c.time), c.nextMonday) << c.time.to_iso();
  }
}

TEST(UtilsDate, FirstSundaysAndWeekIndexes) {
  EXPECT_EQ(Utils::GetFirstSunday(2026, 2), At(2026, 2, 1));    // begins on a Sunday
  EXPECT_EQ(Utils::GetFirstSunday(2025, 12), At(2025, 12, 7));  // begins on a Monday
  EXPECT_EQ(Utils::GetFirstSunday(2026, 1), At(2026, 1, 4));    // begins on a Thursday
  struct Case {
    const char* what;
    DateTime now;
    int32_t year, month, index;
  };
  const Case cases[] = {
      {"the first Sunday itself", At(2025, 12, 7), 2025, 12, 1},
      {"three weeks on", At(2025, 12, 27, 23), 2025, 12, 3},
      {"the week before the first Sunday counts in the month before", At(2025, 7, 3), 2025, 7, 5},
      {"before January's first Sunday: December of the year before", At(2026, 1, 2), 2026, 1, 4},
      {"count has no effect", At(2025, 12, 14), 2025, 12, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetWeekIndex(c.now, c.year, c.month, 99), c.index) << c.what;
  }
}

class UtilsDateClock : public testsupport::ClockWorld {};

TEST_F(UtilsDateClock, DateTextsInTheSelectedLanguage) {
  const std::pair<DateTime, const char*> english[] = {
      {At(2025, 12, 31, 23, 59), "12/31/2025 23:59"}, {At(2024, 5, 3, 9, 5), "05/03/2024 09:05"}};
  for (const auto& [time, text] : english) EXPECT_EQ(Utils::GetConvertString(time), text);
  Localize::SetEnglishCheck([] { return false; });
  EXPECT_EQ(Utils::GetConvertString(At(2024, 5, 3, 9, 5)),
            "ui_localize_time_year[2024] ui_localize_time_month[5] ui_localize_time_day[3] "
            "ui_localize_time_hour[9] ui_localize_time_min[5]");
}

TEST_F(UtilsDateClock, OffsetTimesUseTheRunningServerClock) {
  // The server stands three hours ahead of the device when its time arrives.
  engine::DeviceClock::set_local_now(At(2024, 3, 1, 9));
  ServerAt(At(2024, 3, 1, 12));
  EXPECT_EQ(Utils::GetOffsetCurrentTime(At(2024, 3, 1, 18)), At(2024, 3, 1, 15));
  // Ten minutes later both clocks moved on; the shift stays three hours.
  Advance(600.0);
  engine::DeviceClock::set_local_now(At(2024, 3, 1, 9, 10));
  EXPECT_EQ(Utils::GetOffsetCurrentTime(At(2024, 3, 1, 18)), At(2024, 3, 1, 15));
}

}  // namespace
