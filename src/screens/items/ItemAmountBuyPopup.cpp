/*
 * Builds the purchase popup and turns a press on its Buy button into a signal carrying the chosen
 * amount. The press first passes a currency check, then either goes straight to Purchase or, for
 * stars, waits for the answer of a message box. Purchase raises the amount, closes the popup and
 * plays the sound; it sends nothing itself, so a purchase needs a subscriber on OnBuyItemEvent.
 * Register ties the template, the window class and the arena's opening hook together.
 */
#include "screens/items/ItemAmountBuyPopup.h"

#include <string>

#include "battle/presentation/AudioManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/items/ItemChangeAmount.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

using PopupTemplates::Child;
using PopupTemplates::Label;

namespace {

void BuildBuyPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ItemAmountBuyPopup>();
  engine::SceneObject* frame = ItemAmountTemplates::PopupFrame(root, popup, {800, 800});
  popup->m_ItemSlot = ItemSlotTemplate::Create<ItemInfoSlot>(*frame, "ItemSlot");
  popup->m_ItemAmount = Label(*frame, "Amount", {0, 0}, {200, 80});
  popup->m_ItemPrice = Label(*frame, "Price", {0, -100}, {300, 80});
  popup->m_UseCurrency = Label(*frame, "Held", {0, 250}, {300, 80});
  popup->m_CurrencyIcon =
      Child(*frame, "CurrencyIcon", {-180, -100}, {60, 60})->add_component<AtlasImage>();
  // A step button only passes its signed step on; the resulting amount is decided by SetAmount of
  // the base.
  ItemAmountTemplates::StepButtons(*frame, [popup](int32_t step) { popup->SetAmount(step); });
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Buy", {0, -300}, &label)->on_click.add([popup] {
    popup->OnClickBuyItem();
  });
  label->SetLocaleKey("ui_localize_buy");
}

}  // namespace

void ItemAmountBuyPopup::OnClickBuyItem() {
  if (!Helper_Currency::IsVaildCurrency(eCurrency, nItemPrice)) {
    Helper_Currency::NotEnoughNotice(eCurrency);
    return;
  }
  if (eCurrency != ZKShare::Define::Currency::STAR) {
    Purchase();
    return;
  }
  if (GuiManager::IsQuitting()) return;
  // Without an item row the confirmation text gets an empty name instead of failing.
  const std::string name = itemInfo ? Localize::TextOrKey(itemInfo->Name) : "";
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self = engine::Ref<ItemAmountBuyPopup>(this)](bool yes) {
        if (ItemAmountBuyPopup* popup = self.get(); popup && yes) popup->Purchase();
      },
      true, true,
      {"ui_localize_alarm", Localize::TextOrKey("ui_localize_purchase_anything_popup_desc",
                                                {std::to_string(TotalPrice(nItemAmount)), name})});
}

void ItemAmountBuyPopup::Purchase() {
  // Raised before OnExit, so subscribers receive the amount while the popup has not yet begun to
  // close.
  OnBuyItemEvent.raise(nItemAmount);
  OnExit();
  if (!AudioManager::IsQuitting()) {
    AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, "Effect_Buy", false,
                                   false, 1.0f);
  }
}

void ItemAmountBuyPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/ItemAmountBuyPopup", BuildBuyPopup);
  GuiManager::RegisterWindow<ItemAmountBuyPopup>();
  // The arena's ticket purchase; the opponent list hears the amount bought (OnBuyItemEvent).
  ArenaMatchPopup::OpenItemAmountBuy = [](const TableData::TableData_Item* item,
                                          ZKShare::Define::Currency currency, int32_t price) {
    if (GuiManager::IsQuitting()) return;
    // Show may yield no popup, and then the request ends without effect.
    if (auto* popup =
            GuiManager::Instance()->Show<ItemAmountBuyPopup>(GuiManager::ELayerType::Front, true)) {
      popup->InitializePopup(item, currency, price);
    }
  };
}
