#pragma once
// Housing, the player's building whose floors are furnished and where heroes stay: the housing
// settings as name and value pairs, the furniture grades that can be dismissed, the floors with
// their opening and waste-clearing costs, the furniture summon lists and the floor and wall
// patterns.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "model/content/housing/HousingTileEnums.h"
#include "tables/TableLoader.h"

// Housing settings, one name and value per row.
#define ZK_TABLE_Housing(C, A) C(Text, Name) C(Text, Value)

// One row per furniture grade that can be dismissed.
#define ZK_TABLE_HousingDismiss(C, A) C(Int, index) C(Text, FurnitureGrade) C(Text, DismissReward)

// One row per floor.
// clang-format off
#define ZK_TABLE_HousingFloor(C, A)                                                                \
  C(Int, Floor) C(Text, Floor_OpenCost) C(Int, Floor_OpenFastCost) C(Int, Floor_HeroCountMax)      \
  C(Int, FloorWaste_Count) C(Text, FloorWaste_ClearCost) C(Int, FloorWaste_HeroCount)              \
  C(Int, FloorWaste_ClearTime) C(Int, FloorWaste_FastCost) C(Int, FurnitureEffectUseValue)         \
  C(Int, OpenTimeUnlock)
// clang-format on

// Furniture summon lists.
// clang-format off
#define ZK_TABLE_HousingGacha(C, A)                                                                \
  C(Int, GachaListGroup) C(Int, FurnitureID) C(Float, Furniture_GachaPercent)
// clang-format on

// Floor and wall patterns.
// clang-format off
#define ZK_TABLE_HousingFloorPattern(C, A)                                                         \
  C(Text, PatternID) C(Text, Pattern) C(Text, StairImage) C(Text, Image)
// clang-format on

namespace TableData {

ZK_TABLE(Housing, Housing, ZK_TABLE_Housing)
ZK_TABLE(HousingDismiss, Housingdismiss, ZK_TABLE_HousingDismiss)
ZK_TABLE(HousingFloor, Housingfloor, ZK_TABLE_HousingFloor)
ZK_TABLE(HousingGacha, Housinggacha, ZK_TABLE_HousingGacha)
ZK_TABLE(HousingFloorPattern, Housingfloorpattern, ZK_TABLE_HousingFloorPattern)

// ---- Reader rules ------------------------------------------------------------------------------

// The price of finishing a timed housing job at once, in proportion to the time left: the minutes
// left taken up to the next whole minute, over the job's total minutes, as a whole percentage
// (truncated, held between 0 and 100; 0 when the quotient is not finite), times the fast cost,
// divided by 100 in whole numbers. A job already over costs nothing.
int32_t GetHousingFastFinishPrice(engine::TimeSpan left, int32_t totalMinutes, int32_t fastCost);

// Opening a floor at once (`OpenTimeUnlock` minutes, `Floor_OpenFastCost`).
int32_t GetFloorOpenFastPrice(const TableData_Housingfloor& floor, engine::TimeSpan left);

// Clearing a floor's waste at once (`FloorWaste_ClearTime` minutes, `FloorWaste_FastCost`).
int32_t GetWasteClearFastPrice(const TableData_Housingfloor& floor, engine::TimeSpan left);

// The furniture ids of the "Nonrotating.Furniture" setting: the parts between "," that are
// integers, in order; the others are skipped.
std::vector<int32_t> ParseNonrotatingFurniture(std::string_view value);

// How many effect furniture pieces may be placed: the sum of `FurnitureEffectUseValue` over the
// floors 0 up to the highest opened floor.
int64_t GetEffectFurnitureLimit(std::span<const Shared<const TableData_Housingfloor>> floors,
                                int32_t highestOpenFloor);

// The pattern of a floor pattern row: `Pattern` upper-cased, ONE for a text that names none.
HousingTileEnums::TILE_PATTERN GetFloorPattern(const TableData_Housingfloorpattern& row);

// The sprite of a floor tile whose second coordinate is y: `Image` for a ONE pattern; for a CHECK
// pattern the ","-separated entry of `Image` chosen by the parity of y (empty when the cell holds
// fewer entries).
std::string GetFloorTileImage(const TableData_Housingfloorpattern& row, int32_t y);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Housing(X)                                                                       \
  X(Housing) X(HousingDismiss) X(HousingFloor) X(HousingGacha) X(HousingFloorPattern)
// clang-format on
