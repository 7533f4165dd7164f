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

#include "engine/core/hook.h"
#include "ui/helpers/MainMenuType.h"

struct SceneChangeServices {
  using Reply = std::function<void()>;
  // The request failed with this code (HTTPERROR when no answer came).
  using Failure = std::function<void(int32_t code)>;

  // ---- Facts ----
  // A battle against the event boss is running (EventManager::m_eventBossBattle).
  engine::Hook<bool()> EventBossBattle{"SceneChangeServices::EventBossBattle",
                                       [] { return false; }};
  // The event boss's preset (its page list) and its table row id.
  engine::Hook<int32_t()> EventBossPresetID{"SceneChangeServices::EventBossPresetID",
                                            [] { return 0; }};
  engine::Hook<int32_t()> EventBossTableID{"SceneChangeServices::EventBossTableID",
                                           [] { return 0; }};
  // The dungeon the dungeon manager has open.
  engine::Hook<int32_t()> CurrentDungeonID{"SceneChangeServices::CurrentDungeonID",
                                           [] { return 0; }};
  // The ranked PvE content is between seasons.
  engine::Hook<bool()> PveRankingIsBreakTime{"SceneChangeServices::PveRankingIsBreakTime",
                                             [] { return false; }};
  // The chapter and stage of the stage popup last opened.
  engine::Hook<std::pair<int32_t, int32_t>()> LastPopupStage{"SceneChangeServices::LastPopupStage",
                                                             [] {
                                                               return std::pair{0, 0};
                                                             }};
  // The hero the hero popup showed last.
  engine::Hook<int32_t()> HeroManageLastUnitID{"SceneChangeServices::HeroManageLastUnitID",
                                               [] { return 0; }};

  // ---- Requests (each calls its reply once the server answered, or its failure) ----
  engine::Hook<void(Reply, Failure)> SendEnterQuest{"SceneChangeServices::SendEnterQuest",
                                                    [](Reply r, Failure) { r(); }};
  engine::Hook<void(Reply, Failure)> SendMazeEnter{"SceneChangeServices::SendMazeEnter",
                                                   [](Reply r, Failure) { r(); }};
  // Default: AccountManager::Send_AccountNew.
  engine::Hook<void(Reply, Failure)> SendAccountNew{"SceneChangeServices::SendAccountNew"};

  // ---- Effects ----
  // A window operation by its name and arguments (see above).
  engine::Hook<void(std::string)> Open{"SceneChangeServices::Open"};
  // Restarts the battle scene's local objects when the battle scene stays loaded.
  engine::Hook<void()> StartBattleSceneLocalScripts{
      "SceneChangeServices::StartBattleSceneLocalScripts", [] {}};
  // The crash report's log line (default: the installed start-up publisher's SetCrashlyticsLog;
  // nothing without one).
  engine::Hook<void(const std::string&)> CrashLog{"SceneChangeServices::CrashLog"};

  // The defaults: the account refresh and the crash log go to the account and the start-up
  // publisher, window operations to OpenedLog.
  // (Defined here, so that the hooks' declaring file is this header.)
  SceneChangeServices() { SetDefaults(*this); }

  static SceneChangeServices& Get();
  // Back to the defaults, with an empty log.
  static void Reset();
  static inline std::vector<std::string> OpenedLog;

 private:
  static void SetDefaults(SceneChangeServices& s);
};
