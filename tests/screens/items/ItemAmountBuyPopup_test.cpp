// The purchase-amount popup through the UI driver: a price in stars asks first and buys on yes
// only, another currency buys at once, and a unit that cannot be paid shows the notice only.

#include "screens/items/ItemAmountBuyPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/GeneralArenaMatchEntity.h"
#include "screens/items/ItemPopupFixture.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using namespace itempopups::ids;
using ItemAmountBuyPopupTest = itempopups::ItemPopupTest;

constexpr const char* kBuy = "Front/ItemAmountBuyPopup/Frame/";
constexpr const char* kBox = "Front/ConfirmPopup/Frame/";

// Each row runs the whole purchase: Plus once, then Buy, then the message box's answer if the row
// names one. The bought list must stay empty until that answer, so a star purchase that skips the
// question fails at the "asked first" check.
TEST_F(ItemAmountBuyPopupTest, StarsAskFirstOtherCurrenciesBuyAtOnceAndAShortfallOnlyTells) {
  ItemAmountBuyPopup::Register();
  struct Case {
    const char* what;
    D::Currency currency;
    // Price of one unit. Two units cost 200 of the 300 gold or 20 of the 30 stars, while at 400
    // not even the first unit can be paid.
    int32_t price;
    const char* answer;  // the message box's button, or nullptr for none
    std::vector<int32_t> bought;
  };
  // Each case starts from a wallet of 300 gold and 30 stars and buys 2.
  const Case cases[] = {
      {"gold: at once", D::Currency::GOLD, 100, nullptr, {2}},
      {"stars: no buys nothing", D::Currency::STAR, 10, "Cancel", {}},
      {"stars: yes buys", D::Currency::STAR, 10, "Confirm", {2}},
      {"gold short of one unit", D::Currency::GOLD, 400, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new wallet for every row, so no row depends on what an earlier one left.
    auto wallet = std::make_shared<D::SCurrency>();
    wallet->gold = 300;
    wallet->star = 30;
    AccountManager::Instance()->UpdateSAsset(wallet);
    std::vector<int32_t> bought;
    auto connection =
        ItemAmountBuyPopup::OnBuyItemEvent.add([&](int32_t n) { bought.push_back(n); });
    auto* popup =
        GuiManager::Instance()->Show<ItemAmountBuyPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup(kGem, c.currency, c.price);
    RunFrames();
    ASSERT_TRUE(Click(std::string(kBuy) + "Plus"));
    ASSERT_TRUE(Click(std::string(kBuy) + "Buy"));
    if (c.answer) {
      EXPECT_TRUE(bought.empty()) << "asked first";
      ASSERT_TRUE(Click(std::string(kBox) + c.answer));
    }
    EXPECT_EQ(bought, c.bought);
    // The popup closes on a purchase and stays open after a refusal or a no, so being active must
    // match an empty bought list.
    EXPECT_EQ(popup->object().active_self(), c.bought.empty());
    if (c.price > 300) {
      EXPECT_EQ(Toast(), "ui_localize_not_enought_any");
    }
    // The listener holds a reference to this pass's list, so it has to go before the list does.
    ItemAmountBuyPopup::OnBuyItemEvent.remove(connection);
    // Rows that bought nothing leave the popup open; it is closed here so the next row starts
    // without it.
    if (popup->object().active_self()) popup->OnExit();
    RunFrames();
  }
}

TEST_F(ItemAmountBuyPopupTest, TheArenaTicketPurchaseOpensThePopupAndHearsTheAmount) {
  ItemAmountBuyPopup::Register();
  ASSERT_TRUE(ArenaMatchPopup::OpenItemAmountBuy);
  std::vector<int32_t> heard;
  auto connection = ArenaScreens::OnBuyItemEvent.add([&](int32_t n) { heard.push_back(n); });
  // Plus is not pressed this time, so the amount heard below is the starting one, 1.
  ArenaMatchPopup::OpenItemAmountBuy(TableManager::Item::Find(kGem), D::Currency::GOLD, 50);
  RunFrames();
  ASSERT_TRUE(Click(std::string(kBuy) + "Buy"));
  ArenaScreens::OnBuyItemEvent.remove(connection);
  // The hook is static and would otherwise stay set after this test.
  ArenaMatchPopup::OpenItemAmountBuy = nullptr;
  EXPECT_EQ(heard, std::vector<int32_t>{1});
}

}  // namespace
