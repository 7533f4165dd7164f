/*
 * Builds the profile message popup, checks the length of the typed text and sends the account's
 * profile with the filtered text in it. The filtered text is also kept in m_sentMessage, and
 * ShowsSentChange compares the account's message with it. When that change is shown, OnChangeShown
 * toasts and closes the popup.
 */
#include "screens/options/OptionChangeProfilePopup.h"

#include "account/AccountManager.h"
#include "engine/assets/templates.h"
#include "engine/base/utf16.h"
#include "localization/LocalizeManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

AccountManager& MessageAccount() { return *AccountManager::Instance(); }

void MessageToast(const char* key) { GuiManager::Instance()->ShowToastMessage(key, 1.0f); }

void BuildOptionChangeProfilePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<OptionChangeProfilePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 600});
  frame->add_component<engine::ui::Image>();
  popup->m_inputField = PopupTemplates::InputBox(*frame, "Input", {0, 80}, {800, 240});
  PopupTemplates::ButtonWithLabel(*frame, "Close", {-180, -200}, popup,
                                  &OptionChangeProfilePopup::OnExit, "ui_localize_Cancel");
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {180, -200}, popup,
                                  &OptionChangeProfilePopup::OnClick_UpdateProfileMessage,
                                  "ui_localize_Check");
}

}  // namespace

void OptionChangeProfilePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OptionChangeProfilePopup", BuildOptionChangeProfilePopup);
  GuiManager::RegisterWindow<OptionChangeProfilePopup>();
}

void OptionChangeProfilePopup::Open() {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->Show<OptionChangeProfilePopup>(GuiManager::ELayerType::Front, true);
}

const char* OptionChangeProfilePopup::Refusal(const std::string& message) {
  // A message of 80 units passes and one of 81 is refused. An emoji outside the basic Unicode
  // plane takes two units, so 40 of them fill the limit. The empty message passes, which lets a
  // player clear the old one.
  if (engine::length16(message) > kMaxMessageLength) return "ui_not_allow_because_of_long_message";
  return nullptr;
}

void OptionChangeProfilePopup::OnEnter() {
  ProfileChangePopup::OnEnter();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // Emptied on each entry, so text left from an earlier opening does not come back.
  if (engine::ui::InputField* field = m_inputField.get()) field->set_text("");
}

void OptionChangeProfilePopup::OnClick_UpdateProfileMessage() {
  engine::ui::InputField* field = m_inputField.get();
  const std::string input = field ? field->text() : std::string();
  if (const char* refusal = Refusal(input)) {
    MessageToast(refusal);
    return;
  }
  // The request carries a whole profile, so it starts from the account's current one and replaces
  // just the message.
  SProfile profile = MessageAccount().GetPlayer();
  profile.message = LocalizeManager::Instance()->GetLocalizeExceptStr(input);
  // Keeps the filtered text and not the typed one: if a word was masked, the account's message
  // would not equal the typed text and the popup would not recognise its change.
  m_sentMessage = profile.message;
  MarkSent();
  MessageAccount().Send_UpdateProfile(profile);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

bool OptionChangeProfilePopup::ShowsSentChange() const {
  return MessageAccount().Message() == m_sentMessage;
}

void OptionChangeProfilePopup::OnChangeShown() {
  MessageToast("ui_localize_done_profile");
  OnExit();
}

void OptionChangeProfilePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}
