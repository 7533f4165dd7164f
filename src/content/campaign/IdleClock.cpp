/*
 * Turns the idle clock's elapsed time and per-minute rates into whole seconds and label texts,
 * keeping no state, so each result depends on the arguments alone.
 */
#include "content/campaign/IdleClock.h"

#include <cstdio>

namespace IdleClock {

namespace {

// The width of two pads but doesn't cut: 100 hours print as 100:00:00.
std::string Clock(int64_t hours, int64_t minutes, int64_t seconds) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(seconds));
  return buf;
}

}  // namespace

int64_t FirstTick(engine::TimeSpan sinceLastCollection) {
  const int64_t ticks = sinceLastCollection.ticks();
  return ticks > 0 ? ticks / engine::TimeSpan::kTicksPerSecond : 0;
}

std::string DayClockText(engine::TimeSpan sinceLastCollection) {
  if (sinceLastCollection.ticks() < 0) return Clock(0, 0, 0);
  return Clock(sinceLastCollection.hours(), sinceLastCollection.minutes(),
               sinceLastCollection.seconds());
}

std::string ClockText(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: 01:02:05.
  return Clock(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string PerMinuteText(int64_t value) {
  std::string digits;
  if (value != 0) {
    // Grouped by threes from the right; the sign stays in front.
    const bool negative = value < 0;
    std::string plain = std::to_string(value);
    // The sign is cut from the text because negating the smallest int64 would overflow.
    if (negative) plain.erase(0, 1);
    for (size_t i = 0; i < plain.size(); ++i) {
      // In 1234567 commas precede the digits with six and three left: 1,234,567.
      if (i > 0 && (plain.size() - i) % 3 == 0) digits += ',';
      digits += plain[i];
    }
    if (negative) digits.insert(0, "-");
  }
  return "+ " + digits + " /m";
}

}  // namespace IdleClock
