#pragma once
// The language popup: one toggle per language, indexed by its language number. Saving (also the
// language already in use) sends the profile with the new language code, then downloads that
// language's texts and closes; once the texts are stored the push topic of the old language is
// left, the language stored and shown, the new topic joined and the chat logged in again, which
// puts the player into the new language's chat channel.

#include <cstdint>
#include <vector>

#include "engine/ui/controls.h"
#include "model/LocaleLanguageType.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class OptionLanguagePopup : public PopupBase {
 public:
  // The languages a popup offers, English (0) to Global (15).
  static constexpr int32_t kLanguageCount = 16;

  int32_t nLocalizeTypeIndex = -1;
  std::vector<engine::Ref<engine::ui::Toggle>> Toogles;
  std::vector<engine::Ref<LocalizeString>> m_cLocalizeArray;

  void OnClick_ChangeLanguage(int32_t index);
  void OnClick_Save();
  void OnExit() override;

  // The steps once the texts of `type` were stored (or not: a false result changes nothing).
  static void OnLocalizeStored(LocaleLanguageType type, bool stored);

  static void Open();
  static void Register();

 protected:
  void OnEnter() override;
};
