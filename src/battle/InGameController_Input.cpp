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

void InGameController::BindDeferred(void (InGameController::*method)()) {
  // Before the first battle there is no phase object: the request is dropped.
  if (m_CurGameState == nullptr) return;
  m_CurGameState->AddAction(InGameStateMethodType::UPDATE_SYNC_LAST, this, method);
}

void InGameController::UnbindDeferred(void (InGameController::*method)()) {
  for (auto& [type, state] : m_dicInGameState) {
    state->RemoveAction(InGameStateMethodType::UPDATE_SYNC_LAST, this, method);
  }
  for (auto& state : m_retiredStates) {
    state->RemoveAction(InGameStateMethodType::UPDATE_SYNC_LAST, this, method);
  }
}

// ---- Speed -------------------------------------------------------------------------------------

namespace {

// The four speed tiers: factor, type and the stored speed step.
struct SpeedTier {
  float factor;
  BattleSpeedType type;
  int32_t step;
};
constexpr SpeedTier kSpeedTiers[] = {
    {Constants::BATTLE_SPEED_NORMAL, BattleSpeedType::NORMAL, 1},
    {Constants::BATTLE_SPEED_FAST_X2, BattleSpeedType::FAST_X2, 2},
    {Constants::BATTLE_SPEED_FAST_X3, BattleSpeedType::FAST_X3, 3},
    {Constants::BATTLE_SPEED_FAST_X4, BattleSpeedType::FAST_X4, 4},
};

}  // namespace

float InGameController::SetGameSpeed(BattleSpeedType _eSpeedType) {
  GameSpeedType = _eSpeedType;
  for (const SpeedTier& tier : kSpeedTiers) {
    if (tier.type == _eSpeedType) return SetGameSpeed(tier.factor);
  }
  return GameSpeedPerFrame_Origin;  // IDLE and the others keep the factor in force
}

float InGameController::SetGameSpeed(float _timeScale) {
  // A request for the factor in force does nothing, even while another request waits.
  if (_timeScale != GameSpeedPerFrame_Origin) {
    m_fGameSpeedTmp = _timeScale;
    BindDeferred(&InGameController::HandleSetGameSpeed);
  }
  return _timeScale;
}

namespace {

// The tier of a factor, compared exactly; none for a factor outside the table.
const SpeedTier* TierOfFactor(float factor) {
  for (const SpeedTier& tier : kSpeedTiers) {
    if (tier.factor == factor) return &tier;
  }
  return nullptr;
}

}  // namespace

float InGameController::SpeedFactorOfStep(int32_t step) {
  for (const SpeedTier& tier : kSpeedTiers) {
    if (tier.step == step) return tier.factor;
  }
  return Constants::BATTLE_SPEED_NORMAL;
}

void InGameController::HandleSetGameSpeed() {
  UnbindDeferred(&InGameController::HandleSetGameSpeed);
  GameSpeedPerFrame_Origin = m_fGameSpeedTmp;
  SetGameSpeedType();
  // Other factors (a developer's) are not stored.
  if (const SpeedTier* tier = TierOfFactor(GameSpeedPerFrame_Origin)) {
    DataStorage::DATA_BATTLE::SetFast(tier->step);
  }
  OnChangeGameSpeed.raise();
}

void InGameController::SetGameSpeedType() {
  if (IsIdle) {
    GameSpeedType = BattleSpeedType::IDLE;
    return;
  }
  // A factor outside the table leaves the type as it is.
  if (const SpeedTier* tier = TierOfFactor(GameSpeedPerFrame_Origin)) GameSpeedType = tier->type;
}

// ---- Auto --------------------------------------------------------------------------------------

bool InGameController::SetAuto(bool _boolean) {
  m_bAutoTmp = _boolean;
  BindDeferred(&InGameController::HandleSetAuto);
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
  BindDeferred(&InGameController::HandleSetPauseWithPopup_Pause);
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
      case InGameTimerType::DELTATIME_REAL_SYNC:
        timer.cooltime -= DeltaTimeReal_Sync();
        break;
      case InGameTimerType::DELTATIME_REAL:
        timer.cooltime -= DeltaTimeReal();
        break;
      case InGameTimerType::DELTATIME:
        timer.cooltime -= DeltaTime();
        break;
    }
    if (timer.cooltime <= 0.0f) {
      std::function<void()> action = std::move(timer.completeAction);
      m_lisTimerInfo.erase(m_lisTimerInfo.begin() + static_cast<std::ptrdiff_t>(k));
      if (action) action();
    }
  }
}
