#pragma once
// The price of a summon or high gacha purchase option, read from the three texts its row gives
// for it: the kind, argument 1 and argument 2.

#include <cstdint>
#include <string_view>

#include "model/define/ServerEnums.h"

namespace TableData {

struct GachaPrice {
  // The kind, upper-cased; CURRENCY for a text that names no kind.
  ZKShare::Define::Wealth Type = ZKShare::Define::Wealth::CURRENCY;
  // For CURRENCY: the currency, upper-cased; GOLD for a text that names none.
  ZKShare::Define::Currency Currency = ZKShare::Define::Currency::GOLD;
  // For ITEM: the item id; 0 when it is no number.
  int32_t ItemId = 0;
  // The amount; 0 when it is no number (a fraction or a number beyond 32 bits is none).
  int32_t Amount = 0;

  // Whether the price can be paid at all: a currency or an item price of a positive amount.
  // Whether the player holds enough is the caller's question.
  bool IsPayableKind() const;
};

// The kind is an upper-cased Wealth name (CURRENCY when it names none); argument 1 is an
// upper-cased Currency name (GOLD when it names none) for CURRENCY and the item id (0 when it is
// no number) for ITEM, and is not read for other kinds; argument 2 is the amount (0 when it is no
// number).
GachaPrice ParseGachaPrice(std::string_view kind, std::string_view arg1, std::string_view arg2);

}  // namespace TableData
