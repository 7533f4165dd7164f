/*
 * Builds the nickname popup, checks the typed name, takes the player through the free or the paid
 * path and waits for the account to change. Open shows the window and then initializes it, which
 * sets the forced flag, the texts and the nickname later changes are compared with. A confirmed
 * name goes out through Send, which closes nothing. Closing is left to HandlerChangeUserInfo,
 * subscribed between OnEnter and OnLeave, once the account's nickname differs from the remembered
 * one.
 */
#include "screens/options/OptionChangeNickNamePopup.h"

#include <cstdint>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/utf16.h"
#include "localization/LocalizeManager.h"
#include "model/define/ServerEnums.h"
#include "model/define/Versions.h"
#include "platform/DravManager.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

AccountManager& NickAccount() { return *AccountManager::Instance(); }

bool NickFree() { return NickAccount().GetUserData().nickfree; }

// The price in premium currency; 0 when the basic table has no row to read.
int64_t NickPrice() {
  const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
  return basic ? basic->NICK_EDIT_DIA : 0;
}

void NickToast(const std::string& text) { GuiManager::Instance()->ShowToastMessage(text, 1.0f); }

void SetActive(const engine::Ref<engine::SceneObject>& ref, bool active) {
  if (engine::SceneObject* o = ref.get()) o->set_active(active);
}

void BuildOptionChangeNickNamePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<OptionChangeNickNamePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 700});
  frame->add_component<engine::ui::Image>();
  popup->m_inputField = PopupTemplates::InputBox(*frame, "Input", {0, 140}, {700, 100});
  popup->m_useMoney = Label(*frame, "Owned", {-200, -20}, {250, 60});
  popup->m_textNeedMoney = Label(*frame, "Price", {200, -20}, {250, 60});
  // Both close buttons are kept as scene objects, since InitializeWindow switches the whole object
  // on or off for the forced form.
  popup->m_TopExitButton = &PopupTemplates::ButtonWithLabel(*frame, "TopExit", {400, 300}, popup,
                                                            &OptionChangeNickNamePopup::OnExit)
                                ->object();
  popup->m_BottomExitButton =
      &PopupTemplates::ButtonWithLabel(*frame, "BottomExit", {-180, -250}, popup,
                                       &OptionChangeNickNamePopup::OnExit, "ui_localize_Cancel")
           ->object();
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {180, -250}, popup,
                                  &OptionChangeNickNamePopup::OnClick_UpdateNickName,
                                  "ui_localize_Check");
}

}  // namespace

void OptionChangeNickNamePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OptionChangeNickNamePopup",
                                BuildOptionChangeNickNamePopup);
  GuiManager::RegisterWindow<OptionChangeNickNamePopup>().method(
      "InitializeWindow", &OptionChangeNickNamePopup::InitializeWindow);
}

void OptionChangeNickNamePopup::Open(bool bDefenseExit) {
  if (GuiManager::IsQuitting()) return;
  // Show comes first because it yields the instance to initialize; with no instance there is
  // nothing to set up.
  if (auto* popup = GuiManager::Instance()->Show<OptionChangeNickNamePopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitializeWindow(bDefenseExit);
}

void OptionChangeNickNamePopup::OnCreate() { PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal); }

void OptionChangeNickNamePopup::OnEnter() {
  // Removing before adding keeps one subscription even if the popup is entered twice without
  // leaving. Two would toast and close twice for one change.
  AccountManager::OnChangeUserInfo.remove(this, &OptionChangeNickNamePopup::HandlerChangeUserInfo);
  AccountManager::OnChangeUserInfo.add(this, &OptionChangeNickNamePopup::HandlerChangeUserInfo);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void OptionChangeNickNamePopup::OnLeave() {
  AccountManager::OnChangeUserInfo.remove(this, &OptionChangeNickNamePopup::HandlerChangeUserInfo);
}

// Sets every value that depends on the opening, including the flag and both buttons, so that a
// normal opening after a forced one gets its close buttons back.
void OptionChangeNickNamePopup::InitializeWindow(bool bDefenseExit) {
  m_bDefenseExit = bDefenseExit;
  SetActive(m_TopExitButton, !bDefenseExit);
  SetActive(m_BottomExitButton, !bDefenseExit);
  m_openedNickName = NickAccount().NickName();
  if (engine::ui::InputField* field = m_inputField.get()) field->set_text(m_openedNickName);
  // Despite its name, m_useMoney shows the amount owned; the price goes to m_textNeedMoney.
  if (LocalizeString* owned = m_useMoney.get())
    owned->SetCustomText(
        std::to_string(Helper_Currency::GetCurrency(ZKShare::Define::Currency::STAR)));
  if (LocalizeString* price = m_textNeedMoney.get()) {
    if (NickFree()) {
      price->SetLocaleKey("ui_localize_free");
    } else {
      price->SetCustomText(std::to_string(NickPrice()));
    }
  }
}

// The order decides which message the player sees when several checks would fail. A name exactly
// at the limit passes the length check, and a character outside the basic Unicode plane counts as
// two units. The "duplicate" key here means equal to the player's own nickname; names of other
// players are not looked up.
const char* OptionChangeNickNamePopup::Refusal(const std::string& name,
                                               const std::string& current) {
  if (name.empty()) return "ERROR_EXCEED_NICKNAME_MIN_LENGTH";
  if (engine::length16(name) >
      static_cast<size_t>(ZKShare::Define::SizeInfo::MAX_NICKNAME_LETTER_LENGTH))
    return "ui_not_allow_because_of_long_nickname";
  if (name == current) return "ui_Duplicate_Nickname";
  if (LocalizeManager::Instance()->IsLocalizeExceptStr(name))
    return "ui_not_allow_because_of_except";
  return nullptr;
}

void OptionChangeNickNamePopup::OnClick_UpdateNickName() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  engine::ui::InputField* field = m_inputField.get();
  // Without an input field the name is empty, and Refusal turns it down.
  const std::string name = field ? field->text() : std::string();
  if (const char* refusal = Refusal(name, NickAccount().NickName())) {
    NickToast(refusal);
    return;
  }
  // The free path ends here, so neither the balance nor the yes/no box plays a part in it.
  if (NickFree()) {
    Send(name);
    return;
  }
  const int64_t price = NickPrice();
  // Checked before asking, so that a player who cannot pay gets the toast instead of a purchase
  // question.
  if (!Helper_Currency::IsVaildCurrency(ZKShare::Define::Currency::STAR, price)) {
    NickToast("ui_localize_not_enought_currency");
    return;
  }
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self = engine::Ref<OptionChangeNickNamePopup>(this)](bool yes) {
        OptionChangeNickNamePopup* popup = self.get();
        if (!yes || !popup) return;
        engine::ui::InputField* input = popup->m_inputField.get();
        popup->Send(input ? input->text() : std::string());
      },
      true, false,
      {Localize::TextOrKey("ui_localize_alarm"),
       Localize::TextOrKey("ui_localize_name_change_purchase_desc", {std::to_string(price)})});
}

void OptionChangeNickNamePopup::Send(const std::string& nickname) {
  NickAccount().Send_UpdateNickName(nickname);
}

// Runs on each account change, not just on nickname replies. Opened with "Ann", a change that only
// alters currencies still finds "Ann" and returns; once the account says "Bob", the toast appears
// and the popup closes.
void OptionChangeNickNamePopup::HandlerChangeUserInfo() {
  if (NickAccount().NickName() == m_openedNickName) return;
  NickToast("ui_localize_done_nickname");
  // Must be cleared before OnExit below, which otherwise returns at once and leaves the forced
  // popup open.
  m_bDefenseExit = false;
  // The account clears the free change after its change event: still set, this was the first.
  if (NickFree()) {
    if (DravManager* drav = DravManager::Instance()) drav->Log_CreateNickname();
  }
  OnExit();
}

void OptionChangeNickNamePopup::OnExit() {
  // Returns before the sound as well, so a refused close is silent.
  if (m_bDefenseExit) return;
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
