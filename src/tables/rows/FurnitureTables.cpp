/*
 * Answers the furniture and shop questions that need more than one cell or a parsed one: sale
 * periods, discounts, limits, experience and upgrade costs. The on-sale and countdown checks both
 * build on GetFurnitureSalePeriod, and the discounted amount builds on GetFurnitureSaleDiscount,
 * so a malformed cell is judged in one place. The level functions walk the rows they are handed,
 * skip null ones and add up those in range, so the order of the rows does not matter.
 */
#include "tables/rows/FurnitureTables.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "engine/base/utf16.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"
#include "tables/rows/HousingTables.h"

namespace TableData {

namespace {

// The one sale kind that discounts an offer; every other kind (NONE among them) sells at full
// price.
constexpr std::string_view kSaleKind = "SALE";

// Holds a sum at the nearest 32-bit bound: 3,000,000,000 becomes 2,147,483,647, where a plain cast
// would turn it negative.
int32_t SaturateToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string GetFurnitureFootprint(const TableData_Furniture& row) {
  if (row.FurniturePrefab.empty()) return "---";
  // Length and cut both count UTF-16 units, not the bytes of the std::string, so they must stay
  // paired. "Base2x2" has 7 units and is cut from 4, which leaves "2x2".
  const size_t length = engine::length16(row.FurniturePrefab);
  if (length <= 3) return row.FurniturePrefab;
  return engine::substring16(row.FurniturePrefab, length - 3);
}

bool IsFurniturePlaceLimitReached(const TableData_Furniture& row, int32_t count) {
  return row.Furniture_PlaceLimit > 0 && count >= row.Furniture_PlaceLimit;
}

std::optional<FurnitureSalePeriod> GetFurnitureSalePeriod(const TableData_Furnitureshop& row) {
  static const engine::DateTime kNoEnd = NoEndDate();
  // DateOr puts the fallback in place of a blank cell only; written text that is no date comes
  // back empty and voids the whole period below.
  const std::optional<engine::DateTime> start =
      DateOr(row.Furniture_GroupSalePeriodStart, engine::DateTime::min_value());
  const std::optional<engine::DateTime> end = DateOr(row.Furniture_GroupSalePeriodEnd, kNoEnd);
  if (!start || !end) return std::nullopt;
  return FurnitureSalePeriod{*start, *end};
}

bool IsFurnitureShopOnSale(const TableData_Furnitureshop& row, engine::DateTime now) {
  const std::optional<FurnitureSalePeriod> period = GetFurnitureSalePeriod(row);
  return period && period->start <= now && now <= period->end;
}

bool IsFurnitureOfferCountdownShown(const TableData_Furnitureshop* group, engine::DateTime now) {
  if (!group || group->PeriodLocateMain) return false;
  const std::optional<FurnitureSalePeriod> period = GetFurnitureSalePeriod(*group);
  if (!period) return false;
  // A blank end was read as the year 9999, so this limit also hides the countdown of a group
  // without an end date.
  return period->end - now < engine::TimeSpan::from_days(3600);
}

bool IsFurnitureBuyLimitReached(const TableData_Furnitureshoplist& row, int32_t bought) {
  return row.Furniture_BuyLimit >= 1 && bought >= row.Furniture_BuyLimit;
}

std::optional<FurnitureSaleDiscount> GetFurnitureSaleDiscount(
    const TableData_Furnitureshoplist& row) {
  if (engine::trim(row.Furniture_SaleDiscount).empty()) return std::nullopt;
  const std::vector<std::string> parts = engine::split(row.Furniture_SaleDiscount, ';');
  // The kind is matched upper-cased and without the blanks around it.
  if (engine::to_upper_ascii(engine::trim(parts[0])) != kSaleKind) return std::nullopt;
  // "SALE" alone or "SALE;x" names no percentage; sell at full price rather than fail the shop.
  if (parts.size() < 2) return std::nullopt;
  const std::optional<int32_t> percent = engine::parse_int32(parts[1]);
  if (!percent) return std::nullopt;
  // `kind` keeps the case and blanks of the cell, though the match above ignored them; "SALE;20"
  // gives "SALE" and 20.
  return FurnitureSaleDiscount{parts[0], *percent};
}

int64_t GetFurnitureDiscountedAmount(const TableData_Furnitureshoplist& row, int64_t amount) {
  const std::optional<FurnitureSaleDiscount> discount = GetFurnitureSaleDiscount(row);
  if (!discount) return amount;
  // Widened before use so that the product is formed in 64 bits. Multiplying before dividing keeps
  // the precision, and the division drops the fraction: 99 at 15 percent is 99 x 85 = 8415, which
  // gives 84.
  const int64_t factor = 100 - static_cast<int64_t>(discount->percent);
  return engine::wrap_mul(amount, factor) / 100;
}

std::optional<int32_t> GetFurnitureLevelupGradeExp(const TableData_Furniturelevelup& row,
                                                   std::string_view grade) {
  // Only the per-grade columns may answer: no other field is named "Grade" and a grade.
  const std::string upper = engine::to_upper_ascii(grade);
  // An empty grade would otherwise ask for a field named just "Grade".
  if (upper.empty()) return std::nullopt;
  // The field name is built at run time ("ss" gives "GradeSS"), so renaming a grade column breaks
  // this lookup without a compile error.
  return Utils::GetReflection<int32_t>(row, "Grade" + upper);
}

int32_t GetFurnitureExpOfLevel(const TableData_Furnitureexp* gradeRow,
                               const std::vector<Shared<const TableData_Furniturelevelup>>& levels,
                               std::string_view grade, int32_t level) {
  int32_t exp = gradeRow ? gradeRow->FurnitureExp : 0;
  for (const Shared<const TableData_Furniturelevelup>& row : levels) {
    // With a base of 100 and rows for levels 1, 2 and 3 that add 10, 20 and 30, level 2 gives 130.
    if (!row || row->FurnitrueLevel > level) continue;
    exp = engine::wrap_add(exp, GetFurnitureLevelupGradeExp(*row, grade).value_or(0));
  }
  return exp;
}

FurnitureUpgradeCost GetFurnitureUpgradeCost(
    const std::vector<Shared<const TableData_Furniturelevelup>>& levels, int32_t fromLevel,
    int32_t toLevel) {
  FurnitureUpgradeCost cost;
  if (fromLevel >= toLevel) return cost;
  for (const Shared<const TableData_Furniturelevelup>& row : levels) {
    // The row of the current level is left out and that of the target counts: from 2 to 4 adds
    // rows 3 and 4.
    if (!row || row->FurnitrueLevel <= fromLevel || row->FurnitrueLevel > toLevel) continue;
    cost.minutes += row->FurnitureEffect_UpgradeTime;
    cost.fastCost += row->FurnitureEffect_UpgradeFastCost;
  }
  return cost;
}

int32_t GetFurnitureUpgradeFastPrice(
    const std::vector<Shared<const TableData_Furniturelevelup>>& levels, int32_t fromLevel,
    int32_t toLevel, engine::TimeSpan left) {
  if (fromLevel >= toLevel) return 0;
  const FurnitureUpgradeCost cost = GetFurnitureUpgradeCost(levels, fromLevel, toLevel);
  // The sums are narrowed only here, after adding up, because the shared housing price takes
  // 32-bit minutes and cost.
  return GetHousingFastFinishPrice(left, SaturateToInt32(cost.minutes),
                                   SaturateToInt32(cost.fastCost));
}

// The loaders of this group's tables.
ZK_TABLES_Furniture(ZK_TABLE_DEFINE)

}  // namespace TableData
