#pragma once
// The battle scene's background manager, a scene object of the battle scene that the controller keeps while the scene
// is loaded. Start runs when the scene's objects start and again when a battle restarts inside
// the loaded scene (InGameController::StartBattleSceneLocalScripts); its work is completed by
// the battle scene work.

#include "engine/core/component.h"

class BattleSceneManager : public engine::Component {
 public:
  virtual void Start() {}

 protected:
  void on_start() override { Start(); }
};
