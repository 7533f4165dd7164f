/*
 * Works out the reward chances of random boxes, reads and checks summon prices, and looks up a
 * hero's chance by column name. What the player holds is left to the callbacks given to
 * IsPayableGachaPrice.
 */
#include "tables/rows/ItemGachaTables.h"

#include <string>

#include "core/Utils.h"
#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

std::vector<float> ItemRandomPercents(const TableData_Item& row, int32_t rewardCount) {
  std::vector<float> percents;
  // Leaves before the division below, which a count of 0 would break.
  if (rewardCount <= 0) return percents;
  percents.reserve(static_cast<size_t>(rewardCount));
  if (engine::trim(row.RandomPercent).empty()) {
    // The division is done in integers before the cast, so shares can sum to less than 100: 7
    // rewards get 14 each, 98 in total.
    percents.assign(static_cast<size_t>(rewardCount), static_cast<float>(100 / rewardCount));
    return percents;
  }
  const std::vector<std::string> parts = engine::split(row.RandomPercent, ',');
  // Runs over rewards, not parts: "50,x" for three rewards gives 50, 0, 0, and surplus parts are
  // ignored.
  for (size_t i = 0; i < static_cast<size_t>(rewardCount); ++i) {
    std::optional<float> percent;
    if (i < parts.size()) percent = engine::parse_float(parts[i]);
    percents.push_back(percent.value_or(0.0f));
  }
  return percents;
}

GachaPrice GachaMainPrice(const TableData_Gacha& row) {
  return ParseGachaPrice(row.PriceType, row.PriceArg1, row.PriceArg2);
}

GachaPrice GachaSubPrice(const TableData_Gacha& row) {
  return ParseGachaPrice(row.SubPricetype, row.SubPriceArg1, row.SubPriceArg2);
}

bool IsPayableGachaPrice(const GachaPrice& price,
                         const std::function<bool(Currency, int32_t)>& hasCurrency,
                         const std::function<bool(int32_t, int32_t)>& hasItem) {
  if (!price.IsPayableKind()) return false;
  switch (price.Type) {
    case Wealth::ITEM:
      // An empty callback counts as not holding the price.
      return hasItem && hasItem(price.ItemId, price.Amount);
    case Wealth::CURRENCY:
      return hasCurrency && hasCurrency(price.Currency, price.Amount);
    default:
      return false;
  }
}

std::optional<float> GachaUnitDropPercent(const TableData_Gachaunitpercent& row,
                                          std::string_view column) {
  return Utils::GetReflection<float>(row, column);
}

// The loaders of this group's tables.
ZK_TABLES_ItemGacha(ZK_TABLE_DEFINE)

}  // namespace TableData
