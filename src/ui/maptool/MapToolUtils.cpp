/*
 * Cuts coordinates to a fixed number of decimals, one component at a time, and shifts x and y by
 * the grid offset in opposite directions, so the two conversions undo each other up to float
 * rounding.
 */
#include "ui/maptool/MapToolUtils.h"

#include <cmath>

#include "ui/maptool/TileSetBase.h"

namespace MapToolUtils {

float Truncate(float value, int32_t belowMult) {
  // Handled apart because the last step divides by belowMult.
  if (belowMult == 0) return std::trunc(value);
  const float product = value * static_cast<float>(belowMult);
  // Negative values also move toward zero: -1.23456 with 10000 becomes -12345 and then -1.2345.
  return static_cast<float>(std::trunc(static_cast<double>(product)) / belowMult);
}

engine::ui::Vec2 Truncate(engine::ui::Vec2 value, int32_t belowMult) {
  return {Truncate(value.x, belowMult), Truncate(value.y, belowMult)};
}

engine::Vec3 Truncate(engine::Vec3 value, int32_t belowMult) {
  return {Truncate(value.x, belowMult), Truncate(value.y, belowMult), Truncate(value.z, belowMult)};
}

engine::Vec3 ConvertMousePositionToTilePosition(engine::Vec3 v) {
  return {v.x + TileSetBase::GridOffset.x, v.y + TileSetBase::GridOffset.y, v.z};
}

engine::Vec3 ConvertTilePositionToMousePosition(engine::Vec3 v) {
  return {v.x - TileSetBase::GridOffset.x, v.y - TileSetBase::GridOffset.y, v.z};
}

}  // namespace MapToolUtils
