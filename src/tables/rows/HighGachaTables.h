#pragma once
// The high gacha tables: the purchase options with their main and alternative prices, and the
// possible drops with the probabilities shown for them.

#include <cstdint>
#include <functional>
#include <string_view>

#include "tables/TableLoader.h"
#include "tables/rows/GachaPrice.h"

// clang-format off
#define ZK_TABLE_HighGacha(C, A)                                                               \
  C(Int, Index) C(Text, Name) C(Int, GachaCount) C(Text, PriceType) C(Text, PriceArg1)         \
  C(Text, PriceArg2) C(Text, SubPricetype) C(Text, SubPriceArg1) C(Text, SubPriceArg2)         \
  C(Text, LogID)
// clang-format on
// clang-format off
#define ZK_TABLE_HighDropRate(C, A) \
  C(Int, index) C(Float, DropPercent) C(Text, DropReward) C(Int, DropLimit)
// clang-format on

namespace TableData {

ZK_TABLE(HighGacha, Highgacha, ZK_TABLE_HighGacha)
ZK_TABLE(HighDropRate, Highdroprate, ZK_TABLE_HighDropRate)

// ---- Prices ----

// The main price (PriceType, PriceArg1, PriceArg2).
GachaPrice HighGachaMainPrice(const TableData_Highgacha& row);
// The alternative price (SubPricetype, SubPriceArg1, SubPriceArg2).
GachaPrice HighGachaSubPrice(const TableData_Highgacha& row);

// The price a purchase button offers, as the price id of the purchase request: 1, the
// alternative price, whenever it can be paid (a payable kind that `canPay` accepts); otherwise 0,
// the main price.
int32_t HighGachaOfferedPriceId(const TableData_Highgacha& row,
                                const std::function<bool(const GachaPrice&)>& canPay);

// ---- Drops ----

// A purchase result names the lucky hero drop by "HERO" in any letter case.
bool IsLuckyHeroDropResult(std::string_view dropReward);
// The rates list knows the lucky hero drop only as "HERO" in upper case.
bool IsLuckyHeroDropRate(std::string_view dropReward);

}  // namespace TableData

#define ZK_TABLES_HighGacha(X) X(HighGacha) X(HighDropRate)
