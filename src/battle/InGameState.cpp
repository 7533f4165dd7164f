#include "battle/InGameState.h"

#include "battle/InGameController.h"

using Battle::InGameStateMethodType;
using Battle::InGameStateType;

void InGameState::Init() {
  m_InGameController = InGameController::Instance();
  for (auto& chain : m_dicStateAction) chain.clear();
  m_bUpdateSync = false;
  InitAddActions();
}

void InGameState::AddUpdateCountAction() {
  AddAction(InGameStateMethodType::UPDATE_SYNC_READY, m_InGameController,
            &InGameController::HandleCalcUpdateCount);
}

void InGameState::Start() {
  for (int32_t slot = 1; slot <= 4; ++slot) RunSlot(slot);
}

void InGameState::Exit() {
  for (int32_t slot = 15; slot <= 17; ++slot) RunSlot(slot);
}

void InGameState::Update() {
  for (int32_t slot = 5; slot <= 7; ++slot) RunSlot(slot);
  if (!m_bUpdateSync) return;
  RunSlot(8);
  // The count is read again before each step: a handler may change it.
  for (int32_t step = 0; step < InGameController::UpdateCount; ++step) {
    for (int32_t slot = kFirstSyncSlot; slot <= kLastSyncSlot; ++slot) RunSlot(slot);
    m_InGameController->OnSyncUpdate.raise();
    if (m_InGameController->CurGameState == InGameStateType::NONE) break;
  }
}

void InGameState_Initialize::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::START_01, c, &InGameController::HandleCallSpawnUnits);
  AddAction(InGameStateMethodType::START_02, c, &InGameController::HandleRegistTouchSkillUI);
  AddAction(InGameStateMethodType::START_03, c, &InGameController::HandleInitializeComplete);
  AddAction(InGameStateMethodType::START_LAST, c, &InGameController::HandleSpawnBackgroundParticles);
  AddAction(InGameStateMethodType::START_LAST, c, &InGameController::HandleSetGameStateToPlay);
}

void InGameState_Play::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::UPDATE, c, &InGameController::HandleUpdateObject);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckPauseTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckSkillFadeTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_2, c, &InGameController::HandleUpdateSkillRecord);
  AddAction(InGameStateMethodType::UPDATE_SYNC_3, c, &InGameController::HandleUpdateSyncObject);
  AddAction(InGameStateMethodType::UPDATE_SYNC_4, c, &InGameController::HandleUpdateInGameTimer);
  AddAction(InGameStateMethodType::UPDATE_SYNC_5, c, &InGameController::CheckLastAllySurviveUnit);
  AddAction(InGameStateMethodType::UPDATE_SYNC_5, c, &InGameController::HandleCheckStartGame);
  AddAction(InGameStateMethodType::UPDATE_SYNC_5, c, &InGameController::HandleCheckLimitTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_5, c, &InGameController::HandleCheckAllUnitDeath);
  AddAction(InGameStateMethodType::UPDATE_SYNC_5, c, &InGameController::HandleCheckEndToIdleDelay);
}

void InGameState_Play_GuildWar::InitAddActions() {
  InGameState_Play::InitAddActions();
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::UPDATE_SYNC_4, c, &InGameController::HandleCheckKillCutscene_Ally);
  AddAction(InGameStateMethodType::UPDATE_SYNC_4, c, &InGameController::HandleUpdateSupportCutscene);
  AddAction(InGameStateMethodType::UPDATE_SYNC_4, c,
            &InGameController::HandleCheckGuildBattleSpawnSupportUnitCooltime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_4, c,
            &InGameController::HandleCheckSupportCutSceneCooltime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_4, c,
            &InGameController::HandleCheckGuildWarSupportAddMPCooltime);
}

void InGameState_Play_Demo::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::UPDATE, c, &InGameController::HandleUpdateObject);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckDemoWave);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckPauseTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckSkillFadeTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_2, c, &InGameController::HandleUpdateSyncObject);
  AddAction(InGameStateMethodType::UPDATE_SYNC_3, c, &InGameController::HandleUpdateInGameTimer);
  AddAction(InGameStateMethodType::UPDATE_SYNC_LAST, c, &InGameController::HandleCheckStartGame);
}

void InGameState_Play_DPS::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::UPDATE, c, &InGameController::HandleUpdateObject);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckPauseTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckSkillFadeTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_2, c, &InGameController::HandleUpdateSyncObject);
  AddAction(InGameStateMethodType::UPDATE_SYNC_3, c, &InGameController::DPS_HandleAddTime);
  AddAction(InGameStateMethodType::UPDATE_SYNC_LAST, c, &InGameController::HandleCheckStartGame);
}

void InGameState_Idle::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleCheckIdleWave);
  AddAction(InGameStateMethodType::UPDATE_SYNC_2, c, &InGameController::HandleUpdateSyncObject);
  AddAction(InGameStateMethodType::UPDATE_SYNC_3, c, &InGameController::HandleCheckIdleDialogueTime);
}

void InGameState_GameOver::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::START_01, c, &InGameController::HandleStartGameOver);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::HandleUpdateSyncObjectGameEnd);
  AddAction(InGameStateMethodType::UPDATE_SYNC_2, c,
            &InGameController::HandleUpdateDelayBattleResultPopup);
  AddAction(InGameStateMethodType::UPDATE_SYNC_3, c, &InGameController::HandleUpdateInGameTimer);
}

void InGameState_WorldBossPrev::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction(InGameStateMethodType::START_01, c, &InGameController::WorldBoss_Prev_Phase1);
  AddAction(InGameStateMethodType::UPDATE_SYNC_1, c, &InGameController::WorldBoss_UpdateAnimation);
  AddAction(InGameStateMethodType::UPDATE_SYNC_2, c, &InGameController::HandleUpdateInGameTimer);
}

void InGameState_WorldBossPrev::AddUpdateCountAction() {
  AddAction(InGameStateMethodType::UPDATE_SYNC_READY, m_InGameController,
            &InGameController::HandleCalcUpdateCount_WorldBoss);
}
