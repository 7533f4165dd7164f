#pragma once
// The tower table's texts: a tower's kind ("FIRETOWER") and its open days ("[MON,WED]", "ALL").
// Both come from the balance tables, so any text reads, and nothing reads past it.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"

namespace DefineStageTower {

#define ZK_ENUM_DefineStageTower_TOWER_TYPE(X) \
  X(NORMALTOWER, 0) X(FIRETOWER, 1) X(WINDTOWER, 2) X(NATURETOWER, 3) X(WATERTOWER, 4) X(NULL_, 5)
ENGINE_ENUM(TOWER_TYPE, int32_t, ZK_ENUM_DefineStageTower_TOWER_TYPE)

// The tower kind a TowerId names, read upper-cased; NULL_ for any other text.
TOWER_TYPE ParseTowerType(std::string_view towerId);

// An open-days piece of "ALL" (any letter case): every day.
inline constexpr int32_t kAllDays = -1;
// The pieces of open days in order: "[" and "]" removed, split at ","; each, trimmed and in any
// letter case, the weekday (Sunday 0 to Saturday 6) of its three-letter name ("MON"), or kAllDays.
// A piece naming no day opens no day and is left out, with one data-fault line for the text. None
// for an empty or blank text (a tower never open, a door that keeps its lock).
std::optional<std::vector<int32_t>> ReadOpenDays(std::string_view enterDay);

}  // namespace DefineStageTower
