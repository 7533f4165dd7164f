#pragma once
// The item table (every kind of item the player can hold) and the hero summon tables: one row
// per summon button with its prices and presentation, the bonus gauge rewards, the chance of
// each hero grade and the chance of each hero.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/define/ServerEnums.h"
#include "tables/TableLoader.h"
#include "tables/rows/GachaPrice.h"

// clang-format off
#define ZK_TABLE_Item(C, A)                                                               \
  C(Int, Index) C(Text, Name) C(Text, Description) C(Text, Type) C(Int, Quality)          \
  C(Int, BuyPriceDiamond) C(Text, RandomPercent) C(Text, Containments) C(Int, RewardTime) \
  C(Int, Count) C(Int, SoulStoneGrade) C(Int, UseLevelLimit) C(Int, HPCharge)             \
  C(Int, MPCharge) C(Text, UIIcon) C(Text, UISmallIcon) C(Int, FactionID) C(Int, EquipExp)
// clang-format on
// clang-format off
#define ZK_TABLE_Gacha(C, A)                                                              \
  C(Int, Index) C(Int, Category) C(Text, Name) C(Int, GachaCount) C(Text, PriceType)      \
  C(Text, PriceArg1) C(Text, PriceArg2) C(Text, SubPricetype) C(Text, SubPriceArg1)       \
  C(Text, SubPriceArg2) C(Text, FactionType) C(Int, DropPattern) C(Int, GachaProgressPt)  \
  C(Text, TitleColor) C(Text, TitleOutColor) C(Text, UnitDropPercent) C(Text, Background) \
  C(Text, Background_Small) C(Text, LogID)
// clang-format on
#define ZK_TABLE_GachaBonus(C, A) C(Int, Index) C(Int, UpgradePt) C(Int, Count) C(Text, Rewards)
// clang-format off
#define ZK_TABLE_GachaDropPattern(C, A) \
  C(Int, index) C(Text, DropGrade) C(Text, DropPercent) C(Text, NewGrade) C(Text, NewPercent)
// clang-format on
// Gacha rows name these four columns by their text, so each stays a field of its own name.
// clang-format off
#define ZK_TABLE_GachaUnitPercent(C, A)                               \
  C(Int, Index) C(Float, UnitDropPercent1) C(Float, UnitDropPercent2) \
  C(Float, UnitDropPercent3) C(Float, UnitDropPercent4)
// clang-format on

namespace TableData {

ZK_TABLE(Item, Item, ZK_TABLE_Item)
ZK_TABLE(Gacha, Gacha, ZK_TABLE_Gacha)
ZK_TABLE(GachaBonus, Gachabonus, ZK_TABLE_GachaBonus)
ZK_TABLE(GachaDropPattern, Gachadroppattern, ZK_TABLE_GachaDropPattern)
ZK_TABLE(GachaUnitPercent, Gachaunitpercent, ZK_TABLE_GachaUnitPercent)

// The chance in percent of each of the `rewardCount` rewards of a random box, in reward order.
// A blank RandomPercent gives every reward an equal whole share (100 / rewardCount in integers:
// three rewards get 33 each); otherwise the ","-separated parts are read as decimal numbers, one
// per reward. A part that is missing or no number reads 0, so a short list never reads past
// its end.
std::vector<float> ItemRandomPercents(const TableData_Item& row, int32_t rewardCount);

// The prices of a summon button: the main one (PriceType, PriceArg1, PriceArg2) and the
// alternative one (SubPricetype, SubPriceArg1, SubPriceArg2).
GachaPrice GachaMainPrice(const TableData_Gacha& row);
GachaPrice GachaSubPrice(const TableData_Gacha& row);

// Whether the player can pay a price: an amount of at least 1 that the player holds of the
// currency (hasCurrency) or item (hasItem); any other kind is never payable.
bool IsPayableGachaPrice(const GachaPrice& price,
                         const std::function<bool(ZKShare::Define::Currency, int32_t)>& hasCurrency,
                         const std::function<bool(int32_t, int32_t)>& hasItem);

// The hero's chance in the column a Gacha row's UnitDropPercent names ("UnitDropPercent1" to
// "UnitDropPercent4"); none when the text names no such column.
std::optional<float> GachaUnitDropPercent(const TableData_Gachaunitpercent& row,
                                          std::string_view column);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_ItemGacha(X) \
  X(Item) X(Gacha) X(GachaBonus) X(GachaDropPattern) X(GachaUnitPercent)
// clang-format on
