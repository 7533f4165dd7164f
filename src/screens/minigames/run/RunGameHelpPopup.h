#pragma once
// The run game's help panel, placed by the run game popup next to its help button.

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "ui/popups/PopupBase.h"

class RunGameHelpPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::RectTransform> m_BackgroundImageTrans;

  const engine::ui::RectTransform* GetBackgroundImageRect() const {
    return m_BackgroundImageTrans.get();
  }
  void OnExit() override { GuiBase::OnExit(); }

  static void Register();
};
