#pragma once
// The static registry of the balance tables. TableManager::Init fills it once per start from the
// loaded table group; afterwards it is only read, through the finder groups below.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace TableManager {

// Config.csv: every row's Value by its Name in lower case.
extern engine::OrderedMap<std::string, std::string> mConfig1;

namespace Config {

// The text value of a configuration key ("PveRank.StartDay"); the key is matched ignoring letter
// case. None when the key is absent.
std::optional<std::string> Find(std::string_view name);

}  // namespace Config

}  // namespace TableManager
