#include "boot/GameSceneManager.h"

#include <memory>

#include "battle/InGameController.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/loading/LoadTask_GameInitialize.h"
#include "boot/loading/LoadTask_Login.h"
#include "boot/loading/LoadTask_Scene.h"
#include "engine/core/world.h"
#include "model/DefineScene.h"

bool GameSceneManager::InitInstance() {
  if (engine::World* w = engine::World::current()) w->application().set_target_frame_rate(kTargetFrameRate);
  return true;
}

AssetBundleSceneType GameSceneManager::GetSceneType() {
  if (SceneName == DefineScene::BATTLE_SCENE) return AssetBundleSceneType::Battle;
  if (SceneName == DefineScene::MAIN_SCENE) return AssetBundleSceneType::Main;
  if (SceneName == DefineScene::MAZE_SCENE) return AssetBundleSceneType::Maze;
  if (SceneName == DefineScene::DUNGEON_SCENE) return AssetBundleSceneType::Dungeon;
  return AssetBundleSceneType::None;
}

void GameSceneManager::GotoRestart() {
  SceneName = DefineScene::RESTART_SCENE;
  if (engine::World* w = engine::World::current()) w->load_scene(DefineScene::RESTART_SCENE);
}

void GameSceneManager::LoadScene(std::string sceneName, std::string descKey) {
  if (!LoadTaskManager::BeginPush()) return;
  auto task = std::make_unique<LoadTask_Scene>();
  task->AddSceneData(std::move(sceneName), std::move(descKey));
  LoadTaskManager::PushTask(std::move(task));
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Scene);
}

void GameSceneManager::LoadSceneAsync(std::string sceneName, std::string) {
  if (!LoadTaskManager::BeginPush()) return;
  auto task = std::make_unique<LoadTask_Scene_Async>();
  task->AddSceneData(std::move(sceneName), std::string());
  LoadTaskManager::PushTask(std::move(task));
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Scene);
}

void GameSceneManager::LoadAssetbundleSceneAsync(std::string sceneName, std::string) {
  if (!LoadTaskManager::BeginPush()) return;
  auto task = std::make_unique<LoadTask_Scene_AssetBundle>();
  task->AddSceneData(AssetBundleSceneType::Main, std::move(sceneName), std::string());
  LoadTaskManager::PushTask(std::move(task));
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Scene);
}

void GameSceneManager::GotoGameInitialize() {
  if (!LoadTaskManager::BeginPush()) return;
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
}

void GameSceneManager::GotoMainScene() {
  if (!LoadTaskManager::BeginPush()) return;
  // The battle scene, when one runs, is told it is left; none is made for it.
  if (!InGameController::IsQuitting()) {
    if (auto* controller = engine::find_object_of_type<InGameController>(true)) {
      controller->InitForGameExit();
    }
  }
  auto task = std::make_unique<LoadTask_Scene_AssetBundle>();
  task->AddSceneData(AssetBundleSceneType::Main, std::string(DefineScene::MAIN_SCENE),
                     "common_load_main_scene");
  LoadTaskManager::PushTask(std::move(task));
  // The return task of the scene left (battle, dungeon, labyrinth) is pushed here once the
  // scene-change tasks land; from any other scene there is none.
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Scene);
}

void GameSceneManager::LoadGameInitializeWithAssetBundle() {
  if (!LoadTaskManager::BeginPush()) return;
  LoadTaskManager::PushTask(std::make_unique<LoadTask_GameInitialize>());
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
}

void GameSceneManager::LoadGameLogin() {
  if (!LoadTaskManager::BeginPush()) return;
  LoadTaskManager::PushTask(std::make_unique<LoadTask_LoginProcess>());
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
}

void GameSceneManager::GotoStartSceneToLoadMainScene() {
  if (!LoadTaskManager::BeginPush()) return;
  LoadTaskManager::PushTask(std::make_unique<LoadTask_LoginProcess>());
  LoadTaskManager::PushTask(std::make_unique<LoadTask_StartToMainScene>());
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
}
