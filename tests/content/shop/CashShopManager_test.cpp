// The cash shop manager: the catalogue of every tab, the packages on sale, the tab of a package,
// the purchase state and its first-purchase history, the red dots per tab and per category, and
// the growth-pass calls against the loopback game server.

#include "content/shop/CashShopManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "ShopRecords.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using DefineCashShop::CashShopCategoryType;
using DefineCashShop::CashShopTabType;
using engine::DateTime;
using gametest::Action;
using gametest::Area;
using Tab = CashShopTabType;
using shoptest::Goods;
using shoptest::When;

// Fills a small table for several tabs, starts the shop manager on them and checks what it answers
// about packages, purchases, red dots and the growth pass. A package priced 0 lights its tab until
// it is bought, so free and paid rows are placed to tell the red dots apart. The manager is a
// singleton and the preferences and hooks are shared as well, so SetUp resets that state before
// each test. Server replies are prepared before the call and have arrived once Done() returns.
class CashShopManagerTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    DataStorage::PrefsManager::DeleteAll();
    auto group = registrytest::MakeMinimalGroup();
    // Daily: a free package and a paid one; Weekly: a paid one; Cash: a free one.
    group->CashShopDailyTable = std::make_shared<TableData::CashShopDailyTable>();
    AddFrame(group->CashShopDailyTable, "daily_free", 0, "2024-05-01", "", "", "");
    // The two daily rows bound opposite ends of the sale: daily_free opens with 2024-05-01,
    // daily_paid closes at 2024-05-31 12:00:00. Between those moments both are on sale, so the
    // sell-list cases can step over one edge at a time.
    AddFrame(group->CashShopDailyTable, "daily_paid", 990, "", "", "2024-05-31", "12:00:00");
    group->CashShopWeeklyTable = std::make_shared<TableData::CashShopWeeklyTable>();
    AddFrame(group->CashShopWeeklyTable, "weekly_paid", 990, "", "", "", "");
    group->CashShopStarTable = std::make_shared<TableData::CashShopStarTable>();
    AddFrame(group->CashShopStarTable, "star_free", 0, "", "", "", "");
    group->CashShopSubscriptionTable = std::make_shared<TableData::CashShopSubscriptionTable>();
    AddFrame(group->CashShopSubscriptionTable, "month", 0, "", "", "", "");
    group->CashShopLimitTable = std::make_shared<TableData::CashShopLimitTable>();
    // Limited packages carry a TimeKey in place of the date columns, so this row is filled by hand
    // and not through AddFrame. No window is added for the key, and the package still counts as on
    // sale.
    auto limited = registrytest::AddRow(group->CashShopLimitTable);
    limited->PackageId = "limited_1";
    limited->PackagePrice = 990;
    limited->TimeKey = "always";
    // The tables go in before Initialize, because the catalogue is drawn from them. A failed
    // ASSERT ends SetUp here, and googletest then skips the test body.
    ASSERT_TRUE(TableManager::Init(group).ok());
    ASSERT_TRUE(shop().Initialize());
    // The enum name of a tab is its preference key, and 1 under it means the tab was opened in
    // this run. Writing 0 for the values 0 to 11 starts them unopened.
    for (int32_t t = 0; t <= 11; ++t)
      DataStorage::PrefsManager::SetInt(engine::enum_name(static_cast<Tab>(t)), 0);
  }

  template <class Table>
  static void AddFrame(const Shared<Table>& table, const char* id, int32_t price,
                       const char* startDate, const char* startTime, const char* endDate,
                       const char* endTime) {
    auto row = registrytest::AddRow(table);
    row->PackageId = id;
    row->PackagePrice = price;
    row->StartDate = startDate;
    row->StartTime = startTime;
    row->EndDate = endDate;
    row->EndTime = endTime;
  }

  static CashShopManager& shop() { return *CashShopManager::Instance(); }
  static std::vector<std::string> IdsOf(const CashShopManager::PackageList& list) {
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(p.PackageId);
    return out;
  }
};

using Ids = std::vector<std::string>;

// The catalogue has 12 entries though only five tabs were given packages, so tabs without any are
// entered with empty lists. An id that no tab holds is answered with Daily, so a Daily result
// alone does not prove that the package exists.
TEST_F(CashShopManagerTest, CatalogueHoldsEveryTabAndFindsThePackagesTab) {
  EXPECT_EQ(shop().Catalogue().size(), 12u);
  EXPECT_FALSE(shop().Catalogue().contains(Tab::Null));
  EXPECT_EQ(IdsOf(shop().GetCatalogue(Tab::Daily)), (Ids{"daily_free", "daily_paid"}));
  EXPECT_EQ(IdsOf(shop().GetCatalogue(Tab::Cash)), (Ids{"star_free"}));
  EXPECT_TRUE(shop().GetCatalogue(Tab::Growth).empty());
  EXPECT_TRUE(shop().GetCatalogue(Tab::Special).empty());
  struct Case {
    const char* id;
    Tab tab;
  };
  const Case cases[] = {{"daily_paid", Tab::Daily},   {"weekly_paid", Tab::Weekly},
                        {"star_free", Tab::Cash},     {"limited_1", Tab::Limited},
                        {"month", Tab::Subscription}, {"unknown", Tab::Daily}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(shop().FindInnerTab(c.id), c.tab);
  }
}

// Both ends of a sale period are inclusive: at 12:00:00 on its last day daily_paid is still
// listed, one second later only daily_free is. The time is passed in, so no clock has to be set.
TEST_F(CashShopManagerTest, SellListKeepsThePackagesOnSaleNow) {
  struct Case {
    const char* name;
    Tab tab;
    DateTime now;
    Ids expected;
  };
  const Case cases[] = {
      {"before the start of the free package",
       Tab::Daily,
       When(2024, 4, 30, 23, 59, 59),
       {"daily_paid"}},
      {"at its start (empty time: midnight)",
       Tab::Daily,
       When(2024, 5, 1),
       {"daily_free", "daily_paid"}},
      {"at the paid one's end", Tab::Daily, When(2024, 5, 31, 12), {"daily_free", "daily_paid"}},
      {"a second after its end", Tab::Daily, When(2024, 5, 31, 12, 0, 1), {"daily_free"}},
      {"the open end reaches 9999-12-01", Tab::Daily, When(9999, 12, 1), {"daily_free"}},
      {"after 9999-12-01", Tab::Daily, When(9999, 12, 1, 0, 0, 1), {}},
      {"a limited key without windows", Tab::Limited, When(2024, 5, 1), {"limited_1"}},
      {"growth answers nothing", Tab::Growth, When(2024, 5, 1), {}},
      {"special answers nothing", Tab::Special, When(2024, 5, 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IdsOf(CashShopManager::GetSellItemList(c.tab, c.now)), c.expected);
  }
}

// A package stops being a first purchase through either source: its id in the once-history or a
// purchase record. star_free is ruled out by the first, daily_paid by the second as soon as
// AddPurchaseData has run.
TEST_F(CashShopManagerTest, FirstPurchaseHistoryAndRecords) {
  shop().SetPurchaseOnceHistoryList({"star_free"});
  EXPECT_FALSE(shop().IsFirstPurchasePackage("star_free"));
  EXPECT_TRUE(shop().IsFirstPurchasePackage("daily_paid"));
  shop().AddPurchaseData(Goods("daily_paid", 1));
  shop().AddPurchaseData(Goods("daily_paid", 2));
  EXPECT_FALSE(shop().IsFirstPurchasePackage("daily_paid"));
  // Appended without merging; the first record is the one found.
  ASSERT_EQ(shop().GetPurchaseDataList().size(), 2u);
  // Two records of daily_paid exist, with counts 1 and 2; the answer is the first one's 1, neither
  // the latest nor the sum 3.
  EXPECT_EQ(shop().FindPurchaseData("daily_paid")->purchasecount, 1);
  EXPECT_EQ(shop().FindPurchaseData("DAILY_PAID"), nullptr);
}

// A tab lights for a free package with no purchase counted or for its new-item flag, and a visit
// in this run puts out the dot of a free package. star_free is not bought in these cases, so Cash
// stays lit and shows that Daily's records and visit do not reach another tab.
TEST_F(CashShopManagerTest, TabReddots) {
  struct Case {
    const char* name;
    std::vector<Shared<ZKShare::Define::SGoods>> bought;
    bool newItemWeekly;
    bool visitedDaily;
    bool daily, weekly, cash;
  };
  const Case cases[] = {
      {"free packages without records", {}, false, false, true, false, true},
      {"a record of 0 purchases still lights",
       {Goods("daily_free", 0)},
       false,
       false,
       true,
       false,
       true},
      {"the free package taken", {Goods("daily_free", 1)}, false, false, false, false, true},
      {"a new-item flag lights a paid tab", {}, true, false, true, true, true},
      {"a tab opened in this run", {}, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = std::make_shared<std::vector<Shared<ZKShare::Define::SGoods>>>(c.bought);
    shop().SetPurchaseDataList(list);
    DataStorage::DATA_CASHSHOP::SetNewItemReddot(Tab::Weekly, c.newItemWeekly);
    DataStorage::PrefsManager::SetInt("Daily", c.visitedDaily ? 1 : 0);
    EXPECT_EQ(shop().CheckReddot(Tab::Daily), c.daily);
    EXPECT_EQ(shop().CheckReddot(Tab::Weekly), c.weekly);
    EXPECT_EQ(shop().CheckReddot(Tab::Cash), c.cash);
  }
}

// Category Null asks about the tab given with it, or about the whole shop when the tab is Null as
// well. Pumpkin follows the limited offer and Owl the subscription tab: once the limited offer is
// seen, Pumpkin goes dark while Owl stays lit.
TEST_F(CashShopManagerTest, CategoryReddots) {
  using C = CashShopCategoryType;
  // Only the subscription tab's free package and the unseen limited offer light.
  shop().SetPurchaseDataList(std::make_shared<std::vector<Shared<ZKShare::Define::SGoods>>>(
      std::vector{Goods("daily_free", 1), Goods("star_free", 1)}));
  struct Case {
    C category;
    Tab tab;
    bool limitedSeen;
    bool expected;
  };
  const Case cases[] = {
      {C::Null, Tab::Null, true, true},         {C::Null, Tab::Limited, false, true},
      {C::Null, Tab::Limited, true, false},     {C::Null, Tab::Daily, false, false},
      {C::Null, Tab::Subscription, true, true}, {C::Pumpkin, Tab::Null, false, true},
      {C::Pumpkin, Tab::Null, true, false},     {C::Advenced, Tab::Null, false, false},
      {C::Owl, Tab::Null, true, true},          {C::Skin, Tab::Null, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.category)) + "/" +
                 std::to_string(static_cast<int>(c.tab)) + (c.limitedSeen ? " seen" : ""));
    DataStorage::DATA_CASHSHOP::SetLastStartDateTime(c.limitedSeen ? "" : "2020-01-01");
    EXPECT_EQ(shop().CheckReddot(c.category, c.tab), c.expected);
  }
  // Opening the subscription tab clears it; Null/Null then lights only through the account top.
  CashShopManager::OnJoinPage.raise(Tab::Subscription);
  DataStorage::DATA_CASHSHOP::SetLastStartDateTime("");
  EXPECT_FALSE(shop().CheckReddot(C::Null, Tab::Null));
  CashShopHooks::AccountTopReddot = [] { return true; };
  EXPECT_TRUE(shop().CheckReddot(C::Null, Tab::Null));
  // The hook is static and would go on answering for later tests.
  CashShopHooks::AccountTopReddot = nullptr;
}

// An entry is open when its package was never bought or when one of its rows is not taken. With
// both bought, g1's only row is taken and g1 is passed over; g2 is then picked in one case for its
// open row and in the other as the last of the list.
TEST_F(CashShopManagerTest, GrowthEnterPicksTheFirstOpenEntryElseTheLast) {
  struct Case {
    const char* name;
    std::vector<std::string> history;
    const char* list;
    const char* picked;  // "" for none
  };
  const char* twoDone = R"([{"packageid":"g1","achieves":[{"index":1,"recved":true}]},)"
                        R"({"packageid":"g2","achieves":[{"index":2,"recved":true}]}])";
  const char* secondOpen = R"([{"packageid":"g1","achieves":[{"index":1,"recved":true}]},)"
                           R"({"packageid":"g2","achieves":[{"index":2,"recved":false}]}])";
  const Case cases[] = {
      {"never bought stops at the first", {}, twoDone, "g1"},
      {"all bought and taken: the last", {"g1", "g2"}, twoDone, "g2"},
      {"a row not taken", {"g1", "g2"}, secondOpen, "g2"},
      {"an empty list", {}, "[]", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop().SetPurchaseOnceHistoryList(c.history);
    Answer(Area::Growth, Action::Enter, std::string(R"("list":)") + c.list);
    int calls = 0;
    shop().Send_GrowthEnter([&] { ++calls; });
    Done();
    EXPECT_EQ(calls, 1);
    const auto growth = shop().GetGrowthPacket();
    EXPECT_EQ(growth ? growth->packageid : "", c.picked);
  }
  // A refused reply leaves the growth pass cleared and runs no callback.
  game_.answer_result(Area::Growth, Action::Enter, 5);
  int calls = 0;
  shop().Send_GrowthEnter([&] { ++calls; });
  Done();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(shop().GetGrowthPacket(), nullptr);
}

// Enter has to come first: Take marks a row of the growth pass that Enter's reply stored. Both
// calls accept a null callback.
TEST_F(CashShopManagerTest, GrowthCallsSendTheirFields) {
  shop().SetPurchaseOnceHistoryList({"g1"});
  Answer(Area::Growth, Action::Enter,
         R"("list":[{"packageid":"g1","achieves":[{"index":4},{"index":5}]}])");
  const std::string token(nettest::kToken);
  const contenttest::SentCall calls[] = {
      {"/Growth/Enter", "GET", [] { shop().Send_GrowthEnter(nullptr); }, {{"token", token}}},
      {"/Growth/Take",
       "GET",
       [] { shop().Send_GrowthTake(5, nullptr); },
       {{"index", "5"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
  const auto growth = shop().GetGrowthPacket();
  ASSERT_TRUE(growth && growth->achieves);
  // Rows are matched by their index field, not by position: Take with 5 marks the second row,
  // whose index is 5, and leaves index 4 open.
  EXPECT_FALSE(growth->achieves->at(0)->recved);
  EXPECT_TRUE(growth->achieves->at(1)->recved);
}

}  // namespace
