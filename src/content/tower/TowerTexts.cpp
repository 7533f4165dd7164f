#include "content/tower/TowerTexts.h"

#include <array>
#include <string>

#include "engine/base/strings.h"

namespace DefineStageTower {

TOWER_TYPE ParseTowerType(std::string_view towerId) {
  const std::string upper = engine::to_upper_ascii(towerId);
  const TOWER_TYPE* type = engine::enum_table<TOWER_TYPE>().find(upper);
  return type ? *type : TOWER_TYPE::NULL_;
}

std::optional<std::vector<int32_t>> ReadOpenDays(std::string_view enterDay) {
  static constexpr std::array<std::string_view, 7> kDays = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  std::string text;
  for (char c : enterDay)
    if (c != '[' && c != ']') text += c;
  bool blank = true;
  for (char c : text) blank = blank && (c == ' ' || c == '\t');
  if (blank) return std::nullopt;
  std::vector<int32_t> days;
  for (const std::string& piece : engine::split(text, ',')) {
    if (engine::to_upper_ascii(piece) == "ALL") {
      days.push_back(kAllDays);
      continue;
    }
    int32_t day = 0;
    for (size_t i = 0; i < kDays.size(); ++i)
      if (kDays[i] == piece) day = static_cast<int32_t>(i);
    days.push_back(day);
  }
  return days;
}

}  // namespace DefineStageTower
