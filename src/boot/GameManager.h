#pragma once
// The persistent manager placed in the first scene. Whenever its object is enabled it allows
// scene-object singletons again, which ends a restart.

#include "core/Singleton.h"
#include "engine/core/signal.h"

class GameManager : public Singleton::Component::SingletonComponent<GameManager> {
 public:
  static constexpr int kTargetFrameRate = 60;

  // True while all cameras are off for a battle simulated without display.
  static inline bool ALL_CAMERA_DISENABLED = false;
  // Raised on a back-key press before the window stack handles it.
  static inline engine::Signal<> OnInputEscapeEvent;
  // Raised with the new state when the cameras are switched.
  engine::Signal<bool> OnCemeraSetActive;

  int CurrentTargetFrameRate() const;
  // Switches presentation for a battle simulated without display: ALL_CAMERA_DISENABLED becomes
  // the opposite of _bActive, the layer's presentation switch follows, and OnCemeraSetActive is
  // raised. The canvases and cameras themselves stay as they are for now (_bFasten and
  // _bEffectFrontCanvas are kept for their switching).
  static void SetActiveAllCamerasForBattleSimulation(bool _bActive, bool _bFasten,
                                                     bool _bEffectFrontCanvas);
  // Adds a restart component to this object when it has none.
  void DoRestart();
  // The back key, once per press: ignored while a load runs, in the scene "Logo" and while a
  // screen wipe plays; otherwise raises OnInputEscapeEvent and hands the press to the window
  // stack, and with no window shown asks whether to quit.
  void OnEscapeProcess();

 protected:
  void AwakeInstance() override;
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnInputEscapeEvent.clear(); }
  void on_enable() override;
  void on_update() override { OnEscapeProcess(); }
};
