// The tower table's texts: any tower kind reads as one of the kinds, upper-cased or not; any open
// days read as pieces that are weekdays or every day, a ","-piece naming no day left out, and a
// text of the pieces' names written back reads as the same pieces (none at all as no days).
#include <array>
#include <string>

#include "content/tower/TowerTexts.h"
#include "fuzz/FuzzTarget.h"

namespace T = DefineStageTower;

ZK_FUZZ_TARGET(tower_texts) {
  const std::string text(fuzz::Text(data, size));
  const T::TOWER_TYPE type = T::ParseTowerType(text);
  ZK_FUZZ_CHECK(static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) <= 5);
  const auto days = T::ReadOpenDays(text);
  if (!days) return 0;
  static constexpr std::array<const char*, 7> kNames = {"SUN", "MON", "TUE", "WED",
                                                        "THU", "FRI", "SAT"};
  std::string written = "[";
  for (size_t i = 0; i < days->size(); ++i) {
    const int32_t day = (*days)[i];
    ZK_FUZZ_CHECK(day == T::kAllDays || (day >= 0 && day < 7));
    written += (i > 0 ? "," : "") +
               std::string(day == T::kAllDays ? "ALL" : kNames[static_cast<size_t>(day)]);
  }
  written += "]";
  ZK_FUZZ_CHECK(days->empty() ? !T::ReadOpenDays(written) : T::ReadOpenDays(written) == days);
  return 0;
}
