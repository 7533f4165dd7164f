/*
 * Each transition task here tears down the scene being left, registers a one-shot handler for the
 * load's finish event, frees memory and reports itself done. The handlers run later, in the new
 * scene, and reopen windows by sending text lines through the Open hook of SceneChangeServices.
 * Two tasks also send server requests and poll a shared result once per frame; on failure they
 * suspend for good, so the load never gets their done signal. The stage manager's origin battle
 * state links the tasks across scenes: the battle-entry task stores it, and the return handlers
 * read it to recognise a replay.
 */
#include "boot/scenes/LoadTask_SceneChange.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/resources.h"
#include "engine/core/world.h"
#include "platform/CrashlyticsString.h"
#include "tables/registry/Event.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace SceneChange {

void AddOnceOnFinishLoad(std::function<void()> fn) {
  // The callback needs its own connection to remove itself, but that exists only once add has
  // returned. Both sides therefore share a heap slot: the lambda captures the pointer, and the
  // assignment below fills in the value afterwards.
  auto self = std::make_shared<engine::Connection>();
  *self = LoadTaskManager::OnEventFinishLoad.add([self, fn = std::move(fn)] {
    // Keep the work before the registration that owns it goes.
    std::function<void()> work = fn;
    // Removal comes before the work, so the handler is already off the event if the work registers
    // another one or leads to a new load.
    LoadTaskManager::OnEventFinishLoad.remove(*self);
    work();
  });
}

}  // namespace SceneChange

namespace {

SceneChangeServices& Svc() { return SceneChangeServices::Get(); }
void Open(std::string line) { Svc().Open(std::move(line)); }

InGameController* Controller() { return engine::find_object_of_type<InGameController>(true); }

// Returns null while the manager is quitting, so callers test the result before using it.
BattleStageManager* Stage() {
  return BattleStageManager::IsQuitting() ? nullptr : BattleStageManager::Instance();
}

// The lobby window with a menu, its sub-events on or off.
void ShowMainWindow(MainMenuType menu, bool events) {
  Open("MainUserWindow::InitalizeMenu " + std::string(engine::enum_name(menu)) +
       (events ? " events" : " no-events"));
}

void PlayEntrySound() {
  Open("Sound Effect_Maze_Entry");
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Maze_Entry);
}

// Step 1: the battle controller to phase NONE, every battle object removed.
void StopBattle() {
  // With no controller in the scene this does nothing, which lets the tasks that start from the
  // lobby call it too.
  if (InGameController* c = Controller()) {
    c->ChangeGameState(Battle::InGameStateType::NONE);
    c->RemoveObjectAll(false);
  }
}
// Step 2.
void EndInGameScene() { GameSceneManager::OnChangeScene_End_InGame(); }
// Step 3.
void DeletePooledObjects() {
  if (!ObjectPoolManager::IsQuitting()) ObjectPoolManager::Instance()->DeleteAllItems();
}
// Step 6, memory and unload, or memory only.
void ReleaseMemory(bool unload) {
  engine::Resources::reclaim_memory();
  if (unload) engine::Resources::unload_unused();
}

// Reads the origin state, not the current one. LoadTask_GameReady copies it at battle entry, and
// the current state is set to NONE on the way back to the lobby.
bool ReplaySelected() {
  BattleStageManager* s = Stage();
  return s && s->CurrentBattleState_Origin == Battle::BattleStateType::REPLAY_SELECT;
}

// The page template of the event boss's popup: the first page of its preset's page list that
// names one.
std::string EventBossPageTemplate() {
  // A missing preset or page list gives an empty string; null pages and pages without a prefab
  // name are skipped. For pages {null, "", "A", "B"} the result is "A".
  const TableData::TableData_Eventpreset* preset =
      TableManager::Event::EventPreset::Find(Svc().EventBossPresetID());
  if (!preset) return {};
  const auto* pages = TableManager::Event::EventPage::FindMany(preset->EventPageID);
  if (!pages) return {};
  for (const auto& page : *pages) {
    if (page && !page->EventPagePrefab.empty()) return page->EventPagePrefab;
  }
  return {};
}

}  // namespace

// A plain function, so a task that has already done its own waiting can call it directly. Memory
// is released before OnTaskDone, while the task still counts as running.
void LoadTask_SceneChangeBase::Complete(bool unload, const char* logName) {
  ReleaseMemory(unload);
  OnTaskDone();
  Svc().CrashLog(logName);
}

// A coroutine because of the frame wait: callers must co_await it as their last step, since it
// signals the task's completion.
engine::Sequence LoadTask_SceneChangeBase::Finish(bool unload, const char* logName) {
  co_await engine::next_frame();
  Complete(unload, logName);
}

// ---- Battle to lobby ----

void LoadTask_BattleToMainScene::HandlerShowCampain() {
  ShowMainWindow(MainMenuType::CampainMainWindow, true);
  // Only a replay goes back to the stage popup. A last popup stage of {3, 7} gives the line
  // "StageInformationPopup::InitView 3 7".
  if (ReplaySelected()) {
    const auto [chapter, stage] = Svc().LastPopupStage();
    Open("StageInformationPopup::InitView " + std::to_string(chapter) + " " +
         std::to_string(stage));
    Open("StageInformationPopup::OnClick_ChapterInfo");
  }
}

void LoadTask_BattleToMainScene::HandlerShowDemo() {
  InGameController* c = Controller();
  // No controller, or a cheat level below 1, means an ordinary demo and leads to the hero window;
  // a level of 1 or more leads to the campaign window.
  if (!c || c->CheatDemoUnitLevel < 1) {
    // Captures nothing, so it stays valid if the GUI manager runs it after this handler has
    // returned. The hero id is read when it runs, not when it is queued.
    auto whenNoneQueued = [] {
      ShowMainWindow(MainMenuType::HeroMainWindow, true);
      Open("HeroMainWindow::SetCurrentMenu 2");
      Open("HeroManagePopup::InitalizeBook " + std::to_string(Svc().HeroManageLastUnitID()) +
           " arrows");
    };
    if (GuiManager::IsQuitting()) {
      whenNoneQueued();
    } else {
      GuiManager::Instance()->StartGUI(whenNoneQueued);
    }
    return;
  }
  // The level counts for one return only: unless it is set again, the next demo goes back to the
  // hero window.
  c->CheatDemoUnitLevel = 0;
  ShowMainWindow(MainMenuType::CampainMainWindow, false);
}

void LoadTask_BattleToMainScene::HandlerShowCroManyonTower() {
  ShowMainWindow(MainMenuType::AreaMainWindow, true);
  Open("StagetowerManager::OpenTowerPopup direct");
  if (ReplaySelected()) {
    // The floor's information with the records last watched, which the tower manager keeps.
    Open("TowerStageInformationPopup::LoadStageInfo");
  }
}

void LoadTask_BattleToMainScene::HandlerShowGeneralArena() {
  ShowMainWindow(MainMenuType::AreaMainWindow, true);
  Open("AreaMainWindow::OnClickAreaHeroes GENERAL no-effect from-battle");
}

void LoadTask_BattleToMainScene::HandlerShowWorldArena() {
  ShowMainWindow(MainMenuType::AreaMainWindow, true);
  Open("AreaMainWindow::OnClickAreaHeroes WORLD no-effect from-battle");
}

void LoadTask_BattleToMainScene::HandlerShowFriend() {
  ShowMainWindow(MainMenuType::CampainMainWindow, false);
  Open("FriendPopup::InitializePopup");
}

void LoadTask_BattleToMainScene::HandlerShowGuildBoss() {
  // GUILD_HUNT covers two contents. The event boss returns to its event popup over the campaign
  // window, the guild boss to its own popup over the camp window.
  if (Svc().EventBossBattle()) {
    ShowMainWindow(MainMenuType::CampainMainWindow, false);
    Open("EventParentPopup::InitPopup " + EventBossPageTemplate() + " " +
         std::to_string(Svc().EventBossTableID()));
    return;
  }
  ShowMainWindow(MainMenuType::CampMainWindow, true);
  Open("GuildGeneralBossPopup::InitPopup");
}

void LoadTask_BattleToMainScene::HandlerShowGuildWar() {
  ShowMainWindow(MainMenuType::CampMainWindow, true);
  Open("GuildWarPopup::InitializePopup");
  InGameController* c = Controller();
  if (c && c->IsGuildWarTest) {
    // Cleared before the edit window opens, so a later guild war return doesn't open it again.
    // Without a stage manager the side falls back to "Defender".
    c->IsGuildWarTest = false;
    BattleStageManager* s = Stage();
    const bool attacker = s && s->GuildWarTest_IsAttackCaptain;
    Open(std::string("GuildWarPopup::InitializeEditWindowForGuildWarTest ") +
         (attacker ? "Attacker" : "Defender"));
  }
}

void LoadTask_BattleToMainScene::HandlerShowWorldBoss() {
  InGameController* c = Controller();
  // A cheat battle returns to the plain campaign window and leaves the banner setting untouched.
  if (c && c->WorldCheatBattle) {
    ShowMainWindow(MainMenuType::CampainMainWindow, true);
    return;
  }
  // Neither the banner nor the tutorial is offered on the way back to the boss.
  WorldBossManager::Instance()->SetBanner(false);
  Open("WorldBossManager::m_bannerEnable off");
  ShowMainWindow(MainMenuType::CampainMainWindow, false);
  Open("WorldmapPopup::InitializePopup not-next-chapter world-boss");
  Open("WorldBossPopup::InitPopup");
  // The banner is switched back on only after both popups have been opened, so it stays off
  // throughout their opening.
  WorldBossManager::Instance()->SetBanner(true);
  Open("WorldBossManager::m_bannerEnable on");
}

void LoadTask_BattleToMainScene::HandlerShowPveRanking() {
  ShowMainWindow(MainMenuType::AreaMainWindow, true);
  // During the break the player still lands on the area window, just without the ranking popup.
  if (!Svc().PveRankingIsBreakTime()) Open("PveRankingPopup::InitializePopup");
}

engine::Sequence LoadTask_BattleToMainScene::OnProcess() {
  StopBattle();
  BattleStageManager* stage = Stage();
  if (stage) stage->SetCurrentBattleState(Battle::BattleStateType::NONE);
  DeletePooledObjects();
  EndInGameScene();

  using Mode = Battle::GameModeType;
  // The game mode is a separate field from the battle state set to NONE above, so it still tells
  // which content was played. Without a stage manager it counts as NONE.
  const Mode mode = stage ? stage->CurrentGameMode : Mode::NONE;
  void (*handler)() = nullptr;
  switch (mode) {
    // These modes register no handler, so this task reopens no window for them.
    case Mode::NONE:
    case Mode::IDLE:
      break;
    case Mode::DEMO:
      handler = &HandlerShowDemo;
      break;
    case Mode::TOWER:
    case Mode::TOWER_FACTION:
      handler = &HandlerShowCroManyonTower;
      break;
    case Mode::ARENA:
      handler = &HandlerShowGeneralArena;
      break;
    case Mode::ARENA_HIGH:
      handler = &HandlerShowWorldArena;
      break;
    case Mode::FRIEND_BATTLE:
      handler = &HandlerShowFriend;
      break;
    case Mode::GUILD_WAR:
      handler = &HandlerShowGuildWar;
      break;
    case Mode::GUILD_HUNT:
      handler = &HandlerShowGuildBoss;
      break;
    case Mode::WORLDBOSS:
      handler = &HandlerShowWorldBoss;
      break;
    case Mode::PVE_RANKING:
      handler = &HandlerShowPveRanking;
      break;
    // Any mode without a case of its own returns to the campaign window.
    default:
      handler = &HandlerShowCampain;
      break;
  }
  if (handler) SceneChange::AddOnceOnFinishLoad(handler);

  // The replies may come at once or frames later; the state (0 waiting, 1 answered, -1 failed)
  // is shared with the callbacks, which may outlive this task. A failed request opens its box,
  // which restarts the game: the load goes no further.
  auto result = std::make_shared<int>(0);
  auto answered = [result] { *result = 1; };
  auto failed = [result](int32_t code) {
    *result = -1;
    OpenFailedCallBox(code);
  };
  if (mode == Mode::GUILD_HUNT && Svc().EventBossBattle()) {
    // If the reply comes within the call, the result is already 1 and the loop waits no frame. The
    // result must go back to 0 before the next request, or this 1 would end the account wait
    // early.
    Svc().SendEnterQuest(answered, failed);
    while (*result == 0) co_await engine::next_frame();
    if (*result < 0) co_await engine::forever();
  }
  *result = 0;
  // False while the account refresh is pending and true once it is answered; after a failure it
  // stays false.
  bIsUpdate = false;
  Svc().SendAccountNew(answered, failed);
  while (*result == 0) co_await engine::next_frame();
  // Suspends for good, so Finish is not reached and OnTaskDone is never called.
  if (*result < 0) co_await engine::forever();
  bIsUpdate = true;

  co_await Finish(true, CrashlyticsString::MainScene);
}

// ---- Dungeon and labyrinth to lobby ----

void LoadTask_DungeonToMain::HandlerShowPopupEvent() {
  ShowMainWindow(MainMenuType::AreaMainWindow, true);
  Open("DungeonStagePopup::InitPopup");
}

engine::Sequence LoadTask_DungeonToMain::OnProcess() {
  SceneChange::AddOnceOnFinishLoad(&HandlerShowPopupEvent);
  DeletePooledObjects();
  // Passing false reclaims memory but skips the unloading of unused assets, unlike the returns
  // from battle.
  co_await Finish(false, CrashlyticsString::MainScene);
}

void LoadTask_MazeToMain::HandlerShowPopupEvent() {
  ShowMainWindow(MainMenuType::AreaMainWindow, true);
}

engine::Sequence LoadTask_MazeToMain::OnProcess() {
  SceneChange::AddOnceOnFinishLoad(&HandlerShowPopupEvent);
  DeletePooledObjects();
  co_await Finish(false, CrashlyticsString::MainScene);
}

// ---- To the labyrinth ----

void LoadTask_BattleToMazeScene::HandlerShowMaze() {
  // The previous scene's name is sent before the window opens; the entry from the lobby sends
  // "Main" instead.
  Open("MazeManager::SetPrevSceneName Battle");
  Open("MazeWindow");
}

engine::Sequence LoadTask_BattleToMazeScene::OnProcess() {
  StopBattle();
  EndInGameScene();
  DeletePooledObjects();
  SceneChange::AddOnceOnFinishLoad(&HandlerShowMaze);
  co_await Finish(true, CrashlyticsString::MazeScene);
}

void LoadTask_MainToMazeScene::HandlerShowPopupEvent() {
  Open("MazeManager::SetPrevSceneName Main");
  Open("MazeWindow");
  PlayEntrySound();
}

engine::Sequence LoadTask_MainToMazeScene::OnProcess() {
  // As the account refresh's wait: 0 waiting, 1 entered, -1 refused. A refused entry opens its
  // box, which restarts the game; the load goes no further instead of waiting for ever.
  auto result = std::make_shared<int>(0);
  // Sent before the teardown, so the server can answer while the objects are being removed. The
  // result is checked only after the handler is registered.
  Svc().SendMazeEnter([result] { *result = 1; },
                      [result](int32_t code) {
                        *result = -1;
                        OpenFailedCallBox(code);
                      });
  StopBattle();
  DeletePooledObjects();
  SceneChange::AddOnceOnFinishLoad(&HandlerShowPopupEvent);
  while (*result == 0) co_await engine::next_frame();
  if (*result < 0) co_await engine::forever();
  // Complete instead of Finish: the wait for the reply takes the place of the fixed frame, and a
  // reply that came at once adds none.
  Complete(true, CrashlyticsString::MazeScene);
}

// ---- To the dungeon ----

void LoadTask_BattleToDungeonScene::HandlerShowDungeon() {
  // The id is read when the handler runs, after the load; the entry from the lobby carries the id
  // given to its task.
  Open("DungeonMainPopup::InitPopup " + std::to_string(Svc().CurrentDungeonID()));
}

engine::Sequence LoadTask_BattleToDungeonScene::OnProcess() {
  StopBattle();
  EndInGameScene();
  DeletePooledObjects();
  SceneChange::AddOnceOnFinishLoad(&HandlerShowDungeon);
  co_await Finish(true, CrashlyticsString::DungeonScene);
}

void LoadTask_MainToDungeon::HandlerShowPopupEvent(int32_t dungeonID) {
  Open("DungeonMainPopup::InitPopup " + std::to_string(dungeonID));
  PlayEntrySound();
}

engine::Sequence LoadTask_MainToDungeon::OnProcess() {
  StopBattle();
  DeletePooledObjects();
  // The registration keeps its own copy of the id: the task is gone when the handler runs.
  SceneChange::AddOnceOnFinishLoad([id = m_dungeonID] { HandlerShowPopupEvent(id); });
  co_await Finish(true, CrashlyticsString::DungeonScene);
}

// ---- To the battle ----

void LoadTask_MainToBattleScene::HandlerShowPopupEvent() { Open("BattleMainWindow"); }

engine::Sequence LoadTask_MainToBattleScene::OnProcess() {
  co_await engine::next_frame();
  engine::Resources::reclaim_memory();
  // The pool is emptied between the reclaim and the unload, an order Complete cannot give, so the
  // steps are written out here.
  DeletePooledObjects();
  engine::Resources::unload_unused();
  OnTaskDone();
  Svc().CrashLog(CrashlyticsString::BattleScene);
}

namespace {
// The battle HUD windows the battle scene's set-up shows.
constexpr const char* kBattleHudWindows[] = {"BattleMainWindow", "BattleMainWindow_WorldBoss",
                                             "BattleMainWindow_GuildWar"};
}  // namespace

engine::Sequence LoadTask_GameReady::OnProcess() {
  if (m_eCurScene == AssetBundleSceneType::Battle) {
    // The battle scene stays: the earlier battle's HUD closes, so that the next battle's show
    // opens it afresh (its entry subscribes to the new battle and starts it).
    if (!GuiManager::IsQuitting()) {
      // All three windows are hidden without asking which one the last battle used.
      for (const char* hud : kBattleHudWindows) GuiManager::Instance()->Hide(hud);
    }
    Svc().StartBattleSceneLocalScripts();
  } else if (BattleStageManager* s = Stage()) {
    // Taken only when the battle is entered from another scene. If the state is REPLAY_SELECT
    // here, ReplaySelected is true on the way back and the stage or tower popup reopens.
    s->CurrentBattleState_Origin = s->CurrentBattleState;
  }
  engine::Resources::reclaim_memory();
  co_await engine::next_frame();
  OnTaskDone();
}
