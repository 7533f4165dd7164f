#include "tables/rows/HousingTables.h"

#include <cmath>

#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

int32_t GetHousingFastFinishPrice(engine::TimeSpan left, int32_t totalMinutes, int32_t fastCost) {
  const double minutesLeft = std::ceil(left.total_minutes());
  const double quotient = minutesLeft / static_cast<double>(totalMinutes) * 100.0;
  int64_t percent = 0;
  if (std::isfinite(quotient)) {
    // Held before truncating, so that a huge quotient stays at 100.
    percent = engine::trunc_to_int64(quotient < 0.0 ? 0.0 : (quotient > 100.0 ? 100.0 : quotient));
  }
  // The product in 64 bits: 100 times a large fast cost leaves the 32-bit range.
  return static_cast<int32_t>(percent * fastCost / 100);
}

int32_t GetFloorOpenFastPrice(const TableData_Housingfloor& floor, engine::TimeSpan left) {
  return GetHousingFastFinishPrice(left, floor.OpenTimeUnlock, floor.Floor_OpenFastCost);
}

int32_t GetWasteClearFastPrice(const TableData_Housingfloor& floor, engine::TimeSpan left) {
  return GetHousingFastFinishPrice(left, floor.FloorWaste_ClearTime, floor.FloorWaste_FastCost);
}

std::vector<int32_t> ParseNonrotatingFurniture(std::string_view value) { return IntList(value); }

int64_t GetEffectFurnitureLimit(std::span<const Shared<const TableData_Housingfloor>> floors,
                                int32_t highestOpenFloor) {
  int64_t limit = 0;
  for (const Shared<const TableData_Housingfloor>& floor : floors) {
    if (floor && floor->Floor >= 0 && floor->Floor <= highestOpenFloor) {
      limit += floor->FurnitureEffectUseValue;
    }
  }
  return limit;
}

HousingTileEnums::TILE_PATTERN GetFloorPattern(const TableData_Housingfloorpattern& row) {
  return Utils::ParseEnum_Upper<HousingTileEnums::TILE_PATTERN>(
      row.Pattern, HousingTileEnums::TILE_PATTERN::ONE);
}

std::string GetFloorTileImage(const TableData_Housingfloorpattern& row, int32_t y) {
  if (GetFloorPattern(row) != HousingTileEnums::TILE_PATTERN::CHECK) return row.Image;
  const std::vector<std::string> parts = engine::split(row.Image, ',');
  // The parity of a negative coordinate is taken as that of its magnitude.
  const size_t at = (y % 2 == 0) ? 0 : 1;
  return at < parts.size() ? parts[at] : std::string();
}

// The loaders of this group's tables.
ZK_TABLES_Housing(ZK_TABLE_DEFINE)

}  // namespace TableData
