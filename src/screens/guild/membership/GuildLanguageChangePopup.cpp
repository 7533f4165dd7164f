/*
 * Lets the player pick a guild language from a grid of toggles and raises the choice as a language
 * code name. The builder makes one toggle and one label per LocaleLanguageType value, and the enum
 * value doubles as index into both vectors. LoadLocalizeType writes the labels and preselects the
 * game's language, a toggle being turned on moves m_localizeTypeIndex, and Confirm converts that
 * index. Nothing leaves the popup before Confirm; Cancel just closes it.
 */
#include "screens/guild/membership/GuildLanguageChangePopup.h"

#include <string>

#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "model/CLanguageType.h"
#include "model/DataStorage/Option_Game.h"
#include "screens/guild/membership/GuildCreateWithSettingPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

void BuildGuildLanguageChangePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<GuildLanguageChangePopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {900, 1400});
  frame->add_component<engine::ui::Image>();
  // End serves as the number of options, which relies on the language values running from 0
  // without gaps.
  const int32_t count = engine::to_underlying(LocaleLanguageType::End);
  for (int32_t i = 0; i < count; ++i) {
    const std::string name = "Language" + std::to_string(i);
    // Two columns, filled left to right with rows 130 apart. Option 5 lands in the right column (x
    // 200) of the third row, at y 560 - 130 * 2 = 300.
    const float x = i % 2 == 0 ? -200.0f : 200.0f;
    const float y = 560.0f - 130.0f * static_cast<float>(i / 2);
    engine::SceneObject* option = Child(*frame, name.c_str(), {x, y}, {360, 110});
    option->add_component<engine::ui::Image>();
    auto* toggle = option->add_component<engine::ui::Toggle>();
    toggle->on_value_changed.add([p = engine::Ref<GuildLanguageChangePopup>(popup), i](bool on) {
      // The signal also reports a toggle going off; only the one going on may set the index, or
      // the option being left could overwrite the new choice.
      if (GuildLanguageChangePopup* w = p.get(); w && on) w->OnClick_ChangeLanguage(i);
    });
    // Both vectors are filled in loop order, which keeps position i equal to language i for
    // LoadLocalizeType.
    popup->Toogles.push_back(toggle);
    popup->m_cLocalizeArray.push_back(PopupTemplates::Label(*option, "Text", {0, 0}, {340, 90}));
  }
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Confirm", {200, -620}, &label)
      ->on_click.add(popup, &GuildLanguageChangePopup::OnClickConfirm);
  label->SetLocaleKey("ui_localize_Check");
  PopupTemplates::ButtonWithLabel(*frame, "Cancel", {-200, -620}, &label)
      ->on_click.add(popup, &GuildLanguageChangePopup::OnClickCancel);
  label->SetLocaleKey("ui_localize_Cancel");
}

}  // namespace

void GuildLanguageChangePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildLanguageChangePopup", BuildGuildLanguageChangePopup);
  GuiManager::RegisterWindow<GuildLanguageChangePopup>();
}

void GuildLanguageChangePopup::LoadLocalizeType() {
  m_localizeTypeIndex = engine::to_underlying(DataStorage::Option_Game::LanguageType());
  for (size_t i = 0; i < m_cLocalizeArray.size(); ++i) {
    if (LocalizeString* label = m_cLocalizeArray[i].get()) {
      const auto type = static_cast<LocaleLanguageType>(static_cast<int32_t>(i));
      label->SetCustomText(Localize::TextOrKey("ui_localize_" + engine::enum_name(type)));
    }
  }
  const auto selected = static_cast<size_t>(m_localizeTypeIndex);
  // The index is checked for sign and size first, so a language without an option preselects
  // nothing.
  if (m_localizeTypeIndex >= 0 && selected < Toogles.size()) {
    // Set without notifying, since the normal path would run OnClick_ChangeLanguage and play the
    // click sound as the popup is being filled.
    if (engine::ui::Toggle* toggle = Toogles[selected].get())
      toggle->set_is_on_without_notify(true);
  }
}

void GuildLanguageChangePopup::OnClick_ChangeLanguage(int32_t nIndex) {
  m_localizeTypeIndex = nIndex;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void GuildLanguageChangePopup::OnClickConfirm() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  const ZKShare::Define::LanguageCode code = CLanguageType::LanguageTypeToCountryCode(
      static_cast<LocaleLanguageType>(m_localizeTypeIndex));
  // The code's name is sent, not its number, and it is raised before the popup closes.
  GuildCreateWithSettingPopup::OnChangeGuildLanguage.raise(engine::enum_name(code));
  OnExit();
}
