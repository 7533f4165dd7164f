#pragma once
// Definitions of the content shops (the shops paid in content currencies): which shop a stock
// line belongs to, how its stock is renewed, and one line of a shop's stock.
//
// The last member of both enumerations is named Null: NULL is the null-pointer macro.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/enum.h"
#include "model/define/ServerEnums.h"

namespace DefineContentShop {

#define ZK_ENUM_DefineContentShop_ContentShopCategoryType(X) \
  X(NORMAL, 0) X(GUILD, 1) X(MAZE, 2) X(ARENA, 3) X(DISMISS, 4) X(PVERANKING, 5) X(Null, 6)
ENGINE_ENUM(ContentShopCategoryType, int32_t, ZK_ENUM_DefineContentShop_ContentShopCategoryType)

#define ZK_ENUM_DefineContentShop_ResetType(X) \
  X(DAILY, 0) X(WEEKLY, 1) X(MONTHLY, 2) X(ROLLING, 3) X(FADE, 4) X(Null, 5)
ENGINE_ENUM(ResetType, int32_t, ZK_ENUM_DefineContentShop_ResetType)

// One line of a content shop's stock: the goods slot (index and sub-index), purchases left, the
// currency paid, the shop, its badge, the goods (wealth kind, table id and count) and the price.
class ContentPackageShopData {
 public:
  ContentPackageShopData(int32_t index, int32_t subidx, int32_t purchaseCount,
                         ZKShare::Define::Currency payType,
                         ContentShopCategoryType contentShopCategoryType, std::string packageBadge,
                         int32_t badgePercent, ZKShare::Define::Wealth wealth, int32_t tableId,
                         int32_t itemCount, int32_t price)
      : index(index),
        subidx(subidx),
        purchaseCount(purchaseCount),
        payType(payType),
        contentShopCategoryType(contentShopCategoryType),
        packageBadge(std::move(packageBadge)),
        badgePercent(badgePercent),
        wealth(wealth),
        tableId(tableId),
        itemCount(itemCount),
        price(price) {}

  int32_t index = 0;
  int32_t subidx = 0;
  int32_t purchaseCount = 0;
  ZKShare::Define::Currency payType{};
  ContentShopCategoryType contentShopCategoryType = ContentShopCategoryType::Null;
  std::string packageBadge;
  int32_t badgePercent = 0;
  ZKShare::Define::Wealth wealth{};
  int32_t tableId = 0;
  int32_t itemCount = 0;
  int32_t price = 0;
};

}  // namespace DefineContentShop
