/*
 * Does calendar arithmetic on a single count of 100-nanosecond ticks from 0001-01-01. Fields go in
 * through days_from_civil and come back out through civil_from_days, while the time of day is the
 * remainder below one day. The fractional add methods round to milliseconds in add_scaled and then
 * go through add, where clamped keeps the result between 0 and kMaxTicks. parse reads text left to
 * right with digit helpers that share a cursor, then leaves the range checks to from_fields.
 */
#include "engine/base/datetime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Days before each month, with the year's length as the thirteenth entry, so that table[month] -
// table[month - 1] is the month's length for December too.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// The full years before this one give 365 days each plus their leap days. For 2000-03-01, y is
// 1999: 729635 + 499 - 19 + 4 = 730119, then 60 + 1 - 1 gives day 730179. The month must be 1 to
// 12, as it indexes the table.
int64_t days_from_civil(int year, int month, int day) {
  const int* table = DateTime::is_leap_year(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// Year, month and day of a day number (0 = 0001-01-01).
void civil_from_days(int64_t n, int& year, int& month, int& day) {
  // Peels off whole cycles of 400, 100, 4 and 1 years, which last 146097, 36524, 1461 and 365
  // days.
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  int64_t y100 = n / 36524;
  // The last day of a 400-year cycle would fall into a fifth century: 146096 / 36524 is 4. Holding
  // it at 3 keeps that day as December 31 of year 400 instead of opening year 401. The test of y1
  // below does the same for the last day of a leap year.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const int* table = DateTime::is_leap_year(year) ? kDaysToMonth366 : kDaysToMonth365;
  int m = 1;
  while (m < 12 && n >= table[m]) ++m;
  month = m;
  day = static_cast<int>(n - table[m - 1] + 1);
}

DateTime clamped(int64_t ticks, bool overflow) {
  if (overflow || ticks < 0 || ticks > DateTime::kMaxTicks) {
    log::warning("DateTime arithmetic out of range; clamped");
    // A wrapped sum has the opposite sign of the true one, so a negative result here means the sum
    // was too large and clamps to the maximum.
    if (overflow) return ticks < 0 ? DateTime::max_value() : DateTime::min_value();
    return ticks < 0 ? DateTime::min_value() : DateTime::max_value();
  }
  return DateTime(ticks);
}

DateTime add_scaled(const DateTime& t, double value, int64_t ticks_per_unit) {
  // Rounded to whole milliseconds, halves away from zero.
  double ms = value * (static_cast<double>(ticks_per_unit) / TimeSpan::kTicksPerMillisecond);
  double rounded = ms < 0 ? -std::floor(-ms + 0.5) : std::floor(ms + 0.5);
  // Written as a negated less-than so that NaN is caught as well. Below 9.2e14 milliseconds the
  // multiplication by 10000 stays under INT64_MAX, about 9.22e18.
  if (!(std::fabs(rounded) < 9.2e14)) {
    log::warning("DateTime arithmetic out of range; clamped");
    return rounded < 0 ? DateTime::min_value() : DateTime::max_value();
  }
  return t.add(TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::kTicksPerMillisecond));
}

// Reads exactly n digits at pos.
bool digits(std::string_view s, size_t& pos, size_t n, int& out) {
  // On failure pos and out stay as they were, which lets short_digits try two digits and fall back
  // to one from the same place.
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += n;
  out = v;
  return true;
}

// Reads one or two digits at pos.
bool short_digits(std::string_view s, size_t& pos, int& out) {
  if (digits(s, pos, 2, out)) return true;
  return digits(s, pos, 1, out);
}

}  // namespace

TimeSpan TimeSpan::from_seconds(double s) {
  double ms = s * 1000.0;
  double rounded = ms < 0 ? -std::floor(-ms + 0.5) : std::floor(ms + 0.5);
  // Seconds read from outside data may be NaN or past the range: the conversion to ticks would be
  // undefined, so NaN gives no span and a value past the range the longest span of its sign.
  constexpr int64_t kMaxMilliseconds = INT64_MAX / kTicksPerMillisecond;
  if (!(std::fabs(rounded) <= static_cast<double>(kMaxMilliseconds))) {
    log::warning("TimeSpan from seconds out of range; clamped");
    if (std::isnan(rounded)) return TimeSpan();
    return TimeSpan((rounded < 0 ? -kMaxMilliseconds : kMaxMilliseconds) * kTicksPerMillisecond);
  }
  return TimeSpan(static_cast<int64_t>(rounded) * kTicksPerMillisecond);
}

bool DateTime::is_leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::days_in_month(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* table = is_leap_year(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

std::optional<DateTime> DateTime::from_fields(int year, int month, int day, int hour, int minute,
                                              int second, int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > days_in_month(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
    return std::nullopt;
  int64_t t = days_from_civil(year, month, day) * TimeSpan::kTicksPerDay +
              hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
              second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
  return DateTime(t);
}

int DateTime::year() const {
  int y, m, d;
  civil_from_days(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  return y;
}

int DateTime::month() const {
  int y, m, d;
  civil_from_days(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  return m;
}

int DateTime::day() const {
  int y, m, d;
  civil_from_days(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  return d;
}

int DateTime::day_of_week() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::day_of_year() const {
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - days_from_civil(year(), 1, 1)) + 1;
}

DateTime DateTime::add(TimeSpan span) const {
  int64_t out = 0;
  bool overflow = __builtin_add_overflow(ticks_, span.ticks(), &out);
  return clamped(out, overflow);
}

DateTime DateTime::add_days(double d) const { return add_scaled(*this, d, TimeSpan::kTicksPerDay); }
DateTime DateTime::add_hours(double h) const {
  return add_scaled(*this, h, TimeSpan::kTicksPerHour);
}
DateTime DateTime::add_minutes(double m) const {
  return add_scaled(*this, m, TimeSpan::kTicksPerMinute);
}
DateTime DateTime::add_seconds(double s) const {
  return add_scaled(*this, s, TimeSpan::kTicksPerSecond);
}
DateTime DateTime::add_milliseconds(double ms) const {
  return add_scaled(*this, ms, TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::add_months(int months) const {
  int y, m, d;
  civil_from_days(ticks_ / TimeSpan::kTicksPerDay, y, m, d);
  // Counts months from year 0 so that a carry across years falls out of the division. 2024-01-31
  // plus 1 month gives 24289: year 2024, month 2, and the day drops from 31 to 29.
  int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  int64_t ny = total / 12;
  int nm = static_cast<int>(total % 12) + 1;
  // The values -1 and kMaxTicks + 1 only stand for "outside the range", so that clamped logs and
  // picks the matching end.
  if (ny < 1 || ny > 9999) return clamped(ny < 1 ? -1 : kMaxTicks + 1, false);
  int nd = std::min(d, days_in_month(static_cast<int>(ny), nm));
  return DateTime(days_from_civil(static_cast<int>(ny), nm, nd) * TimeSpan::kTicksPerDay +
                  ticks_ % TimeSpan::kTicksPerDay);
}

std::string DateTime::to_iso() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(), hour(),
                minute(), second());
  std::string out(buf);
  int64_t frac = ticks_ % TimeSpan::kTicksPerSecond;
  if (frac != 0) {
    // Seven digits, zero-padded, because a second has 10000000 ticks: half a second prints
    // ".5000000".
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  std::string_view s = trim(text);
  size_t pos = 0;
  int year, month, day;
  if (!digits(s, pos, 4, year)) return std::nullopt;
  if (pos >= s.size() || (s[pos] != '-' && s[pos] != '/')) return std::nullopt;
  // The second separator must equal the first, so "2024-01/02" is refused.
  const char sep = s[pos++];
  if (!short_digits(s, pos, month)) return std::nullopt;
  if (pos >= s.size() || s[pos] != sep) return std::nullopt;
  ++pos;
  if (!short_digits(s, pos, day)) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  int64_t frac_ticks = 0;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    ++pos;
    while (pos < s.size() && s[pos] == ' ') ++pos;
    if (!short_digits(s, pos, hour)) return std::nullopt;
    if (pos >= s.size() || s[pos] != ':') return std::nullopt;
    ++pos;
    if (!digits(s, pos, 2, minute)) return std::nullopt;
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      if (!digits(s, pos, 2, second)) return std::nullopt;
      if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int64_t scale = TimeSpan::kTicksPerSecond;
        size_t n = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
          // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 + 5 * 100000 =
          // 2500000 ticks. From the eighth digit on, digits are consumed but dropped, as they are
          // finer than a tick.
          if (n < 7) {
            scale /= 10;
            frac_ticks += (s[pos] - '0') * scale;
          }
          ++n;
          ++pos;
        }
        if (n == 0) return std::nullopt;
      }
    }
  }
  if (pos < s.size()) {
    // A zone designator is accepted and ignored.
    std::string_view zone = s.substr(pos);
    bool ok = zone == "Z";
    if (!ok && (zone[0] == '+' || zone[0] == '-')) {
      size_t zp = 1;
      int zh, zm;
      ok = digits(zone, zp, 2, zh);
      if (ok && zp < zone.size() && zone[zp] == ':') ++zp;
      if (ok && zp < zone.size()) ok = digits(zone, zp, 2, zm) && zp == zone.size();
    }
    if (!ok) return std::nullopt;
  }
  auto dt = from_fields(year, month, day, hour, minute, second);
  if (!dt) return std::nullopt;
  // from_fields takes nothing finer than milliseconds, so the fraction is added after its check;
  // being under one second, it cannot carry past kMaxTicks.
  return DateTime(dt->ticks() + frac_ticks);
}

}  // namespace engine
