#pragma once
// The device's own wall clock: its local date-time and the name of its time zone. Game time
// never comes from here (it follows the server and the frame loop's real time); only the few
// readers that show a time in the device's terms, or tell the device's zone, use it. Tests set
// the clock to a fixed value and move it at will.

#include <optional>
#include <string>

#include "engine/base/datetime.h"

namespace engine {

class DeviceClock {
 public:
  // The device's local date-time now: the value set for tests, else the system's.
  static DateTime local_now();
  // The name of the device's time zone ("Asia/Seoul"): the value set for tests, else the
  // system's (the TZ variable, the zone file's link, else the zone's abbreviation).
  static std::string time_zone_name();
  // The device zone's offset from UTC at the current local time (summer time included): the value
  // set for tests, else the system's.
  static TimeSpan utc_offset();

  // Fixes the local time (tests, tools); nothing goes back to the system's clock.
  static void set_local_now(DateTime now);
  static void set_time_zone_name(std::string name);
  static void set_utc_offset(TimeSpan offset);
  // Returns both to the system's values.
  static void use_system();

 private:
  static inline std::optional<DateTime> fixed_now_;
  static inline std::optional<std::string> fixed_zone_;
  static inline std::optional<TimeSpan> fixed_offset_;
};

}  // namespace engine
