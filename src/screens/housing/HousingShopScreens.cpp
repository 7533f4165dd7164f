/*
 * Gathers the registration of the housing popups and menus into one call. Register runs each
 * class's own Register in turn and keeps no state. It has to run before the house popup is built:
 * that builder looks the menus' templates up by name and goes on without a menu it cannot find.
 */
#include "screens/housing/HousingShopScreens.h"

#include "screens/housing/HousingEffectPopup.h"
#include "screens/housing/HousingHeroSelectPopup.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingObjectMenu.h"
#include "screens/housing/HousingObjectSimpleMenu.h"
#include "screens/housing/HousingSavePopup.h"
#include "screens/housing/HousingSellNotifyPopup.h"
#include "screens/housing/HousingSetPurchasePopup.h"
#include "screens/housing/HousingShopPopup.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/HousingUpgradePopup.h"
#include "screens/housing/HousingVisitEntity.h"
#include "screens/housing/HousingWastePopup.h"
#include "screens/housing/SharePopup.h"

namespace HousingShopScreens {

void Register() {
  // HousingHistoryPopup and HousingSweepPopup have no include of their own name; their
  // declarations arrive through the other housing headers.
  HousingInfoPopup::Register();
  HousingShopPopup::Register();
  HousingSetPurchasePopup::Register();
  HousingHistoryPopup::Register();
  SharePopup::Register();
  HousingSellNotifyPopup::Register();
  HousingObjectMenu::Register();
  HousingObjectSimpleMenu::Register();
  HousingSubMenu::Register();
  HousingWastePopup::Register();
  HousingSweepPopup::Register();
  HousingUpgradePopup::Register();
  HousingSavePopup::Register();
  HousingEffectPopup::Register();
  HousingHeroSelectPopup::Register();
}

}  // namespace HousingShopScreens
