/*
 * Builds a typed price from three text cells. The kind is read first because it decides whether
 * argument 1 is an item id or a currency name; an unreadable amount becomes 0, which IsPayableKind
 * then refuses.
 */
#include "tables/rows/GachaPrice.h"

#include "core/Utils.h"
#include "engine/base/strings.h"

namespace TableData {

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

bool GachaPrice::IsPayableKind() const {
  return Amount > 0 && (Type == Wealth::CURRENCY || Type == Wealth::ITEM);
}

GachaPrice ParseGachaPrice(std::string_view kind, std::string_view arg1, std::string_view arg2) {
  GachaPrice price;
  price.Type = Utils::ParseEnum_Upper<Wealth>(kind, Wealth::CURRENCY);
  price.Amount = engine::parse_int32(arg2).value_or(0);
  if (price.Type == Wealth::ITEM) {
    price.ItemId = engine::parse_int32(arg1).value_or(0);
  } else if (price.Type == Wealth::CURRENCY) {
    price.Currency = Utils::ParseEnum_Upper<Currency>(arg1, Currency::GOLD);
  }
  return price;
}

}  // namespace TableData
