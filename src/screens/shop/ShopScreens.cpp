#include "screens/shop/ShopScreens.h"

#include <functional>
#include <utility>

#include "content/shop/CashShopPurchase.h"
#include "content/shop/ContentShopManager.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/lobby/LobbySources.h"
#include "screens/shop/CashShopBanner.h"
#include "screens/shop/CashShopPackageItem.h"
#include "screens/shop/CashShopPackageItemVariants.h"
#include "screens/shop/CashShopPopup.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "screens/shop/ContentShopPopup.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "screens/tower/StageTowerPopup.h"

namespace ShopScreens {

void Install() {
  // The cash shop's purchase popups and the special seller's offers, which wait for the lobby.
  CashShopPurchasePopup::Register();
  // A kept purchase sent again, or a completed pending payment, succeeds as a bought one does.
  DefineCashShop::UnattendedPurchaseGranted = &CashShopPurchaseSteps::Succeeded;
  CashShopPackageTemplates::Register();
  CashShopPackageVariantTemplates::Register();
  CashShopBannerTemplates::Register();
  SpecialSellerScreens::Register();
  // The tower's all-cleared message waits while a special-seller offer is up.
  TowerFloorHooks::SpecialSellerPending = &SpecialSellerScreens::OfferPending;
  // The cash shop screen, the content shops' reset confirmation and the content shops' entry.
  CashShopPopup::Register();
  ContentShopPopup::Register();
  // The content shops' entry, which the lobby's shop buttons and the labyrinth's shop button send
  // before the shop opens.
  const auto contentShopEnter = [](std::function<void()> entered) {
    ContentShopManager::Instance()->Send_ShopEnter(std::move(entered));
  };
  LobbySources::ContentShopEnter = contentShopEnter;
  MazeSceneHooks::SendShopEnter = contentShopEnter;
}

}  // namespace ShopScreens
