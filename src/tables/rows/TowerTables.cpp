#include "tables/rows/TowerTables.h"

#include <string>

#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

namespace {

// The weekday of a three-letter day name, Sunday = 0; Sunday for any other text.
int32_t ParseDayOfWeek(std::string_view name) {
  static constexpr std::string_view kDays[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int32_t day = 0; day < 7; ++day) {
    if (name == kDays[day]) return day;
  }
  return 0;
}

}  // namespace

bool IsUnlockDay(std::string_view enterDay, int32_t today) {
  if (engine::trim(enterDay).empty()) return false;
  std::string days;
  days.reserve(enterDay.size());
  for (char c : enterDay) {
    if (c != '[' && c != ']') days.push_back(c);
  }
  for (const std::string& piece : engine::split(days, ',')) {
    if (engine::to_upper_ascii(piece) == "ALL") return true;
    if (ParseDayOfWeek(piece) == today) return true;
  }
  return false;
}

// The loaders of this group's tables.
ZK_TABLES_Tower(ZK_TABLE_DEFINE)

}  // namespace TableData
