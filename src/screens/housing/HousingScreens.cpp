#include "screens/housing/HousingScreens.h"

#include <utility>

#include "content/housing/HousingHooks.h"
#include "content/housing/HousingManager.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "screens/housing/FurnitureUpgradePopup.h"
#include "screens/housing/HousingPopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace HousingScreens {

namespace {

bool Shown(const char* key) { return GuiManager::Instance()->IsShowExistGUI(key); }

// After the black wipe of the way back: the housing popup shows the own house's first floor
// again, or hides when the guest book is open over it; the guest book comes to the top.
void ShowOwnHouseAfterWipe() {
  GuiManager& gui = *GuiManager::Instance();
  if (Shown(kHousingPopup)) {
    if (Shown(kHistoryPopup)) {
      gui.Hide(kHousingPopup);
    } else {
      HousingManager::Instance()->ChangeFloorNotChecked(1);
    }
  }
  if (Shown(kHistoryPopup)) {
    gui.ShowByKey(kHistoryPopup, GuiManager::ELayerType::Front, true, std::nullopt);
  }
}

}  // namespace

void InstallHooks() {
  HousingHooks::PlayExitVisitSound = [] { PopupTemplates::PlayUiSound(ButtonSound::Effect_Back); };
  HousingHooks::ReturnToOwnHouse = [] {
    // The visited house's bubbles, then its room objects go back to their pool before the wipe.
    HousingManager::Instance()->ClearNotifys();
    ObjectPoolManager::Instance()->ReturnAllPoolItems(AssetBundleType::Prefab_UI_Housing);
    UIScreenEffectManager::Instance()->PlayScreenEffect(
        DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
        ShowOwnHouseAfterWipe, DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
  };
  HousingHooks::CloseHousingPopup = [] {
    if (Shown(kHousingPopup)) GuiManager::Instance()->Hide(kHousingPopup);
  };
  LobbySources::HousingEnter = [](std::function<void()> entered) {
    HousingManager::Instance()->Send_Enter(std::move(entered));
  };
}

void Install() {
  RedDotSources::FurniturePriceCount = [] { return HousingManager::IsPossiblePriceCount(); };
  RedDotSources::HousingLikeReddot = [] { return HousingManager::Instance()->IsShowLikeReddot(); };
  HousingHooks::RefreshLikeRedDot = [] { RedDotManager::Refresh(RedDotType::HOUSINGLIKE); };
  // The housing screens' steps of leaving a visit and the lobby's housing entry, and the house
  // popup with the lobby's opener of it.
  InstallHooks();
  HousingPopup::Register();
  // The furniture shop and set purchase, the furniture information, the guest book, the share
  // preview and the sale notice, and the furniture upgrade popup, which slots and the information
  // popup ask for by name.
  HousingShopScreens::Register();
  FurnitureUpgradePopup::Register();
  UpgradeEquipSlot::FurnitureExp = [](int32_t tableId, int32_t lv, int32_t exp) {
    return HousingManager::GetFurnitureExp(tableId, lv, exp);
  };
}

}  // namespace HousingScreens
