#include "engine/base/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

using engine::DateTime;
using engine::TimeSpan;

DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::from_fields(y, mo, d, h, mi, s);
}

TEST(DateTime, FieldsAndDayOfWeek) {
  DateTime t = at(2020, 1, 6, 13, 4, 5);
  EXPECT_EQ(t.year(), 2020);
  EXPECT_EQ(t.month(), 1);
  EXPECT_EQ(t.day(), 6);
  EXPECT_EQ(t.hour(), 13);
  EXPECT_EQ(t.minute(), 4);
  EXPECT_EQ(t.second(), 5);
  EXPECT_EQ(t.day_of_week(), 1);  // a Monday
  EXPECT_EQ(at(2024, 2, 29).day_of_week(), 4);
  EXPECT_EQ(at(2024, 12, 31).day_of_year(), 366);
  EXPECT_EQ(DateTime().year(), 1);
  EXPECT_EQ(DateTime::max_value().to_iso(), "9999-12-31T23:59:59.9999999");
  EXPECT_FALSE(DateTime::from_fields(2023, 2, 29));
}

TEST(DateTime, ParsesCommonFormsAndKeepsFields) {
  struct Case {
    const char* text;
    const char* iso;  // nullptr: rejected
  };
  const Case cases[] = {
      {"2024-05-01T10:00:00", "2024-05-01T10:00:00"},
      {"2024-05-01 10:00:00", "2024-05-01T10:00:00"},
      {"2024-05-01", "2024-05-01T00:00:00"},
      {"2024/5/1 9:30", "2024-05-01T09:30:00"},
      {"2024-05-01T10:00:00.1234567", "2024-05-01T10:00:00.1234567"},
      {"2024-05-01T10:00:00.123456789", "2024-05-01T10:00:00.1234567"},
      {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00"},
      {"2024-05-01T10:00:00+09:00", "2024-05-01T10:00:00"},  // the offset is not applied
      {"2024-13-01", nullptr},
      {"2024-05-01T25:00:00", nullptr},
      {"2024-05-01X", nullptr},
      {"yesterday", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    auto d = DateTime::parse(c.text);
    if (!c.iso) {
      EXPECT_FALSE(d) << c.text;
    } else {
      ASSERT_TRUE(d) << c.text;
      EXPECT_EQ(d->to_iso(), c.iso) << c.text;
    }
  }
}

TEST(DateTime, ArithmeticRoundsToMillisecondsAndClamps) {
  DateTime t = at(2024, 1, 31);
  EXPECT_EQ(t.add_months(1).to_iso(), "2024-02-29T00:00:00");
  EXPECT_EQ(t.add_days(1.5).to_iso(), "2024-02-01T12:00:00");
  EXPECT_EQ(t.add_seconds(0.0004).ticks(), t.ticks());
  EXPECT_EQ(t.add_seconds(0.0005).ticks(), t.ticks() + TimeSpan::kTicksPerMillisecond);
  EXPECT_EQ(t.add_seconds(-0.0005).ticks(), t.ticks() - TimeSpan::kTicksPerMillisecond);
  EXPECT_EQ(DateTime::max_value().add_days(1), DateTime::max_value());
  EXPECT_EQ(DateTime().add_days(-1), DateTime());
  EXPECT_EQ(t.add_seconds(3.4e38), DateTime::max_value());
}

TEST(TimeSpan, ComponentsTruncateTowardZero) {
  TimeSpan s = at(2020, 1, 1) - at(2020, 1, 2, 6, 30);
  EXPECT_EQ(s.days(), -1);
  EXPECT_EQ(s.hours(), -6);
  EXPECT_EQ(s.minutes(), -30);
  EXPECT_DOUBLE_EQ(s.total_hours(), -30.5);
  EXPECT_EQ(TimeSpan::from_seconds(90061).days(), 1);
  EXPECT_EQ(TimeSpan::from_seconds(90061).hours(), 1);
  EXPECT_EQ(TimeSpan::from_seconds(90061).seconds(), 1);
}

// Seconds from outside data: NaN and values past the range never reach an undefined conversion.
TEST(TimeSpan, FromSecondsOfNaNOrPastTheRangeClamps) {
  constexpr int64_t kLongest = INT64_MAX / TimeSpan::kTicksPerMillisecond;
  const struct {
    double seconds;
    int64_t milliseconds;
  } cases[] = {
      {std::nan(""), 0},   {-std::nan(""), 0},     {1e300, kLongest}, {INFINITY, kLongest},
      {-1e300, -kLongest}, {-INFINITY, -kLongest}, {1.5, 1500},       {-0.0004, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeSpan::from_seconds(c.seconds).ticks(),
              c.milliseconds * TimeSpan::kTicksPerMillisecond);
  }
}

}  // namespace
