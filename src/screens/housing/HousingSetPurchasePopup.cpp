#include "screens/housing/HousingSetPurchasePopup.h"

#include "engine/assets/templates.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

void HousingSetPurchasePopup::InitPopup(DefineCashShop::CashShopTabType tabType,
                                        const DefineCashShop::CashShopPackageData& packageData,
                                        const RewardList& rewardList) {
  m_tabType = tabType;
  m_packageData = packageData;
  m_rewardList = rewardList;
}

void HousingSetPurchasePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/HousingSetPurchasePopup", [](engine::SceneObject& root) {
    auto* popup = root.add_component<HousingSetPurchasePopup>();
    engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {900, 900});
    LocalizeString* label = nullptr;
    PopupTemplates::ButtonWithLabel(*frame, "Close", {380, 400}, &label)
        ->on_click.add(popup, &HousingSetPurchasePopup::OnExit);
  });
  GuiManager::RegisterWindow<HousingSetPurchasePopup>();
}
