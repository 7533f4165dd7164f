// The mode start-ups of the battle controller and the guild-war mechanics it runs during the
// fight: the support units of both sides, the support MP, the display options and the remaining
// unit counts; the ranked PvE mode's season-break check.

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/setup/BattleSystemInit.h"
#include "core/Utils.h"

namespace {

using Battle::GameModeType;
namespace Constants = Battle::Constants;

// Shared by the simulation, result and replay starts of the guild war, so all three fight over the
// same area.
void SetGuildWarBattleArea() { Constants::SetBattleArea(2.5f, 3.0f, -3.0f); }
void SetWorldBossBattleArea() { Constants::SetBattleArea(3.0f, 0.0f, -3.0f); }

}  // namespace

// ---- Mode start-ups ----------------------------------------------------------------------------

void InGameController::InitForIdle() {
  // The first argument of Init is true only in the replay starts and the second only here. The
  // third is the random seed, for which idle and demo pass a fixed 0.
  Init(false, true, 0);
  IsGameStart = true;
}

void InGameController::InitForDemo() { Init(false, false, 0); }
void InGameController::InitForCampaign(int32_t _nRandomSeed) { Init(false, false, _nRandomSeed); }
void InGameController::InitForTower(int32_t _nRandomSeed) { Init(false, false, _nRandomSeed); }
void InGameController::InitForMaze(int32_t _nRandomSeed) { Init(false, false, _nRandomSeed); }
void InGameController::InitForFriendBattle(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
}
void InGameController::InitForDungeon(int32_t _nRandomSeed) { Init(false, false, _nRandomSeed); }
void InGameController::InitForCustom(int32_t _nRandomSeed) { Init(false, false, _nRandomSeed); }

// Speed is written directly rather than through SetGameSpeed, which would wait for a step and
// store the player's tier with DATA_BATTLE::SetFast. A simulation thus leaves the stored speed and
// auto settings alone.
void InGameController::InitForArenaSimulation(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
  IsAuto = true;
  IsSimulation = true;
  GameSpeedPerFrame_Origin = 1.0f;
  GameSpeedMult = kSimulationSpeedMult;
  if (InGameServices* services = InGameServices::Installed)
    services->SetActiveAllCamerasForBattleSimulation(false, true, true);
}

void InGameController::InitForArenaResult(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
  IsAuto = true;
}

void InGameController::InitForArenaReplay(int32_t _nRandomSeed) {
  Init(true, false, _nRandomSeed);
  IsAuto = true;
}

// Unlike the guild-war result and replay, this start does not widen the camera.
void InGameController::InitForGuildWarSimulation(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
  IsAuto = true;
  IsGuildWar = true;
  IsSimulation = true;
  GameSpeedPerFrame_Origin = 1.0f;
  GameSpeedMult = kSimulationSpeedMult;
  SetGuildWarBattleArea();
}

namespace {

// The new size is computed from the size passed in, not from the camera's present one, so a second
// call does not widen the view twice over.
void WidenCamera(float sizeOrigin) {
  if (InGameServices* services = InGameServices::Installed;
      services != nullptr && services->HasMainCamera())
    services->SetMainCameraOrthographicSize(sizeOrigin * InGameController::kWideCameraScale);
}

}  // namespace

void InGameController::InitForGuildWarResult(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
  IsAuto = true;
  IsGuildWar = true;
  WidenCamera(CameraSizeOrigin);
  SetGuildWarBattleArea();
}

void InGameController::InitForGuildWarReplay(int32_t _nRandomSeed) {
  Init(true, false, _nRandomSeed);
  IsAuto = true;
  IsGuildWar = true;
  WidenCamera(CameraSizeOrigin);
  SetGuildWarBattleArea();
}

void InGameController::InitForGuildHunt(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
  InitGuildHuntBoss();
}

void InGameController::InitForGuildHuntReplay(int32_t _nRandomSeed) {
  Init(true, false, _nRandomSeed);
  InitGuildHuntBoss();
}

void InGameController::InitForWorldBoss(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
  InitWorldBossMode();
}

void InGameController::InitForWorldBossReplay(int32_t _nRandomSeed) {
  Init(true, false, _nRandomSeed);
  InitWorldBossMode();
}

// Common to the live fight and its replay, which differ only in the arguments given to Init
// beforehand.
void InGameController::InitWorldBossMode() {
  IsWorldBossMode = true;
  IsAuto = true;
  IsFullAuto = true;
  if (CharacterBase* boss = WorldBoss.get()) {
    // Removing the handler before adding it leaves one subscription even when the mode is started
    // again on the same boss; two would run the HP check twice per change.
    boss->OnChangeHP.remove(this, &InGameController::HandleCheckWorldBossHP);
    boss->OnChangeHP.add(this, &InGameController::HandleCheckWorldBossHP);
  }
  WidenCamera(CameraSizeOrigin);
  SetWorldBossBattleArea();
}

void InGameController::InitForPveRanking(int32_t _nRandomSeed) {
  Init(false, false, _nRandomSeed);
  // The check runs once, since a timer is erased when it fires. The services are looked up at that
  // moment, not when the timer is made. The pause goes straight to ChangeGameState, so
  // OnPauseGame_PasuePopup is not raised and the message box appears without the pause popup's
  // signal.
  AddTimer(kPveRankingBreakCheckDelay, InGameTimerType::DELTATIME_REAL_SYNC, [this] {
    InGameServices* services = InGameServices::Installed;
    if (services == nullptr || !services->IsPveRankingBreakTime()) return;
    ChangeGameState(Battle::InGameStateType::PAUSE);
    services->ShowPveRankingBreakBox();
  });
}

// Picks the replay start from the current game mode. Arena replays force auto play; modes in the
// default branch take IsAuto as Init leaves it.
void InGameController::InitForReplay(int32_t _nRandomSeed) {
  switch (CurrentGameMode()) {
    case GameModeType::ARENA:
    case GameModeType::ARENA_HIGH:
      Init(true, false, _nRandomSeed);
      IsAuto = true;
      break;
    case GameModeType::GUILD_WAR:
      InitForGuildWarReplay(_nRandomSeed);
      break;
    case GameModeType::GUILD_HUNT:
      InitForGuildHuntReplay(_nRandomSeed);
      break;
    case GameModeType::WORLDBOSS:
      InitForWorldBossReplay(_nRandomSeed);
      break;
    default:
      Init(true, false, _nRandomSeed);
      break;
  }
}

// ---- Guild war ---------------------------------------------------------------------------------

void InGameController::SetActiveHPMPGage(bool _bActive) {
  // The setting is kept in the controller as well as pushed to the present units. A reference
  // whose unit is gone yields null and is skipped.
  EnableHPMPGamge = _bActive;
  for (const engine::Ref<CharacterBase>& ref : Units_All_Current)
    if (CharacterBase* unit = ref.get()) unit->SetActiveHPMPGage(_bActive);
}

void InGameController::SetActiveBuffImage(bool _bActive) {
  EnableBuffImage = _bActive;
  for (const engine::Ref<CharacterBase>& ref : Units_All_Current)
    if (CharacterBase* unit = ref.get()) unit->SetActiveBuffImage(_bActive);
}

void InGameController::InitGuildWar() {
  CurrentGuildWarSupportInitMP = 0.0f;
  m_fGuildWarSupportAddMPCooltime = 1.0f;
}

// The spawn count is 1-based and rises on every accepted call, even when no unit is left. With
// three listed units, calls one to three schedule entries 0, 1 and 2; the fourth raises the count
// to 4, restarts the cooldown and spreads the HUD slots, then stops because 4 > 3.
void InGameController::StartSpawnGuildSupportUnit(GuildBattleSupportInfo* _supportInfo) {
  if (_supportInfo == nullptr || IsGameEnd) return;
  _supportInfo->curCountSpawnSupportUnit += 1;
  _supportInfo->supportUnitCooltime = Constants::GW_SupportorCooltime;
  const bool ally = _supportInfo->isAlly;
  if (InGameServices* services = InGameServices::Installed)
    services->GuildWarHud_InitHeroSlotSpread(ally);
  const BattleStageManager::SpawnList support =
      BattleStageManager::Instance()->GetCurrentSupportUnitSpawnInfoList(ally);
  const auto listed = support != nullptr ? static_cast<int32_t>(support->size()) : 0;
  if (_supportInfo->curCountSpawnSupportUnit > listed) return;
  // A cooltime of 0 makes the spawn run in a timer walk instead of inside this call; if this call
  // itself comes from a timer action, that is the next walk. The action holds the bare
  // _supportInfo pointer, so that object must live until the timer has fired.
  AddTimer(0.0f, InGameTimerType::DELTATIME_REAL, [this, _supportInfo, ally] {
    // The battle may have ended between the request and the timer.
    if (IsGameEnd) return;
    // The count as it stands when the timer fires.
    const int32_t count = _supportInfo->curCountSpawnSupportUnit;
    if (BattleSystemInit* init = CurrentBattleSystemInit.get())
      init->SpawnUnit_Support(count, ally);
    const BattleStageManager* stage = BattleStageManager::Instance();
    const BattleStageManager::SpawnList list = stage->GetCurrentSupportUnitSpawnInfoList(ally);
    // The list is fetched again here, so the count is checked against its present length before
    // count - 1 is used as an index.
    if (list == nullptr || count < 1 || count > static_cast<int32_t>(list->size())) return;
    const Shared<UnitSpawnInfo>& entry = (*list)[static_cast<size_t>(count - 1)];
    if (entry == nullptr) return;
    const int32_t skin = entry->GetSkinID();
    const int32_t strongest = ally ? stage->CurrentMaxCPSupportUnitSkinID_Ally
                                   : stage->CurrentMaxCPSupportUnitSkinID_Enemy;
    // Only the side's strongest support unit gets a cut-in. The match is by skin number, so
    // another listed unit with the same skin triggers it too.
    if (skin == strongest) AddSupportCutSceneForList(skin, ally);
  });
}

void InGameController::SetUnitCountForGuildBattle(bool _bAlly) {
  BattleStageManager* stage = BattleStageManager::Instance();
  // The count is lowered before it is read for the HUD, so the text shows the new value. The
  // lowering happens even when no services are installed.
  stage->DiscountGuildBattleUnitCount(_bAlly);
  if (InGameServices* services = InGameServices::Installed)
    services->GuildWarHud_SetUnitCountText(_bAlly, stage->GetCurrentGuildBattleUnitCount(_bAlly));
}

// ---- Waves of the idle battle and the hero demo -----------------------------------------------
