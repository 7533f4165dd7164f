// The end of a battle: the end checks of each play step, the slow motion after a defeat, the
// game-over handler, the result delay and, per mode, the finish request and the result popup.
// The fast simulations of arena and guild war send their finish at the game over's start and the
// fight is then shown from the same seed.

#include <string>

#include "account/AccountManager.h"
#include "account/Helper_Skin.h"
#include "battle/BattleConstants.h"
#include "battle/BattleResultServices.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/objects/BossDropItem.h"
#include "core/Utils.h"
#include "engine/base/format.h"
#include "net/protocol/GuildWarRecords.h"
#include "tables/registry/Unit.h"

using Battle::GameModeType;
using Battle::InGameStateType;
namespace Constants = Battle::Constants;
using FinishReply = BattleResultServices::FinishReply;
using FinishRequest = BattleResultServices::FinishRequest;

namespace {

// The battle scene was entered from a record list as a selected replay (the state it was entered
// with, kept through restarts inside the scene).
bool EnteredAsSelectedReplay() {
  return BattleStageManager::Instance()->CurrentBattleState_Origin ==
         Battle::BattleStateType::REPLAY_SELECT;
}

BattleResultServices* Result() { return BattleResultServices::Installed; }
BattleStageManager& Stage() { return *BattleStageManager::Instance(); }

const Battle::BattleConstantsGroup& Settings() {
  static const Battle::BattleConstantsGroup defaults{};
  return Constants::BattleConstants ? *Constants::BattleConstants : defaults;
}
const Battle::BattleAudioGroup& Audio() {
  static const Battle::BattleAudioGroup defaults{};
  return Constants::Audios ? *Constants::Audios : defaults;
}

// A failed finish leaves the battle in phase NONE with the HUD's controls hidden: unless the
// failure handling restarted the game, a box leads back to the main scene.
void OnFinishFailed(const FinishReply& reply) {
  BattleResultServices* services = Result();
  if (services == nullptr || reply.restarted) return;
  services->ShowFrontMessageBox("ui_localize_alarm", reply.errorKey,
                                [services] { services->GotoMainScene(); });
}

void Popup(const char* popup, const char* operation, const FinishReply* reply = nullptr) {
  if (BattleResultServices* services = Result()) services->ShowResultPopup(popup, operation, reply);
}

}  // namespace

// ---- End checks ---------------------------------------------------------------------------------

bool InGameController::CheckAllUnitDeath(bool _bPlayer) const {
  for (const auto& ref : _bPlayer ? Units_Allies_Current : Units_Enemies_Current) {
    const CharacterBase* unit = ref.get();
    if (unit != nullptr && !unit->IsDeath()) return false;
  }
  return true;
}

void InGameController::SetEndStateAllUnits() {
  for (size_t k = 0; k < Units_All_Current.size(); ++k) {
    if (CharacterBase* unit = Units_All_Current[k].get()) unit->SetBattleEndState();
  }
}

void InGameController::HandleCheckAllUnitDeath() {
  if (m_bCheckEndToIdleDelay) return;
  // The common step: both sides stand, which decides nothing in any mode (the tests read only
  // the units), so the mode is not looked up.
  if (!CheckAllUnitDeath(true) && !CheckAllUnitDeath(false)) return;
  const bool guildHunt = CurrentGameMode() == GameModeType::GUILD_HUNT;
  auto decide = [this](bool win) {
    IsGameEnd = true;
    SetEndStateAllUnits();
    m_nCurBattleWin = win ? 1 : 0;
    m_bCheckEndToIdleDelay = true;
    m_fCurEndToIdleDelay = kEndToIdleDelay;
  };
  // The player's side is tested first: both sides dying in one step is a loss.
  if (!guildHunt && CheckAllUnitDeath(true)) {
    decide(false);
    if (CharacterBase* last = m_LastSurviveUnit.get()) {
      m_bDefeatSlowMotion = true;
      if (const TableData::TableData_Voice* row = TableManager::Skin::FindVoice(
              last->SkinID, Helper_Skin::GetSkinKey(SkinKeyType::DEATH))) {
        PlaySoundVoice(Utils::ParseEnum(row->AssetbundleType, AssetBundleType::Voice_UnitGeneral),
                       row->Valuse, false);
      }
      DeltaTimeMultOrigin = DeltaTimeMult;
      DeltaTimeMult = Settings().SlowMotionSpeed;
      SetAllParticlesSpeedMult(DeltaTimeMult);
      SetShade(true);
    }
    return;
  }
  // The guild hunt ends when the player's side has fallen: that is its ordinary (won) end.
  if (CheckAllUnitDeath(guildHunt)) decide(true);
}

void InGameController::HandleCheckEndToIdleDelay() {
  if (!m_bCheckEndToIdleDelay) return;
  if (m_fCurEndToIdleDelay > 0.0f) {
    m_fCurEndToIdleDelay -= DeltaTime();
    return;
  }
  m_fCurEndToIdleDelay = 0.0f;
  if (CurGameState == InGameStateType::PLAY) ChangeGameState(InGameStateType::GAMEOVER);
}

// ---- Game over
// ------------------------------------------------------------------------------------

void InGameController::SetBattleEndIdleStateAllUnits(bool _bPlayerWin) {
  PauseGameForSpecialSkill(nullptr, false, 0.0f, false, nullptr);
  for (size_t k = 0; k < Units_All_Current.size(); ++k) {
    CharacterBase* unit = Units_All_Current[k].get();
    if (unit == nullptr) continue;
    const bool won = unit->IsPlayer() ? _bPlayerWin : !_bPlayerWin;
    unit->SetFlag(won ? Battle::CharacterFlag::VICTORY : Battle::CharacterFlag::DEFEAT, true);
    unit->ChangeState(Battle::StateAndSkillID::IDLE, Battle::StateRecursiveType::NONE, false);
  }
}

void InGameController::PlayBgm(bool _bPlayerWin) {
  if (Stage().IsTutorial()) return;
  if (BattleResultServices* services = Result()) {
    services->PlayResultBgm(Audio().BGM_AssetBundleType,
                            _bPlayerWin ? Audio().STAGE_CLEAR_NAME : Audio().STAGE_FAIL_NAME);
  }
}

void InGameController::GetAllBossRewardItems() {
  for (size_t k = 0; k < BossDropItems.size(); ++k) {
    BossDropItemBase* item = BossDropItems[k].get();
    if (item != nullptr && item->CurrentItemState == BossDropItemBase::ItemState::WAIT)
      item->ChangeToGetRewardState();
  }
}

namespace {

// The request fields every mode's finish shares.
FinishRequest MakeFinishRequest(const InGameController& c, const char* operation) {
  FinishRequest request;
  request.operation = operation;
  request.win = c.IsBattleWin();
  request.replay = c.GetReplayData().value_or(std::string());
  request.statistics = c.GetBattleGraphData();
  request.hpmp = c.GetUnitHPMPString();
  request.powerAlly = Stage().GetTotalPower(true);
  request.powerEnemy = Stage().GetTotalPower(false);
  request.playTimeMS = c.CurPlayTimeMS();
  request.selectedHeroes =
      Stage().GetHeroSelectListToString(Stage().CurrentGameMode).value_or(std::string());
  request.tacticID = Stage().CurrentFormationID_Ally;
  request.uniqueIDs = Stage().CurrentGuildWarUniqueIDs;
  return request;
}

// Sends a finish; a reply that failed runs onFailed (what the battle puts back first) and then
// goes to OnFinishFailed, a good one goes to onOk.
void SendFinish(const FinishRequest& request, std::function<void(const FinishReply&)> onOk,
                std::function<void()> onFailed = nullptr) {
  auto handler = [onOk = std::move(onOk),
                  onFailed = std::move(onFailed)](const FinishReply& reply) {
    if (!reply.ok) {
      if (onFailed) onFailed();
      OnFinishFailed(reply);
      return;
    }
    if (onOk) onOk(reply);
  };
  // Without the client's services the request still reaches the server.
  if (BattleResultServices* services = Result()) {
    services->SendFinish(request, std::move(handler));
  } else {
    SendBattleFinishThroughNetwork(request, std::move(handler));
  }
}

}  // namespace

void InGameController::HandleStartGameOver() {
  const bool win = IsBattleWin();
  BattleResultServices* services = Result();
  if (IsGuildWar && services != nullptr) {
    services->SelectGuildWarMVP(true, GetBattleGraphValueList_ForGuildWar(true), win);
    services->SelectGuildWarMVP(false, GetBattleGraphValueList_ForGuildWar(false), !win);
  }
  IsPlayingBattle = false;
  OnGameEnd.raise();
  DeltaTimeMult = DeltaTimeMultOrigin;
  SetShade(false);
  SetBattleEndIdleStateAllUnits(win);
  RemoveObjectAll(true);
  PlayBgm(win);
  if (services != nullptr) {
    services->HideBattleHudBottomControls();
    services->TutorialBattleEnd();
  }

  if (IsArena && IsSimulation) {
    ChangeGameState(InGameStateType::NONE);
    CopyGraphList(&m_lisGraphValue, m_lisGraphValue_ArenaSimulation);
    IsBattleWin_SavedForSkip = win;
    // The opponent is the set-up's current arena target; the shown fight names its sides after the
    // player and that opponent.
    const ArenaTargetUser target = Stage().GetCurrentArenaTarget();
    const bool worldArena = CurrentGameMode() == GameModeType::ARENA_HIGH;
    FinishRequest request =
        MakeFinishRequest(*this, worldArena ? "ArenaManager::Send_FinishWorldArena"
                                            : "ArenaManager::Send_FinishArena");
    request.arenaTarget = target;
    // Named before the send: a reply that comes at once starts the shown fight with the names.
    Stage().SetAllyNickname(AccountManager::Instance()->NickName());
    Stage().SetEnemyNickname(target.nickname);
    // A failed finish shows no fight: the cameras the simulation switched off (the Front canvas
    // with them, where the failure's box opens) come back on, and the next arena entry simulates
    // again.
    SendFinish(
        request,
        // The arena manager applied the reply: the result popup reads the outcome from it.
        [this](const FinishReply&) { HandleAfterArenaFastAndReturnProtocalResult(); },
        [this] {
          if (InGameServices* cameras = InGameServices::Installed)
            cameras->SetActiveAllCamerasForBattleSimulation(true, false, true);
          IsSimulation = false;
        });
    return;
  }
  if (!(IsGuildWar && IsSimulation)) {
    if (CurrentGameMode() == GameModeType::GUILD_HUNT) GetAllBossRewardItems();
    return;
  }
  // The guild-war simulation. Its statistics and result are kept as the arena's are, so that a
  // skip of the shown fight restores them.
  ChangeGameState(InGameStateType::NONE);
  CopyGraphList(&m_lisGraphValue, m_lisGraphValue_ArenaSimulation);
  IsBattleWin_SavedForSkip = win;
  FinishRequest request = MakeFinishRequest(*this, "NetworkManager::Send_GuildWarFinish");
  request.output = engine::format("{0};{1}", SpawnedUnitTotalHP_Ally, SpawnedUnitTotalHP_Enemy);
  // Its cameras stayed on; a failed finish only ends the simulation, as a good one does.
  SendFinish(
      request,
      [this](const FinishReply& reply) {
        IsSimulation = false;
        CurrentResGuildWarFinish = reply.record;
        // The result popup reads the set-up's record (none for a reply of another kind).
        Stage().CurrentResGuildWarFinish =
            std::const_pointer_cast<ServerProtocol::ResGuildWarFinish>(
                reply.RecordAs<ServerProtocol::ResGuildWarFinish>());
        HandleAfterGuildWarFastAndReturnProtocalResult();
      },
      [this] { IsSimulation = false; });
}

void InGameController::HandleAfterArenaFastAndReturnProtocalResult() {
  Stage().SetCurrentStageReplayData(GetReplayData().value_or(std::string()));
  if (BattleResultServices* services = Result()) services->StartShownFight(false);
  IsArena = true;
}

void InGameController::HandleAfterGuildWarFastAndReturnProtocalResult() {
  Stage().SetCurrentStageReplayData(GetReplayData().value_or(std::string()));
  if (BattleResultServices* services = Result()) services->StartShownFight(true);
  IsGuildWar = true;
}

void InGameController::SkipArena() {
  CopyGraphList(&m_lisGraphValue_ArenaSimulation, m_lisGraphValue);
  m_nCurBattleWin = IsBattleWin_SavedForSkip ? 1 : 0;
  IsArenaSkip = true;
  ChangeGameState(InGameStateType::GAMEOVER);
}

void InGameController::HandleUpdateDelayBattleResultPopup() {
  m_fCurBattleResultDelay += DeltaTimeReal();
  if (!IsArenaSkip && m_fCurBattleResultDelay < Settings().BattleResultDelay) return;
  m_fCurBattleResultDelay = 0.0f;
  if (IsBattleWin()) {
    ShowVictoryPopup();
    return;
  }
  ShowDefeatPopup();
  if (!Stage().IsTutorial() && CurrentGameMode() == GameModeType::CAMPAIN) {
    if (BattleResultServices* services = Result()) services->BeginDefeatTutorial();
  }
}

// ---- Result popups
// --------------------------------------------------------------------------------

namespace {

void ShowEndPopup(InGameController& c, bool win) {
  c.ChangeGameState(InGameStateType::NONE);
  if (Stage().IsCustom() || EnteredAsSelectedReplay()) {
    c.ShowBattleGraph(win);
  } else if (Stage().IsTutorial()) {
    if (BattleResultServices* services = Result()) services->BeginOpeningBattle();
  } else {
    c.ShowResultPopup();
  }
}

}  // namespace

void InGameController::ShowVictoryPopup() { ShowEndPopup(*this, true); }
void InGameController::ShowDefeatPopup() { ShowEndPopup(*this, false); }

void InGameController::ShowResultPopup() {
  Stage().SetCurrentStageReplayData(GetReplayData().value_or(std::string()));
  switch (CurrentGameMode()) {
    case GameModeType::CAMPAIN:
      ShowCampainResultPopup();
      break;
    case GameModeType::TOWER:
    case GameModeType::TOWER_FACTION:
      ShowTowerResultPopup();
      break;
    case GameModeType::ARENA:
      ShowArenaResultPopup();
      break;
    case GameModeType::ARENA_HIGH:
      ShowWorldArenaResultPopup();
      break;
    case GameModeType::MAZE:
      ShowMazeResultPopup();
      break;
    case GameModeType::FRIEND_BATTLE:
      ShowFriendBattleResultPopup();
      break;
    case GameModeType::GUILD_WAR:
      ShowGuildWarResultPopup();
      break;
    case GameModeType::GUILD_HUNT:
      ShowGuildHuntResultPopup();
      break;
    case GameModeType::DUNGEON:
      ShowDungeonResultPopup();
      break;
    case GameModeType::WORLDBOSS:
      ShowWorldBossResultPopup();
      break;
    case GameModeType::PVE_RANKING:
      ShowPveRankingResultPopup();
      break;
    default:
      break;  // DEMO, DPS and IDLE have no popup
  }
}

namespace {

// A replay's popup: the win (of a selected replay where the popup has one) or the loss.
void ReplayPopup(const char* popup, bool win, bool selectReplayForm) {
  if (!win) {
    Popup(popup, "InitializeLose");
  } else {
    Popup(popup, selectReplayForm && EnteredAsSelectedReplay() ? "InitializeWinSelectReplay"
                                                               : "InitializeWinReplay");
  }
}

// A mode whose win sends a finish and opens the popup with the reply; a loss opens the loss.
void WinFinishPopup(const InGameController& c, const char* popup, const char* operation,
                    std::function<void()> afterWin = nullptr) {
  if (!c.IsBattleWin()) {
    Popup(popup, "InitializeLose");
    return;
  }
  SendFinish(MakeFinishRequest(c, operation),
             [popup, afterWin = std::move(afterWin)](const FinishReply& reply) {
               Popup(popup, "InitializeWin", &reply);
               if (afterWin) afterWin();
             });
}

// A mode whose win and loss both send a finish; the reply opens the win or the loss (the ranked
// PvE's loss shows the reply's score).
void AlwaysFinishPopup(const InGameController& c, const char* popup, const char* operation) {
  const bool win = c.IsBattleWin();
  SendFinish(MakeFinishRequest(c, operation), [popup, win](const FinishReply& reply) {
    Popup(popup, win ? "InitializeWin" : "InitializeLose", &reply);
  });
}

}  // namespace

void InGameController::ShowCampainResultPopup() {
  if (IsReplay) return ReplayPopup("ResultPopup_Campaign", IsBattleWin(), true);
  if (IsBattleWin()) {
    const int32_t difficulty = Result() != nullptr ? Result()->CampaignDifficulty() : 0;
    const char* operation = difficulty == 0   ? "StageManager::Send_CampaignFinish"
                            : difficulty == 1 ? "StageManager::Send_HardCampaignFinish"
                                              : nullptr;
    if (operation == nullptr) return;  // another difficulty opens nothing
    WinFinishPopup(*this, "ResultPopup_Campaign", operation, [] {
      if (BattleResultServices* services = Result()) services->OnCampaignCleared();
    });
    return;
  }
  Popup("ResultPopup_Campaign", "InitializeLose");
}

void InGameController::ShowTowerResultPopup() {
  if (IsReplay) return ReplayPopup("ResultPopup_Tower", IsBattleWin(), true);
  WinFinishPopup(*this, "ResultPopup_Tower", "StagetowerManager::Send_StageTowerEnd");
}

void InGameController::ShowArenaResultPopup() {
  // The finish was sent after the simulation: the shown fight's win has an empty reward bag.
  if (IsReplay) return ReplayPopup("ResultPopup_Arena", IsBattleWin(), false);
  Popup("ResultPopup_Arena", IsBattleWin() ? "InitializeWin" : "InitializeLose");
}

void InGameController::ShowWorldArenaResultPopup() {
  if (IsReplay) return ReplayPopup("ResultPopup_WorldArena", IsBattleWin(), false);
  Popup("ResultPopup_WorldArena", IsBattleWin() ? "InitializeWin" : "InitializeLose");
}

void InGameController::ShowMazeResultPopup() {
  if (IsReplay) return ReplayPopup("ResultPopup_Maze", IsBattleWin(), false);
  AlwaysFinishPopup(*this, "ResultPopup_Maze", "MazeManager::Send_FinishBattle");
}

void InGameController::ShowFriendBattleResultPopup() {
  ReplayPopup("ResultPopup_FriendBattle", IsBattleWin(), false);
}

void InGameController::ShowGuildWarResultPopup() {
  FinishReply reply;
  reply.record = CurrentResGuildWarFinish;
  Popup("ResultPopup_GuildWar", IsBattleWin() ? "InitializeWin" : "InitializeLose", &reply);
}

void InGameController::ShowGuildHuntResultPopup() {
  if (IsReplay) return Popup("ResultPopup_GuildBoss", "InitializeWinReplay");
  FinishRequest request =
      MakeFinishRequest(*this, Stage().IsEventBoss1st() ? "EventManager::Send_BossFinish"
                                                        : "GuildManager::Send_BossFinish");
  request.bossDamage = GuildBossTotalHitDamage;
  SendFinish(request, [](const FinishReply& reply) {
    Popup("ResultPopup_GuildBoss", "InitializeWin", &reply);
  });
}

void InGameController::ShowDungeonResultPopup() {
  if (IsReplay) return ReplayPopup("ResultPopup_Dungeon", IsBattleWin(), false);
  AlwaysFinishPopup(*this, "ResultPopup_Dungeon", "DungeonManager::Send_BattleFinish");
}

void InGameController::ShowWorldBossResultPopup() {
  if (IsReplay) return Popup("ResultPopup_WorldBoss", "InitializeWinReplay");
  if (WorldCheatBattle) return Popup("ResultPopup_WorldBoss", "InitializeWin");
  FinishRequest request = MakeFinishRequest(*this, "WorldBossManager::Send_FinishBattle");
  request.bossDamage = WorldBossTotalHitDamage;
  SendFinish(request, [](const FinishReply& reply) {
    Popup("ResultPopup_WorldBoss", "InitializeWin", &reply);
  });
}

void InGameController::ShowPveRankingResultPopup() {
  if (IsReplay) return ReplayPopup("ResultPopup_PveRanking", IsBattleWin(), false);
  BattleResultServices* services = Result();
  if (services != nullptr && services->IsPveRankingBreakTime()) {
    // The season's break: no finish, a box that leads back to the main scene (after a win too).
    services->ShowFrontMessageBox("ui_localize_alarm", "ERROR_SEASON_REST_TIME",
                                  [services] { services->GotoMainScene(); });
    return;
  }
  AlwaysFinishPopup(*this, "ResultPopup_PveRanking", "PveRankingManager::Send_Finish");
}
