#pragma once
// The configuration lookups (text, integer, integer list) over the configuration table; the
// ad-reward readers over them are in tables/registry/Ads.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TableManager {

namespace Config {

// The text value of a configuration key ("PveRank.StartDay"); the key is matched ignoring letter
// case. None when the key is absent.
std::optional<std::string> Find(std::string_view name);
// The integer value of a configuration key, matched ignoring letter case; -1 when the key is
// absent or its value is no integer.
int32_t FindInt(std::string_view name);
// The value of a configuration key read as a list of integers: double quotes around it removed,
// split at every comma. An absent key gives an empty list; a part that is no integer (an empty
// part included) reads as 0, so the other numbers keep their positions.
std::vector<int32_t> FindIntArray(std::string_view name);

}  // namespace Config

}  // namespace TableManager
