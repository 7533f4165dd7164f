#pragma once
// The two-button box with free button labels. It answers exactly once: true for confirm, false
// for cancel or the back key.

#include <functional>
#include <string>

#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class ConfirmButtonPopup : public PopupBase {
 public:
  engine::Ref<LocalizeString> m_confirm;
  engine::Ref<LocalizeString> m_cancel;
  std::function<void(bool)> m_callBack;

  void InitPopup(std::string confirm, std::string cancel, std::function<void(bool)> callBack);
  void OnClickConfirm();
  void OnClickCancel();
  // Hides the box, then answers false when no answer was given yet.
  void OnExit() override;
};
