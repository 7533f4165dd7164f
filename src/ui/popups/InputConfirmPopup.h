#pragma once
// The two-button box with a text field. It answers exactly once: true with the typed text for
// confirm, false with the starting text for cancel or the back key.

#include <functional>
#include <string>

#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class InputConfirmPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_title;
  engine::Ref<LocalizeString> m_cancel;
  engine::Ref<LocalizeString> m_confirm;
  engine::Ref<LocalizeString> m_empty;  // the placeholder of the empty field
  engine::Ref<engine::ui::InputField> m_inputField;
  std::string m_defaultString;
  std::function<void(bool, std::string)> m_callBack;

  void InitPopup(std::string title, std::string cancel, std::string confirm, std::string defaultStr,
                 std::string emptyMessage, std::function<void(bool, std::string)> callBack);
  void OnClickConfirm();
  void OnClickCancel();
  // Hides the box, then answers false with the starting text when no answer was given yet.
  void OnExit() override;
};
