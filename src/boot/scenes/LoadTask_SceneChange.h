#pragma once
// The transition tasks of the scene changes. Each runs before the target's scene task, while the
// scene left is still loaded: it tears down what belonged to that scene, may wait for a server
// reply, and registers a reopen handler on the load manager's finish event. The handler runs once
// the new scene is loaded and the page is gone, opens the window of the content the player came
// from, and removes itself. The batch's task lists are cleared before the finish event, so a
// handler owns copies of what it needs (they are static operations taking their data).

#include <cstdint>
#include <functional>

#include "boot/loading/LoadTask.h"
#include "core/AssetBundleType.h"

namespace SceneChange {
// Adds fn to LoadTaskManager::OnEventFinishLoad; it runs on the next raise and removes itself.
void AddOnceOnFinishLoad(std::function<void()> fn);
}  // namespace SceneChange

class LoadTask_SceneChangeBase : public LoadTask {
 public:
  void Destory() override {}

 protected:
  LoadTask_SceneChangeBase() : LoadTask(LoadTaskType::Initialize) {}
  // The last steps: freed memory reclaimed (and unused assets unloaded when asked), done, and
  // the target scene's line in the crash report; Finish waits one frame first.
  void Complete(bool unload, const char* logName);
  engine::Sequence Finish(bool unload, const char* logName);
};

// Battle to lobby: the reopen handler by game mode, the quest state of an event-boss guild hunt,
// then always the account's refresh; a failed request opens its box (OpenFailedCallBox) and the
// load goes no further.
class LoadTask_BattleToMainScene : public LoadTask_SceneChangeBase {
 public:
  engine::Sequence OnProcess() override;
  bool bIsUpdate = false;

  static void HandlerShowCampain();
  static void HandlerShowDemo();
  static void HandlerShowCroManyonTower();
  static void HandlerShowGeneralArena();
  static void HandlerShowWorldArena();
  static void HandlerShowFriend();
  static void HandlerShowGuildBoss();
  static void HandlerShowGuildWar();
  static void HandlerShowWorldBoss();
  static void HandlerShowPveRanking();
};

class LoadTask_DungeonToMain : public LoadTask_SceneChangeBase {
 public:
  engine::Sequence OnProcess() override;
  static void HandlerShowPopupEvent();
};

class LoadTask_MazeToMain : public LoadTask_SceneChangeBase {
 public:
  engine::Sequence OnProcess() override;
  static void HandlerShowPopupEvent();
};

class LoadTask_BattleToMazeScene : public LoadTask_SceneChangeBase {
 public:
  engine::Sequence OnProcess() override;
  static void HandlerShowMaze();
};

// Lobby to labyrinth: waits for the labyrinth's entry; a refused entry opens its box
// (OpenFailedCallBox) and the load goes no further.
class LoadTask_MainToMazeScene : public LoadTask_SceneChangeBase {
 public:
  engine::Sequence OnProcess() override;
  static void HandlerShowPopupEvent();
};

class LoadTask_BattleToDungeonScene : public LoadTask_SceneChangeBase {
 public:
  engine::Sequence OnProcess() override;
  static void HandlerShowDungeon();
};

class LoadTask_MainToDungeon : public LoadTask_SceneChangeBase {
 public:
  explicit LoadTask_MainToDungeon(int dungeonID) : m_dungeonID(dungeonID) {}
  engine::Sequence OnProcess() override;
  static void HandlerShowPopupEvent(int32_t dungeonID);
  int32_t m_dungeonID = 0;
};

// Part of the family, used by no batch: it registers no handler.
class LoadTask_MainToBattleScene : public LoadTask_SceneChangeBase {
 public:
  engine::Sequence OnProcess() override;
  static void HandlerShowPopupEvent();
};

// Battle entry: restarts the battle scene's local objects when it stays loaded, else keeps the
// battle state as the origin the return handlers read.
class LoadTask_GameReady : public LoadTask {
 public:
  explicit LoadTask_GameReady(AssetBundleSceneType eCurScene)
      : LoadTask(LoadTaskType::System), m_eCurScene(eCurScene) {}
  engine::Sequence OnProcess() override;
  void Destory() override {}
  AssetBundleSceneType m_eCurScene;
};
