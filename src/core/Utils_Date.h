#pragma once
// Date arithmetic and time texts of the screens: minute-and-second countdowns, the Sunday and
// Monday that bound a week (weeks start on Sunday), the week index within a month, a date and
// time in the player's language, and a server time moved into the device clock's terms.

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"

namespace Utils {

// The number with at least two digits, a sign in front of them ("D2": 5 is "05", -5 is "-05").
std::string D2(int64_t value);

// "00:00" below one second, else whole minutes and seconds with at least two digits each;
// minutes are not limited (7505 gives "125:05").
std::string GetStringTime_MinSec(int32_t _time);

// The Sunday on or before the date, at midnight.
engine::DateTime GetWeekSunday(engine::DateTime time);
// The first Sunday after the date, at midnight (from a Sunday, a week later).
engine::DateTime GetNextWeekSunday(engine::DateTime time);
// The day after GetWeekSunday.
engine::DateTime GetWeekMonday(engine::DateTime time);
// The day after GetNextWeekSunday (from a Sunday, eight days later).
engine::DateTime GetNextWeekMonday(engine::DateTime time);
// The first Sunday of the month, at midnight.
engine::DateTime GetFirstSunday(int32_t year, int32_t month);
// The week of `now` counted from the week of the first Sunday of the stand month (1 for that
// week); when `now` lies in the week just before that Sunday, from the previous month's first
// Sunday instead, going back from January to December of the year before. `count` has no effect.
int32_t GetWeekIndex(engine::DateTime now, int32_t standYear, int32_t standMonth, int32_t count);

// A server time in the device clock's terms: the time plus the device's lead over the server
// clock now.
engine::DateTime GetOffsetCurrentTime(engine::DateTime time);
// The date and time in the selected language: "MM/dd/yyyy HH:mm" in English, else the five
// localized pieces of year, month, day, hour and minute joined by blanks.
std::string GetConvertString(engine::DateTime time);

}  // namespace Utils
