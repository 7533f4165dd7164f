#pragma once
// The shop indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Shop.h read them; tests reach them here. Each is defined
// once, in tables/registry/Shop.cpp.

#include "tables/registry/Index.h"
#include "tables/registry/Shop.h"

namespace TableManager {

extern ListRef<TableData::TableData_Cashshopindex> mCashShopIndex;
extern ListRef<TableData::TableData_Cashshopdaily> mCashShopDaily;
extern ListRef<TableData::TableData_Cashshopweekly> mCashShopWeekly;
extern ListRef<TableData::TableData_Cashshopmonthly> mCashShopMonthly;
extern ListRef<TableData::TableData_Cashshopstar> mCashShopStar;
extern ListRef<TableData::TableData_Cashshoplimit> mCashShopLimit;
extern ListRef<TableData::TableData_Cashshopsubscription> mCashShopSubscription;
extern ListRef<TableData::TableData_Cashshophero> mCashShopHero;
extern ListRef<TableData::TableData_Cashshopbeginner> mCashShopBeginner;
extern ListRef<TableData::TableData_Cashshopinstant> mCashShopInstant;
extern RowMap<int32_t, TableData::TableData_Cashshopinstant> mCashShopInstantMap;
extern ListRef<TableData::TableData_Cashshopquest> mCashShopQuest;
extern GroupMap<std::string, TableData::TableData_Packagetime> mCashShopPackageTime;
extern GroupMap<std::string, TableData::TableData_Packageproductgroup> mCashShopPackageProductGroup;
// CashShopSkinPiece.csv (the skin piece tab).
extern ListRef<TableData::TableData_Cashshopskinpiece> mCashShopSkein;
extern ListRef<TableData::TableData_Cashshopskin> mCashShopSkin;
extern GroupMap<std::string, TableData::TableData_Cashshopquestreward> mCashShopQuestRewardList;
extern RowMap<int32_t, TableData::TableData_Cashshopquestreward> mCashShopQuestReward;

extern ListRef<TableData::TableData_Contentshop> mContentShop;
// Index, then SubIndex.
extern Map<int32_t, RowMap<int32_t, TableData::TableData_Contentshoparrangement>>
    mContentShopArrangement;

extern ListRef<TableData::TableData_Vip> mVip;
extern RowMap<int32_t, TableData::TableData_Vip> mVip2;

}  // namespace TableManager
