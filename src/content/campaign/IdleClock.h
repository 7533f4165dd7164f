#pragma once
// The idle reward clock's rules: the longest time the campaign gathers idle rewards, the seconds
// the clock starts from, its step once a second, and the texts of the time and the per-minute
// rates.

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"

namespace IdleClock {

// The longest idle time in seconds: the system table's hours, the VIP level's extra hours and the
// housing effect's whole hours together.
constexpr int64_t MaxSeconds(int32_t stageIdleHours, int32_t vipHours, int32_t housingHours) {
  return (int64_t{stageIdleHours} + vipHours + housingHours) * 3600;
}

// The whole seconds since the last collection (the fraction cut off); a last collection later
// than the server's now (clock skew) starts the clock at 0.
int64_t FirstTick(engine::TimeSpan sinceLastCollection);

// One step of the clock: one second more while below the maximum, else the maximum.
constexpr int64_t NextTick(int64_t tick, int64_t maximum) {
  return tick < maximum ? tick + 1 : maximum;
}

// The first label, "hh:mm:ss" of the time since the last collection with the hours within the
// day (30 hours show 06:00:00); a negative span shows 00:00:00.
std::string DayClockText(engine::TimeSpan sinceLastCollection);

// The running label: total hours, minutes and seconds of that many seconds, two digits at least.
std::string ClockText(int64_t seconds);

// A per-minute rate: "+ ", the number with thousands separators and " /m"; 0 prints no digits.
std::string PerMinuteText(int64_t value);

}  // namespace IdleClock
