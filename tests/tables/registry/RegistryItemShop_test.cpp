#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Content.h"
#include "tables/registry/ContentFields.h"
#include "tables/registry/Gacha.h"
#include "tables/registry/GachaFields.h"
#include "tables/registry/Item.h"
#include "tables/registry/ItemFields.h"
#include "tables/registry/Shop.h"
#include "tables/registry/ShopFields.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;
using ZKShare::Define::BillingType;

// ---- Gacha ----

using RegistryGacha = RegistryTest;

TEST_F(RegistryGacha, CategoriesFactionKindsAndBonusPoints) {
  for (auto [index, category, faction] :
       {std::tuple{1, 20, "Random"}, {2, 10, "Rotation"}, {3, 20, "Unknown"}, {4, 10, "Random"}}) {
    auto row = AddRow(group->GachaTable);
    row->Index = index;
    row->Category = category;
    row->FactionType = faction;
  }
  for (auto [index, points] : {std::pair{1, 300}, {2, 100}, {3, 300}}) {
    auto row = AddRow(group->GachaBonusTable);
    row->Index = index;
    row->UpgradePt = points;
  }
  InitOk();

  std::vector<int32_t> categories;
  for (const auto& [category, rows] : TableManager::Gacha::FindBaseDics()) {
    categories.push_back(category);
  }
  EXPECT_EQ(categories, (std::vector<int32_t>{20, 10}));
  EXPECT_EQ(TableManager::Gacha::FindBaseDics().find(20)->size(), 2u);

  const auto* random = TableManager::Gacha::FindMany(GachaFactionType::Random);
  ASSERT_NE(random, nullptr);
  ASSERT_EQ(random->size(), 2u);
  EXPECT_EQ((*random)[1]->Index, 4);
  ASSERT_NE(TableManager::Gacha::FindMany(GachaFactionType::None), nullptr);
  EXPECT_EQ(TableManager::Gacha::FindMany(GachaFactionType::None)->front()->Index, 3);
  EXPECT_EQ(TableManager::Gacha::FindMany(GachaFactionType::Select), nullptr);

  EXPECT_EQ(TableManager::Gacha::Bonus::FindAllKeys(), (std::vector<int32_t>{300, 100}));
  ASSERT_NE(TableManager::Gacha::Bonus::FindMany(300), nullptr);
  EXPECT_EQ(TableManager::Gacha::Bonus::FindMany(300)->size(), 2u);
  EXPECT_EQ(TableManager::Gacha::Bonus::FindMany(200), nullptr);
}

TEST_F(RegistryGacha, TwoFactionTextsOfOneKindFail) {
  struct Case {
    const char* first;
    const char* second;
    const char* key;
  };
  const Case cases[] = {
      {"Unknown", "Other", "None"},  // neither names a kind: both are None
      {"Select", "Select ", "Select"},
      {"Random", "1", "Random"},  // a number names the kind of that value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    group = MakeMinimalGroup();
    for (const char* text : {c.first, c.second}) AddRow(group->GachaTable)->FactionType = text;
    const std::string message = InitFails();
    EXPECT_NE(
        message.find("Table: Gacha.csv, index: mGachaFactionType, key: " + std::string(c.key)),
        std::string::npos)
        << message;
  }
  // The same text on many rows is one group.
  group = MakeMinimalGroup();
  for (int32_t i = 0; i < 3; ++i) AddRow(group->GachaTable)->FactionType = "Rotation";
  InitOk();
  ASSERT_NE(TableManager::Gacha::FindMany(GachaFactionType::Rotation), nullptr);
  EXPECT_EQ(TableManager::Gacha::FindMany(GachaFactionType::Rotation)->size(), 3u);
}

TEST_F(RegistryGacha, DropPatternsAndHighGacha) {
  AddRow(group->GachaDropPatternTable)->index = 4;
  AddRow(group->GachaUnitPercentTable)->Index = 1;
  AddRow(group->HighGachaTable)->Index = 1;
  auto rate = AddRow(group->HighDropRateTable);
  rate->index = 9;
  InitOk();
  EXPECT_EQ(TableManager::Gacha::DropPattern::Find(4), group->GachaDropPatternTable->List[0].get());
  EXPECT_EQ(TableManager::Gacha::DropPattern::Find(5), nullptr);
  EXPECT_EQ(&TableManager::Gacha::UnitPercent::FindAll(), &group->GachaUnitPercentTable->List);
  EXPECT_EQ(&TableManager::Gacha::HightGacha::FindAll(), &group->HighGachaTable->List);
  EXPECT_EQ(&TableManager::Gacha::HighDropRate::FindAll(), &group->HighDropRateTable->List);
  EXPECT_EQ(TableManager::Gacha::HighDropRate::Find(9), rate.get());
  EXPECT_EQ(TableManager::Gacha::HighDropRate::Find(1), nullptr);
}

// ---- Items ----

using RegistryItem = RegistryTest;

TEST_F(RegistryItem, ItemsNamesAndKinds) {
  for (auto [index, name, type] : {std::tuple{1, "Potion", "Consumable"},
                                   {2, "Box", "Random"},
                                   {3, "Odd", "NotAKind"},
                                   {4, "Elixir", "Consumable"}}) {
    auto row = AddRow(group->ItemTable);
    row->Index = index;
    row->Name = name;
    row->Type = type;
  }
  InitOk();
  EXPECT_EQ(TableManager::Item::Find(2), group->ItemTable->List[1].get());
  EXPECT_EQ(TableManager::Item::Find(5), nullptr);
  ASSERT_NE(TableManager::Item::FindName(4), nullptr);
  EXPECT_EQ(*TableManager::Item::FindName(4), "Elixir");
  EXPECT_EQ(TableManager::Item::FindName(5), nullptr);
  ASSERT_NE(TableManager::Item::FindMany(ItemType::Consumable), nullptr);
  EXPECT_EQ(TableManager::Item::FindMany(ItemType::Consumable)->size(), 2u);
  ASSERT_NE(TableManager::Item::FindMany(ItemType::None), nullptr);  // the one unknown kind
  EXPECT_EQ(TableManager::Item::FindMany(ItemType::None)->front()->Index, 3);
  EXPECT_EQ(TableManager::Item::FindMany(ItemType::Artifact), nullptr);
}

TEST_F(RegistryItem, RepeatedIdsAndKindsFail) {
  for (int32_t i = 0; i < 2; ++i) AddRow(group->ItemTable)->Index = 8;
  const std::string message = InitFails();
  EXPECT_NE(message.find("Item.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mItem,"), std::string::npos) << message;  // before mItemName

  group = MakeMinimalGroup();
  for (auto [index, type] : {std::pair{1, "Mystery"}, {2, "Riddle"}}) {
    auto row = AddRow(group->ItemTable);
    row->Index = index;
    row->Type = type;
  }
  EXPECT_NE(InitFails().find("mItemType"), std::string::npos);
}

TEST_F(RegistryItem, FastIdleAndRepeatedUserLevel) {
  AddRow(group->FastIdleTable)->Index = 2;
  InitOk();
  EXPECT_EQ(TableManager::mFastIdle.find(2)->get(), group->FastIdleTable->List[0].get());
  for (int32_t i = 0; i < 2; ++i) AddRow(group->UserLvExpTable)->index = 3;
  EXPECT_NE(InitFails().find("mUserLvExp"), std::string::npos);
}

// ---- Content ----

using RegistryContent = RegistryTest;

TEST_F(RegistryContent, ChestsKeepTheirTwelveSlotsInColumnOrder) {
  auto chest = AddRow(group->ChestTable);
  chest->Index = 3;
  chest->ChestItem1 = 11;
  chest->ChestItem5 = 55;
  chest->ChestItem12 = 120;
  InitOk();
  auto [row, items] = TableManager::Chest::Find(3);
  EXPECT_EQ(row, chest.get());
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(*items, (TableManager::ChestItems{11, 0, 0, 0, 55, 0, 0, 0, 0, 0, 0, 120}));
  auto [noRow, noItems] = TableManager::Chest::Find(4);
  EXPECT_EQ(noRow, nullptr);
  EXPECT_EQ(noItems, nullptr);
}

TEST_F(RegistryContent, UnlocksHelpMenusAndLists) {
  auto unlock = AddRow(group->ContentUnlockTable);
  unlock->Index = 4;
  unlock->ContentId = "Maze";
  auto help = AddRow(group->ContentHelpTable);
  help->ContentId = "Guild";
  auto menu = AddRow(group->MenuSettingBaseTable);
  menu->Key = "QUEST";
  auto tip = AddRow(group->IdleUnitTipDialogTable);
  tip->UnitID = 1001;
  AddRow(group->DemoDataTable)->Index = 6;
  AddRow(group->TutorialTable);
  AddRow(group->TutorialBattleHeroTable);
  AddRow(group->TriggerDataTable)->Trigger = "T";
  InitOk();

  // Both unlock lookups answer the same row.
  EXPECT_EQ(TableManager::ContentUnlock::Find(4), unlock.get());
  EXPECT_EQ(TableManager::ContentUnlock::Find(ContentType::Maze), unlock.get());
  EXPECT_EQ(TableManager::ContentUnlock::Find(5), nullptr);
  EXPECT_EQ(TableManager::ContentUnlock::Find(ContentType::Guild), nullptr);
  EXPECT_EQ(TableManager::mContentHelp.find(ContentType::Guild)->get(), help.get());
  EXPECT_EQ(TableManager::MenuSetting::Find(TopMenuType::QUEST), menu.get());
  EXPECT_EQ(TableManager::MenuSetting::Find(TopMenuType::SHOP), nullptr);
  EXPECT_EQ(TableManager::IdleUnitTipDialog::Find(1001), tip.get());
  EXPECT_EQ(TableManager::IdleUnitTipDialog::Find(1002), nullptr);
  EXPECT_EQ(TableManager::mDemoIndex.find(6)->get(), group->DemoDataTable->List[0].get());
  EXPECT_EQ(&TableManager::Tutorial::FindAll(), &group->TutorialTable->List);
  EXPECT_EQ(&TableManager::Tutorial::BattleHero::FindAll(), &group->TutorialBattleHeroTable->List);
  EXPECT_EQ(&TableManager::TriggerData::FindAll(), &group->TriggerDataTable->List);
}

TEST_F(RegistryContent, ParsedKeysFailOnRepeatedDefaults) {
  struct Case {
    const char* index;
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mContentHelp",
       [](TableData::TableGroup& g) {
         AddRow(g.ContentHelpTable)->ContentId = "Nowhere";
         AddRow(g.ContentHelpTable)->ContentId = "Elsewhere";
       }},
      {"mContentUnlockContentType",
       [](TableData::TableGroup& g) {
         for (auto [index, content] : {std::pair{1, "Maze"}, {2, "Maze"}}) {
           auto row = AddRow(g.ContentUnlockTable);
           row->Index = index;
           row->ContentId = content;
         }
       }},
      {"mMenuSettingBase",
       [](TableData::TableGroup& g) {
         AddRow(g.MenuSettingBaseTable)->Key = "";
         AddRow(g.MenuSettingBaseTable)->Key = "quest";  // names no menu: NONE again
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_NE(FailsAfter(c.fill).find(c.index), std::string::npos);
  }
}

// ---- Cash shop, content shop, VIP ----

using RegistryShop = RegistryTest;

TEST_F(RegistryShop, StoreColumnFollowsTheBillingType) {
  for (auto [package, ios, android, onestore] :
       {std::tuple{"P1", "ios.1", "and.1", "one.1"}, {"P2", "", "and.2", ""}}) {
    auto row = AddRow(group->CashShopIndexTable);
    row->PackageId = package;
    row->IOS = ios;
    row->Android = android;
    row->Onestore = onestore;
  }
  InitOk();
  using TableManager::CashShop::ShopIndex::GetPlatformProductKeyList;
  using TableManager::CashShop::ShopIndex::GetProductIDToPackageKey;
  EXPECT_EQ(GetProductIDToPackageKey("P1", BillingType::APPLE),
            std::optional<std::string>("ios.1"));
  EXPECT_EQ(GetProductIDToPackageKey("P1", BillingType::GOOGLE),
            std::optional<std::string>("and.1"));
  EXPECT_EQ(GetProductIDToPackageKey("P1", BillingType::ONESTORE),
            std::optional<std::string>("one.1"));
  EXPECT_EQ(GetProductIDToPackageKey("P1", BillingType::NONE), std::optional<std::string>("P1"));
  EXPECT_EQ(GetProductIDToPackageKey("P1", static_cast<BillingType>(9)),
            std::optional<std::string>("P1"));
  EXPECT_EQ(GetProductIDToPackageKey("P3", BillingType::NONE), std::nullopt);
  EXPECT_EQ(GetProductIDToPackageKey("P3", BillingType::APPLE), std::nullopt);
  EXPECT_EQ(GetPlatformProductKeyList(BillingType::APPLE), (std::vector<std::string>{"ios.1", ""}));
  EXPECT_EQ(GetPlatformProductKeyList(BillingType::NONE), (std::vector<std::string>{"P1", "P2"}));
}

TEST_F(RegistryShop, TabListsAreTheLoadersOwnLists) {
  AddRow(group->CashShopSkinPieceTable)->Index = 1;
  AddRow(group->CashShopSkinTable)->Index = 2;
  InitOk();
  namespace CS = TableManager::CashShop;
  EXPECT_EQ(&CS::Daily::FindAll(), &group->CashShopDailyTable->List);
  EXPECT_EQ(&CS::Weekly::FindAll(), &group->CashShopWeeklyTable->List);
  EXPECT_EQ(&CS::Monthly::FindAll(), &group->CashShopMonthlyTable->List);
  EXPECT_EQ(&CS::Star::FindAll(), &group->CashShopStarTable->List);
  EXPECT_EQ(&CS::Limit::FindAll(), &group->CashShopLimitTable->List);
  EXPECT_EQ(&CS::Subscription::FindAll(), &group->CashShopSubscriptionTable->List);
  EXPECT_EQ(&CS::Hero::FindAll(), &group->CashShopHeroTable->List);
  EXPECT_EQ(&CS::Beginner::FindAll(), &group->CashShopBeginnerTable->List);
  EXPECT_EQ(&CS::Quest::FindAll(), &group->CashShopQuestTable->List);
  EXPECT_EQ(&CS::Instant::FindAll(), &group->CashShopInstantTable->List);
  // The skin piece tab and the skin tab are two tables.
  EXPECT_EQ(&CS::Skein::FindAll(), &group->CashShopSkinPieceTable->List);
  EXPECT_EQ(&CS::Skin::FindAll(), &group->CashShopSkinTable->List);
  EXPECT_EQ(CS::Skein::FindAll().front()->Index, 1);
}

TEST_F(RegistryShop, OffersPackagesAndGrowthRewards) {
  auto offer = AddRow(group->CashShopInstantTable);
  offer->Index = 5;
  for (const char* key : {"T1", "T2", "T1"}) AddRow(group->PackageTimeTable)->TimeKey = key;
  AddRow(group->PackageProductGroupTable)->PackageId = "PK";
  for (auto [index, shop] : {std::pair{1, "G1"}, {2, "G1"}, {3, "G2"}}) {
    auto row = AddRow(group->CashShopQuestRewardTable);
    row->index = index;
    row->ShopId = shop;
  }
  InitOk();
  namespace CS = TableManager::CashShop;
  EXPECT_EQ(CS::Instant::Find(5), offer.get());
  EXPECT_EQ(CS::Instant::Find(6), nullptr);
  ASSERT_NE(CS::PackageTime::FindMany("T1"), nullptr);
  EXPECT_EQ(CS::PackageTime::FindMany("T1")->size(), 2u);
  EXPECT_EQ(CS::PackageTime::FindMany("t1"), nullptr);
  ASSERT_NE(CS::PackageProductGroup::FindMany("PK"), nullptr);
  EXPECT_EQ(CS::PackageProductGroup::FindMany("PX"), nullptr);
  ASSERT_NE(CS::Quest::Reward::FindMany("G1"), nullptr);
  EXPECT_EQ(CS::Quest::Reward::FindMany("G1")->size(), 2u);
  EXPECT_EQ(CS::Quest::Reward::FindMany("G3"), nullptr);
  EXPECT_EQ(CS::Quest::Reward::Find(3)->ShopId, "G2");
  EXPECT_EQ(CS::Quest::Reward::Find(4), nullptr);
}

TEST_F(RegistryShop, ContentShopArrangementIsNestedAndUnique) {
  AddRow(group->ContentShopTable)->Index = 1;
  for (auto [index, sub] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
    auto row = AddRow(group->ContentShopArrangementTable);
    row->Index = index;
    row->SubIndex = sub;
  }
  InitOk();
  EXPECT_EQ(&TableManager::ContentShop::FindAll(), &group->ContentShopTable->List);
  const auto& slots = group->ContentShopArrangementTable->List;
  EXPECT_EQ(TableManager::ContentShop::Arrangement::Find(1, 2), slots[1].get());
  EXPECT_EQ(TableManager::ContentShop::Arrangement::Find(2, 1), slots[2].get());
  EXPECT_EQ(TableManager::ContentShop::Arrangement::Find(2, 2), nullptr);  // absent sub-index
  EXPECT_EQ(TableManager::ContentShop::Arrangement::Find(3, 1), nullptr);

  auto again = AddRow(group->ContentShopArrangementTable);
  again->Index = 2;
  again->SubIndex = 1;
  const std::string message = InitFails();
  EXPECT_NE(message.find("mContentShopArrangement"), std::string::npos) << message;
  EXPECT_NE(message.find("(2, 1)"), std::string::npos) << message;
}

TEST_F(RegistryShop, TheFirstIndexRowOfAPackageGivesItsStoreProduct) {
  for (auto [package, android] : {std::pair{"P1", "and.first"}, {"P1", "and.second"}}) {
    auto row = AddRow(group->CashShopIndexTable);
    row->PackageId = package;
    row->Android = android;
  }
  InitOk();
  using TableManager::CashShop::ShopIndex::GetPlatformProductKeyList;
  using TableManager::CashShop::ShopIndex::GetProductIDToPackageKey;
  EXPECT_EQ(GetProductIDToPackageKey("P1", BillingType::GOOGLE),
            std::optional<std::string>("and.first"));
  EXPECT_EQ(GetProductIDToPackageKey("p1", BillingType::NONE), std::nullopt);  // exact case
  EXPECT_EQ(GetPlatformProductKeyList(BillingType::GOOGLE),
            (std::vector<std::string>{"and.first", "and.second"}));
}

// Every keyed map of the summon and shop tables refuses a second row with its key, naming the
// table, the index and the key; the groupings over the same tables accept any number.
TEST_F(RegistryShop, RepeatedKeysFailTheBuild) {
  struct Case {
    const char* expected;
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"Table: GachaDropPattern.csv, index: mGachaDrop, key: 4",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.GachaDropPatternTable)->index = 4;
       }},
      {"Table: HighDropRate.csv, index: mHighDropRateMap, key: 7",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.HighDropRateTable)->index = 7;
       }},
      {"Table: CashShopInstant.csv, index: mCashShopInstantMap, key: 3",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.CashShopInstantTable)->Index = 3;
       }},
      {"Table: CashShopQuestReward.csv, index: mCashShopQuestReward, key: 2",
       [](TableData::TableGroup& g) {
         for (const char* shop : {"G1", "G2"}) {
           auto row = AddRow(g.CashShopQuestRewardTable);
           row->index = 2;
           row->ShopId = shop;
         }
       }},
      {"Table: Vip.csv, index: mVip2, key: 5",
       [](TableData::TableGroup& g) {
         for (int32_t i = 0; i < 2; ++i) AddRow(g.VipTable)->VIPLevel = 5;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string message = FailsAfter(c.fill);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }

  group = MakeMinimalGroup();
  for (int32_t i = 0; i < 2; ++i) {
    AddRow(group->GachaTable)->Category = 1;
    AddRow(group->GachaBonusTable)->UpgradePt = 1;
    AddRow(group->PackageTimeTable)->TimeKey = "T";
    AddRow(group->PackageProductGroupTable)->PackageId = "P";
    auto reward = AddRow(group->CashShopQuestRewardTable);
    reward->index = i;
    reward->ShopId = "G";
  }
  InitOk();
  EXPECT_EQ(TableManager::Gacha::FindBaseDics().find(1)->size(), 2u);
  EXPECT_EQ(TableManager::Gacha::Bonus::FindMany(1)->size(), 2u);
  EXPECT_EQ(TableManager::CashShop::PackageTime::FindMany("T")->size(), 2u);
  EXPECT_EQ(TableManager::CashShop::PackageProductGroup::FindMany("P")->size(), 2u);
  EXPECT_EQ(TableManager::CashShop::Quest::Reward::FindMany("G")->size(), 2u);
}

// A new build replaces what the previous one indexed.
TEST_F(RegistryShop, ASecondBuildReplacesTheIndexes) {
  AddRow(group->VipTable)->VIPLevel = 1;
  AddRow(group->CashShopInstantTable)->Index = 2;
  AddRow(group->GachaTable)->FactionType = "Select";
  AddRow(group->ContentShopArrangementTable)->Index = 3;
  InitOk();
  ASSERT_NE(TableManager::VIP::Find(1), nullptr);
  group = MakeMinimalGroup();
  InitOk();
  EXPECT_EQ(TableManager::VIP::Find(1), nullptr);
  EXPECT_TRUE(TableManager::VIP::FindAll().empty());
  EXPECT_EQ(TableManager::CashShop::Instant::Find(2), nullptr);
  EXPECT_EQ(TableManager::Gacha::FindMany(GachaFactionType::Select), nullptr);
  EXPECT_EQ(TableManager::ContentShop::Arrangement::Find(3, 0), nullptr);
  EXPECT_TRUE(TableManager::Gacha::FindBaseDics().empty());
}

TEST_F(RegistryShop, VipKeepsFileOrderAndAnswersByLevel) {
  for (int32_t level : {0, 2, 1}) AddRow(group->VipTable)->VIPLevel = level;
  InitOk();
  EXPECT_EQ(&TableManager::VIP::FindAll(), &group->VipTable->List);
  EXPECT_EQ(TableManager::VIP::FindAll()[1]->VIPLevel, 2);
  EXPECT_EQ(TableManager::VIP::Find(1), group->VipTable->List[2].get());
  EXPECT_EQ(TableManager::VIP::Find(3), nullptr);
}

}  // namespace
