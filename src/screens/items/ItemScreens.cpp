/*
 * Runs each item popup's own registration and points the bag's furniture hook at HousingManager,
 * which keeps the bag's code free of any housing dependency.
 */
#include "screens/items/ItemScreens.h"

#include "content/housing/HousingManager.h"
#include "screens/items/ItemAmountBuyPopup.h"
#include "screens/items/ItemDescriptionPopups.h"
#include "screens/items/ItemInventoryPopup.h"
#include "screens/items/ItemSelectUsePopup.h"
#include "screens/items/ItemUsePopups.h"
#include "screens/items/RewardPopup.h"

namespace ItemScreens {

void Install() {
  RewardPopup::Register();
  // The bag and the item popups its slots open by kind.
  ItemUsePopups::Register();
  ItemSelectUsePopup::Register();
  ItemDescriptionPopups::Register();
  ItemInventoryPopup::Register();
  // Runs whenever the bag gathers its groups, so the furniture is read then and not at start-up.
  ItemInventoryPopup::FurnitureSets = [] {
    return HousingManager::Instance()->GetHousingObjectSetList();
  };
  ItemAmountBuyPopup::Register();
}

}  // namespace ItemScreens
