#pragma once
// What the ranked PvE screens install when the client starts: the windows its level-up wait
// watches, the clear grade the battle set-up hands the result popup, the ranked PvE screen, and
// the adventure area's entry to it.

namespace PveRankingScreens {

void Install();

}  // namespace PveRankingScreens
