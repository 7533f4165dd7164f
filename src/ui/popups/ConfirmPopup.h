#pragma once
// The message box: a title, a message, a confirm button and an optional cancel button; the
// answer arrives once, in one callback, true for confirm. Its parameters are the text keys of
// the title, the message, the confirm label and the cancel label (the last two optional).

#include <functional>

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class ConfirmPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::Button> m_ButtonCancel;
  engine::Ref<LocalizeString> m_TitleText;
  engine::Ref<LocalizeString> m_ConfirmBtnText;
  engine::Ref<LocalizeString> m_CancelBtnText;
  engine::Ref<LocalizeString> m_ConfirmMessage;
  engine::Ref<engine::ui::Image> m_Dot;
  engine::ui::Vec2 m_MessageSizeList[2] = {{700, 400}, {700, 300}};
  bool m_EnableCancel = false;
  bool m_IsExitBackground = false;
  std::function<void(bool)> m_OnClickButton;

  void Init(std::function<void(bool)> _onAction, bool _isYesNo, bool _isBgExit);
  void OnConfirm();
  void OnCancel();
  void OnExitBackground();
  void OnExit() override;

 protected:
  // Remembers the answer and the background rule and fills the title, message and button labels
  // from the parameters.
  void FillTexts(std::function<void(bool)> _onAction, bool _isYesNo, bool _isBgExit);
};
