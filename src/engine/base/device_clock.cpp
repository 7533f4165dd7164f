/*
 * Answers the device's local time, zone name and UTC offset, each from its fixed value when one is
 * set, else from the operating system. The three fixed values are static and independent: fixing
 * the time leaves the zone name and offset on the system's values. They stay in force until
 * use_system clears them together.
 */
#include "engine/base/device_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::tm LocalFields(std::time_t t) {
  std::tm fields{};
  localtime_r(&t, &fields);
  return fields;
}

}  // namespace

DateTime DeviceClock::local_now() {
  if (fixed_now_) return *fixed_now_;
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(now);
  const std::tm f = LocalFields(secs);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // from_fields refuses second 60, which tm_sec may hold for a leap second, so it is held at 59.
  // The remainder of a time before 1970 can be negative and becomes 0.
  return DateTime::from_fields(f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min,
                               f.tm_sec > 59 ? 59 : f.tm_sec, static_cast<int>(ms < 0 ? 0 : ms))
      .value_or(DateTime());
}

std::string DeviceClock::time_zone_name() {
  if (fixed_zone_) return *fixed_zone_;
  if (const char* tz = std::getenv("TZ"); tz && *tz) {
    std::string name(tz);
    if (name.front() == ':') name.erase(0, 1);
    if (!name.empty()) return name;
  }
  std::error_code ec;
  const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", ec);
  if (!ec) {
    const std::string text = link.string();
    const std::string marker = "zoneinfo/";
    // A link to /usr/share/zoneinfo/Asia/Seoul yields "Asia/Seoul". When /etc/localtime is not a
    // link, ec is set and the abbreviation below is used.
    if (auto at = text.find(marker); at != std::string::npos)
      return text.substr(at + marker.size());
  }
  const std::tm f = LocalFields(std::time(nullptr));
  return f.tm_zone ? std::string(f.tm_zone) : std::string();
}

TimeSpan DeviceClock::utc_offset() {
  if (fixed_offset_) return *fixed_offset_;
  const std::tm f = LocalFields(std::time(nullptr));
  // tm_gmtoff counts seconds east of UTC, so 32400 becomes 9 hours.
  return TimeSpan(static_cast<int64_t>(f.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

void DeviceClock::set_local_now(DateTime now) { fixed_now_ = now; }
void DeviceClock::set_time_zone_name(std::string name) { fixed_zone_ = std::move(name); }
void DeviceClock::set_utc_offset(TimeSpan offset) { fixed_offset_ = offset; }
void DeviceClock::use_system() {
  fixed_now_.reset();
  fixed_zone_.reset();
  fixed_offset_.reset();
}

}  // namespace engine
