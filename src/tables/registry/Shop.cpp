/*
 * Indexes the cash shop, content shop and VIP tables and looks up products, rewards and shop slots
 * in them. Three build steps fill the file-level state: lists for tables read whole, maps where a
 * key must be unique, and groups where several rows share one. The finders below read that state
 * without changing it, so they need the matching build step to have run first. Pointers and
 * references they return lead into the indexed data, whereas the store key functions hand out
 * copied strings.
 */
#include "tables/registry/Shop.h"

#include <tuple>

#include "tables/registry/Build.h"
#include "tables/registry/Lookup.h"
#include "tables/registry/ShopFields.h"

namespace TableManager {

ListRef<TableData::TableData_Cashshopindex> mCashShopIndex;
ListRef<TableData::TableData_Cashshopdaily> mCashShopDaily;
ListRef<TableData::TableData_Cashshopweekly> mCashShopWeekly;
ListRef<TableData::TableData_Cashshopmonthly> mCashShopMonthly;
ListRef<TableData::TableData_Cashshopstar> mCashShopStar;
ListRef<TableData::TableData_Cashshoplimit> mCashShopLimit;
ListRef<TableData::TableData_Cashshopsubscription> mCashShopSubscription;
ListRef<TableData::TableData_Cashshophero> mCashShopHero;
ListRef<TableData::TableData_Cashshopbeginner> mCashShopBeginner;
ListRef<TableData::TableData_Cashshopinstant> mCashShopInstant;
// Holds the same table as mCashShopInstant, keyed by Index for single lookups.
RowMap<int32_t, TableData::TableData_Cashshopinstant> mCashShopInstantMap;
ListRef<TableData::TableData_Cashshopquest> mCashShopQuest;
GroupMap<std::string, TableData::TableData_Packagetime> mCashShopPackageTime;
GroupMap<std::string, TableData::TableData_Packageproductgroup> mCashShopPackageProductGroup;
ListRef<TableData::TableData_Cashshopskinpiece> mCashShopSkein;
ListRef<TableData::TableData_Cashshopskin> mCashShopSkin;
// The quest rewards are held in two ways: here as all rows of one ShopId, and in
// mCashShopQuestReward as single rows by their own index.
GroupMap<std::string, TableData::TableData_Cashshopquestreward> mCashShopQuestRewardList;
RowMap<int32_t, TableData::TableData_Cashshopquestreward> mCashShopQuestReward;
ListRef<TableData::TableData_Contentshop> mContentShop;
// Nested by Index and then SubIndex, so a row is identified by the pair and the same SubIndex may
// appear under different Index values.
Map<int32_t, RowMap<int32_t, TableData::TableData_Contentshoparrangement>> mContentShopArrangement;
ListRef<TableData::TableData_Vip> mVip;
RowMap<int32_t, TableData::TableData_Vip> mVip2;

namespace Build {

engine::Result<void> CashShop(Group& group) {
  mCashShopIndex = Index::ListOf(group.CashShopIndexTable);
  mCashShopDaily = Index::ListOf(group.CashShopDailyTable);
  mCashShopWeekly = Index::ListOf(group.CashShopWeeklyTable);
  mCashShopMonthly = Index::ListOf(group.CashShopMonthlyTable);
  mCashShopStar = Index::ListOf(group.CashShopStarTable);
  mCashShopLimit = Index::ListOf(group.CashShopLimitTable);
  mCashShopSubscription = Index::ListOf(group.CashShopSubscriptionTable);
  mCashShopHero = Index::ListOf(group.CashShopHeroTable);
  mCashShopBeginner = Index::ListOf(group.CashShopBeginnerTable);
  mCashShopInstant = Index::ListOf(group.CashShopInstantTable);

  // This keyed map can fail on a repeated Index. If it does, the lists above are already replaced
  // while the indexes below keep their former content.
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.CashShopInstantTable), "CashShopInstant",
                         ZK_FIELD(mCashShopInstantMap),
                         [](const TableData::TableData_Cashshopinstant& r) { return r.Index; }));

  mCashShopQuest = Index::ListOf(group.CashShopQuestTable);
  // Several rows may carry the same TimeKey, so they are collected into a group and a repeated key
  // is not an error. The product groups below work the same way by PackageId.
  mCashShopPackageTime = Index::GroupBy<std::string>(
      Index::RowsOf(group.PackageTimeTable),
      [](const TableData::TableData_Packagetime& r) { return r.TimeKey; });
  mCashShopPackageProductGroup = Index::GroupBy<std::string>(
      Index::RowsOf(group.PackageProductGroupTable),
      [](const TableData::TableData_Packageproductgroup& r) { return r.PackageId; });
  // The two skin fields are easy to confuse: mCashShopSkein holds the skin piece table, and
  // mCashShopSkin holds the skin table.
  mCashShopSkein = Index::ListOf(group.CashShopSkinPieceTable);
  mCashShopSkin = Index::ListOf(group.CashShopSkinTable);

  using TableData::TableData_Cashshopquestreward;
  const Rows<TableData_Cashshopquestreward>& rewards =
      Index::RowsOf(group.CashShopQuestRewardTable);
  // The key is the ShopId column, although the finder that reads this group calls its argument
  // packageId; callers must pass a value that occurs in ShopId.
  mCashShopQuestRewardList = Index::GroupBy<std::string>(
      rewards, [](const TableData_Cashshopquestreward& r) { return r.ShopId; });
  ZK_BUILD(Index::RowsBy(rewards, "CashShopQuestReward", ZK_FIELD(mCashShopQuestReward),
                         [](const TableData_Cashshopquestreward& r) { return r.index; }));
  return engine::ok();
}

engine::Result<void> ContentShop(Group& group) {
  mContentShop = Index::ListOf(group.ContentShopTable);

  using TableData::TableData_Contentshoparrangement;
  // Filled locally and moved into mContentShopArrangement only after every row has been accepted,
  // so a repeated key never leaves that map half built. The mContentShop list has already been
  // replaced by then.
  Map<int32_t, RowMap<int32_t, TableData_Contentshoparrangement>> arrangement;
  for (const auto& row : Index::RowsOf(group.ContentShopArrangementTable)) {
    if (!row) continue;
    auto* slots = arrangement.find(row->Index);
    if (!slots) {
      // The first row of an Index creates its empty inner map. The second find then fetches a
      // pointer to the stored map, so that the row is added to it and not to a temporary.
      arrangement.try_add(row->Index, {});
      slots = arrangement.find(row->Index);
    }
    // Only the pair has to be unique. Rows (1, 1), (1, 2) and (2, 1) are all accepted, but a
    // second (1, 2) ends the step with an error naming both parts of the key.
    if (slots->contains(row->SubIndex)) {
      return Index::RepeatedKey("ContentShopArrangement", "mContentShopArrangement",
                                std::tuple{row->Index, row->SubIndex});
    }
    slots->try_add(row->SubIndex, row);
  }
  mContentShopArrangement = std::move(arrangement);
  return engine::ok();
}

engine::Result<void> Vip(Group& group) {
  mVip = Index::ListOf(group.VipTable);
  // VIPLevel must be unique for this map, while mVip keeps the same table as a list for reading it
  // whole.
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.VipTable), "Vip", ZK_FIELD(mVip2),
                         [](const TableData::TableData_Vip& r) { return r.VIPLevel; }));
  return engine::ok();
}

}  // namespace Build

namespace CashShop {

namespace ShopIndex {

// Picks the column that holds a product's key in the given store. The result is a reference into
// the row, so it is valid only as long as the row is.
const TableData::TableText& StoreProductKey(const TableData::TableData_Cashshopindex& row,
                                            ZKShare::Define::BillingType billingType) {
  switch (billingType) {
    case ZKShare::Define::BillingType::GOOGLE:
      return row.Android;
    case ZKShare::Define::BillingType::APPLE:
      return row.IOS;
    case ZKShare::Define::BillingType::ONESTORE:
      return row.Onestore;
    // A billing type without a store column of its own falls back to the package id, so the
    // function has a text to return for every value.
    default:
      return row.PackageId;
  }
}

// Gives one key for each row that is not null, in table order. Nothing is filtered, so an empty or
// repeated column value appears in the result as it stands.
std::vector<std::string> GetPlatformProductKeyList(ZKShare::Define::BillingType billingType) {
  std::vector<std::string> keys;
  for (const auto& row : ListOrEmpty(mCashShopIndex)) {
    if (row) keys.push_back(StoreProductKey(*row, billingType));
  }
  return keys;
}

// Goes from a package id to the store's product key, the reverse of what the name suggests. The
// scan is linear and the first row with that PackageId wins.
std::optional<std::string> GetProductIDToPackageKey(const std::string& packageId,
                                                    ZKShare::Define::BillingType billingType) {
  for (const auto& row : ListOrEmpty(mCashShopIndex)) {
    // For a billing type without its own column this returns the same package id that was passed
    // in, but only if the table contains it.
    if (row && row->PackageId == packageId) return StoreProductKey(*row, billingType);
  }
  // No value means that the package is unknown, which differs from a known package whose store
  // column is an empty text.
  return std::nullopt;
}

}  // namespace ShopIndex

namespace Daily {
// Like the other FindAll functions in this namespace, this returns a reference to the list and not
// a copy, so callers have no null to check but must not hold it across a rebuild.
const Rows<TableData::TableData_Cashshopdaily>& FindAll() { return ListOrEmpty(mCashShopDaily); }
}  // namespace Daily
namespace Weekly {
const Rows<TableData::TableData_Cashshopweekly>& FindAll() { return ListOrEmpty(mCashShopWeekly); }
}  // namespace Weekly
namespace Monthly {
const Rows<TableData::TableData_Cashshopmonthly>& FindAll() {
  return ListOrEmpty(mCashShopMonthly);
}
}  // namespace Monthly
namespace Star {
const Rows<TableData::TableData_Cashshopstar>& FindAll() { return ListOrEmpty(mCashShopStar); }
}  // namespace Star
namespace Limit {
const Rows<TableData::TableData_Cashshoplimit>& FindAll() { return ListOrEmpty(mCashShopLimit); }
}  // namespace Limit
namespace Subscription {
const Rows<TableData::TableData_Cashshopsubscription>& FindAll() {
  return ListOrEmpty(mCashShopSubscription);
}
}  // namespace Subscription
namespace Hero {
const Rows<TableData::TableData_Cashshophero>& FindAll() { return ListOrEmpty(mCashShopHero); }
}  // namespace Hero
namespace Beginner {
const Rows<TableData::TableData_Cashshopbeginner>& FindAll() {
  return ListOrEmpty(mCashShopBeginner);
}
}  // namespace Beginner
namespace Skein {
const Rows<TableData::TableData_Cashshopskinpiece>& FindAll() {
  return ListOrEmpty(mCashShopSkein);
}
}  // namespace Skein
namespace Skin {
const Rows<TableData::TableData_Cashshopskin>& FindAll() { return ListOrEmpty(mCashShopSkin); }
}  // namespace Skin

namespace Quest {
const Rows<TableData::TableData_Cashshopquest>& FindAll() { return ListOrEmpty(mCashShopQuest); }
namespace Reward {
const TableData::TableData_Cashshopquestreward* Find(int32_t index) {
  return Index::RowOrNull(mCashShopQuestReward, index);
}
// Returns null rather than an empty list when no reward row has that ShopId, so the result must be
// checked before it is iterated.
const Rows<TableData::TableData_Cashshopquestreward>* FindMany(const std::string& packageId) {
  return mCashShopQuestRewardList.find(packageId);
}
}  // namespace Reward
}  // namespace Quest

namespace Instant {
const Rows<TableData::TableData_Cashshopinstant>& FindAll() {
  return ListOrEmpty(mCashShopInstant);
}
const TableData::TableData_Cashshopinstant* Find(int32_t index) {
  return Index::RowOrNull(mCashShopInstantMap, index);
}
}  // namespace Instant

namespace PackageTime {
const Rows<TableData::TableData_Packagetime>* FindMany(const std::string& timeKey) {
  return mCashShopPackageTime.find(timeKey);
}
}  // namespace PackageTime

namespace PackageProductGroup {
// One package can have several product rows, and all of them are returned together; an unknown
// package gives null.
const Rows<TableData::TableData_Packageproductgroup>* FindMany(const std::string& packageId) {
  return mCashShopPackageProductGroup.find(packageId);
}
}  // namespace PackageProductGroup

}  // namespace CashShop

namespace ContentShop {
const Rows<TableData::TableData_Contentshop>& FindAll() { return ListOrEmpty(mContentShop); }
namespace Arrangement {
const TableData::TableData_Contentshoparrangement* Find(int32_t index, int32_t subIndex) {
  const auto* slots = mContentShopArrangement.find(index);
  // Either level may miss: an unknown index has no inner map, and a known index may lack the
  // subIndex. Both cases give null, so the caller cannot tell them apart.
  return slots ? Index::RowOrNull(*slots, subIndex) : nullptr;
}
}  // namespace Arrangement
}  // namespace ContentShop

namespace VIP {
const Rows<TableData::TableData_Vip>& FindAll() { return ListOrEmpty(mVip); }
// Matches the exact level only. A level without a row gives null and is not moved to the nearest
// one, unlike the banded reward lookup of the runner game.
const TableData::TableData_Vip* Find(int32_t vipLevel) { return Index::RowOrNull(mVip2, vipLevel); }
}  // namespace VIP

}  // namespace TableManager
