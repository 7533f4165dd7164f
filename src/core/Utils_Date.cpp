#include "core/Utils_Date.h"

#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/base/device_clock.h"

namespace Utils {

namespace {

// The start of the Sunday-first week holding the date, in whole days since year 1; weeks of
// different years are then counted on one line.
int64_t WeekStartDay(engine::DateTime time) {
  return time.date().ticks() / engine::TimeSpan::kTicksPerDay - time.day_of_week();
}

}  // namespace

std::string D2(int64_t value) {
  // The magnitude in unsigned arithmetic: the negation of the lowest int64_t is not an int64_t.
  const uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

std::string GetStringTime_MinSec(int32_t _time) {
  if (_time < 1) return "00:00";
  return D2(_time / 60) + ":" + D2(_time % 60);
}

engine::DateTime GetWeekSunday(engine::DateTime time) {
  return time.date().add(engine::TimeSpan::from_days(-time.day_of_week()));
}

engine::DateTime GetNextWeekSunday(engine::DateTime time) {
  return time.date().add(engine::TimeSpan::from_days(7 - time.day_of_week()));
}

engine::DateTime GetWeekMonday(engine::DateTime time) {
  return GetWeekSunday(time).add(engine::TimeSpan::from_days(1));
}

engine::DateTime GetNextWeekMonday(engine::DateTime time) {
  return GetNextWeekSunday(time).add(engine::TimeSpan::from_days(1));
}

engine::DateTime GetFirstSunday(int32_t year, int32_t month) {
  const engine::DateTime first =
      engine::DateTime::from_fields(year, month, 1).value_or(engine::DateTime());
  return first.add(engine::TimeSpan::from_days((7 - first.day_of_week()) % 7));
}

int32_t GetWeekIndex(engine::DateTime now, int32_t standYear, int32_t standMonth,
                     int32_t /*count*/) {
  const int64_t nowWeek = WeekStartDay(now) / 7;
  int64_t firstWeek = WeekStartDay(GetFirstSunday(standYear, standMonth)) / 7;
  if (firstWeek == nowWeek + 1) {
    // A month before January is December of the year before.
    if (--standMonth < 1) {
      standMonth = 12;
      --standYear;
    }
    firstWeek = WeekStartDay(GetFirstSunday(standYear, standMonth)) / 7;
  }
  return static_cast<int32_t>(nowWeek - firstWeek + 1);
}

engine::DateTime GetOffsetCurrentTime(engine::DateTime time) {
  // The lead is taken against the running server clock, not the stored reply time, which is
  // behind by the time since that reply.
  const engine::TimeSpan lead =
      engine::DeviceClock::local_now() - TimeManager::Instance()->GetServerNow();
  return time.add(lead);
}

std::string GetConvertString(engine::DateTime time) {
  if (Localize::IsEnglish()) {
    return D2(time.month()) + "/" + D2(time.day()) + "/" + std::to_string(time.year()) + " " +
           D2(time.hour()) + ":" + D2(time.minute());
  }
  return Localize::TextOrKey("ui_localize_time_year", {std::to_string(time.year())}) + " " +
         Localize::TextOrKey("ui_localize_time_month", {std::to_string(time.month())}) + " " +
         Localize::TextOrKey("ui_localize_time_day", {std::to_string(time.day())}) + " " +
         Localize::TextOrKey("ui_localize_time_hour", {std::to_string(time.hour())}) + " " +
         Localize::TextOrKey("ui_localize_time_min", {std::to_string(time.minute())});
}

}  // namespace Utils
