#pragma once
// The language of a guild: one option per language, the game's language chosen first; Confirm
// hands the language's server code (its name, "KR", "EN", ...) to the creation and settings popup.

#include <cstdint>
#include <vector>

#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class GuildLanguageChangePopup : public PopupBase {
 public:
  // One toggle and one label per language, indexed by LocaleLanguageType.
  std::vector<engine::Ref<engine::ui::Toggle>> Toogles;
  std::vector<engine::Ref<LocalizeString>> m_cLocalizeArray;
  int32_t m_localizeTypeIndex = -1;

  void InitPopup() { LoadLocalizeType(); }
  void LoadLocalizeType();
  void OnClick_ChangeLanguage(int32_t nIndex);
  void OnClickConfirm();
  void OnClickCancel() { OnExit(); }

  static void Register();
};
