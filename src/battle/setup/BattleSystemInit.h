#pragma once
// The battle scene's initializer, a scene object of the battle scene that the controller keeps while the scene
// is loaded. Start runs when the scene's objects start and again when a battle restarts inside
// the loaded scene (InGameController::StartBattleSceneLocalScripts); its work is completed by
// the battlefield work.

#include <cstdint>

#include "engine/core/component.h"

class BattleSystemInit : public engine::Component {
 public:
  virtual void Start() {}
  // Spawns the side's support unit of that index (from 1) of the support spawn list (completed
  // by the battlefield work).
  virtual void SpawnUnit_Support(int32_t unitIndex, bool ally) { (void)unitIndex, (void)ally; }

 protected:
  void on_start() override { Start(); }
};
