/*
 * Shows a grid of language toggles of which one stays on, and applies the choice when it is saved.
 * The toggles, the labels and nLocalizeTypeIndex share one numbering, that of LocaleLanguageType,
 * and the index rather than the toggles decides what is saved. Saving runs as a chain: profile
 * request, text download, then OnLocalizeStored. That last step is static because the popup closes
 * as soon as the download has been started.
 */
#include "screens/options/OptionLanguagePopup.h"

#include <string>

#include "account/AccountManager.h"
#include "content/chat/ChatServerManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/core/sequence.h"
#include "model/CLanguageType.h"
#include "model/DataStorage/Option_Game.h"
#include "platform/DravManager.h"
#include "tables/BalanceManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using PopupTemplates::Child;

void BuildOptionLanguagePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<OptionLanguagePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1300});
  frame->add_component<engine::ui::Image>();
  PopupTemplates::ButtonWithLabel(*frame, "Close", {400, 600}, popup, &OptionLanguagePopup::OnExit);
  engine::SceneObject* list = Child(*frame, "Languages", {0, 40}, {860, 1000});
  for (int32_t i = 0; i < OptionLanguagePopup::kLanguageCount; ++i) {
    const std::string name = "Language" + std::to_string(i);
    // Two columns, filled row by row: i = 5 is odd and 5 / 2 = 2, so it lands at x = 210, y = 450
    // - 240 = 210. The last one, i = 15, sits at y = 450 - 840 = -390.
    const float x = i % 2 == 0 ? -210.0f : 210.0f;
    const float y = 450.0f - 120.0f * static_cast<float>(i / 2);
    engine::SceneObject* o = Child(*list, name.c_str(), {x, y}, {400, 100});
    o->add_component<engine::ui::Image>();
    popup->m_cLocalizeArray.emplace_back(PopupTemplates::Label(*o, "Text", {0, 0}, {380, 90}));
    auto* toggle = o->add_component<engine::ui::Toggle>();
    toggle->on_value_changed.add([popup = engine::Ref<OptionLanguagePopup>(popup), i](bool on) {
      OptionLanguagePopup* p = popup.get();
      if (!p) return;
      if (on) {
        p->OnClick_ChangeLanguage(i);
      } else if (p->nLocalizeTypeIndex == i) {
        // One language is always chosen: tapping the chosen one keeps it.
        if (engine::ui::Toggle* t = p->Toogles[static_cast<size_t>(i)].get())
          t->set_is_on_without_notify(true);
      }
    });
    popup->Toogles.emplace_back(toggle);
  }
  PopupTemplates::ButtonWithLabel(*frame, "Save", {0, -560}, popup,
                                  &OptionLanguagePopup::OnClick_Save, "ui_localize_Check");
}

// Puts the toggles in line with the chosen index one frame after the popup was entered. The popup
// may be gone by then, so the reference is checked after the wait. The toggles are set without
// notifying, or OnClick_ChangeLanguage would run and play its click sound.
engine::Sequence SwitchOnNextFrame(engine::Ref<OptionLanguagePopup> popup) {
  co_await engine::next_frame();
  OptionLanguagePopup* p = popup.get();
  if (!p) co_return;
  for (size_t i = 0; i < p->Toogles.size(); ++i) {
    if (engine::ui::Toggle* t = p->Toogles[i].get())
      t->set_is_on_without_notify(static_cast<int32_t>(i) == p->nLocalizeTypeIndex);
  }
}

}  // namespace

void OptionLanguagePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/OptionLanguagePopup", BuildOptionLanguagePopup);
  GuiManager::RegisterWindow<OptionLanguagePopup>();
}

void OptionLanguagePopup::Open() {
  if (!GuiManager::IsQuitting())
    GuiManager::Instance()->Show<OptionLanguagePopup>(GuiManager::ELayerType::Front, true);
}

void OptionLanguagePopup::OnEnter() {
  nLocalizeTypeIndex = static_cast<int32_t>(DataStorage::Option_Game::LanguageType());
  for (size_t i = 0; i < m_cLocalizeArray.size(); ++i) {
    if (LocalizeString* label = m_cLocalizeArray[i].get()) {
      // The position in the list is cast straight to the enum, and the enum's name completes the
      // text key. The labels must therefore stay in the order of the enum's numbers.
      const auto type = static_cast<LocaleLanguageType>(static_cast<int32_t>(i));
      label->SetCustomText(
          Localize::TextOrKey("ui_localize_" + std::string(engine::enum_name(type))));
    }
  }
  start(SwitchOnNextFrame(engine::Ref<OptionLanguagePopup>(this)), "SwitchOnLanguage");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void OptionLanguagePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

// The tapped toggle has already switched itself on; the others are switched off silently, since
// their off events would only call back into the listener.
void OptionLanguagePopup::OnClick_ChangeLanguage(int32_t index) {
  nLocalizeTypeIndex = index;
  for (size_t i = 0; i < Toogles.size(); ++i) {
    if (engine::ui::Toggle* t = Toogles[i].get()) {
      if (static_cast<int32_t>(i) != index) t->set_is_on_without_notify(false);
    }
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void OptionLanguagePopup::OnClick_Save() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The choice is copied here, so a tap made while the request is under way does not change which
  // texts are downloaded or which language is stored.
  const auto type = static_cast<LocaleLanguageType>(nLocalizeTypeIndex);
  AccountManager* account = AccountManager::Instance();
  // The account takes the new language before the send, because Send_UpdateProfile is given no
  // language of its own.
  account->UpdateLanguage(type);
  const engine::Ref<OptionLanguagePopup> self(this);
  // The server takes the profile first; a refusal goes to the central error boxes and stops here.
  account->Send_UpdateProfile([self, type] {
    BalanceManager::Instance()->Send_LocalizeGetData(
        CLanguageType::LanguageTypeToCountryCode(type),
        [type](bool stored) { OnLocalizeStored(type, stored); });
    if (OptionLanguagePopup* p = self.get()) p->OnExit();
  });
}

void OptionLanguagePopup::OnLocalizeStored(LocaleLanguageType type, bool stored) {
  if (!stored) return;
  DravManager* drav = DravManager::Instance();
  // The order matters: LanguageCode() has to be read before SaveLanguage replaces the stored
  // language, or the topic left would be the new one. Saving the language already in use leaves
  // and joins the same topic.
  drav->SetLanguagePush(false, DataStorage::Option_Game::LanguageCode());
  DataStorage::Option_Game::SaveLanguage(type, false, true);
  drav->SetLanguagePush(true, CLanguageType::LanguageTypeToCountryCode(type));
  // An account without a chat address has no connection to log in again.
  if (Assets::Scripts::ChatComponent* chat = ChatServerManager::Connection())
    chat->Login(AccountManager::Instance()->UserToken());
}
