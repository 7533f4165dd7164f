#pragma once
// Scene switching. For now: the current scene name and the restart.

#include <string>

#include "core/Singleton.h"

class GameSceneManager : public Singleton::Data::SingletonData<GameSceneManager> {
 public:
  // The current scene's name; empty when the application starts.
  std::string SceneName;

  const std::string& GetSceneName() const { return SceneName; }
  void SetSceneName(std::string name) { SceneName = std::move(name); }

  // Loads the restart scene at once, replacing the current scene, also while a load runs.
  void GotoRestart();

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
