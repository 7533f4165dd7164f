// The cash shop's banner area and the growth pass's banner: the banner kept, replaced or removed
// as the tabs change, its countdown labels (all of the beginner banner's, the first of a reset
// banner's), and the pass bought through the purchase road over the local store with a click.

#include "screens/shop/CashShopBanner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopScreens.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Tab = DefineCashShop::CashShopTabType;

// Puts a CashShopBanner under the front canvas and reads its result from m_currBanner. The tests
// call InitBanner with a tab and tick the world before they look at which banner is there.
class BannerTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    // The banners are instantiated from these templates, so they are registered before a test asks
    // for a tab.
    CashShopBannerTemplates::Register();
    texts_ = {{"ui_localize_reset_time_not_day", "<%1%>h <%2%>m"},
              {"ui_localize_reset_time", "<%1%>d <%2%>h"},
              {"ui_localize_shop_reset_time_sec", "<%1%>s"},
              {"ui_localize_event_end_time_full", "ends in <%1%>d <%2%>h"},
              {"ui_localize_event_end_time_sec", "ends in <%1%>s"},
              {"DESC_PASS", "Grow faster"}};
    engine::SceneObject* area =
        engine::create_object("BannerArea", &GuiManager::Instance()->FrontCanvas()->object());
    banner_ = area->add_component<CashShopBanner>();
  }
  CashShopBanner& banner() { return *banner_; }
  // Collects the texts of the countdown labels under the current banner, found by object name, in
  // the order the search returns them. With no banner the list is empty, so tests assert its size
  // before indexing.
  std::vector<std::string> ResetTexts() {
    std::vector<std::string> out;
    engine::SceneObject* shown = banner().m_currBanner.get();
    if (!shown) return out;
    for (LocalizeString* l : shown->components_in_children<LocalizeString>(true))
      if (l->object().name() == "PackageResetText") out.push_back(l->GetText());
    return out;
  }

  engine::Ref<CashShopBanner> banner_;
};

// Comparing pointers tells a kept banner from one rebuilt under the same name: Daily followed by
// Daily and Special must leave the very same object.
TEST_F(BannerTest, TabsReplaceKeepOrRemoveTheBanner) {
  Tables({});
  banner().InitBanner(Tab::Daily);
  world().tick();
  engine::SceneObject* daily = banner().m_currBanner.get();
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->name(), "DailyBanner(Clone)");
  // The same tab again and the tabs without a banner of their own keep it.
  banner().InitBanner(Tab::Daily);
  banner().InitBanner(Tab::Special);
  world().tick();
  EXPECT_EQ(banner().m_currBanner.get(), daily);
  // This tab removes the banner without putting another in its place, unlike Special, which keeps
  // the one shown.
  banner().InitBanner(Tab::Subscription);
  world().tick();
  EXPECT_EQ(banner().m_currBanner.get(), nullptr);
  // Starts from no banner, so this covers creation after a removal; the Weekly step below covers
  // direct replacement.
  banner().InitBanner(Tab::Daily);
  world().tick();
  ASSERT_NE(banner().m_currBanner.get(), nullptr);
  EXPECT_EQ(banner().m_currBanner->name(), "DailyBanner(Clone)");
  banner().InitBanner(Tab::Weekly);
  world().tick();
  EXPECT_EQ(banner().m_currBanner->name(), "WeeklyBanner(Clone)");
}

// Both banners carry two countdown labels. The beginner banner writes the same text to both, while
// the daily banner fills the first and leaves the second empty.
TEST_F(BannerTest, TheBeginnerBannerUpdatesEveryCountdownLabelAResetBannerItsFirst) {
  Tables({});
  TimeManager* time = TimeManager::Instance();
  time->SetBaseTime(*engine::DateTime::parse("2024-03-01 21:30:00"));
  // Two days and 30 minutes after the base time, so the countdown is still running.
  CashShopManager::Instance()->SetBeginnerEndTime(*engine::DateTime::parse("2024-03-03 22:00:00"));
  banner().InitBanner(Tab::Beginner);
  world().tick();
  const std::vector<std::string> beginner = ResetTexts();
  ASSERT_EQ(beginner.size(), 2u);
  // Both end-time formats begin with "ends in ", so the check doesn't depend on which one is
  // picked.
  EXPECT_EQ(beginner[0].substr(0, 8), "ends in ");
  EXPECT_EQ(beginner[0], beginner[1]);

  banner().InitBanner(Tab::Daily);
  world().tick();
  const std::vector<std::string> daily = ResetTexts();
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(daily[0], time->GetLeftStringByNextDay("ui_localize_reset_time_not_day",
                                                   "ui_localize_shop_reset_time_sec", false));
  // Without this, the comparison above would also pass if both sides were empty.
  EXPECT_FALSE(daily[0].empty());
  EXPECT_EQ(daily[1], "");
  // Every frame it follows the clock.
  time_->advance(60.0);
  // The clock moved by 60 seconds, which changes the minutes in the "h m" format, so the text must
  // differ from the one read before.
  world().tick();
  EXPECT_EQ(ResetTexts()[0],
            time->GetLeftStringByNextDay("ui_localize_reset_time_not_day",
                                         "ui_localize_shop_reset_time_sec", false));
  EXPECT_NE(ResetTexts()[0], daily[0]);
}

// Adds a growth pass to the banner fixture: its table rows, the server's growth list, and a
// listener that records purchases.
class GrowBannerTest : public BannerTest {
 protected:
  // Hides the base fixture's Tables, which takes options, so tests of this class get the pass's
  // tables. It also loads the growth list, which makes one server request that later path checks
  // have to skip.
  void Tables() {
    auto group = registrytest::MakeMinimalGroup();
    auto quest = registrytest::AddRow(group->CashShopQuestTable);
    quest->Index = 1;
    quest->PackageId = "pkg_grow";
    // The price shown when the store has none for this package.
    quest->PackagePrice = 900;
    quest->PackageDesc = "DESC_PASS";
    auto index = registrytest::AddRow(group->CashShopIndexTable);
    index->PackageId = "pkg_grow";
    // Links the package to its store product; the store's price and purchase go by this id, not by
    // "pkg_grow".
    index->Android = "store_grow";
    ASSERT_TRUE(TableManager::Init(group).ok());
    // The reply is queued first, then Send_GrowthEnter asks for it and Done() lets it through.
    Answer(
        Area::Growth, Action::Enter,
        R"("list":[{"packageid":"pkg_grow","achieves":[{"index":1,"score":0,"recved":false}]}])");
    CashShopManager::Instance()->Send_GrowthEnter(nullptr);
    Done();
  }
  // The shop screen's part: a purchase enters the purchase history.
  void RecordPurchases() {
    // The connection is kept so that TearDown can take the listener off again.
    bought_ = CashShopManager::OnPurchaseEvent.add([](const std::string& id) {
      CashShopManager::Instance()->AddPurchaseData(shoptest_goods(id));
    });
  }
  // OnPurchaseEvent is static, so a listener left on it would also run in later tests. A test that
  // didn't call RecordPurchases() passes a default connection here.
  void TearDown() override {
    CashShopManager::OnPurchaseEvent.remove(bought_);
    BannerTest::TearDown();
  }
  static Shared<ZKShare::Define::SGoods> shoptest_goods(const std::string& id) {
    auto g = std::make_shared<ZKShare::Define::SGoods>();
    g->packageid = id;
    g->purchasecount = 1;
    return g;
  }
  // Null when there is no banner or when the one shown has no growth component, so tests assert on
  // it before use.
  CashShopGrowBanner* Grow() {
    engine::SceneObject* shown = banner().m_currBanner.get();
    if (!shown) return nullptr;
    const auto found = shown->components_in_children<CashShopGrowBanner>(true);
    return found.empty() ? nullptr : found.front();
  }

  engine::Connection bought_{};
};

TEST_F(GrowBannerTest, ThePassIsSoldOverTheStoreAndItsButtonAndDescriptionGo) {
  Tables();
  RecordPurchases();
  // Set before the banner is built; the price label then shows "$9.99" and not the row's 900.
  services().settings.store_prices.insert_or_assign("store_grow", "$9.99");
  banner().InitBanner(Tab::Growth);
  world().tick();
  CashShopGrowBanner* grow = Grow();
  ASSERT_NE(grow, nullptr);
  EXPECT_EQ(grow->m_priceText->GetText(), "$9.99");
  EXPECT_EQ(drv::text_of(&grow->m_descText->object()), "Grow faster");
  // Both parts must be visible before the purchase, or their absence at the end would prove
  // nothing.
  ASSERT_TRUE(drv::visible(&grow->m_button->object()));
  ASSERT_TRUE(drv::visible(grow->m_descParent.get()));

  Answer(Area::CashShop, Action::Purchase, R"("packageid":"pkg_grow","vippoint":75,"premiumid":4)");
  ASSERT_TRUE(drv::click(&grow->m_button->object()));
  DoneThroughStore();
  // Starts at 1 to leave out the growth request that Tables() sent.
  EXPECT_EQ(PathsSince(1), (std::vector<std::string>{"/CashShop/Check", "/CashShop/Purchase"}));
  EXPECT_TRUE(services().log.contains("store.purchase(store_grow)"));
  // Stops the test before steps[0] is read from an empty list.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps[0].substr(0, 17), "purchase pkg_grow");
  // The 75 comes from the queued purchase reply.
  EXPECT_EQ(AccountManager::Instance()->GetVipPoint(), 75);
  EXPECT_EQ(BuySounds(), 1);
  EXPECT_TRUE(PassPremium());
  EXPECT_FALSE(drv::visible(&grow->m_button->object()));
  EXPECT_FALSE(drv::visible(grow->m_descParent.get()));
}

TEST_F(GrowBannerTest, WithoutTheStoresPriceThePassShowsItsOwn) {
  Tables();
  banner().InitBanner(Tab::Growth);
  world().tick();
  ASSERT_NE(Grow(), nullptr);
  EXPECT_EQ(Grow()->m_priceText->GetText(), "900");
}

}  // namespace
