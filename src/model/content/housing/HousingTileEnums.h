#pragma once
// The patterns a floor of the house can be laid in, which the floor pattern table's `Pattern`
// cell names; the floor tile of the housing view (screens/housing/HousingTile.h) names them as
// HousingTile::TILE_PATTERN.

#include <cstdint>

#include "engine/base/enum.h"

namespace HousingTileEnums {

// ONE lays every tile with the same picture; CHECK alternates two pictures like a checkerboard.
#define ZK_ENUM_HousingTile_TILE_PATTERN(X) X(ONE, 0) X(CHECK, 1)
ENGINE_ENUM(TILE_PATTERN, int32_t, ZK_ENUM_HousingTile_TILE_PATTERN)

}  // namespace HousingTileEnums
