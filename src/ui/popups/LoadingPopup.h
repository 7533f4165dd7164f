#pragma once
// The loading indicator: shown at once, fully transparent, and opaque after a delay of real time
// (also at time scale 0). It ignores the back key, so while it is the top window the key is
// swallowed.

#include <functional>

#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/popups/PopupBase.h"

class LoadingPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::SceneObject> m_backgroundBlack;
  engine::SequenceSlot CoUpdate;

  // Whether every camera is off for a battle simulated without display; the start-up installs
  // the game manager's flag.
  static inline engine::Hook<bool()> AllCamerasDisabled{"LoadingPopup::AllCamerasDisabled"};

  void InitializeWindow(bool enable, float fViewTime);
  void SetActiveBackgroundBlack(bool bActive);
  void OnExit() override {}

 private:
  engine::Sequence CoDelay(float fViewTime);
};
