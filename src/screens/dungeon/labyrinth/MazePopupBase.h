#pragma once
// The labyrinth popups' shared sounds: Effect_Popup_Open when shown, Effect_Back when closed by
// their close action (which hides them as the window base does).

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupTemplates.h"

class MazePopupBase : public PopupBase {
 public:
  void OnExit() override {
    GuiBase::OnExit();
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  }

 protected:
  void OnStart() override { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }
};
