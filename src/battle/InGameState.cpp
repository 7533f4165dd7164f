/*
 * Fills each phase's slots with controller operations and runs them by number. Init has to come
 * first: until then the slots are empty and stepping is off, so Start, Update and Exit run
 * nothing. Handlers in one slot run in the order they were bound, so the order of the AddAction
 * lines below is part of the battle's behaviour, as is the slot chosen.
 */
#include "battle/InGameState.h"

#include "battle/InGameController.h"

using Slot = Battle::InGameStateMethodType;
using Battle::InGameStateType;

void InGameState::Init() {
  // Fetched before InitAddActions, which passes it as the target; with no controller every binding
  // is ignored and the phase stays empty.
  m_InGameController = InGameController::Instance();
  for (auto& chain : m_dicStateAction) chain.clear();
  // Must be false before binding: the step count is bound only when the flag turns true, so a flag
  // left over from an earlier Init would leave the emptied slot 8 without it.
  m_bUpdateSync = false;
  InitAddActions();
}

void InGameState::AddUpdateCountAction() {
  AddAction<&InGameController::HandleCalcUpdateCount>(Slot::UPDATE_SYNC_READY, m_InGameController);
}

void InGameState::Start() {
  for (int32_t slot = 1; slot <= 4; ++slot) RunSlot(slot);
}

void InGameState::Exit() {
  for (int32_t slot = 15; slot <= 17; ++slot) RunSlot(slot);
}

// With UpdateCount 2, one call runs slots 5 to 8, then 9 to 14 and OnSyncUpdate, then 9 to 14 and
// OnSyncUpdate again. With 0, it ends after slot 8.
void InGameState::Update() {
  for (int32_t slot = 5; slot <= 7; ++slot) RunSlot(slot);
  if (!m_bUpdateSync) return;
  RunSlot(8);
  // The count is read again before each step: a handler may change it.
  for (int32_t step = 0; step < InGameController::UpdateCount; ++step) {
    for (int32_t slot = kFirstSyncSlot; slot <= kLastSyncSlot; ++slot) RunSlot(slot);
    m_InGameController->OnSyncUpdate.raise();
    // Tested after the signal, so the step in which the phase became NONE still completes its
    // slots and OnSyncUpdate.
    if (m_InGameController->CurGameState == InGameStateType::NONE) break;
  }
}

// Binds entering slots only, so stepping stays off and the whole phase happens inside Start.
void InGameState_Initialize::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction<&InGameController::HandleCallSpawnUnits>(Slot::START_01, c);
  AddAction<&InGameController::HandleRegistTouchSkillUI>(Slot::START_02, c);
  AddAction<&InGameController::HandleInitializeComplete>(Slot::START_03, c);
  AddAction<&InGameController::HandleSpawnBackgroundParticles>(Slot::START_LAST, c);
  // Shares START_LAST with the line above and is bound after it, so it runs when the other
  // entering handlers are done.
  AddAction<&InGameController::HandleSetGameStateToPlay>(Slot::START_LAST, c);
}

void InGameState_Play::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction<&InGameController::HandleUpdateObject>(Slot::UPDATE, c);
  AddAction<&InGameController::HandleCheckPauseTime>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleCheckSkillFadeTime>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleUpdateSkillRecord>(Slot::UPDATE_SYNC_2, c);
  AddAction<&InGameController::HandleUpdateSyncObject>(Slot::UPDATE_SYNC_3, c);
  AddAction<&InGameController::HandleUpdateInGameTimer>(Slot::UPDATE_SYNC_4, c);
  // The five checks of this slot run in the order written, after the step's object update and
  // timer handlers.
  AddAction<&InGameController::CheckLastAllySurviveUnit>(Slot::UPDATE_SYNC_5, c);
  AddAction<&InGameController::HandleCheckStartGame>(Slot::UPDATE_SYNC_5, c);
  AddAction<&InGameController::HandleCheckLimitTime>(Slot::UPDATE_SYNC_5, c);
  AddAction<&InGameController::HandleCheckAllUnitDeath>(Slot::UPDATE_SYNC_5, c);
  AddAction<&InGameController::HandleCheckEndToIdleDelay>(Slot::UPDATE_SYNC_5, c);
}

void InGameState_Play_GuildWar::InitAddActions() {
  // The base bindings come first, so in UPDATE_SYNC_4 the timer handler runs before the five added
  // here, and all of them before the checks in UPDATE_SYNC_5.
  InGameState_Play::InitAddActions();
  InGameController* c = m_InGameController;
  AddAction<&InGameController::HandleCheckKillCutscene_Ally>(Slot::UPDATE_SYNC_4, c);
  AddAction<&InGameController::HandleUpdateSupportCutscene>(Slot::UPDATE_SYNC_4, c);
  AddAction<&InGameController::HandleCheckGuildBattleSpawnSupportUnitCooltime>(Slot::UPDATE_SYNC_4,
                                                                               c);
  AddAction<&InGameController::HandleCheckSupportCutSceneCooltime>(Slot::UPDATE_SYNC_4, c);
  AddAction<&InGameController::HandleCheckGuildWarSupportAddMPCooltime>(Slot::UPDATE_SYNC_4, c);
}

void InGameState_Play_Demo::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction<&InGameController::HandleUpdateObject>(Slot::UPDATE, c);
  AddAction<&InGameController::HandleCheckDemoWave>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleCheckPauseTime>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleCheckSkillFadeTime>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleUpdateSyncObject>(Slot::UPDATE_SYNC_2, c);
  AddAction<&InGameController::HandleUpdateInGameTimer>(Slot::UPDATE_SYNC_3, c);
  // Bound during Init, so it runs ahead of whatever is appended to this slot later.
  AddAction<&InGameController::HandleCheckStartGame>(Slot::UPDATE_SYNC_LAST, c);
}

void InGameState_Play_DPS::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction<&InGameController::HandleUpdateObject>(Slot::UPDATE, c);
  AddAction<&InGameController::HandleCheckPauseTime>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleCheckSkillFadeTime>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleUpdateSyncObject>(Slot::UPDATE_SYNC_2, c);
  // Sits where the demo phase has HandleUpdateInGameTimer, which this phase does not bind.
  AddAction<&InGameController::DPS_HandleAddTime>(Slot::UPDATE_SYNC_3, c);
  AddAction<&InGameController::HandleCheckStartGame>(Slot::UPDATE_SYNC_LAST, c);
}

void InGameState_Idle::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction<&InGameController::HandleCheckIdleWave>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleUpdateSyncObject>(Slot::UPDATE_SYNC_2, c);
  AddAction<&InGameController::HandleCheckIdleDialogueTime>(Slot::UPDATE_SYNC_3, c);
}

void InGameState_GameOver::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction<&InGameController::HandleStartGameOver>(Slot::START_01, c);
  AddAction<&InGameController::HandleUpdateSyncObjectGameEnd>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleUpdateDelayBattleResultPopup>(Slot::UPDATE_SYNC_2, c);
  AddAction<&InGameController::HandleUpdateInGameTimer>(Slot::UPDATE_SYNC_3, c);
}

void InGameState_WorldBossPrev::InitAddActions() {
  InGameController* c = m_InGameController;
  AddAction<&InGameController::WorldBoss_Prev_Phase1>(Slot::START_01, c);
  AddAction<&InGameController::WorldBoss_UpdateAnimation>(Slot::UPDATE_SYNC_1, c);
  AddAction<&InGameController::HandleUpdateInGameTimer>(Slot::UPDATE_SYNC_2, c);
}

// Called through SlotToBind when UPDATE_SYNC_1 is first bound. It replaces the base version and
// does not call it, so slot 8 holds this counter alone.
void InGameState_WorldBossPrev::AddUpdateCountAction() {
  AddAction<&InGameController::HandleCalcUpdateCount_WorldBoss>(Slot::UPDATE_SYNC_READY,
                                                                m_InGameController);
}
