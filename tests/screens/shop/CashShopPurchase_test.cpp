// The cash shop's purchase popup against the loopback game server and the local store service,
// worked through the UI driver: a paid package checked, paid and purchased with the store's token
// and its success steps in order; the store cancelled, failed or pending, a refused check, a free
// package and a paid package the store does not sell; and the popup's title, limit line, VIP row
// and viewport by tab and package.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopScreens.h"
#include "content/events/EventManager.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/Helper_GuiAction.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using shopscreens::kPaid;
using Tab = DefineCashShop::CashShopTabType;

// Scene path of the buy button: the layer, the popup, its frame, then the button. Clicks find the
// button by this path, so it has to match the popup's object names.
constexpr const char* kBuy = "Front/CashShopPurchasePopup/Frame/Buy";

class PurchasePopupTest : public shopscreens::ShopScreenTest {
 protected:
  // Shows the popup on the front layer, fills it and runs one frame before handing it back. The
  // method returns a value, so gtest's ASSERT macros cannot be used in it; a null popup is
  // recorded as a failure and still returned, and a caller that reads its members has to check it.
  CashShopPurchasePopup* Open(Tab tab, const DefineCashShop::CashShopPackageData& data,
                              const RewardList& rewards) {
    auto* popup =
        GuiManager::Instance()->Show<CashShopPurchasePopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializePopup(tab, data, rewards);
    world().tick();
    return popup;
  }
  // A price of 0 makes the package free. The purchase count of 2 stands unless a test overwrites
  // it.
  static DefineCashShop::CashShopPackageData Package(const char* id, int32_t price,
                                                     int32_t vip = 0) {
    DefineCashShop::CashShopPackageData d;
    d.PackageId = id;
    d.PackagePrice = price;
    d.VipPoint = vip;
    d.PurchaseCount = 2;
    return d;
  }
  // Gives n distinct GOLD rewards, their amounts counting up from 100, so Gold(2) yields 100 and
  // 101. Each text is parsed into a list and its first entry taken, so the text must parse to at
  // least one reward.
  static RewardList Gold(int n) {
    RewardList out;
    for (int i = 0; i < n; ++i)
      out.push_back(
          Helper_Reward::ReturnRewards("CURRENCY,GOLD," + std::to_string(100 + i), 0, 0)->front());
    return out;
  }
  static bool Shown() { return GuiManager::Instance()->IsShowExistGUI<CashShopPurchasePopup>(); }
  // Clicks buy, then lets the check, the store's answer and the purchase arrive.
  void ClickBuy() {
    // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
    ASSERT_TRUE(drv::click(kBuy));
    DoneThroughStore();
  }
};

TEST_F(PurchasePopupTest, APaidPackageIsCheckedPaidAndPurchasedThenAnnounced) {
  Tables({});
  // The starting 100 points differ from the reply's 450 and the package's 50, so the recorded
  // steps show which value was in force at each moment.
  AccountManager::Instance()->UpdateVipPoint(100);
  // Whatever was recorded during the preparation is dropped, because the whole list is compared
  // below and has to begin with the purchase.
  steps.clear();
  // The answer has to be in place before the click. Its premiumid of 4 equals the event id of the
  // pass added by the fixture's SetUp, and that match is what turns the pass premium at the end.
  Answer(Area::CashShop, Action::Purchase,
         R"("packageid":"pkg_daily","vippoint":450,"premiumid":4)");
  Open(Tab::Daily, Package(kPaid, 300, 50), Gold(2));
  ASSERT_TRUE(Shown());
  ClickBuy();
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].path, "/CashShop/Check");
  EXPECT_EQ(got[0].method, "GET");
  EXPECT_EQ(got[0].fields,
            (gametest::Fields{{"packageid", kPaid}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(got[1].path, "/CashShop/Purchase");
  EXPECT_EQ(got[1].method, "POST");
  // The purchasetoken is the one the local store issued for this payment, so the payment has to
  // finish before this request can be built.
  EXPECT_EQ(got[1].fields, (gametest::Fields{{"packageid", kPaid},
                                             {"type", "1"},
                                             {"purchasetoken", "local-purchase-token-1"},
                                             {"token", std::string(nettest::kToken)}}));
  EXPECT_TRUE(services().log.contains("store.purchase(store_daily)"));
  // The popup closed once the check allowed the purchase; the reply still took effect.
  EXPECT_FALSE(Shown());
  // The order is the point here. The purchase event still sees the old 100 points, then the
  // reply's 450 replaces them rather than adding the package's 50. The mail flag turns true
  // between the new hero step and the mail dots step. The last step still sees no toast and no buy
  // sound, so both checks below concern things that happen after it.
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "purchase pkg_daily: vip 100, mail false, toast -, buy 0",
                       "vip 450",
                       "new hero -1: mail false",
                       "mail dots: mail true, toast -, buy 0",
                   }));
  EXPECT_EQ(ToastKey(), CashShopPurchaseSteps::kMailToast);
  EXPECT_EQ(BuySounds(), 1);
  EXPECT_TRUE(PassPremium());
}

TEST_F(PurchasePopupTest, AnUnpaidPaymentOrARefusedCheckBuysNothing) {
  Tables({});
  struct Case {
    const char* name;
    const char* storeOutcome;  // "" for purchased
    int32_t checkResult;       // 0: allowed
    std::vector<std::string> paths;
    const char* toast;
  };
  // The three store outcomes need an allowed check first and end with the check as their sole
  // request, silently. The refused check stops one stage earlier and is the one case that leaves a
  // toast.
  const Case cases[] = {
      {"cancelled", "cancelled", 0, {"/CashShop/Check"}, "-"},
      {"failed", "failed", 0, {"/CashShop/Check"}, "-"},
      {"pending", "pending", 0, {"/CashShop/Check"}, "-"},
      {"refused check", "", 33, {"/CashShop/Check"}, "NOT_ENOUGH_STAR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the store outcomes, the check's answer, the toast and the
    // steps of the case before are cleared first; otherwise a leftover could pass for this case's
    // result.
    services().settings.store_outcomes = {};
    // store_daily is the product that the fixture's tables give to kPaid. With no entry here the
    // store completes the payment.
    if (*c.storeOutcome)
      services().settings.store_outcomes.insert_or_assign("store_daily", c.storeOutcome);
    if (c.checkResult != 0) {
      game_.answer_result(Area::CashShop, Action::Check, c.checkResult);
    } else {
      game_.reset(Area::CashShop, Action::Check);
    }
    CloseToast();
    steps.clear();
    // Requests and store log entries pile up over the loop, so both are counted from this point
    // on.
    const size_t before = game_.requests().size();
    const int paymentsBefore = services().log.count("store.purchase");
    Open(Tab::Daily, Package(kPaid, 300), Gold(1));
    ClickBuy();
    EXPECT_EQ(PathsSince(before), c.paths);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ToastKey(), c.toast);
    // A refused check never reaches the store.
    EXPECT_EQ(services().log.count("store.purchase") - paymentsBefore, c.checkResult != 0 ? 0 : 1);
  }
}

TEST_F(PurchasePopupTest, AFreePackageIsPurchasedAtOnceWithTheAccountsPointsAndThePackages) {
  Tables({});
  AccountManager::Instance()->UpdateVipPoint(120);
  steps.clear();
  // The reply's 999 differs from the account's 120 plus the package's 30, so the checks below can
  // tell the two sources apart. The premiumid of 0 does not match the pass's event id of 4, so the
  // pass stays as it was.
  Answer(Area::CashShop, Action::Purchase,
         R"("packageid":"pkg_free","vippoint":999,"premiumid":0)");
  Open(Tab::Daily, Package("pkg_free", 0, 30), Gold(1));
  ClickBuy();
  const auto got = game_.requests();
  // A free package skips the check as well as the store: one request in all, with an empty
  // purchasetoken.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, "/CashShop/Purchase");
  EXPECT_EQ(got[0].fields, (gametest::Fields{{"packageid", "pkg_free"},
                                             {"type", "1"},
                                             {"purchasetoken", ""},
                                             {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(services().log.count("store.purchase"), 0);
  ASSERT_FALSE(steps.empty());
  // 120 + 30 = 150. While the popup is open the points come from the account and the package, not
  // from the reply, unlike the paid purchase above, whose popup had already closed.
  EXPECT_EQ(steps[1], "vip 150");
  EXPECT_EQ(AccountManager::Instance()->GetVipPoint(), 150);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(PassPremium());
}

TEST_F(PurchasePopupTest, AFailedFreePurchaseLeavesThePopupOpen) {
  Tables({});
  game_.answer_result(Area::CashShop, Action::Purchase, 33);
  Open(Tab::Daily, Package("pkg_free", 0), Gold(1));
  ClickBuy();
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Purchase"}));
  EXPECT_TRUE(steps.empty());
  // A paid popup closes as soon as its check is answered, but a free one waits for the purchase
  // itself, so a refused purchase keeps it up.
  EXPECT_TRUE(Shown());
}

TEST_F(PurchasePopupTest, APaidPackageTheStoreDoesNotSellSendsNothing) {
  Tables({});
  // Tables adds no store index row for this id, so there is no product to pay for, and not even
  // the check goes out.
  Open(Tab::Daily, Package("pkg_nostore", 300), Gold(1));
  ClickBuy();
  EXPECT_TRUE(game_.requests().empty());
  EXPECT_EQ(services().log.count("store.purchase"), 0);
  EXPECT_TRUE(steps.empty());
}

TEST_F(PurchasePopupTest, TitleAndLimitLineFollowTheTabAndThePackage) {
  // A placeholder is replaced together with its angle brackets, so "Left <%1%>" with 3 reads "Left
  // 3".
  texts_ = {{"ui_localize_cash_shop_sub_daily", "Daily"},
            {"ui_localize_cash_shop_sub_piece", "Pieces"},
            {"ui_localize_cash_shop_sub_cash", "Gems"},
            {"ui_localize_cash_shop_sub_subscription", "Cards"},
            {"ui_localize_purchase_count", "Left <%1%>"},
            {"ui_localize_subcription day", "<%1%> days"},
            {"DESC_GEM", "First purchase doubled"},
            {"SUB_1", "A second line"}};
  Tables({});
  // Marks pkg_bought as already purchased once. In the cash cases the line disappears only when
  // the package is in this history and also has a first purchase product; either one alone keeps
  // the line.
  CashShopManager::Instance()->SetPurchaseOnceHistoryList({"pkg_bought"});
  struct Case {
    const char* name;
    Tab tab;
    const char* id;
    int32_t count;
    const char* first;
    const char* subDesc;
    const char* title;  // nullptr: the title keeps what it showed
    const char* line;   // nullptr: hidden
    const char* sub;    // nullptr: hidden
  };
  const Case cases[] = {
      {"daily", Tab::Daily, "pkg_a", 3, "", "SUB_1", "Daily", "Left 3", "A second line"},
      {"skein limited", Tab::Skein, "pkg_a", 3, "", " ", "Pieces", "Left 3", nullptr},
      {"skein unlimited", Tab::Skein, "pkg_a", DefineCashShop::NONE_LIMIT, "", "", "Pieces",
       nullptr, nullptr},
      {"cash before the first purchase", Tab::Cash, "pkg_new", 0, "ITEM,1,1", "", "Gems",
       "First purchase doubled", nullptr},
      {"cash after the first purchase", Tab::Cash, "pkg_bought", 0, "ITEM,1,1", "", "Gems", nullptr,
       nullptr},
      {"cash without a first purchase", Tab::Cash, "pkg_bought", 0, "", "", "Gems",
       "First purchase doubled", nullptr},
      {"subscription", Tab::Subscription, "pkg_a", 0, "", "", "Cards", "30 days", nullptr},
      {"growth keeps the title", Tab::Growth, "pkg_a", 0, "", "", nullptr, "Left 7", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a Daily popup with a known title and limit text. Growth sets neither,
    // so its row expects "Daily" and "Left 7" to survive the second Open.
    CashShopPurchasePopup* popup = Open(Tab::Daily, Package("pkg_a", 1), Gold(1));
    ASSERT_NE(popup, nullptr);
    popup->m_purchaseCountText->SetCustomText("Left 7");
    DefineCashShop::CashShopPackageData d = Package(c.id, 300);
    d.PurchaseCount = c.count;
    d.FirstPackageProduct = c.first;
    d.PackageSubDesc = c.subDesc;
    d.PackageDesc = "DESC_GEM";
    d.SubscriptionDay = 30;
    popup = Open(c.tab, d, Gold(1));
    EXPECT_EQ(drv::text_of(&popup->m_popupNameText->object()), c.title ? c.title : "Daily");
    const bool lineShown = drv::visible(&popup->m_purchaseCountText->object());
    EXPECT_EQ(lineShown, c.line != nullptr);
    if (c.line && lineShown) {
      EXPECT_EQ(drv::text_of(&popup->m_purchaseCountText->object()), c.line);
    }
    const bool subShown = drv::visible(&popup->m_popupSubDesc->object());
    EXPECT_EQ(subShown, c.sub != nullptr);
    if (c.sub && subShown) {
      EXPECT_EQ(drv::text_of(&popup->m_popupSubDesc->object()), c.sub);
    }
  }
}

TEST_F(PurchasePopupTest, TheVipRowAndTheViewportFollowTheRewardsAndTheVipDisplay) {
  struct Case {
    const char* name;
    bool showVip;
    int rewards;
    int32_t vip;
    size_t rows;
    int32_t viewportRows;
  };
  // A VIP row is added only when the display is on and the package gives points: 8 + 1 = 9. The
  // viewport heights fit four slots to a row, rounded up: 9 slots need 3 rows, 8 need 2 and 1
  // needs 1.
  const Case cases[] = {
      {"eight rewards and VIP points", true, 8, 50, 9, 3},
      {"VIP display off", false, 8, 50, 8, 2},
      {"no VIP points", true, 8, 0, 8, 2},
      {"one reward", true, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The VIP display is a config row, so the tables are loaded again for each case before the
    // popup opens.
    Tables({.showVip = c.showVip});
    CashShopPurchasePopup* popup = Open(Tab::Daily, Package("pkg_a", 300, c.vip), Gold(c.rewards));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_rewardDataList.size(), c.rows);
    // The extra row has to be the last one, after the rewards, and carry the package's own points.
    if (c.rows > static_cast<size_t>(c.rewards)) {
      EXPECT_EQ(popup->m_rewardDataList.back().wealth, ZKShare::Define::Wealth::VIPPOINT);
      EXPECT_EQ(popup->m_rewardDataList.back().VipPoint.Amount, c.vip);
    }
    EXPECT_EQ(popup->m_scrollContent->itemCount(), static_cast<int32_t>(c.rows));
    // The height grows in whole multiples of the default height, while the width keeps its
    // default.
    EXPECT_FLOAT_EQ(popup->m_scrollRect->size_delta.y,
                    popup->m_defaultSize.y * static_cast<float>(c.viewportRows));
    EXPECT_FLOAT_EQ(popup->m_scrollRect->size_delta.x, popup->m_defaultSize.x);
  }
}

TEST_F(PurchasePopupTest, AHeroRewardShowsItsNumberAndOpensTheBookWithTheShopBehind) {
  Tables({.heroes = {31}});
  // The same hero with amounts 2 and 1: the slot writes the number for 2 and leaves the text empty
  // for 1.
  RewardList rewards = {Helper_Reward::ReturnRewards("HERO,31,2", 0, 0)->front(),
                        Helper_Reward::ReturnRewards("HERO,31,1", 0, 0)->front()};
  CashShopPurchasePopup* popup = Open(Tab::Hero, Package("pkg_a", 300), rewards);
  ASSERT_NE(popup, nullptr);
  ItemTableRewardSlot* two = popup->m_scrollContent->GetInstance(0);
  ItemTableRewardSlot* one = popup->m_scrollContent->GetInstance(1);
  ASSERT_TRUE(two && one);
  EXPECT_EQ(drv::text_of(two->object().find("Amount")), "2");
  EXPECT_EQ(drv::text_of(one->object().find("Amount")), "");
  ASSERT_TRUE(drv::click(&two->object()));
  // The shop (its category and tab) queued under the hero book.
  ASSERT_EQ(GuiManager::GuiActionList.count("CashShopPopup"), 1u);
  // The subscript would add an empty entry for a missing key, so the count is asserted before it
  // is used.
  const auto& shop = GuiManager::GuiActionList["CashShopPopup"];
  ASSERT_EQ(shop.size(), 1u);
  EXPECT_EQ(shop[0].first, "InitializePopup");
  EXPECT_EQ(shop[0].second.size(), 2u);
  EXPECT_EQ(GuiManager::GuiActionList.count("HeroManagePopup"), 1u);
  // Both lists are static and would outlive this test object, so the queued screens are dropped
  // here.
  GuiManager::GuiList.clear();
  GuiManager::GuiActionList.clear();
}

}  // namespace
