// The player's inputs that change the simulation (speed, auto, the pause popup) and the battle
// timers. Inputs are deferred: each binds its handler into the last per-step slot of the current
// phase, so it takes effect between two steps, and the handler unbinds itself when it runs.

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/InGameState.h"
#include "model/DataStorage/DataAreas.h"

using Battle::BattleSpeedType;
using Battle::InGameStateMethodType;
using Battle::InGameStateType;
namespace Constants = Battle::Constants;

void InGameController::UnbindDeferred(void (InGameController::*method)()) {
  for (auto& [type, state] : m_dicInGameState) {
    state->RemoveAction(InGameStateMethodType::UPDATE_SYNC_LAST, this, method);
  }
  for (auto& state : m_retiredStates) {
    state->RemoveAction(InGameStateMethodType::UPDATE_SYNC_LAST, this, method);
  }
}

// ---- Speed -------------------------------------------------------------------------------------

float InGameController::SetGameSpeed(BattleSpeedType _eSpeedType) {
  GameSpeedType = _eSpeedType;
  switch (_eSpeedType) {
    case BattleSpeedType::NORMAL: return SetGameSpeed(Constants::BATTLE_SPEED_NORMAL);
    case BattleSpeedType::FAST_X2: return SetGameSpeed(Constants::BATTLE_SPEED_FAST_X2);
    case BattleSpeedType::FAST_X3: return SetGameSpeed(Constants::BATTLE_SPEED_FAST_X3);
    case BattleSpeedType::FAST_X4: return SetGameSpeed(Constants::BATTLE_SPEED_FAST_X4);
    default: return GameSpeedPerFrame_Origin;
  }
}

float InGameController::SetGameSpeed(float _timeScale) {
  // A request for the factor in force does nothing, even while another request waits.
  if (_timeScale != GameSpeedPerFrame_Origin) {
    m_fGameSpeedTmp = _timeScale;
    if (m_CurGameState != nullptr) {
      m_CurGameState->AddAction(InGameStateMethodType::UPDATE_SYNC_LAST, this,
                                &InGameController::HandleSetGameSpeed);
    }
  }
  return _timeScale;
}

void InGameController::HandleSetGameSpeed() {
  UnbindDeferred(&InGameController::HandleSetGameSpeed);
  GameSpeedPerFrame_Origin = m_fGameSpeedTmp;
  SetGameSpeedType();
  const float f = GameSpeedPerFrame_Origin;
  if (f == Constants::BATTLE_SPEED_NORMAL) {
    DataStorage::DATA_BATTLE::SetFast(1);
  } else if (f == Constants::BATTLE_SPEED_FAST_X2) {
    DataStorage::DATA_BATTLE::SetFast(2);
  } else if (f == Constants::BATTLE_SPEED_FAST_X3) {
    DataStorage::DATA_BATTLE::SetFast(3);
  } else if (f == Constants::BATTLE_SPEED_FAST_X4) {
    DataStorage::DATA_BATTLE::SetFast(4);
  }
  OnChangeGameSpeed.raise();
}

void InGameController::SetGameSpeedType() {
  if (IsIdle) {
    GameSpeedType = BattleSpeedType::IDLE;
    return;
  }
  const float f = GameSpeedPerFrame_Origin;
  if (f == Constants::BATTLE_SPEED_NORMAL) {
    GameSpeedType = BattleSpeedType::NORMAL;
  } else if (f == Constants::BATTLE_SPEED_FAST_X2) {
    GameSpeedType = BattleSpeedType::FAST_X2;
  } else if (f == Constants::BATTLE_SPEED_FAST_X3) {
    GameSpeedType = BattleSpeedType::FAST_X3;
  } else if (f == Constants::BATTLE_SPEED_FAST_X4) {
    GameSpeedType = BattleSpeedType::FAST_X4;
  }
}

// ---- Auto --------------------------------------------------------------------------------------

bool InGameController::SetAuto(bool _boolean) {
  m_bAutoTmp = _boolean;
  if (m_CurGameState != nullptr) {
    m_CurGameState->AddAction(InGameStateMethodType::UPDATE_SYNC_LAST, this,
                              &InGameController::HandleSetAuto);
  }
  return _boolean;
}

void InGameController::HandleSetAuto() {
  UnbindDeferred(&InGameController::HandleSetAuto);
  IsAuto = m_bAutoTmp;
  DataStorage::DATA_BATTLE::SetAuto(IsAuto);
}

// ---- Pause popup -------------------------------------------------------------------------------

void InGameController::PauseGameState(bool _isPause) {
  if (!_isPause) {
    PauseGameWithInGameState(false);
    return;
  }
  if (m_CurGameState != nullptr) {
    m_CurGameState->AddAction(InGameStateMethodType::UPDATE_SYNC_LAST, this,
                              &InGameController::HandleSetPauseWithPopup_Pause);
  }
}

void InGameController::HandleSetPauseWithPopup_Pause() {
  UnbindDeferred(&InGameController::HandleSetPauseWithPopup_Pause);
  PauseGameWithInGameState(true);
}

void InGameController::PauseGameWithInGameState(bool _bPause) {
  OnPauseGame_PasuePopup.raise(_bPause);
  if (_bPause) {
    ChangeGameState(InGameStateType::PAUSE);
  } else if (CurGameState == InGameStateType::PAUSE) {
    ChangeGameState(PrevGameState);
  }
}

// ---- Timers ------------------------------------------------------------------------------------

void InGameController::AddTimer(float _fCooltime, InGameTimerType _eTimerType,
                                std::function<void()> _CompleteAction) {
  m_lisTimerInfo.push_back(InGameTimerInfo{_eTimerType, _fCooltime, std::move(_CompleteAction)});
}

void InGameController::HandleUpdateInGameTimer() {
  // From the last timer to the first that existed when the walk began: a timer added by an
  // action is first counted down in the next step.
  for (size_t k = m_lisTimerInfo.size(); k-- > 0;) {
    if (k >= m_lisTimerInfo.size()) continue;  // an action dropped timers
    InGameTimerInfo& timer = m_lisTimerInfo[k];
    switch (timer.timerType) {
      case InGameTimerType::DELTATIME_REAL_SYNC: timer.cooltime -= DeltaTimeReal_Sync(); break;
      case InGameTimerType::DELTATIME_REAL: timer.cooltime -= DeltaTimeReal(); break;
      case InGameTimerType::DELTATIME: timer.cooltime -= DeltaTime(); break;
    }
    if (timer.cooltime <= 0.0f) {
      std::function<void()> action = std::move(timer.completeAction);
      m_lisTimerInfo.erase(m_lisTimerInfo.begin() + static_cast<std::ptrdiff_t>(k));
      if (action) action();
    }
  }
}
