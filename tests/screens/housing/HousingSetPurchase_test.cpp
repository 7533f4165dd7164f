// The furniture set purchase popup of a cash-shop package: VIP points first when VIP is shown,
// the furniture products after them, "free" for a price of 0, and the purchase paid on the local
// store stand-in (a real store is not reachable here), whose success steps run in order while
// the popup stays open.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../shop/ShopScreens.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/HousingSetPurchasePopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/FurnitureTables.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
namespace D = ZKShare::Define;

// Each test builds its own popup through Open, because the VIP switch and the price differ between
// them. The popup is then driven by clicks and read through its members.
class HousingSetPurchaseTest : public shopscreens::ShopScreenTest {
 protected:
  // Returns nothing because a fatal gtest assertion needs a void function; the result is handed
  // over in popup instead.
  void Open(bool showVip, int32_t price) {
    // The product sold carries one piece, while the popup is given two below. The rows under test
    // therefore come from the reward list passed to InitPopup, not from this product.
    Tables({.showVip = showVip,
            .products = {{shopscreens::kPaid, 0, "FURNITURE,1001,1"}},
            .more = [](TableData::TableGroup& g) {
              // Both pieces need a furniture row, since a slot's m_tableData is later compared by
              // FurnitureID.
              for (int32_t id : {1001, 1002}) {
                auto row = registrytest::AddRow(g.FurnitureTable);
                row->FurnitureID = id;
                row->FurnitureName = "set_piece_" + std::to_string(id);
              }
            }});
    HousingShopScreens::Register();
    DefineCashShop::CashShopPackageData data;
    data.PackageId = shopscreens::kPaid;
    data.PackageName = "set_name";
    data.PackageDesc = "set_desc";
    data.PackagePrice = price;
    data.VipPoint = 300;
    popup =
        GuiManager::Instance()->Show<HousingSetPurchasePopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    // The reward text is read in threes of kind, id and count, so this one gives two pieces.
    // ReturnRewards yields an optional; a text it can't read becomes an empty list, which then
    // fails the count checks instead of throwing.
    popup->InitPopup(DefineCashShop::CashShopTabType::Limited, data,
                     Helper_Reward::ReturnRewards("FURNITURE,1001,1,FURNITURE,1002,1", 0, 0)
                         .value_or(RewardList{}));
    world().tick();
  }
  // Reads the kinds from the popup's reward list in its own order, so the order is checked without
  // relying on how the scroll arranges its slots.
  std::vector<D::Wealth> Kinds() const {
    std::vector<D::Wealth> out;
    for (const Rewards& r : popup->m_rewardList) out.push_back(r.wealth);
    return out;
  }

  HousingSetPurchasePopup* popup = nullptr;
};

TEST_F(HousingSetPurchaseTest, VipPointsComeFirstOnlyWhenVipIsShownAndAFreePackageSaysSo) {
  using W = D::Wealth;
  Open(true, 4900);
  EXPECT_EQ(Kinds(), (std::vector<W>{W::VIPPOINT, W::FURNITURE, W::FURNITURE}));
  EXPECT_EQ(popup->m_price->GetText(), "4900");
  EXPECT_EQ(popup->m_title->key, "set_name");
  EXPECT_EQ(popup->m_desc->key, "set_desc");
  // One VIP row plus two pieces.
  EXPECT_EQ(popup->m_scrollContent->itemCount(), 3);
  // The VIP row shows the amount; a furniture row opens the piece's information, no buttons.
  HousingInfoSlot* vip = nullptr;
  HousingInfoSlot* piece = nullptr;
  // Slots are recognised by content, not position. Hidden ones are skipped, and a slot without
  // table data counts as id 0, which here can only be the VIP row.
  for (const auto& slot : popup->m_scrollContent->GetInstnaceList()) {
    if (!slot || !slot->object().active_self()) continue;
    const int32_t tableId = slot->m_tableData ? slot->m_tableData->FurnitureID : 0;
    if (tableId == 0) vip = slot.get();
    if (tableId == 1002) piece = slot.get();
  }
  ASSERT_TRUE(vip && piece);
  // 300 is the package's VipPoint, which is not part of the reward text.
  EXPECT_EQ(vip->m_name->GetText(), "300");
  ASSERT_TRUE(drv::click(&piece->object()));
  world().tick();
  auto* info = GuiManager::Instance()->Find<HousingInfoPopup>();
  ASSERT_TRUE(info && GuiManager::Instance()->IsShowExistGUI<HousingInfoPopup>());
  ASSERT_NE(info->m_tableData, nullptr);
  EXPECT_EQ(info->m_tableData->FurnitureID, 1002);
  // NONE is the view without a purchase, hence the hidden sell button below.
  EXPECT_EQ(info->m_popupType, HousingInfoPopup::POPUP_TYPE::NONE);
  EXPECT_FALSE(info->m_sellButton->object().active_self());
}

TEST_F(HousingSetPurchaseTest, WithoutVipOnlyTheProductsAreListedAndPriceZeroIsFree) {
  using W = D::Wealth;
  Open(false, 0);
  EXPECT_EQ(Kinds(), (std::vector<W>{W::FURNITURE, W::FURNITURE}));
  // The localisation key is compared, so the check doesn't depend on a translated text.
  EXPECT_EQ(popup->m_price->key, "ui_localize_free");
}

TEST_F(HousingSetPurchaseTest, AnotherPackagesGoldAndItemRowsShowTheirOwnRewardNeverAPiece) {
  Open(false, 100);
  // Two pieces are showing now; the next set also has two rows, so a slot that held a piece has to
  // switch to the gold reward. If it kept its old table data, "piece 1001" would appear in place
  // of "reward 500".
  ASSERT_EQ(popup->m_scrollContent->itemCount(), 2);
  // The same popup for a set of gold, a piece and an item: the rows are the earlier ones.
  popup->InitPopup(DefineCashShop::CashShopTabType::Limited, popup->m_packageData,
                   Helper_Reward::ReturnRewards("CURRENCY,GOLD,500,FURNITURE,1002,1", 0, 0)
                       .value_or(RewardList{}));
  world().tick();
  ASSERT_EQ(popup->m_scrollContent->itemCount(), 2);
  std::vector<std::string> rows;
  for (const auto& slot : popup->m_scrollContent->GetInstnaceList()) {
    if (!slot || !slot->object().active_self()) continue;
    rows.push_back(slot->m_tableData ? "piece " + std::to_string(slot->m_tableData->FurnitureID)
                                     : "reward " + slot->m_name->GetText());
  }
  // Sorting makes the comparison independent of the order of the slot instances.
  std::ranges::sort(rows);
  EXPECT_EQ(rows, (std::vector<std::string>{"piece 1002", "reward 500"}));
}

TEST_F(HousingSetPurchaseTest, ThePackageIsPaidOnTheStoreStandInAndItsStepsRunInOrder) {
  Open(true, 4900);
  // The reply is prepared before the click that leads to the request. Its 70 VIP points differ
  // from the package's 300, so the steps show which number is used.
  Answer(Area::CashShop, Action::Purchase,
         R"("packageid":"pkg_daily","vippoint":70,"premiumid":4)");
  ASSERT_TRUE(drv::click("Front/HousingSetPurchasePopup/Frame/Purchase"));
  DoneThroughStore();
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Check", "/CashShop/Purchase"}));
  EXPECT_TRUE(services().log.contains("store.purchase(store_daily)"));
  // Each entry records the state at that moment: toast and buy sound are still absent at the mail
  // dots, so the two checks after this list prove that they come last.
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "purchase pkg_daily: vip 0, mail false, toast -, buy 0",
                       "vip 70",
                       "new hero -1: mail false",
                       "mail dots: mail true, toast -, buy 0",
                   }));
  EXPECT_EQ(ToastKey(), CashShopPurchaseSteps::kMailToast);
  EXPECT_EQ(BuySounds(), 1);
  EXPECT_TRUE(PassPremium());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HousingSetPurchasePopup>());
}

}  // namespace
