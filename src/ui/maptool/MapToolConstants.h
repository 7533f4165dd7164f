#pragma once
// Constants of the map-editing tool that the game's tile views keep: the tool's version and the
// divisor its tile positions are truncated with (MapToolUtils::Truncate).

#include <cstdint>
#include <string_view>

namespace MapToolConstants {

inline constexpr std::string_view CURRENT_VERSION_STRING = "1.0";
inline constexpr int32_t TILE_POSITION_TRUNCATE_DIVIDE = 10000;

}  // namespace MapToolConstants
