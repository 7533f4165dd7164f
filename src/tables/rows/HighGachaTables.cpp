/*
 * Reads both prices of a purchase option, chooses the one to offer and recognises the lucky hero's
 * drop name.
 */
#include "tables/rows/HighGachaTables.h"

#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

GachaPrice HighGachaMainPrice(const TableData_Highgacha& row) {
  return ParseGachaPrice(row.PriceType, row.PriceArg1, row.PriceArg2);
}

GachaPrice HighGachaSubPrice(const TableData_Highgacha& row) {
  return ParseGachaPrice(row.SubPricetype, row.SubPriceArg1, row.SubPriceArg2);
}

int32_t HighGachaOfferedPriceId(const TableData_Highgacha& row,
                                const std::function<bool(const GachaPrice&)>& canPay) {
  const GachaPrice sub = HighGachaSubPrice(row);
  // The kind is tested first, so canPay is only asked about payable kinds. An empty canPay counts
  // as unable to pay and leaves id 0.
  if (sub.IsPayableKind() && canPay && canPay(sub)) return 1;
  return 0;
}

bool IsLuckyHeroDropResult(std::string_view dropReward) {
  return engine::iequals_ascii(dropReward, "HERO");
}

bool IsLuckyHeroDropRate(std::string_view dropReward) { return dropReward == "HERO"; }

// The loaders of this group's tables.
ZK_TABLES_HighGacha(ZK_TABLE_DEFINE)

}  // namespace TableData
