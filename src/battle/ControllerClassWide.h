#pragma once
// The battle controller's class-wide values (counters, the generator, the speed values, the
// class-wide events and the battle area a mode's set-up widens) put back to those of a freshly
// started client, so a new battle in the same process starts exactly as the first one did: for
// headless runs and tests.

#include <cstdint>
#include <limits>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"

namespace Battle {

inline void ResetControllerClassWideState() {
  InGameController::m_nUniqueNumberCount = std::numeric_limits<int64_t>::min();
  InGameController::UpdateCount = 0;
  InGameController::CurrentUpdateCount = 0;
  InGameController::m_nRandomSeed = 0;
  InGameController::m_RandomClass = Battle::BattleRandom(0);
  InGameController::OnCallSpawnUnits.clear();
  InGameController::OnInitializeUI.clear();
  InGameController::OnInitializeComplete.clear();
  InGameController::OnChangeSpriteActive.clear();
  InGameController::OnTouchSkillEnable.clear();
  InGameController::OnChangeTime.clear();
  InGameController::OnGameEnd.clear();
  InGameController::GameSpeedType = Battle::BattleSpeedType::TOGGLE_FAST_X2;
  InGameController::GameSpeedPerFrame_Origin = 0.0f;
  InGameController::GameSpeedMult = 1.0f;
  InGameController::DeltaTimeMult = 1.0f;
  InGameController::DeltaTimeMultOrigin = 1.0f;
  Battle::Constants::ResetBattleArea();
}

}  // namespace Battle
