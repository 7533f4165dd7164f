#pragma once
// The restart: placed in the scene "ReStart". When the scene starts it resets the time scale,
// forbids scene-object singletons, releases every manager (data singletons first, then
// scene-object singletons, renewing the persistent root) and a frame later loads the first
// scene, whose game manager allows singletons again.

#include <string>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

class ReStart : public engine::Component {
 protected:
  void on_start() override;

 private:
  engine::Sequence CoRestart();
};

// The same teardown for the developer scenes, loading another scene in the last step, without
// the reward reset and without recording the scene name.
class StartServerSelect : public engine::Component {
 protected:
  void on_start() override;
};

class StartSyncTool : public engine::Component {
 protected:
  void on_start() override;
};
