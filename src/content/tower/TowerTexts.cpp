#include "content/tower/TowerTexts.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace DefineStageTower {

TOWER_TYPE ParseTowerType(std::string_view towerId) {
  const std::string upper = engine::to_upper_ascii(towerId);
  const TOWER_TYPE* type = engine::enum_table<TOWER_TYPE>().find(upper);
  return type ? *type : TOWER_TYPE::NULL_;
}

std::optional<std::vector<int32_t>> ReadOpenDays(std::string_view enterDay) {
  static constexpr std::array<std::string_view, 7> kDays = {"SUN", "MON", "TUE", "WED",
                                                            "THU", "FRI", "SAT"};
  std::string text;
  for (char c : enterDay)
    if (c != '[' && c != ']') text += c;
  bool blank = true;
  for (char c : text) blank = blank && (c == ' ' || c == '\t');
  if (blank) return std::nullopt;
  std::vector<int32_t> days;
  bool unknown = false;
  for (const std::string& piece : engine::split(text, ',')) {
    // The table is written by hand: "[MON, WED]" and "mon" name the days they look like.
    const std::string name = engine::to_upper_ascii(engine::trim(piece));
    if (name == "ALL") {
      days.push_back(kAllDays);
      continue;
    }
    const auto found = std::find(kDays.begin(), kDays.end(), name);
    if (found == kDays.end()) {
      // Read as a day it would open the tower on that day and close it on its own.
      unknown = true;
      continue;
    }
    days.push_back(static_cast<int32_t>(found - kDays.begin()));
  }
  if (unknown) {
    engine::log::warning("data fault: tower open days \"" + std::string(enterDay) +
                         "\" name no weekday in some piece");
  }
  return days;
}

}  // namespace DefineStageTower
