// The cash shop screen against the loopback game server and the local store: the packages a tab
// shows (sale window, purchase history, first-purchase contents, sold out for good), the layout
// names, the subscription cards and the refund page addresses as tables; and through the UI
// driver the opening on a tab with the store's prices, the tab and category switches (the growth
// tab after its state arrived), a daily package bought end to end, a limited package's sale end,
// the beginner tab's end and the subscription bookkeeping.

#include "screens/shop/CashShopPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShopScreens.h"
#include "content/shop/ShopRecords.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/core/world.h"
#include "net/GameServer.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using shoptest::Goods;
using shoptest::When;
using Tab = DefineCashShop::CashShopTabType;
using Category = DefineCashShop::CashShopCategoryType;
using Draw = DefineCashShop::CashShopDrawType;

// Prefix that Click puts before its paths. Other popups, such as the refund and purchase ones,
// have their own root and are clicked by full path.
constexpr const char* kShop = "Front/CashShopPopup/";

// A package row of a frame table (Daily, Weekly, Monthly, Star, Subscription, ...).
struct FrameRow {
  // The tests fill these rows by position, so moving or inserting a field would silently shift
  // values between the neighbouring string columns.
  int32_t index;
  const char* id;
  // The purchase limit before any purchase is taken off; 0 stands for no limit.
  int32_t count = 3;
  const char* reset = "";
  const char* arrangement = "3n";
  const char* startDate = "";
  const char* endDate = "";
  // Time of day on endDate, so "2024-03-01" with "12:20:00" ends twenty minutes after the
  // fixture's noon.
  const char* endTime = "";
  // Contents granted instead of the normal product as long as the package is missing from the
  // purchase history.
  const char* first = "";
  const char* kind = "";  // the subscription rows' PackageKind
};

// One helper serves tables whose rows have different columns: each requires test drops the
// assignment at compile time when the row type lacks that member. This works only because the row
// type depends on the template parameter.
template <class Table>
void AddFrameRows(const Shared<Table>& table, const std::vector<FrameRow>& rows) {
  for (const FrameRow& r : rows) {
    auto row = registrytest::AddRow(table);
    row->Index = r.index;
    row->PackageId = r.id;
    row->PackageName = std::string("NAME_") + r.id;
    row->PackageArrangement = r.arrangement;
    row->ResetType = r.reset;
    row->PurchaseCount = r.count;
    row->PackagePrice = 300;
    row->StartDate = r.startDate;
    row->EndDate = r.endDate;
    row->EndTime = r.endTime;
    row->FirstPackageProduct = r.first;
    row->PackageProduct = "CURRENCY,GOLD,100";
    if constexpr (requires { row->PackageKind; }) row->PackageKind = r.kind;
    if constexpr (requires { row->SubscriptionDay; }) row->SubscriptionDay = 30;
    // Where the row type has both columns, the same text goes into the first product and the first
    // bonus. That is why s_first is later expected with CURRENCY,STAR,9 twice, while the daily
    // d_new has an empty bonus.
    if constexpr (requires { row->FirstBonusPackageProduct; })
      row->FirstBonusPackageProduct = r.first;
  }
}

// Fixture for the whole shop popup. It pins the clock to noon on 1 March 2024, from which the
// expected sale windows and refresh times below are worked out, and records each tab the shop
// reports as joined.
class CashShopPopupTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    // The temporary paths have to exist before the slot pool is prepared in them further down.
    temp_.emplace();
    ShopScreenTest::SetUp();
    CashShopPopup::Register();
    shopscreens::PreparePackageSlotPool(*temp_);
    TimeManager::Instance()->SetBaseTime(When(2024, 3, 1, 12));
    // A month ahead of the pinned clock, so the beginner tab is open unless a test moves its end
    // closer.
    CashShopManager::Instance()->SetBeginnerEndTime(When(2024, 4, 1));
    texts_ = {{"ui_localize_purchase_count", "Left <%1%>"}};
    // The event is static and the handler captures this fixture, so the connection is kept for
    // TearDown to remove; otherwise a later test would call into a destroyed object.
    joins_ = CashShopManager::OnJoinPage.add([this](Tab tab) { joined.push_back(tab); });
  }
  // Undoes the set-up from the outside in: the handler goes first, so hiding the windows can no
  // longer reach it, and the pool root is cleared before the temporary paths are released.
  void TearDown() override {
    CashShopManager::OnJoinPage.remove(joins_);
    GuiManager::Instance()->HideGuiBaseAll(false);
    ShopScreenTest::TearDown();
    ResourceManager::PoolRoot = nullptr;
    temp_.reset();
  }
  // The shop's tables: daily, star, limited (each with its window rows), subscription and
  // beginner rows.
  struct Catalogue {
    std::vector<FrameRow> daily, star, subscription, beginner;
    // Limited packages: (id, window start, window end), one PackageTime row each.
    std::vector<std::tuple<const char*, const char*, const char*>> limited;
  };
  // Fills the tables through the callback given to Tables. The catalogue is captured by reference,
  // so it is valid only while this call runs.
  void Shop(const Catalogue& c) {
    Tables({.more = [&c](TableData::TableGroup& g) {
      AddFrameRows(g.CashShopDailyTable, c.daily);
      AddFrameRows(g.CashShopStarTable, c.star);
      AddFrameRows(g.CashShopSubscriptionTable, c.subscription);
      // Beginner rows take over only the index, id, arrangement and count; the other FrameRow
      // fields have no effect here.
      for (const FrameRow& r : c.beginner) {
        auto row = registrytest::AddRow(g.CashShopBeginnerTable);
        row->Index = r.index;
        row->PackageId = r.id;
        row->PackageArrangement = r.arrangement;
        row->PurchaseCount = r.count;
        row->PackagePrice = 300;
      }
      int32_t index = 1;
      for (auto [id, start, end] : c.limited) {
        // The key joins a package to its sale window: "l_one" gets "TIME_l_one" in both the limit
        // table and the time table.
        const std::string key = std::string("TIME_") + id;
        auto row = registrytest::AddRow(g.CashShopLimitTable);
        row->Index = index++;
        row->TimeKey = key;
        row->PackageId = id;
        row->PackageArrangement = "3n";
        row->PurchaseCount = 1;
        row->PackagePrice = 300;
        auto time = registrytest::AddRow(g.PackageTimeTable);
        time->TimeKey = key;
        time->StartDate = start;
        time->EndDate = end;
      }
    }});
  }
  // A function that returns a value cannot use ASSERT, so a failed opening is only recorded here
  // and the callers check the returned pointer. The tick gives the new page one frame before it is
  // inspected.
  CashShopPopup* Open(Category category, Tab tab) {
    EXPECT_TRUE(CashShopPopup::Open(category, tab));
    world().tick();
    return popup();
  }
  static CashShopPopup* popup() { return GuiManager::Instance()->Find<CashShopPopup>(); }
  // The ids of the packages the page shows, in order.
  static std::vector<std::string> Shown() {
    // Reads the page's data rather than its widgets, and needs the popup to be open, since the
    // pointer is not checked.
    std::vector<std::string> out;
    for (const auto& p : popup()->m_currPackageData) out.push_back(p.PackageId);
    return out;
  }
  // The bound row of the list in use showing the package; nullptr when none does.
  static CashShopPackageItem* RowOf(const std::string& id) {
    // There is no list in use while the subscription cards are shown, so this can be null.
    ScrollContent_CashShopPackageItem* list = popup()->m_currScrollContent.get();
    if (!list) return nullptr;
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::SceneObject* row = list->GetInstanceObject(i);
      // An index may have no instance, and an instance may be hidden while still holding a
      // package, so both are tested before the id is compared.
      auto* item = row ? row->get_component<CashShopPackageItem>() : nullptr;
      if (item && drv::visible(row) && item->m_cashShopPackageData.PackageId == id) return item;
    }
    return nullptr;
  }
  // Whether the tab's button is switched on (its category's row may be hidden).
  static bool TabButtonShown(Tab tab) {
    const CashShopIcon* icon = popup()->m_cashShopIcons[static_cast<size_t>(tab)].get();
    return icon && icon->object().active_self();
  }
  // Clicks inside the shop popup and runs one frame, so the checks that follow see the result. A
  // failed click ends only this helper, not the calling test.
  void Click(const std::string& path) {
    ASSERT_TRUE(drv::click(std::string(kShop) + path)) << path;
    world().tick();
  }

  // Tabs in the order the shop joined them; an unchanged list shows that a click did not switch.
  std::vector<Tab> joined;

 private:
  // Optional so that the paths live from SetUp to the end of TearDown instead of as long as the
  // fixture object.
  std::optional<testsupport::TempPaths> temp_;
  engine::Connection joins_{};
};

// Calls PackageData directly, without opening the popup. Purchases are taken off the limit,
// packages outside their window are dropped, and refresh receives the seconds until the nearest
// end among those kept.
TEST_F(CashShopPopupTest, PackageDataAppliesTheSaleWindowTheHistoryAndTheFirstPurchase) {
  // At noon d_fade has 3 - 3 = 0 left and disappears because of its reset type, while d_bought_out
  // also has 0 left but stays. d_later has not started and d_over has ended. d_ends_now ends at
  // this very moment and is still shown.
  Shop({.daily = {{1, "d_bought_out", 3},
                  {2, "d_fade", 3, "fade"},
                  {3, "d_FADE_left", 3, "FADE", "3n", "", "2024-03-01", "12:20:00"},
                  {4, "d_later", 3, "", "3n", "2024-03-02"},
                  {5, "d_over", 3, "", "3n", "", "2024-02-28"},
                  {6, "d_new", 3, "", "3n", "", "2024-03-01", "12:10:00", "CURRENCY,STAR,5"},
                  {7, "d_again", 3, "", "3n", "", "", "", "CURRENCY,STAR,5"},
                  {8, "d_ends_now", 3, "", "3n", "", "2024-03-01", "12:00:00"}},
        .star = {{1, "s_unlimited", 0}, {2, "s_first", 0, "", "3n", "", "", "", "CURRENCY,STAR,9"}},
        .subscription = {{1, "sub_held", 1, "", "2l"}, {2, "sub_free", 1, "", "2l"}}});
  CashShopManager& shop = *CashShopManager::Instance();
  shop.SetPurchaseDataList(MakeSharedList<Shared<ZKShare::Define::SGoods>>(
      {Goods("d_bought_out", 3), Goods("d_fade", 3), Goods("d_FADE_left", 2), Goods("d_again", 1),
       Goods("s_unlimited", 2)}));
  // A held subscription is recorded apart from the ordinary purchases: it brings the count of
  // sub_held from 1 to 0 and supplies the 12 days left.
  shop.SetSubScriptPurchaseDataList(MakeSharedList<Shared<ZKShare::Define::SSubscriptGoods>>(
      {shoptest::Subscription("sub_held", 12)}));
  // d_new and s_first are left out on purpose, so they still offer their first-purchase contents;
  // d_again has the same kind of offer but is listed, so it shows the normal product.
  shop.SetPurchaseOnceHistoryList(
      {"d_bought_out", "d_fade", "d_FADE_left", "d_again", "s_unlimited"});

  struct Case {
    Tab tab;
    std::vector<std::string> shown;  // "id count product bonus left"
    std::optional<double> refresh;
  };
  // An empty bonus leaves two spaces in a row in the expected text. A limit of 0 comes out as the
  // lowest int32 value, and the two purchases of s_unlimited are not taken off it. Packages
  // without an end date count as ending on 1 December 9999, which gives the long refresh times.
  const Case cases[] = {
      {Tab::Daily,
       {"d_bought_out 0 CURRENCY,GOLD,100  0", "d_FADE_left 1 CURRENCY,GOLD,100  0",
        "d_new 3 CURRENCY,STAR,5  0", "d_again 2 CURRENCY,GOLD,100  0",
        "d_ends_now 3 CURRENCY,GOLD,100  0"},
       0.0},
      {Tab::Cash,
       {"s_unlimited -2147483648 CURRENCY,GOLD,100  0",
        "s_first -2147483648 CURRENCY,STAR,9 CURRENCY,STAR,9 0"},
       (When(9999, 12, 1) - When(2024, 3, 1, 12)).total_seconds()},
      {Tab::Subscription,
       {"sub_held 0 CURRENCY,GOLD,100  12", "sub_free 1 CURRENCY,GOLD,100  0"},
       (When(9999, 12, 1) - When(2024, 3, 1, 12)).total_seconds()},
      {Tab::Special, {}, std::nullopt},
      {Tab::Null, {}, std::nullopt},
      {Tab::Weekly, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.tab));
    // Starts at a value no case expects, so the tabs without packages pass only if the call really
    // resets it to nullopt.
    std::optional<double> refresh = -1.0;
    std::vector<std::string> shown;
    for (const auto& p : CashShopPopup::PackageData(c.tab, When(2024, 3, 1, 12), &refresh))
      shown.push_back(p.PackageId + " " + std::to_string(p.PurchaseCount) + " " + p.PackageProduct +
                      " " + p.BonusPackageProduct + " " + std::to_string(p.SubScriptionLeftCount));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(refresh, c.refresh);
  }
  // The nearest end counts only the packages kept: ten minutes before the first daily end.
  std::optional<double> refresh;
  // At 11:50 the nearest end is d_ends_now at 12:00, hence 600 seconds; d_over's past end must not
  // pull the value down.
  CashShopPopup::PackageData(Tab::Daily, When(2024, 3, 1, 11, 50), &refresh);
  EXPECT_EQ(refresh, 600.0);
}

// Checks two static mappings that need no open shop: from a tab and its packages to a layout, and
// from a subscription's kind to its card position.
TEST_F(CashShopPopupTest, LayoutNamesAndSubscriptionCards) {
  using Package = DefineCashShop::CashShopPackageData;
  const auto packages = [](const char* arrangement) {
    Package p;
    p.PackageArrangement = arrangement;
    return std::vector<Package>{p};
  };
  struct Case {
    Tab tab;
    std::vector<Package> packages;
    Draw want;
  };
  // Arrangement names match in either letter case. Unknown names give Null, and so does "grow1n",
  // because the growth layout follows from the Growth tab whatever the arrangement says. An empty
  // package list keeps the layout passed in, here Draw2N.
  const Case cases[] = {
      {Tab::Hero, packages("1hn"), Draw::Draw1HN},     {Tab::Daily, packages("1HN"), Draw::Draw1HN},
      {Tab::Daily, packages("3N"), Draw::Draw3N},      {Tab::Daily, packages("2l"), Draw::Draw2L},
      {Tab::Daily, packages("1n"), Draw::Draw1N},      {Tab::Daily, packages("grow1n"), Draw::Null},
      {Tab::Daily, packages("4n"), Draw::Null},        {Tab::Daily, packages(""), Draw::Null},
      {Tab::Growth, packages("3n"), Draw::DrawGrow1N}, {Tab::Daily, {}, Draw::Draw2N},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.tab) + (c.packages.empty()
                                                 ? std::string(" none")
                                                 : " " + c.packages[0].PackageArrangement));
    EXPECT_EQ(CashShopPopup::DrawTypeOf(c.tab, c.packages, Draw::Draw2N), c.want);
  }
  // Unlike the arrangements, these kinds are case-sensitive: "premium" gives 1, but "Premium"
  // falls to 2 like any other unknown text.
  const std::pair<const char*, int32_t> cards[] = {
      {"premium", 1}, {"normal", 0}, {"Premium", 2}, {"", 2}, {"gold", 2}};
  for (auto [kind, card] : cards) EXPECT_EQ(CashShopPopup::SubscriptionCard(kind), card) << kind;
}

TEST_F(CashShopPopupTest, TheRefundNoticeOpensOnlyHttpAndHttpsGatePages) {
  // The scheme decides: other schemes, a bare host name and an empty string yield no address.
  const std::pair<const char*, bool> addresses[] = {
      {"https://terms.example.com/tos", true}, {"http://terms.example.com/privacy", true},
      {"ftp://terms.example.com/tos", false},  {"javascript:alert(1)", false},
      {"terms.example.com/tos", false},        {"", false}};
  for (auto [address, openable] : addresses)
    EXPECT_EQ(RefundPopup::OpenableAddress(address).has_value(), openable) << address;

  Shop({});
  // The list is static and shared with the other tests, so it is put back at the end.
  const auto saved = GameServer::URL;
  // The order matters: the popup's Privacy button uses the first entry and its Terms button the
  // second.
  GameServer::URL = {"https://gate.example.com/privacy", "https://gate.example.com/terms", "", "",
                     ""};
  Open(Category::Advenced, Tab::Daily);
  Click("Refund");
  const auto& urls = world().application().opened_urls();
  // Earlier openings may already be in the application's list, so only the part after this count
  // is compared.
  const size_t before = urls.size();
  ASSERT_TRUE(drv::click("Front/RefundPopup/Frame/Terms"));
  ASSERT_TRUE(drv::click("Front/RefundPopup/Frame/Privacy"));
  // Changed while the popup is open, which shows that the address is read at the click. The third
  // click must open nothing, leaving just the two pages from before.
  GameServer::URL[1] = "file:///etc/passwd";
  ASSERT_TRUE(drv::click("Front/RefundPopup/Frame/Terms"));
  EXPECT_EQ(
      std::vector<std::string>(urls.begin() + static_cast<std::ptrdiff_t>(before), urls.end()),
      (std::vector<std::string>{"https://gate.example.com/terms",
                                "https://gate.example.com/privacy"}));
  GameServer::URL = saved;
}

// Walks through one session: opening on a tab, switching tabs, repeating a tab, switching
// category, and the growth tab, whose switch depends on a server reply.
TEST_F(CashShopPopupTest, OpensOnItsTabWithTheStorePricesAndSwitchesTabs) {
  // The store's price must exist before the shop opens and asks for it. The row then shows "$4.99"
  // rather than the 300 from the table.
  services().settings.store_prices.insert_or_assign("store_daily", "$4.99");
  Shop({.daily = {{1, "d_one"}},
        .star = {{1, shopscreens::kPaid, 0}},
        .limited = {{"l_one", "2024-03-01 00:00:00", "2024-03-02 00:00:00"}}});
  CashShopPopup* shop = Open(Category::Advenced, Tab::Cash);
  ASSERT_NE(shop, nullptr);
  // On opening, the ids are requested from the store in a single call.
  EXPECT_TRUE(services().log.contains("store.prepare(store_daily,store_select,store_common)"));
  // The price reaches the row only after the outstanding exchanges are finished and some frames
  // have run.
  Done();
  tick(3);
  EXPECT_EQ(shop->m_currTab, Tab::Cash);
  EXPECT_EQ(shop->m_drawType, Draw::Draw3N);
  EXPECT_EQ(Shown(), std::vector<std::string>{shopscreens::kPaid});
  CashShopPackageItem* row = RowOf(shopscreens::kPaid);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(drv::text_of(&row->m_priceText->object()), "$4.99");
  EXPECT_EQ(joined, std::vector<Tab>{Tab::Cash});
  // The Special button never shows; Growth always does.
  EXPECT_FALSE(TabButtonShown(Tab::Special));
  EXPECT_TRUE(TabButtonShown(Tab::Growth));
  EXPECT_TRUE(TabButtonShown(Tab::Beginner));

  Click("Tabs/Advenced/Daily");
  EXPECT_EQ(shop->m_currTab, Tab::Daily);
  EXPECT_EQ(Shown(), std::vector<std::string>{"d_one"});
  // The shown tab again changes nothing.
  Click("Tabs/Advenced/Daily");
  // Three tabs have been asked for but only two joined: clicking the shown tab must not raise the
  // event again.
  EXPECT_EQ(joined, (std::vector<Tab>{Tab::Cash, Tab::Daily}));

  // A category opens on its default tab.
  Click("Category/Pumpkin");
  EXPECT_EQ(shop->m_currCategoryType, Category::Pumpkin);
  EXPECT_EQ(shop->m_currTab, Tab::Limited);
  EXPECT_EQ(Shown(), std::vector<std::string>{"l_one"});

  // The growth tab asks for the pass first: a refusal keeps the tab, the reply switches.
  const size_t before = game_.requests().size();
  game_.answer_result(Area::Growth, Action::Enter, 5);
  Click("Tabs/Pumpkin/Growth");
  // Checked before Done as well: the click only sends the request, and the old tab stays while the
  // reply is awaited.
  EXPECT_EQ(shop->m_currTab, Tab::Limited);
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Growth/Enter"});
  EXPECT_EQ(shop->m_currTab, Tab::Limited);
  // An empty list is still an accepted reply, so the tab switches and simply shows no packages.
  Answer(Area::Growth, Action::Enter, R"("list":[])");
  Click("Tabs/Pumpkin/Growth");
  EXPECT_EQ(shop->m_currTab, Tab::Limited);
  Done();
  EXPECT_EQ(shop->m_currTab, Tab::Growth);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(joined.back(), Tab::Growth);
}

// Follows one purchase through the row's button, the confirmation popup, the store and the server,
// then checks that the record, the page data and the row's label agree on 3 - 1 = 2 left.
TEST_F(CashShopPopupTest, ADailyPackageIsBoughtEndToEndAndThePageRebuilt) {
  Shop({.daily = {{1, shopscreens::kPaid, 3}}});
  CashShopPopup* shop = Open(Category::Advenced, Tab::Daily);
  ASSERT_NE(shop, nullptr);
  Done();
  CashShopPackageItem* row = RowOf(shopscreens::kPaid);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(drv::text_of(&row->m_purchaseCountText->object()), "Left 3");
  // The server's answer is set before anything is clicked, since the purchase runs through to it
  // once the confirmation is pressed.
  Answer(Area::CashShop, Action::Purchase, R"("packageid":"pkg_daily","vippoint":0)");
  // This button only opens the confirmation popup; the Buy inside that popup starts the purchase.
  ASSERT_TRUE(drv::click(row->object().find("Buy")));
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<CashShopPurchasePopup>());
  ASSERT_TRUE(drv::click("Front/CashShopPurchasePopup/Frame/Buy"));
  DoneThroughStore();
  const auto record = CashShopManager::Instance()->FindPurchaseData(shopscreens::kPaid);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->purchasecount, 1);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<PurchaseNotifyPopup>());
  ASSERT_EQ(shop->m_currPackageData.size(), 1u);
  EXPECT_EQ(shop->m_currPackageData[0].PurchaseCount, 2);
  // Looked up again because the page was rebuilt, so the pointer from before the purchase may no
  // longer be the bound row.
  row = RowOf(shopscreens::kPaid);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(drv::text_of(&row->m_purchaseCountText->object()), "Left 2");
  // A second purchase adds to the same record.
  CashShopManager::OnPurchaseEvent.raise(shopscreens::kPaid);
  EXPECT_EQ(record->purchasecount, 2);
  EXPECT_EQ(shop->m_currPackageData[0].PurchaseCount, 1);
}

TEST_F(CashShopPopupTest, ALimitedPackageLeavesThePageWhenItsSaleEnds) {
  Shop({.limited = {{"l_short", "2024-03-01 00:00:00", "2024-03-01 12:10:00"},
                    {"l_long", "2024-03-01 00:00:00", "2024-03-05 00:00:00"}}});
  CashShopPopup* shop = Open(Category::Pumpkin, Tab::Limited);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"l_short", "l_long"}));
  // The refresh waits game time, which a frame advances by a third of a second at most.
  time_->set_step(0.25);
  // One second short of the ten minutes between 12:00 and the end of l_short at 12:10. At 0.25
  // seconds a frame this takes 2396 frames, and both packages must still be there.
  world().run_seconds(599.0, 4000);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"l_short", "l_long"}));
  // Two more seconds bring the total to 601, just past the end, so the refresh removes l_short
  // without any click.
  world().run_seconds(2.0);
  time_->set_step(0.001);
  EXPECT_EQ(Shown(), std::vector<std::string>{"l_long"});
  // Checks the widgets too, so a row left over from the old list would be noticed.
  EXPECT_EQ(RowOf("l_short"), nullptr);
  EXPECT_NE(RowOf("l_long"), nullptr);
}

TEST_F(CashShopPopupTest, TheBeginnerTabGivesWayToTheLimitedTabOnceItsPeriodEnded) {
  // The limited package has an empty start and end, which puts no bound on its sale; it is there
  // to fill the page the shop falls back to.
  Shop({.beginner = {{1, "b_one"}}, .limited = {{"l_one", "", ""}}});
  // Five minutes after the pinned noon, replacing the far end from SetUp; the jump of 301 seconds
  // below lands one second past it.
  CashShopManager::Instance()->SetBeginnerEndTime(When(2024, 3, 1, 12, 5));
  CashShopPopup* shop = Open(Category::Pumpkin, Tab::Beginner);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_currTab, Tab::Beginner);
  EXPECT_EQ(Shown(), std::vector<std::string>{"b_one"});
  EXPECT_TRUE(TabButtonShown(Tab::Beginner));
  // Past the end the manager's refresh rebuilds the page on the Limited tab.
  time_->advance(301.0);
  tick(2);
  EXPECT_EQ(shop->m_currTab, Tab::Limited);
  EXPECT_EQ(Shown(), std::vector<std::string>{"l_one"});
  EXPECT_FALSE(TabButtonShown(Tab::Beginner));
  // Opening on the beginner tab after its end shows the Limited tab at once.
  shop = Open(Category::Pumpkin, Tab::Beginner);
  // The request for the beginner tab is redirected while opening, with no refresh needed in
  // between.
  EXPECT_EQ(shop->m_currTab, Tab::Limited);
}

// Subscriptions are shown on fixed cards instead of in a scrolling list, so the test reads the
// card array, then buys one and finally leaves for a tab that uses a list.
TEST_F(CashShopPopupTest, SubscriptionsShowAsCardsAndAPurchaseStartsTheSubscription) {
  Shop({.daily = {{1, "d_one", 3, "", "1n"}},
        .subscription = {{1, "sub_premium", 1, "", "2l", "", "", "", "", "premium"},
                         {2, "sub_normal", 1, "", "2l", "", "", "", "", "normal"}}});
  CashShopPopup* shop = Open(Category::Owl, Tab::Subscription);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->m_drawType, Draw::Draw2L);
  // With no list in use, RowOf would find nothing on this page.
  EXPECT_EQ(shop->m_currScrollContent.get(), nullptr);
  EXPECT_TRUE(drv::visible(shop->m_cashShopSubjectParent.get()));
  std::vector<std::string> cards;
  // A missing or hidden card is written as "-". The position comes from the kind and not from the
  // table order: the premium row is first in the table but lands on card 1, the normal one on card
  // 0, and card 2 stays hidden.
  for (const auto& card : shop->m_cashShopSubjects)
    cards.push_back(card && drv::visible(&card->object()) ? card->m_cashShopPackageData.PackageId
                                                          : "-");
  EXPECT_EQ(cards, (std::vector<std::string>{"sub_normal", "sub_premium", "-"}));

  CashShopManager::OnPurchaseEvent.raise("sub_premium");
  const auto record = CashShopManager::Instance()->FindSubscriptPurchaseDataList("sub_premium");
  ASSERT_NE(record, nullptr);
  // The table grants 30 days and the day of purchase is already taken off, which leaves 29.
  EXPECT_EQ(record->subscriptioncount, 29);
  EXPECT_FALSE(CashShopManager::Instance()->IsFirstPurchasePackage("sub_premium"));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<PurchaseNotifyPopup>());
  // Card 1 is the premium one. Its purchases left go from 1 to 0, and the new days left reach the
  // card without reopening the shop.
  EXPECT_EQ(shop->m_cashShopSubjects[1]->m_cashShopPackageData.PurchaseCount, 0);
  EXPECT_EQ(shop->m_cashShopSubjects[1]->m_cashShopPackageData.SubScriptionLeftCount, 29);

  // Another tab hides the cards and shows its list.
  GuiManager::Instance()->Find<PurchaseNotifyPopup>()->OnExit();
  Click("Category/Advenced");
  EXPECT_FALSE(drv::visible(shop->m_cashShopSubjectParent.get()));
  // The category opens on its daily tab, whose only package is arranged as "1n", so the
  // single-column vertical list is chosen.
  EXPECT_EQ(shop->m_currScrollContent.get(), shop->m_scrollContentVertical1N.get());
  EXPECT_NE(RowOf("d_one"), nullptr);
}

TEST_F(CashShopPopupTest, BackClearsTheDeferredWindowsAndLeavesBehindTheWipe) {
  // Leaving the shop plays a screen wipe, so the effect manager has to be ready before Back is
  // clicked.
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  Shop({.limited = {{"l_one", "2024-03-01 00:00:00", "2024-03-01 12:10:00"}}});
  CashShopPopup* shop = Open(Category::Pumpkin, Tab::Limited);
  ASSERT_NE(shop, nullptr);
  int exits = 0;
  const engine::Connection exited = CashShopManager::OnExitPage.add([&] { ++exits; });
  // Puts a window in the queue so there is something for Back to discard; the queue must be empty
  // right after the click, before the wipe has run.
  GuiManager::AddKey("QueuedPopup", GuiManager::ELayerType::Front);
  Click("Back");
  EXPECT_TRUE(GuiManager::GuiList.empty());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<CashShopPopup>()) << "not before the wipe";
  // Gives the wipe time to finish. Only then is the popup gone, and the exit event must have been
  // raised exactly once.
  world().run_seconds(1.5);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<CashShopPopup>());
  EXPECT_EQ(exits, 1);
  // Left, the page no longer follows the manager's refreshes nor its sale ends.
  shop->m_currPackageData.clear();
  CashShopManager::OnRefreshEndShop.raise();
  EXPECT_TRUE(shop->m_currPackageData.empty());
  // The handler refers to the local counter, so it must not stay connected after this test
  // returns.
  CashShopManager::OnExitPage.remove(exited);
}

}  // namespace
