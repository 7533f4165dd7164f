#include "tables/rows/HighGachaTables.h"

#include "core/Utils.h"
#include "engine/base/strings.h"

namespace TableData {

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

bool HighGachaPrice::IsPayableKind() const {
  return Amount > 0 && (Kind == Wealth::CURRENCY || Kind == Wealth::ITEM);
}

HighGachaPrice ReadHighGachaPrice(std::string_view kind, std::string_view arg1,
                                  std::string_view arg2) {
  HighGachaPrice price;
  price.Kind = Utils::ParseEnum_Upper<Wealth>(kind, Wealth::CURRENCY);
  price.Amount = engine::parse_int32(arg2).value_or(0);
  if (price.Kind == Wealth::ITEM) {
    price.ItemId = engine::parse_int32(arg1).value_or(0);
  } else if (price.Kind == Wealth::CURRENCY) {
    price.CurrencyType = Utils::ParseEnum_Upper<Currency>(arg1, Currency::GOLD);
  }
  return price;
}

HighGachaPrice HighGachaMainPrice(const TableData_Highgacha& row) {
  return ReadHighGachaPrice(row.PriceType, row.PriceArg1, row.PriceArg2);
}

HighGachaPrice HighGachaSubPrice(const TableData_Highgacha& row) {
  return ReadHighGachaPrice(row.SubPricetype, row.SubPriceArg1, row.SubPriceArg2);
}

int32_t HighGachaOfferedPriceId(const TableData_Highgacha& row,
                                const std::function<bool(const HighGachaPrice&)>& canPay) {
  const HighGachaPrice sub = HighGachaSubPrice(row);
  if (sub.IsPayableKind() && canPay && canPay(sub)) return 1;
  return 0;
}

bool IsLuckyHeroDropResult(std::string_view dropReward) {
  return engine::iequals_ascii(dropReward, "HERO");
}

bool IsLuckyHeroDropRate(std::string_view dropReward) { return dropReward == "HERO"; }

}  // namespace TableData
