#pragma once
// Installs the ranked PvE into the account's daily loop: the daily reset calls its day-change
// hook.

namespace PveRankingServices {

void Install();

}  // namespace PveRankingServices
