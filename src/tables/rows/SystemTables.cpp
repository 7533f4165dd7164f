/*
 * Computes shop refresh and hero slot prices from the system settings row and counts supplied by
 * the caller. The three shop functions pass their own columns to one shared formula, so a change
 * to its cap affects them all.
 */
#include "tables/rows/SystemTables.h"

#include <algorithm>
#include <limits>

#include "tables/TableLoaderImpl.h"

namespace TableData {

int32_t ShopRefreshPrice(int32_t firstPrice, int32_t extPrice, int32_t maxPrice,
                         int32_t refreshedToday) {
  // Summed in 64 bits: a long day of refreshes must not wrap below the highest price.
  const int64_t sum = int64_t{firstPrice} + int64_t{extPrice} * refreshedToday;
  // The cap applies first, then the lower bound keeps the narrowing cast in range. Prices of 50
  // plus 20 per refresh, capped at 100, give 90 after two refreshes and 100 after three.
  const int64_t price =
      std::max<int64_t>(std::min<int64_t>(sum, maxPrice), std::numeric_limits<int32_t>::min());
  return static_cast<int32_t>(price);
}

int32_t NormalShopRefreshPrice(const TableData_Systembasic& row, int32_t refreshedToday) {
  return ShopRefreshPrice(row.NormalShopRefresh, row.NormalShopRefresh_EXT_DIA,
                          row.NormalShopRefresh_MAX_DIA, refreshedToday);
}

int32_t GuildShopRefreshPrice(const TableData_Systembasic& row, int32_t refreshedToday) {
  return ShopRefreshPrice(row.GuildShopRefresh, row.GuildShopRefresh_EXT_DIA,
                          row.GuildShopRefresh_MAX_DIA, refreshedToday);
}

int32_t PveRankingShopRefreshPrice(const TableData_Systembasic& row, int32_t refreshedToday) {
  return ShopRefreshPrice(row.PveRankingShopRefresh, row.PveRankingShopRefresh_EXT_DIA,
                          row.PveRankingShopRefresh_MAX_DIA, refreshedToday);
}

int64_t HeroSlotExpansionPrice(const TableData_Systembasic& row, int32_t heroSlots,
                               int32_t vipBonusSlots, int32_t housingBonusSlots) {
  // Widening the first operand makes the whole subtraction 64-bit.
  const int64_t bought = int64_t{heroSlots} - housingBonusSlots - row.UNIT_SLOT_DEF - vipBonusSlots;
  const int64_t step = int64_t{row.UNIT_SLOT_CNT} * row.UNIT_SLOT_EXT;
  // With 5 expansions of 5 slots the step is 25, so 60 bought slots count as 2 full steps.
  const int64_t steps = step == 0 ? 0 : bought / step;  // truncated toward zero
  return int64_t{row.UNIT_SLOT_DIA} + int64_t{row.UNIT_SLOT_EXT_DIA} * steps;
}

// The loaders of this group's tables.
ZK_TABLES_System(ZK_TABLE_DEFINE)

}  // namespace TableData
