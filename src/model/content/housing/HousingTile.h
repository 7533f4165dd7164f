#pragma once
// A floor tile of the house. For now: the patterns a floor can be laid in, which the floor
// pattern table's `Pattern` cell names.

#include <cstdint>

#include "engine/base/enum.h"

// The name table of a nested enumeration must live at namespace scope to be found by lookup, so
// the pattern is declared here and named through the tile class.
namespace HousingTileEnums {

// ONE lays every tile with the same picture; CHECK alternates two pictures like a checkerboard.
#define ZK_ENUM_HousingTile_TILE_PATTERN(X) X(ONE, 0) X(CHECK, 1)
ENGINE_ENUM(TILE_PATTERN, int32_t, ZK_ENUM_HousingTile_TILE_PATTERN)

}  // namespace HousingTileEnums

class HousingTile {
 public:
  using TILE_PATTERN = HousingTileEnums::TILE_PATTERN;
};
