#pragma once
// What a locked dungeon's message names, read from its two unlock texts: the campaign stage of
// `Unlock1` (its part after the kind, past a leading "GTE"; "1-1" when the text is empty) and the
// dungeon id and percent of `Unlock2` (its next two parts, shifted the same way; 0 when missing
// or no integer). Never throws.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace DefineDungeon {

struct DungeonUnlockNeeds {
  std::string stage;
  int32_t dungeonID = 0;
  int32_t percent = 0;
  // Unlock2 is set but its percent is missing or no integer.
  bool percentFault = false;
  friend bool operator==(const DungeonUnlockNeeds&, const DungeonUnlockNeeds&) = default;
};

inline std::vector<std::string> UnlockParts(std::string_view text) {
  std::vector<std::string> parts = engine::split(text, ';');
  if (!parts.empty() && parts.front() == "GTE") parts.erase(parts.begin());
  return parts;
}

inline DungeonUnlockNeeds ReadUnlockNeeds(std::string_view unlock1, std::string_view unlock2) {
  DungeonUnlockNeeds needs;
  if (unlock1.empty()) {
    needs.stage = "1-1";
  } else if (const std::vector<std::string> parts = UnlockParts(unlock1); parts.size() > 1) {
    needs.stage = parts[1];
  }
  if (!unlock2.empty()) {
    const std::vector<std::string> parts = UnlockParts(unlock2);
    if (parts.size() > 1) needs.dungeonID = engine::parse_int32(parts[1]).value_or(0);
    const auto percent = parts.size() > 2 ? engine::parse_int32(parts[2]) : std::nullopt;
    needs.percent = percent.value_or(0);
    needs.percentFault = !percent.has_value();
  }
  return needs;
}

}  // namespace DefineDungeon
