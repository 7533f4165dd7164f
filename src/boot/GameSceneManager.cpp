#include "boot/GameSceneManager.h"

#include "engine/core/world.h"

void GameSceneManager::GotoRestart() {
  SceneName = kRestartScene;
  if (engine::World* w = engine::World::current()) w->load_scene(kRestartScene);
}
