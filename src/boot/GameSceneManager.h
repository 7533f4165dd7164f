#pragma once
// The one place that knows the game's scenes: the current scene's name, the scene-change events,
// and the chains of load tasks every change of scene becomes. A chain opens a batch of the load
// pipeline first; while a load runs that is refused and the request has no effect at all. The
// restart is the one change outside the pipeline. The data is static and outlives restarts; only
// the singleton object is released and made again.

#include <string>

#include "core/AssetBundleType.h"
#include "core/Singleton.h"
#include "engine/core/signal.h"

class GameSceneManager : public Singleton::Data::SingletonData<GameSceneManager> {
 public:
  static constexpr int kTargetFrameRate = 60;

  // The current scene's name; empty when the application starts.
  static inline std::string SceneName;
  // Raised when a scene task starts and ends loading its scenes, and by the return tasks that
  // leave the battle scene.
  static inline engine::Signal<> OnEventChangedSceneBegin;
  static inline engine::Signal<> OnEventChangedSceneEnd;
  static inline engine::Signal<> OnEventChangedSceneEnd_InGame;

  static const std::string& GetSceneName() { return SceneName; }
  static void SetSceneName(std::string name) { SceneName = std::move(name); }
  // The bundle scene of the current name, compared exactly ("battle" is None).
  static AssetBundleSceneType GetSceneType();

  static void OnChangeScene_Begin() { OnEventChangedSceneBegin.raise(); }
  static void OnChangeScene_End() { OnEventChangedSceneEnd.raise(); }
  static void OnChangeScene_End_InGame() { OnEventChangedSceneEnd_InGame.raise(); }

  // Loads the restart scene at once, replacing the current scene, also while a load runs.
  static void GotoRestart();

  // ---- Chains (nothing happens while a load runs) ----
  // A scene of the application by name, at once, with the page's description key.
  static void LoadScene(std::string sceneName, std::string descKey);
  // The same scene in the background (no description).
  static void LoadSceneAsync(std::string sceneName, std::string descKey);
  // A scene of the scenes bundle (as Main, no description).
  static void LoadAssetbundleSceneAsync(std::string sceneName, std::string descKey);
  // Opens and closes an empty batch: nothing starts and no load event is raised.
  static void GotoGameInitialize();
  // The main scene from the scenes bundle, after the return task of the scene left (battle,
  // dungeon, labyrinth; none from any other scene).
  static void GotoMainScene();
  // The battle scene: the battle-entry task, and the scene unless it is loaded already; without
  // a loading page when the caller asks so.
  static void GotoBattleScene(bool showLoadPage = true);
  // The labyrinth scene, from a battle or from the lobby.
  static void GotoMazeScene();
  // The dungeon scene with the dungeon to open, from a battle or from the lobby.
  static void GotoDungeonScene(int dungeonID);
  // Start-up's batches, each behind the normal page: the boot task (bundle patch); the
  // post-login task alone (a new player); the post-login task and the first main-scene entry.
  static void LoadGameInitializeWithAssetBundle();
  static void LoadGameLogin();
  static void GotoStartSceneToLoadMainScene();

 protected:
  // Sets the application's target frame rate to 60.
  bool InitInstance() override;
  void ReleaseInstance() override {}
};
