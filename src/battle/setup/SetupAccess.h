#pragma once
// The battle controller as the set-up's sources reach it.

#include "battle/InGameController.h"

namespace BattleSetup {

inline InGameController& Controller() { return *InGameController::Instance(); }

}  // namespace BattleSetup
