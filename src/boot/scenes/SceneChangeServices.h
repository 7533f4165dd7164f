#pragma once
// What the scene-change tasks ask of the feature managers and windows of the lobby, the
// labyrinth and the dungeon: the facts their reopen handlers read, the server requests they wait
// for, and the window operations they open. The lobby's windows and the feature managers come
// with their own screens; until they do, every window operation is written to OpenedLog, one
// line per call ("MainUserWindow::InitalizeMenu CampainMainWindow events"), so the scene changes
// can be followed and tested. Start-up may replace any member.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/helpers/MainMenuType.h"

struct SceneChangeServices {
  using Reply = std::function<void()>;
  // The request failed with this code (HTTPERROR when no answer came).
  using Failure = std::function<void(int32_t code)>;

  // ---- Facts ----
  // A battle against the event boss is running (EventManager::m_eventBossBattle).
  std::function<bool()> EventBossBattle = [] { return false; };
  // The event boss's preset (its page list) and its table row id.
  std::function<int32_t()> EventBossPresetID = [] { return 0; };
  std::function<int32_t()> EventBossTableID = [] { return 0; };
  // The dungeon the dungeon manager has open.
  std::function<int32_t()> CurrentDungeonID = [] { return 0; };
  // The ranked PvE content is between seasons.
  std::function<bool()> PveRankingIsBreakTime = [] { return false; };
  // The chapter and stage of the stage popup last opened, and the tower floor last replayed.
  std::function<std::pair<int32_t, int32_t>()> LastPopupStage = [] { return std::pair{0, 0}; };
  std::function<int32_t()> LastReplayTowerFloor = [] { return 0; };
  // The hero the hero popup showed last.
  std::function<int32_t()> HeroManageLastUnitID = [] { return 0; };

  // ---- Requests (each calls its reply once the server answered, or its failure) ----
  std::function<void(Reply, Failure)> SendEnterQuest = [](Reply r, Failure) { r(); };
  std::function<void(Reply, Failure)> SendMazeEnter = [](Reply r, Failure) { r(); };
  // Default: AccountManager::Send_AccountNew.
  std::function<void(Reply, Failure)> SendAccountNew;

  // ---- Effects ----
  // A window operation by its name and arguments (see above).
  std::function<void(std::string)> Open;
  // Restarts the battle scene's local objects when the battle scene stays loaded.
  std::function<void()> StartBattleSceneLocalScripts = [] {};
  // The crash report's log line (default: the installed start-up publisher's SetCrashlyticsLog;
  // nothing without one).
  std::function<void(const std::string&)> CrashLog;

  static SceneChangeServices& Get();
  // Back to the defaults, with an empty log.
  static void Reset();
  static inline std::vector<std::string> OpenedLog;
};
