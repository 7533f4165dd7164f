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
  // Adds a restart component to this object when it has none.
  void DoRestart();
  // The back key, once per press. Ignored, tested in this order: while a load runs, in the scene
  // "Logo", while the tutorial blocks it (asked only when the first two passed), while a screen
  // wipe plays. In the labyrinth scene only the labyrinth window's request is raised; elsewhere
  // OnInputEscapeEvent is raised and the press goes to the window stack, and with no window
  // shown the quit question opens.
  void OnEscapeProcess();
  // Switches every camera for a battle simulated without display: the flag (the layer's
  // presentation switch follows it) and its event, the back canvas and its camera, the front canvas
  // (only with bEffectFrontCanvas) and its camera (always), the main camera, the main camera
  // manager (lock cleared, camera switched, lock set to bFasten) and the loading layer's camera.
  void SetActiveAllCamerasForBattleSimulation(bool bActive, bool bFasten, bool bEffectFrontCanvas);
  // Quits the application.
  static void DoQuit();

 protected:
  void AwakeInstance() override;
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnInputEscapeEvent.clear(); }
  void on_enable() override;
  void on_update() override { OnEscapeProcess(); }
  // A paused application may be ended without notice: the local settings are saved first.
  void on_application_pause(bool paused) override;
};
