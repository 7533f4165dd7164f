#pragma once
// Position utilities of the map-editing tool: truncation to a number of decimals and the
// conversion between pointer and tile positions by the shared grid offset.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/ui/canvas.h"

namespace MapToolUtils {

// The value × belowMult truncated toward zero, divided back: with a power of ten the value keeps
// that many decimals (1.23456 with 10000: 1.2345). With 0 the value itself truncated toward zero.
float Truncate(float value, int32_t belowMult);
engine::ui::Vec2 Truncate(engine::ui::Vec2 value, int32_t belowMult);
engine::Vec3 Truncate(engine::Vec3 value, int32_t belowMult);

// Shifted by TileSetBase::GridOffset (z kept), and back.
engine::Vec3 ConvertMousePositionToTilePosition(engine::Vec3 v);
engine::Vec3 ConvertTilePositionToMousePosition(engine::Vec3 v);

}  // namespace MapToolUtils
