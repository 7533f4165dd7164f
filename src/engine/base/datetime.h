#pragma once
// Points in time and spans, counted in 100-nanosecond ticks, with no time zone: a DateTime keeps
// the calendar fields it was given (server times are used as the server writes them).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static constexpr TimeSpan from_days(int64_t d) { return TimeSpan(d * kTicksPerDay); }
  static constexpr TimeSpan from_hours(int64_t h) { return TimeSpan(h * kTicksPerHour); }
  static constexpr TimeSpan from_minutes(int64_t m) { return TimeSpan(m * kTicksPerMinute); }
  // Rounded to whole milliseconds; NaN gives no span, a value past the range the longest span of
  // its sign (both logged).
  static TimeSpan from_seconds(double s);

  constexpr int64_t ticks() const { return ticks_; }
  // Components, truncated toward zero with the span's sign.
  constexpr int32_t days() const { return static_cast<int32_t>(ticks_ / kTicksPerDay); }
  constexpr int32_t hours() const { return static_cast<int32_t>((ticks_ / kTicksPerHour) % 24); }
  constexpr int32_t minutes() const {
    return static_cast<int32_t>((ticks_ / kTicksPerMinute) % 60);
  }
  constexpr int32_t seconds() const {
    return static_cast<int32_t>((ticks_ / kTicksPerSecond) % 60);
  }
  constexpr int32_t milliseconds() const {
    return static_cast<int32_t>((ticks_ / kTicksPerMillisecond) % 1000);
  }
  double total_days() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double total_hours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double total_minutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double total_seconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double total_milliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(a.ticks_ + b.ticks_);
  }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan(a.ticks_ - b.ticks_);
  }
  friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;  // 0001-01-01 00:00:00
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  // Out-of-range fields give nullopt.
  static std::optional<DateTime> from_fields(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int millisecond = 0);
  static constexpr DateTime min_value() { return DateTime(0); }
  static constexpr DateTime max_value() { return DateTime(kMaxTicks); }
  static bool is_leap_year(int year);
  static int days_in_month(int year, int month);

  constexpr int64_t ticks() const { return ticks_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerHour) % 24); }
  int minute() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerMinute) % 60); }
  int second() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerSecond) % 60); }
  int millisecond() const {
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerMillisecond) % 1000);
  }
  int day_of_week() const;  // Sunday = 0
  int day_of_year() const;  // 1 = January 1st
  DateTime date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
  TimeSpan time_of_day() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // Arithmetic clamps to the representable range (and logs) instead of failing.
  DateTime add(TimeSpan span) const;
  DateTime add_ticks(int64_t t) const { return add(TimeSpan(t)); }
  DateTime add_days(double d) const;
  DateTime add_hours(double h) const;
  DateTime add_minutes(double m) const;
  DateTime add_seconds(double s) const;
  DateTime add_milliseconds(double ms) const;
  DateTime add_months(int months) const;
  DateTime add_years(int years) const { return add_months(years * 12); }

  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.add(b); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.add(-b); }
  friend constexpr auto operator<=>(DateTime, DateTime) = default;

  // "yyyy-MM-ddTHH:mm:ss" with ".fffffff" when there is a fraction.
  std::string to_iso() const;
  // ISO 8601 and the common forms: "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss]", "yyyy-MM-ddTHH:mm:ss",
  // "/" as date separator, up to 7 fraction digits; a trailing "Z" or offset is ignored (the
  // fields are kept as written).
  static std::optional<DateTime> parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
