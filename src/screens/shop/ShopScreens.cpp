#include "screens/shop/ShopScreens.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/shop/CashShopPurchase.h"
#include "content/shop/ContentShopManager.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/lobby/LobbySources.h"
#include "screens/shop/BuySkinConfirmPopup.h"
#include "screens/shop/CashShopBanner.h"
#include "screens/shop/CashShopPackageItem.h"
#include "screens/shop/CashShopPackageItemVariants.h"
#include "screens/shop/CashShopPopup.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "screens/shop/ContentShopPopup.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "screens/tower/StageTowerPopup.h"
#include "ui/widgets/InfoPopups.h"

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
  // The skin purchase's confirmation, which the hero's skin room opens; its shop button asks for
  // the cash shop by name, "InitializePopup" on "<tab>, <category>".
  BuySkinConfirmPopup::Register();
  InfoPopups::Handle("CashShopPopup", [](const std::string& init, const std::string& args) {
    const std::vector<std::string> parts = engine::split(args, ',');
    if (init != "InitializePopup" || parts.size() != 2) return;
    const auto* tab = engine::enum_table<CashShopPopup::TabType>().find(engine::trim(parts[0]));
    const auto* category =
        engine::enum_table<CashShopPopup::CategoryType>().find(engine::trim(parts[1]));
    if (tab && category) CashShopPopup::Open(*category, *tab);
  });
  // The content shops' entry, which the lobby's shop buttons and the labyrinth's shop button send
  // before the shop opens.
  const auto contentShopEnter = [](std::function<void()> entered) {
    ContentShopManager::Instance()->Send_ShopEnter(std::move(entered));
  };
  LobbySources::ContentShopEnter = contentShopEnter;
  MazeSceneHooks::SendShopEnter = contentShopEnter;
}

}  // namespace ShopScreens
