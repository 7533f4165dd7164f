/*
 * Declares the confirmation window's widgets, fills them for one shop and passes the player's
 * answer on. Register builds the tree and makes InitializePopup callable by name; InitializePopup
 * must run after the window is shown, because it keeps the category that OnClickReset later sends.
 * The labels are written once per call, so a STAR balance that changes while the window is up is
 * not followed.
 */
#include "screens/shop/ContentShopResetPopup.h"

#include <string>

#include "content/shop/ContentShopManager.h"
#include "engine/assets/templates.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

void ContentShopResetPopup::InitializePopup(
    DefineContentShop::ContentShopCategoryType contentShopType) {
  m_contentShopCategoryType = contentShopType;
  const int32_t price = ContentShopManager::Instance()->GetResetCost(contentShopType);
  // A cost of 0 or less counts as free. The cost label still gets the raw number, so a free reset
  // with cost 0 shows "0" beside the free texts.
  const bool free = price < 1;
  if (LocalizeString* info = m_popupInfoText.get()) {
    if (free)
      info->SetLocaleKey(kFreeInfo);
    else
      info->SetLocaleKey(kPaidInfo, {std::to_string(price)});
  }
  if (LocalizeString* button = m_purchaseText.get()) button->SetLocaleKey(free ? kFree : kBuy);
  if (LocalizeString* own = m_playerCurrencyText.get())
    own->SetCustomText(std::to_string(Helper_Currency::GetCurrency(D::Currency::STAR)));
  if (LocalizeString* cost = m_costCurrencyText.get()) {
    cost->SetCustomText(std::to_string(price));
    cost->SetColor(Helper_Currency::IsVaildCurrency(D::Currency::STAR, price)
                       ? engine::Color{1, 1, 1, 1}
                       : engine::Color{1, 0, 0, 1});
  }
}

void ContentShopResetPopup::OnClickReset() {
  ContentShopManager::Instance()->Send_ShopReset(m_contentShopCategoryType);
  OnExit();
}

void ContentShopResetPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void ContentShopResetPopup::OnExit() {
  // Both the exit button and OnClickReset end here, so a confirmed reset plays the back sound too.
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void ContentShopResetPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/ContentShopResetPopup", [](engine::SceneObject& root) {
    auto* popup = root.add_component<ContentShopResetPopup>();
    engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 500});
    popup->m_popupInfoText = PopupTemplates::Label(*frame, "Info", {0, 120}, {760, 160});
    popup->m_playerCurrencyText = PopupTemplates::Label(*frame, "Own", {-200, -40}, {300, 60});
    popup->m_costCurrencyText = PopupTemplates::Label(*frame, "Cost", {200, -40}, {300, 60});
    LocalizeString* label = nullptr;
    PopupTemplates::ButtonWithLabel(*frame, "Reset", {150, -180}, &label)
        ->on_click.add(popup, &ContentShopResetPopup::OnClickReset);
    // Taken before the next ButtonWithLabel call, which overwrites label with the exit button's
    // text.
    popup->m_purchaseText = label;
    PopupTemplates::ButtonWithLabel(*frame, "Exit", {-150, -180}, &label)->on_click.add([popup] {
      popup->OnExit();
    });
  });
  GuiManager::RegisterWindow<ContentShopResetPopup>().method(
      "InitializePopup", &ContentShopResetPopup::InitializePopup);
}
