#pragma once
// The battle scene's background manager, a scene object of the battle scene that the controller
// keeps while the scene is loaded. It puts the battle's background behind the fight, scaled to
// the camera, lets it follow the main camera while the units fight, takes it back when the battle
// is left, and switches the scene camera and the loading page with the battle cameras.
//
// Start runs when the scene's objects start and again when a battle restarts inside the loaded
// scene (InGameController::StartBattleSceneLocalScripts): each run replaces the background and
// subscribes its handlers once.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

class BattleSceneManager : public engine::Component {
 public:
  // The background asked for when the mode's own has no asset.
  static constexpr const char* kFallbackBackground = "BackGround_Chapter1";
  // The developer scene whose backgrounds are scaled for a unit camera.
  static constexpr const char* kBattleToolSceneName = "BattleTool";
  // The depth of the background in front of the scene camera.
  static constexpr float kBackgroundZ = 10.0f;

  // The battle scene's camera, set in the scene.
  engine::Ref<engine::ui::Camera> m_BattleSceneCamera;
  // The background made by the last Start, none at first.
  engine::Ref<engine::SceneObject> m_Background;

  virtual void Start();
  // The units spawn: the background moves under the main camera.
  void HandleGameStart();
  // The battle is left: the background comes back under this object.
  void HandleGameExit();
  // The battle cameras are switched on or off.
  void HandleCameraSetActive(bool active);

 protected:
  void on_start() override { Start(); }
  void on_destroy() override;

 private:
  // Makes the background of the current mode; false when no template is found.
  bool CreateBackground();
  // The background's scale factor for the camera, and its application.
  static float BackgroundScaleFactor();
  void ScaleBackground(float factor);
};
