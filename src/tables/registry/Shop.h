#pragma once
// The shop indexes: the cash shop's package lists per tab, the special-seller offers, the sale
// windows and selectable products of packages, the growth packages' step rewards and the store
// product ids of every package; the content shops with their goods slots; the VIP levels.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/ShopFields.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/define/ServerEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/CashShopTables.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/ResonanceVipTables.h"

namespace TableManager {

namespace CashShop {

namespace ShopIndex {
// The product id of a package row on the store of `billingType`: the Android column for GOOGLE,
// IOS for APPLE, Onestore for ONESTORE, the package id itself for any other store.
const TableData::TableText& StoreProductKey(const TableData::TableData_Cashshopindex& row,
                                            ZKShare::Define::BillingType billingType);
// The store product id of every package row, in table order, empty texts included.
std::vector<std::string> GetPlatformProductKeyList(ZKShare::Define::BillingType billingType);
// The store product id of the first package row whose PackageId is `packageId`; none when no
// row has it.
std::optional<std::string> GetProductIDToPackageKey(const std::string& packageId,
                                                    ZKShare::Define::BillingType billingType);
}  // namespace ShopIndex

namespace Daily {
const Rows<TableData::TableData_Cashshopdaily>& FindAll();
}  // namespace Daily
namespace Weekly {
const Rows<TableData::TableData_Cashshopweekly>& FindAll();
}  // namespace Weekly
namespace Monthly {
const Rows<TableData::TableData_Cashshopmonthly>& FindAll();
}  // namespace Monthly
namespace Star {
const Rows<TableData::TableData_Cashshopstar>& FindAll();
}  // namespace Star
namespace Limit {
const Rows<TableData::TableData_Cashshoplimit>& FindAll();
}  // namespace Limit
namespace Subscription {
const Rows<TableData::TableData_Cashshopsubscription>& FindAll();
}  // namespace Subscription
namespace Hero {
const Rows<TableData::TableData_Cashshophero>& FindAll();
}  // namespace Hero
namespace Beginner {
const Rows<TableData::TableData_Cashshopbeginner>& FindAll();
}  // namespace Beginner
namespace Skein {
const Rows<TableData::TableData_Cashshopskinpiece>& FindAll();
}  // namespace Skein
namespace Skin {
const Rows<TableData::TableData_Cashshopskin>& FindAll();
}  // namespace Skin

namespace Quest {
const Rows<TableData::TableData_Cashshopquest>& FindAll();
namespace Reward {
const TableData::TableData_Cashshopquestreward* Find(int32_t index);
// The step rewards of a growth package (matched against ShopId); none when absent.
const Rows<TableData::TableData_Cashshopquestreward>* FindMany(const std::string& packageId);
}  // namespace Reward
}  // namespace Quest

namespace Instant {
const Rows<TableData::TableData_Cashshopinstant>& FindAll();
const TableData::TableData_Cashshopinstant* Find(int32_t index);
}  // namespace Instant

namespace PackageTime {
const Rows<TableData::TableData_Packagetime>* FindMany(const std::string& timeKey);
}  // namespace PackageTime

namespace PackageProductGroup {
const Rows<TableData::TableData_Packageproductgroup>* FindMany(const std::string& packageId);
}  // namespace PackageProductGroup

}  // namespace CashShop

namespace ContentShop {
const Rows<TableData::TableData_Contentshop>& FindAll();
namespace Arrangement {
// The goods slot of a shop index and sub-index; none when either is absent.
const TableData::TableData_Contentshoparrangement* Find(int32_t index, int32_t subIndex);
}  // namespace Arrangement
}  // namespace ContentShop

namespace VIP {
const Rows<TableData::TableData_Vip>& FindAll();
const TableData::TableData_Vip* Find(int32_t vipLevel);
}  // namespace VIP

}  // namespace TableManager
