/*
 * Turns each request for a scene into one batch for the load pipeline: BeginPush opens it, the
 * tasks are pushed in the order they are to run, and EndPush closes it and picks the loading page.
 * The chains read the shared SceneName through GetSceneType to choose the task that leaves the
 * present scene, so the name must be up to date before a chain is built. GotoRestart goes around
 * the pipeline and loads its scene directly.
 */
#include "boot/GameSceneManager.h"

#include <memory>

#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/loading/LoadTask_GameInitialize.h"
#include "boot/loading/LoadTask_Login.h"
#include "boot/loading/LoadTask_Scene.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "engine/core/world.h"
#include "model/DefineScene.h"

bool GameSceneManager::InitInstance() {
  // Without a current world the rate is left alone and the initialisation still succeeds.
  if (engine::World* w = engine::World::current())
    w->application().set_target_frame_rate(kTargetFrameRate);
  return true;
}

AssetBundleSceneType GameSceneManager::GetSceneType() {
  if (SceneName == DefineScene::BATTLE_SCENE) return AssetBundleSceneType::Battle;
  if (SceneName == DefineScene::MAIN_SCENE) return AssetBundleSceneType::Main;
  if (SceneName == DefineScene::MAZE_SCENE) return AssetBundleSceneType::Maze;
  if (SceneName == DefineScene::DUNGEON_SCENE) return AssetBundleSceneType::Dungeon;
  // The logo, the restart scene and the empty name at start all end here. The chains that test
  // only for Battle then treat None like the lobby.
  return AssetBundleSceneType::None;
}

void GameSceneManager::GotoRestart() {
  // No load task runs on this path, so the name is set here, and it changes even when there is no
  // world to load the scene in.
  SceneName = DefineScene::RESTART_SCENE;
  if (engine::World* w = engine::World::current()) w->load_scene(DefineScene::RESTART_SCENE);
}

void GameSceneManager::LoadScene(std::string sceneName, std::string descKey) {
  // The refusal comes before a task is made, so nothing has to be undone. Once BeginPush has
  // returned true, the function must reach EndPush; a return between the two would leave the batch
  // open.
  if (!LoadTaskManager::BeginPush()) return;
  auto task = std::make_unique<LoadTask_Scene>();
  task->AddSceneData(std::move(sceneName), std::move(descKey));
  LoadTaskManager::PushTask(std::move(task));
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Scene);
}

// The second parameter is ignored: the task gets an empty description whatever the caller passes.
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

namespace {

// Adds one bundle scene to the batch that the caller has opened, so it is called between BeginPush
// and EndPush. The name is copied into a string of the task's own.
void PushBundleScene(AssetBundleSceneType type, std::string_view name, const char* descKey) {
  auto task = std::make_unique<LoadTask_Scene_AssetBundle>();
  task->AddSceneData(type, std::string(name), descKey);
  LoadTaskManager::PushTask(std::move(task));
}

}  // namespace

void GameSceneManager::GotoMainScene() {
  if (!LoadTaskManager::BeginPush()) return;
  // The battle scene, when one runs, is told it is left.
  if (!InGameController::IsQuitting()) {
    // Looked up instead of taken through Instance(), so that where no battle controller exists
    // nothing is told and the chain goes on.
    if (auto* controller = engine::find_object_of_type<InGameController>(true)) {
      controller->InitForGameExit();
    }
  }
  // The return task goes in before the scene that replaces the old one. From the dungeon the batch
  // is LoadTask_DungeonToMain, then the main scene; from the main scene itself it is the main
  // scene alone, which is loaded again.
  switch (GetSceneType()) {
    case AssetBundleSceneType::Battle:
      LoadTaskManager::PushTask(std::make_unique<LoadTask_BattleToMainScene>());
      break;
    case AssetBundleSceneType::Dungeon:
      LoadTaskManager::PushTask(std::make_unique<LoadTask_DungeonToMain>());
      break;
    case AssetBundleSceneType::Maze:
      LoadTaskManager::PushTask(std::make_unique<LoadTask_MazeToMain>());
      break;
    default:
      break;
  }
  PushBundleScene(AssetBundleSceneType::Main, DefineScene::MAIN_SCENE, "common_load_main_scene");
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Scene);
}

void GameSceneManager::GotoBattleScene(bool showLoadPage) {
  // Must stay ahead of the two resets below: a request refused during a load would otherwise reset
  // the battle that is being loaded.
  if (!LoadTaskManager::BeginPush()) return;
  // Before every battle-scene load: the set-up's faction-buff lists and the controller's battle.
  BattleStageManager::Instance()->InitializeCurrentSettingsForGameReady();
  InGameController::Instance()->InitForGameReady();
  const AssetBundleSceneType current = GetSceneType();
  LoadTaskManager::PushTask(std::make_unique<LoadTask_GameReady>(current));
  // From the lobby the batch holds two tasks, the ready task and the scene. From one battle
  // straight into the next it holds the ready task alone, and that task is told the scene it
  // starts from.
  if (current != AssetBundleSceneType::Battle) {
    PushBundleScene(AssetBundleSceneType::Battle, DefineScene::BATTLE_SCENE,
                    "common_load_battle_scene");
  }
  LoadTaskManager::EndPush(showLoadPage ? LoadPageType::LoadPage_Scene : LoadPageType::None);
}

void GameSceneManager::GotoMazeScene() {
  if (!LoadTaskManager::BeginPush()) return;
  // Every scene other than the battle takes the second branch, the dungeon included.
  if (GetSceneType() == AssetBundleSceneType::Battle) {
    LoadTaskManager::PushTask(std::make_unique<LoadTask_BattleToMazeScene>());
  } else {
    LoadTaskManager::PushTask(std::make_unique<LoadTask_MainToMazeScene>());
  }
  PushBundleScene(AssetBundleSceneType::Maze, DefineScene::MAZE_SCENE, "common_load_maze_scene");
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Scene);
}

void GameSceneManager::GotoDungeonScene(int dungeonID) {
  if (!LoadTaskManager::BeginPush()) return;
  if (GetSceneType() == AssetBundleSceneType::Battle) {
    LoadTaskManager::PushTask(std::make_unique<LoadTask_BattleToDungeonScene>());
  } else {
    // The ID is used only on this way in; the task that returns from a battle takes none.
    LoadTaskManager::PushTask(std::make_unique<LoadTask_MainToDungeon>(dungeonID));
  }
  PushBundleScene(AssetBundleSceneType::Dungeon, DefineScene::DUNGEON_SCENE,
                  "common_load_dungeon_scene");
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

// Both tasks share one batch because a second request made while the login loads would be refused.
// The login goes first, as the entry into the main scene follows it.
void GameSceneManager::GotoStartSceneToLoadMainScene() {
  if (!LoadTaskManager::BeginPush()) return;
  LoadTaskManager::PushTask(std::make_unique<LoadTask_LoginProcess>());
  LoadTaskManager::PushTask(std::make_unique<LoadTask_StartToMainScene>());
  LoadTaskManager::EndPush(LoadPageType::LoadPage_Normal);
}
