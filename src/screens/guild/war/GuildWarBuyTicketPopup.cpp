/*
 * Sells guild war tickets for stars in a chosen amount. Opening and the plus and minus buttons all
 * go through SetAmount, which limits the amount and redraws it together with the price, so the
 * labels always belong to nTicketAmount. Buying checks the stars again, asks for confirmation,
 * closes the popup and only then sends the request together with the opener's callback.
 */
#include "screens/guild/war/GuildWarBuyTicketPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "battle/presentation/ButtonSound.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

using ELayerType = GuiManagerDefine::ELayerType;
using TicketConfig = TableManager::Guild::GuildWar::GuildWarConfigType;

void GuildWarBuyTicketPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildWarBuyTicketPopup::InitializePopup(std::function<void()> onBuyItem) {
  onBuyItemCallback = std::move(onBuyItem);
  // The owned tickets and the stars are read once on opening; SetAmount does not redraw these two
  // labels.
  if (LocalizeString* label = m_Owned.get())
    label->SetCustomText(std::to_string(GuildManager::Instance()->guildWarInfomation.ticket));
  if (LocalizeString* label = m_UseAmount.get())
    label->SetCustomText(std::to_string(AccountManager::Instance()->Cash()));
  SetAmount(1);
}

int64_t GuildWarBuyTicketPopup::Price() const {
  // The amount is widened first, so the product is computed in 64 bits. Three tickets at a price
  // of 50 give 150.
  return static_cast<int64_t>(nTicketAmount) *
         TableManager::Guild::GuildWar::GetConfigInteger(TicketConfig::ArenaEntryItemPrice);
}

bool GuildWarBuyTicketPopup::IsVaildPrice() const {
  // Holding exactly the price is enough.
  return AccountManager::Instance()->Cash() >= Price();
}

void GuildWarBuyTicketPopup::SetAmount(int32_t amount) {
  // Pressing minus at 1 gives 0 here and is raised to 1 again.
  nTicketAmount = std::max(1, amount);
  const int32_t limit = GuildManager::Instance()->guildWarInfomation.buylimit;
  // Checked after the lower bound, so the purchase limit has the last word: with a limit of 5,
  // pressing plus at 5 asks for 6, shows the toast and stays at 5.
  if (limit < nTicketAmount) {
    GuiManager::Instance()->ShowToastMessage(
        "toast_guild_war_purchase_count", 3.0f,
        {std::to_string(TableManager::Guild::GuildWar::GetConfigInteger(
            TicketConfig::DailyFreeTicketAttackCaptain))});
    nTicketAmount = limit;
  }
  if (LocalizeString* label = m_Amount.get()) label->SetCustomText(std::to_string(nTicketAmount));
  // Drawn after the limits were applied, so the price belongs to the final amount; it turns red
  // when the stars do not cover it.
  if (LocalizeString* label = m_BtnAmount.get()) {
    label->SetCustomText(std::to_string(Price()));
    label->SetColor(IsVaildPrice() ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
  }
}

void GuildWarBuyTicketPopup::OnClick_BuyTicket() {
  // Compares with the stars held now, not with the colour drawn earlier; too few stars give the
  // notice and no message box.
  if (!IsVaildPrice()) {
    Helper_Currency::NotEnoughNotice(ZKShare::Define::Currency::STAR);
    return;
  }
  // The popup may be gone when the message box is answered, so the answer reaches it through a Ref
  // and is dropped if that is null.
  const engine::Ref<GuildWarBuyTicketPopup> self(this);
  GuiManager::Instance()->ShowMessageBox(
      ELayerType::Front,
      [self](bool yes) {
        GuildWarBuyTicketPopup* popup = self.get();
        if (!yes || !popup) return;
        // Amount and callback are copied out before OnExit, because the popup must not be read
        // once it has been closed.
        const int32_t amount = popup->nTicketAmount;
        std::function<void()> bought = popup->onBuyItemCallback;
        popup->GuiBase::OnExit();
        GuildManager::Instance()->Send_GuildWarBuyTicket(amount, std::move(bought));
      },
      true, true, {"ui_localize_buy", "ui_localize_ticket_purchase_caution"});
}

namespace {

void BuildTicketPopup(engine::SceneObject& root) {
  using PopupTemplates::Label;
  auto* popup = root.add_component<GuildWarBuyTicketPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {800, 700});
  Label(*frame, "Title", {0, 300}, {600, 80})->SetLocaleKey("ui_localize_buy");
  popup->m_Owned = Label(*frame, "Owned", {0, 180}, {300, 60});
  popup->m_UseAmount = Label(*frame, "Stars", {0, 100}, {300, 60});
  popup->m_Amount = Label(*frame, "Amount", {0, 0}, {200, 60});
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Remove", {-200, 0}, &label)
      ->on_click.add(popup, &GuildWarBuyTicketPopup::OnClick_Remove);
  PopupTemplates::ButtonWithLabel(*frame, "Add", {200, 0}, &label)
      ->on_click.add(popup, &GuildWarBuyTicketPopup::OnClick_Add);
  PopupTemplates::ButtonWithLabel(*frame, "Buy", {0, -220}, &label)
      ->on_click.add(popup, &GuildWarBuyTicketPopup::OnClick_BuyTicket);
  // The buy button's own label shows the price. It has to be taken here, because the next
  // ButtonWithLabel call overwrites the pointer.
  popup->m_BtnAmount = label;
  // OnExit belongs to the base class, so the popup is bound as GuiBase; the call is still virtual.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {340, 300}, &label)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

}  // namespace

void GuildWarBuyTicketPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildWarBuyTicketPopup", BuildTicketPopup);
  GuiManager::RegisterWindow<GuildWarBuyTicketPopup>();
}
