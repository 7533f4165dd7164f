#include "boot/ClientInstallers.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "battle/presentation/ScreenEffectManager.h"
#include "battle/presentation/effects/MainCameraManager.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientAccountUi.h"
#include "boot/ClientBattleResultServices.h"
#include "boot/ClientBattleSceneServices.h"
#include "boot/ClientInGameServices.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/ServerSelect.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/loading/LoadTask_DirectingProcess.h"
#include "boot/scenes/SceneChangeServices.h"
#include "boot/startup/TermsPopup.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/quest/QuestManager.h"
#include "content/shop/CashShopManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/AssetBundleManager.h"
#include "core/GameRestart.h"
#include "core/ResourceManager.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkEnvironment.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupBase.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/events/EventBossPopup.h"
#include "screens/events/EventScreens.h"
#include "screens/friends/FriendPopup.h"
#include "screens/guild/boss/GuildGeneralBossPopup.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "screens/quest/tutorial/TutorialWindow.h"
#include "screens/tower/TowerStageInformationPopup.h"
#include "screens/worldboss/WorldBossPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/windows/GuiManager.h"

namespace ClientInstallers {

void Startup() {
  AssetBundleManager::AssetDirectMode =
      DefineManager::AssetMode == DefineManager::ASSET_MODE::ASSET_DIRECT;
  AssetBundleManager::BaseDownloadURLSource = [] {
    return GameServer::URL[GameServer::URL_BUNDLE];
  };
  GameRestart::SetHandler([] { GameSceneManager::Instance()->GotoRestart(); });
  // The guest id the gate reply takes when it asks for no random one: the device's identifier
  // from the platform services (none without them, and the gate makes a random id).
  // The developer server popup fills an emptied guest id field with the same identifier.
  const auto deviceIdentifier = [] {
    engine::services::Services* s = engine::services::current();
    return s && s->device ? s->device->unique_identifier() : std::string();
  };
  NetworkEnvironment::DeviceUniqueIdentifier = deviceIdentifier;
  ServerSelectWindow::DeviceUniqueIdentifier = deviceIdentifier;
  // The named pools hang under the game manager's object, and go with it on a restart.
  ResourceManager::PoolRoot = []() -> engine::SceneObject* {
    return GameManager::IsQuitting() ? nullptr : &GameManager::Instance()->object();
  };
  LoadingPopup::AllCamerasDisabled = [] { return GameManager::ALL_CAMERA_DISENABLED; };
  AccountManager::SetUi(std::make_shared<ClientAccountUi>());
  TermsPopup::Register();
  // Every window is hidden and every cached one destroyed when a batch of load tasks begins. The
  // window manager lives below the load pipeline, so the subscription is made here; a manager
  // that does not exist yet has nothing to hide.
  static engine::Connection beginLoad;
  LoadTaskManager::OnEventBeginLoad.remove(beginLoad);
  beginLoad = LoadTaskManager::OnEventBeginLoad.add([] {
    if (GuiManager::IsQuitting()) return;
    if (auto* gui = engine::find_object_of_type<GuiManager>(true)) gui->HandlerHideGuiBaseAll();
  });
  // Every load switches the main camera back on, unless its lock is set.
  static engine::Connection cameraOnLoad;
  LoadTaskManager::OnEventBeginLoad.remove(cameraOnLoad);
  cameraOnLoad = LoadTaskManager::OnEventBeginLoad.add([] {
    if (MainCameraManager::IsQuitting()) return;
    if (auto* camera = engine::find_object_of_type<MainCameraManager>(true))
      camera->HandlerActiveCamera();
  });
  // The world notice hides player events during loads.
  WorldNoticeWindow::IsLoadRunning = [] { return LoadTaskManager::IsLoading(); };
}

void Tutorials() {
  TutorialWindowHooks::CurrentSceneName = [] { return GameSceneManager::GetSceneName(); };
  TutorialWindowHooks::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  TutorialWindowHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
}

void Heroes() {
  HeroScreens::InMainScene = [] {
    return GameSceneManager::GetSceneType() == AssetBundleSceneType::Main;
  };
  TroopEditorServices::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  TroopEditorServices::GotoMazeScene = [] { GameSceneManager::GotoMazeScene(); };
  TroopEditorServices::GotoDungeonScene = [](int32_t dungeonID) {
    GameSceneManager::GotoDungeonScene(dungeonID);
  };
  TroopEditorServices::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  TroopEditorServices::CurrentDungeonID = [] {
    return SceneChangeServices::Get().CurrentDungeonID();
  };
  TroopEditorServices::PveRankingIsBreakTime = [] {
    return SceneChangeServices::Get().PveRankingIsBreakTime();
  };
  TroopEditorServices::IsEventBossBattle = [] {
    return SceneChangeServices::Get().EventBossBattle();
  };
}

void Campaign() {
  // The stage map's clear animation plays inside the load pipeline.
  CampainMainWindow::PushDirecting = [](std::function<engine::Sequence()> directing) {
    if (!LoadTaskManager::BeginPush()) return false;
    LoadTaskManager::PushTask(std::make_unique<LoadTask_DirectingProcess>());
    LoadTask_DirectingProcess::OnQueueDirectingProcessEvent.push_back(std::move(directing));
    LoadTaskManager::EndPush(LoadPageType::LoadPage_DirectingProcessNotFinishEvent);
    return true;
  };
}

namespace {

// The campaign windows the scene changes reopen on the return from a battle: the lobby at a main
// menu, and the stage popup with its records after a selected replay. False for another line.
bool OpenCampaignWindow(const std::string& line) {
  const std::vector<std::string> words = engine::split(line, ' ');
  if (words.empty() || GuiManager::IsQuitting()) return false;
  GuiManager* gui = GuiManager::Instance();
  if (words[0] == "MainUserWindow::InitalizeMenu" && words.size() == 3) {
    const MainMenuType* menu = engine::enum_table<MainMenuType>().find(words[1]);
    if (!menu) return false;
    if (auto* lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true)) {
      lobby->InitalizeMenu(static_cast<int32_t>(*menu), words[2] == "events");
    }
    return true;
  }
  if (words[0] == "StageInformationPopup::InitView" && words.size() == 3) {
    auto* popup = gui->Show<StageInformationPopup>(GuiManager::ELayerType::Front, true);
    if (popup)
      popup->InitView(engine::parse_int32(words[1]).value_or(0),
                      engine::parse_int32(words[2]).value_or(0));
    return true;
  }
  if (words[0] == "StageInformationPopup::OnClick_ChapterInfo") {
    if (auto* popup = gui->Find<StageInformationPopup>()) popup->OnClick_ChapterInfo();
    return true;
  }
  // The return from a replay of a floor's record: the floor records last loaded.
  if (words[0] == "TowerStageInformationPopup::LoadStageInfo") {
    if (auto* popup = gui->Show<TowerStageInformationPopup>(GuiManager::ELayerType::Front, true))
      popup->LoadStageInfo(StagetowerManager::Instance()->GetLastReplayTowerData());
    return true;
  }
  // The return from a tower battle: the selected tower's floor screen.
  if (words[0] == "StagetowerManager::OpenTowerPopup" && words.size() == 2 &&
      words[1] == "direct") {
    StagetowerManager::Instance()->OpenTowerPopup(true);
    return true;
  }
  // The return from a hero's demo battle: the hero window's book, then the type shown last.
  if (words[0] == "HeroMainWindow::SetCurrentMenu" && words.size() == 2) {
    HeroMainWindow::SetCurrentMenu(engine::parse_int32(words[1]).value_or(0));
    return true;
  }
  if (words[0] == "HeroManagePopup::InitalizeBook" && words.size() == 3) {
    if (auto* popup = gui->Show<HeroManagePopup>(GuiManager::ELayerType::Front, true))
      popup->InitalizeBook(engine::parse_int32(words[1]).value_or(0), words[2] == "arrows");
    return true;
  }
  // The return from a guild boss battle: the boss screen on the page shown last.
  if (words[0] == "GuildGeneralBossPopup::InitPopup") {
    if (auto* popup = gui->Show<GuildGeneralBossPopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup();
    return true;
  }
  // The return from a guild war battle: the war screen.
  if (words[0] == "GuildWarPopup::InitializePopup") {
    if (auto* popup = gui->Show<GuildWarPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializePopup();
    return true;
  }
  // The return from the war's test battle: the line-up editor of the side tested, over the war
  // screen the line before showed ("GuildWarPopup::InitializeEditWindowForGuildWarTest
  // Attacker").
  if (words[0] == "GuildWarPopup::InitializeEditWindowForGuildWarTest" && words.size() == 2) {
    const auto* side = engine::enum_table<ZKShare::Define::GuildWarPosition>().find(words[1]);
    auto* war = gui->Find<GuildWarPopup>();
    if (!side || !war) return false;
    war->InitializeEditWindowForGuildWarTest(*side);
    return true;
  }
  // The return from an arena battle: the area window's arena entry ("AreaMainWindow::
  // OnClickAreaHeroes GENERAL no-effect from-battle") on the area window the line before showed.
  if (words[0] == "AreaMainWindow::OnClickAreaHeroes" && words.size() == 4) {
    const auto* kind = engine::enum_table<ZKShare::Define::ArenaSubType>().find(words[1]);
    auto* area = gui->Find<AreaMainWindow>();
    if (!kind || !area) return false;
    area->OnClickAreaHeroes(*kind, words[2] == "effect", words[3] == "from-battle");
    return true;
  }
  // The return from a world boss battle: the boss screen again.
  if (words[0] == "WorldBossPopup::InitPopup") {
    if (auto* popup = gui->Show<WorldBossPopup>(GuiManager::ELayerType::Front, true))
      popup->InitPopup();
    return true;
  }
  return false;
}

}  // namespace

void SceneReturns() {
  // The return from a battle reopens the lobby and, after a selected replay, the stage popup.
  SceneChangeServices& sceneChange = SceneChangeServices::Get();
  sceneChange.LastPopupStage = [] {
    const TableData::TableData_Stage& row = StageManager::Instance()->LastestPopupStageData;
    return std::pair{row.ChapterID, row.StageID};
  };
  sceneChange.HeroManageLastUnitID = [] { return HeroManagePopup::lastUnitID; };
  // A battle after a battle keeps the scene: its set-up scripts start again for the next battle.
  sceneChange.StartBattleSceneLocalScripts = [] {
    if (!InGameController::IsQuitting())
      InGameController::Instance()->StartBattleSceneLocalScripts();
  };
}

void PveRanking() {
  // The ranked PvE's season break, asked by the return from battle, the troop editor and the
  // battle's checks.
  SceneChangeServices::Get().PveRankingIsBreakTime = [] {
    return PveRankingManager::Instance()->IsBreakTime().first;
  };
}

namespace {

// The labyrinth scene's load names the scene it came from, then opens the board on the Front
// layer.
bool OpenMazeWindow(const std::string& line) {
  const std::vector<std::string> words = engine::split(line, ' ');
  if (words.empty()) return false;
  if (words[0] == "MazeManager::SetPrevSceneName" && words.size() == 2) {
    MazeManager::Instance()->SetPrevSceneName(words[1]);
    return true;
  }
  if (words[0] == "MazeWindow" && words.size() == 1 && !GuiManager::IsQuitting()) {
    GuiManager::Instance()->Show<MazeWindow>(GuiManager::ELayerType::Front, true);
    return true;
  }
  return false;
}

// The scene change into a dungeon opens its screen, the return from a dungeon the list.
bool OpenDungeonWindow(const std::string& line) {
  const std::vector<std::string> words = engine::split(line, ' ');
  if (words.size() == 2 && words[0] == "DungeonMainPopup::InitPopup" &&
      DungeonMainPopup::Open(engine::parse_int32(words[1]).value_or(0)))
    return true;
  if (line == "DungeonStagePopup::InitPopup" && !GuiManager::IsQuitting()) {
    if (auto* list =
            GuiManager::Instance()->Show<DungeonStagePopup>(GuiManager::ELayerType::Front, true)) {
      list->InitPopup();
      return true;
    }
  }
  return false;
}

}  // namespace

void SceneChangeWindows() {
  // One opener for every content's window: the first that knows the line opens it; a line none
  // knows goes to the log the hook held before.
  SceneChangeServices& sceneChange = SceneChangeServices::Get();
  sceneChange.Open = [logged = sceneChange.Open.function()](std::string line) {
    if (OpenDungeonWindow(line) || OpenMazeWindow(line)) return;
    if (line == "PveRankingPopup::InitializePopup" && PveRankingPopup::Open()) return;
    if (line == "FriendPopup::InitializePopup" && FriendPopup::Open()) return;
    if (!OpenCampaignWindow(line) && !EventScreens::OpenSceneChangePage(line) && logged)
      logged(std::move(line));
  };
}

void Dungeons() {
  // The labyrinth scene's load waits for the labyrinth's entry; every scene change's end reaches
  // the labyrinth manager, which then re-subscribes to the hero screen's events.
  SceneChangeServices& sceneChange = SceneChangeServices::Get();
  sceneChange.SendMazeEnter = [](SceneChangeServices::Reply entered,
                                 SceneChangeServices::Failure failed) {
    MazeManager::Instance()->Send_RequestMazeEnter(std::move(entered), std::move(failed));
  };
  static engine::Connection mazeSceneEnd;
  GameSceneManager::OnEventChangedSceneEnd.remove(mazeSceneEnd);
  mazeSceneEnd =
      GameSceneManager::OnEventChangedSceneEnd.add([] { MazeHooks::OnChangedSceneEnd.raise(); });
  // The scene router the labyrinth's board leaves through.
  MazeSceneHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  MazeSceneHooks::CurrentSceneName = [] { return GameSceneManager::GetSceneName(); };
  MazeSceneHooks::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  LobbySources::GotoMazeScene = [] { GameSceneManager::GotoMazeScene(); };
  // The scene router the dungeon's entry popup goes through.
  DungeonSceneHooks::GotoDungeonScene = [](int32_t id) { GameSceneManager::GotoDungeonScene(id); };
  DungeonSceneHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  DungeonSceneHooks::IsDungeonScene = [] {
    return GameSceneManager::GetSceneType() == AssetBundleSceneType::Dungeon;
  };
  // The return from a dungeon battle opens the dungeon being played.
  sceneChange.CurrentDungeonID = [] { return DungeonManager::Instance()->GetDungeonID(); };
}

void Battle() {
  // The battle set-up's scene change runs through the load-task pipeline.
  BattleSetupServices::GotoBattleScene = [](bool noLoadingPage) {
    GameSceneManager::GotoBattleScene(!noLoadingPage);
  };
  // The scene router lives above the screen effects: every scene change clears them, and every
  // loaded scene's main camera and ambient light become the rest they return to.
  static engine::Connection effectsClear, effectsDefaults;
  GameSceneManager::OnEventChangedSceneBegin.remove(effectsClear);
  effectsClear = GameSceneManager::OnEventChangedSceneBegin.add([] {
    if (ScreenEffectManager::IsQuitting()) return;
    if (auto* effects = engine::find_object_of_type<ScreenEffectManager>(true))
      effects->OnChangeScene();
  });
  GameSceneManager::OnEventChangedSceneEnd.remove(effectsDefaults);
  effectsDefaults = GameSceneManager::OnEventChangedSceneEnd.add([] {
    if (ScreenEffectManager::IsQuitting()) return;
    ScreenEffectManager::Instance()->RecordSceneDefaults();
  });
  static ClientInGameServices inGame;
  InGameServices::Installed = &inGame;
  // What the battle scene's initializer asks above the battle, and the battle's exits.
  BattleSceneExits::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
  BattleSceneExits::GotoMazeScene = [] { GameSceneManager::GotoMazeScene(); };
  BattleSceneExits::GotoDungeonScene = [](int32_t dungeonID) {
    GameSceneManager::GotoDungeonScene(dungeonID);
  };
  // The result popups' close guard and the statistics wait for the load.
  ResultPopupBase::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  BattleGraphs::Services::IsLoading = [] { return LoadTaskManager::IsLoading(); };
  static ClientBattleSceneServices battleScene;
  BattleSceneServices::Installed = &battleScene;
  static ClientBattleResultServices battleResult;
  BattleResultServices::Installed = &battleResult;
}

void Guild() {
  // The guild manager's guild changes reach the lobby's guild-war side button. A restart's
  // release of the manager drops the listeners of its change event, so the relay is made again
  // whenever a scene has loaded.
  static engine::Connection guildChange, guildChangeRelay;
  const auto relayGuildChange = [] {
    GuildManager::OnChangeGuild.remove(guildChange);
    guildChange = GuildManager::OnChangeGuild.add(
        [](const Shared<ZKShare::Define::SGuild>&) { LobbySources::OnChangeGuild.raise(); });
  };
  relayGuildChange();
  GameSceneManager::OnEventChangedSceneEnd.remove(guildChangeRelay);
  guildChangeRelay = GameSceneManager::OnEventChangedSceneEnd.add(relayGuildChange);
}

void Shop() {
  CashShopHooks::SceneName = [] { return GameSceneManager::GetSceneName(); };
}

void Events() {
  // The return from an event boss battle reopens the page of the event boss the page kept.
  SceneChangeServices& bossReturn = SceneChangeServices::Get();
  bossReturn.EventBossBattle = [] { return EventManager::Instance()->m_eventBossBattle; };
  // Its load waits for the quest state; a refused request ends the wait in the load's box.
  bossReturn.SendEnterQuest = [](SceneChangeServices::Reply entered,
                                 SceneChangeServices::Failure failed) {
    QuestManager::Instance()->Send_EnterQuest(std::move(entered), std::move(failed));
  };
  bossReturn.EventBossPresetID = [] {
    const EventManager::RowRef& row = EventManager::Instance()->GetCurrEventBossTable();
    return row ? row->EventPreset : 0;
  };
  bossReturn.EventBossTableID = [] {
    const EventManager::RowRef& row = EventManager::Instance()->GetCurrEventBossTable();
    return row ? row->EventID : 0;
  };
  // The event boss page asks the hero screens' main-scene fact, which Heroes installs.
  EventBossPopup::InMainScene = HeroScreens::InMainScene;
}

void DevTools() {
  ConsoleCheatHooks::SceneName = [] { return GameSceneManager::GetSceneName(); };
  ConsoleCheatHooks::GotoMainScene = [] { GameSceneManager::GotoMainScene(); };
}

}  // namespace ClientInstallers
