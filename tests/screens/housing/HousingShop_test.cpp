// The housing shop against the loopback game server: the goods of the groups on sale in
// shop-list order, the sub tabs by upper-cased furniture type, the discount badge and price, the
// sold-out mark of the buy and own limits, the row and top countdowns on the test clock, and a
// purchase through the information popup and the question, whose reply marks the row sold out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "content/housing/HousingManager.h"
#include "core/TimeManager.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "localization/LocalizeManager.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/HousingShopPopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "support/DecodeJson.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"

namespace {

namespace drv = engine::ui::driver;
using SORTTAB = DefineHousing::HOUSING_SORTTAB;
using gametest::Action;
using gametest::Area;

// SetUp logs in, gives the account one owned piece and opens the shop; the tests then click
// through the driver and compare rows, popups and sent requests. Time moves through Run and, by a
// tiny step, through the tick in Row.
class HousingShopTest : public uitest::LobbyServerTest {
 protected:
  // Static, so that it can be passed to StartLobby as a plain function that fills the tables.
  static void AddRows(TableData::TableGroup& g) {
    struct F {
      int32_t id;
      const char* type;
      int32_t placeLimit;
    };
    // The types are written in mixed case on purpose: 1001 and 1004 have to land in the same sub
    // tab. Only 1004 has a place limit.
    for (const F& f : {F{1001, "Furniture", 0}, F{1002, "Tile", 0}, F{1003, "wallpaper", 0},
                       F{1004, "FURNITURE", 1}}) {
      auto row = registrytest::AddRow(g.FurnitureTable);
      row->FurnitureID = f.id;
      row->FurnitureType = f.type;
      row->FurnitureName = "name_" + std::to_string(f.id);
      row->Furniture_PlaceLimit = f.placeLimit;
    }
    // Good 13 is priced in this item.
    auto item = registrytest::AddRow(g.ItemTable);
    item->Index = 206;
    item->Name = "item_206";
    // Group 1 never ends, group 2 ends five seconds after the login (12:00), group 3 shows its
    // time on the top, group 4 is over.
    struct G {
      int32_t group;
      const char* end;
      bool top;
    };
    // An empty end stands for no end, and a date without a time is read as midnight, so group 3
    // ends twelve hours after the login.
    for (const G& s : {G{1, "", false}, G{2, "2024-03-01 12:00:05", false},
                       G{3, "2024-03-02", true}, G{4, "2024-02-01", false}}) {
      auto row = registrytest::AddRow(g.FurnitureShopTable);
      row->index = s.group;
      row->FurnitureGroup = s.group;
      row->Furniture_GroupSalePeriodEnd = s.end;
      row->PeriodLocateMain = s.top;
    }
    struct S {
      int32_t index, group, furniture;
      const char* price;
      const char* discount;
      int32_t buyLimit;
    };
    // Good 14 is added first but is expected after 10 and 13, which shows that the list follows
    // the index and not the order of insertion. The discounts cover upper case, lower case, a kind
    // that gives none, and a rate that is no number.
    for (const S& s :
         {S{14, 1, 1001, "CURRENCY,GOLD,50", "", 1},
          S{10, 1, 1001, "CURRENCY,GOLD,1000", "SALE;20", 0},
          S{11, 1, 1002, "CURRENCY,STAR,100", "sale;20", 0},
          S{12, 2, 1003, "CURRENCY,GOLD,1000", "NONE;20", 0},
          S{13, 3, 1004, "ITEM,206,5", "SALE;30", 0}, S{15, 1, 9999, "CURRENCY,GOLD,10", "", 0},
          S{16, 4, 1001, "CURRENCY,GOLD,10", "", 0}, S{17, 1, 1002, "", "SALE;x", 0}}) {
      auto row = registrytest::AddRow(g.FurnitureShopListTable);
      row->index = s.index;
      row->FurnitureShopGroup = s.group;
      row->FurnitureID = s.furniture;
      row->Furniture_SalePrice = s.price;
      row->Furniture_SaleDiscount = s.discount;
      row->Furniture_BuyLimit = s.buyLimit;
    }
  }

  void SetUp() override {
    LobbyServerTest::SetUp();
    StartLobby(AddRows);
    PopupTemplates::RegisterCommonPopups();
    HousingShopScreens::Register();
    // The bars separate currency, price and name, so the question's text can be compared part by
    // part.
    texts_["ui_housing_shop_buy_popup"] = "<%1%>|<%2%>|<%3%>";
    texts_["name_1001"] = "Chair";
    // The long form has no seconds, so a text in it changes once a minute; the short form changes
    // every second.
    texts_[HousingShopPopup::kTimeKey] = "<%1%>d <%2%>h <%3%>m";
    texts_[HousingShopPopup::kTimeSecKey] = "<%1%>s";
    // One piece of 1004 is owned already: its own limit is reached.
    Housing().SetData(testsupport::Decode<ServerProtocol::ResAccountFirst>(
        R"({"result":0,"housingopenfloor":1,"housingobjs":[{"housingobjid":7,"tableid":1004}]})"));
    // Asked for after the tables and the owned pieces are in place, since the goods and their
    // limits depend on both.
    Housing().GetSellList(true);
    // Opened by its key, as the summon and wagon popups open it.
    GuiBase* shown = GuiManager::Instance()->ShowByKey(
        "HousingShopPopup", GuiManager::ELayerType::Front, true, std::nullopt);
    ASSERT_NE(shown, nullptr);
    // ShowByKey returns the base type, so InitPopup is called by its name; the typed pointer is
    // fetched afterwards.
    engine::TypeRegistry::invoke(*shown, "InitPopup", {});
    shop = GuiManager::Instance()->Find<HousingShopPopup>();
    ASSERT_NE(shop, nullptr);
    Run(0.05);
  }

  static HousingManager& Housing() { return *HousingManager::Instance(); }
  // Plays time in frames of a sixtieth of a second, with ten frames to spare: 2.0 seconds allow
  // 120 + 10 = 130. The step is then set to a millisecond, so that a single tick, as in Row,
  // hardly moves the countdowns.
  void Run(double seconds) {
    time_->set_step(1.0 / 60.0);
    world().run_seconds(seconds, static_cast<int>(seconds * 60.0) + 10);
    time_->set_step(0.001);
  }
  // Finds the visible row of a good after one tick. Hidden instances are skipped because they may
  // still carry the index of an earlier list. A missing row is reported as a failure and returned
  // as null, so callers that go on must check it.
  HousingShopEntity* Row(int32_t index) {
    world().tick();
    for (const auto& row : shop->m_scrollContent->GetInstnaceList()) {
      if (row && row->object().active_self() && row->m_index == index) return row.get();
    }
    ADD_FAILURE() << "no row shows good " << index;
    return nullptr;
  }
  // The frames run even when the click fails; the result is returned for the caller to assert.
  bool Tab(const char* name) {
    const bool ok = drv::click(std::string("Front/HousingShopPopup/Frame/Tabs/") + name);
    Run(0.05);
    return ok;
  }
  // Builds the expected text with the formatter's own keys at the current test time. It has to be
  // compared before time moves on, or the two texts may differ by a second or a minute.
  static std::string Left(engine::DateTime end) {
    return TimeManager::Instance()->GetLeftStringByExpire(HousingShopPopup::kTimeKey,
                                                          HousingShopPopup::kTimeSecKey, end);
  }
  // Gathers the values of one field over the requests to a path, in the order they were sent.
  std::vector<std::string> SentValues(const std::string& path, const std::string& key) const {
    std::vector<std::string> out;
    for (const auto& r : game_.requests()) {
      if (r.path != path) continue;
      for (const auto& [k, v] : r.fields) {
        if (k == key) out.push_back(v);
      }
    }
    return out;
  }
  // The cast keeps the comparison with unsigned literals free of sign warnings.
  size_t SentTo(const std::string& path) const {
    return static_cast<size_t>(
        std::ranges::count_if(game_.requests(), [&](const auto& r) { return r.path == path; }));
  }

  HousingShopPopup* shop = nullptr;
};

// Goes through the tabs in one popup, so each case also shows that the list of the tab before is
// replaced, down to an empty one for DECO.
TEST_F(HousingShopTest, SubTabsListTheGoodsOnSaleByUpperCasedFurnitureType) {
  struct Case {
    const char* tab;
    std::vector<int32_t> shown;
  };
  // Good 15 names no furniture row and good 16's group is over: neither is listed.
  for (const Case& c :
       {Case{"FURNITURE", {10, 13, 14}}, Case{"TILE", {11, 17}}, Case{"WALLPAPER", {12}},
        Case{"DECO", {}}, Case{"ALL", {10, 11, 12, 13, 14, 17}}}) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(Tab(c.tab));
    // The list holds shop-list indices, not furniture ids. Good 17 stays listed although its price
    // can't be read.
    EXPECT_EQ(shop->m_showList, c.shown);
    EXPECT_EQ(shop->m_scrollContent->itemCount(), static_cast<int32_t>(c.shown.size()));
  }
  // The window manager keeps the popup: opened again by key, it shows the last sub tab.
  ASSERT_TRUE(Tab("TILE"));
  shop->OnExit();
  GuiBase* again = GuiManager::Instance()->ShowByKey(
      "HousingShopPopup", GuiManager::ELayerType::Front, true, std::nullopt);
  // The same object comes back, so its fields survive the exit; InitPopup must not reset the sub
  // tab.
  ASSERT_EQ(again, shop);
  engine::TypeRegistry::invoke(*again, "InitPopup", {});
  EXPECT_EQ(shop->m_subTab, SORTTAB::TILE);
  EXPECT_EQ(shop->m_showList, (std::vector<int32_t>{11, 17}));
}

TEST_F(HousingShopTest, RowsShowTheDiscountedPriceTheBadgeAndTheSoldOutMark) {
  struct Case {
    int32_t index;
    std::string badge;  // empty: hidden
    std::string amount;
    bool soldOut;
  };
  // The discount is taken off and the result rounded down: 1000 less 20 % is 800, 100 gives 80,
  // and 5 less 30 % is 3.5, shown as 3. Good 14 has a buy limit of 1 but nothing has been bought
  // yet, so it isn't sold out.
  const Case cases[] = {
      {10, "SALE 20%", "800", false}, {11, "sale 20%", "80", false},
      {12, "", "1000", false},        {13, "SALE 30%", "3", true},  // owned as often as allowed
      {14, "", "50", false},          {17, "", "", false},          // no price to read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    HousingShopEntity* row = Row(c.index);
    ASSERT_NE(row, nullptr);
    // The badge keeps the kind as the table spells it, hence "sale 20%" in lower case for good 11.
    EXPECT_EQ(row->m_badgeParent->active_self(), !c.badge.empty());
    if (!c.badge.empty()) EXPECT_EQ(row->m_badgeText->GetText(), c.badge);
    EXPECT_EQ(row->m_price->object().active_self(), !c.amount.empty());
    if (!c.amount.empty()) EXPECT_EQ(row->m_price->m_amount->GetText(), c.amount);
    EXPECT_EQ(row->m_soldOut->active_self(), c.soldOut);
    // Stays hidden even for good 14, which has a buy limit, and good 13, whose piece has a place
    // limit.
    EXPECT_FALSE(row->m_limitParent->active_self());
  }
}

TEST_F(HousingShopTest, RowTimesCountDownOnlyForGroupsEndingWithinTheLimitAndTheTopShowsItsGroup) {
  // The end is 12:00:05, a few seconds after the login, so the runs below cross it.
  const engine::DateTime rowEnd = Housing().GetShopTime(2).second;
  // Group 1 ends in 9999, group 3's time is on the top.
  for (int32_t index : {10, 13}) EXPECT_FALSE(Row(index)->m_sellTimeParent->active_self());
  HousingShopEntity* row = Row(12);
  ASSERT_TRUE(row->m_sellTimeParent->active_self());
  EXPECT_EQ(row->m_sellTime->GetText(), Left(rowEnd));
  const std::string first = row->m_sellTime->GetText();
  Run(2.0);
  // Two checks are needed: the text fits the time now, and it really has changed since the first
  // reading.
  EXPECT_EQ(row->m_sellTime->GetText(), Left(rowEnd));
  EXPECT_NE(row->m_sellTime->GetText(), first);
  // The count ends with the sale: the text stays as last written.
  Run(6.0);
  const std::string last = row->m_sellTime->GetText();
  // More than eight seconds have passed by now, beyond the five the sale had left; a count still
  // running would rewrite the text.
  Run(2.0);
  EXPECT_EQ(row->m_sellTime->GetText(), last);

  const engine::DateTime topEnd = engine::DateTime::parse("2024-03-02").value();
  EXPECT_EQ(shop->m_sellTime->GetText(), Left(topEnd));
  const std::string top = shop->m_sellTime->GetText();
  // With about twelve hours left the text shows no seconds, so more than a full minute has to pass
  // before it must differ.
  Run(61.0);
  EXPECT_EQ(shop->m_sellTime->GetText(), Left(topEnd));
  EXPECT_NE(shop->m_sellTime->GetText(), top);
}

// Follows good 14 from its row to the reply: piece 1001, named Chair, for 50 gold, with a buy
// limit of 1.
TEST_F(HousingShopTest, APurchaseAsksWithPriceAndNameAndTheReplyMarksTheRowSoldOut) {
  HousingShopEntity* row = Row(14);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(drv::click(&row->m_infoSlot->object()));
  Run(0.05);
  auto* info = GuiManager::Instance()->Find<HousingInfoPopup>();
  ASSERT_TRUE(info && GuiManager::Instance()->IsShowExistGUI<HousingInfoPopup>());
  EXPECT_EQ(info->m_popupType, HousingInfoPopup::POPUP_TYPE::BUY);
  ASSERT_NE(info->m_tableData, nullptr);
  EXPECT_EQ(info->m_tableData->FurnitureID, 1001);
  EXPECT_TRUE(info->m_sellButton->object().active_self());
  EXPECT_EQ(info->m_sellButton->m_amount->GetText(), "50");
  ASSERT_TRUE(drv::click("Front/HousingInfoPopup/Frame/Sell"));
  Run(0.05);
  auto* ask = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_TRUE(ask && GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  EXPECT_EQ(
      ask->m_ConfirmMessage->GetText(),
      LocalizeManager::Instance()->GetCurrencyName(ZKShare::Define::Currency::GOLD) + "|50|Chair");
  // Opening the question sends nothing; the request waits for the confirmation.
  EXPECT_EQ(SentTo("/HousingObj/Purchase"), 0u);

  // The reply is registered before the confirming click, so it is ready when the request goes out.
  Answer(Area::HousingObj, Action::Purchase,
         R"("currency":{"gold":450},"housingobj":{"housingobjid":30,"tableid":1001,"lv":0})");
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  Run(0.05);
  ASSERT_EQ(SentTo("/HousingObj/Purchase"), 1u);
  EXPECT_EQ(SentValues("/HousingObj/Purchase", "index"), std::vector<std::string>{"14"});
  // One purchase reaches the limit of 1, and that is what marks the row below.
  EXPECT_EQ(Housing().GetPurchaseCount(14), 1);
  // The row is looked up again because the list may have been refilled after the reply.
  EXPECT_TRUE(Row(14)->m_soldOut->active_self());
  // The sold-out row still asks the game server, which decides.
  Answer(Area::HousingObj, Action::Purchase, "");
  ASSERT_TRUE(drv::click(&Row(14)->m_infoSlot->object()));
  Run(0.05);
  ASSERT_TRUE(drv::click("Front/HousingInfoPopup/Frame/Sell"));
  Run(0.05);
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  // The count covers both purchases, so exactly one more request was sent.
  EXPECT_EQ(SentTo("/HousingObj/Purchase"), 2u);
}

}  // namespace
