#include "boot/GameSceneManager.h"

#include "engine/core/world.h"
#include "model/DefineScene.h"

void GameSceneManager::GotoRestart() {
  SceneName = DefineScene::RESTART_SCENE;
  if (engine::World* w = engine::World::current()) w->load_scene(DefineScene::RESTART_SCENE);
}
