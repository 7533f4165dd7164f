#pragma once
// The unlock flags of the player's current VIP row (the row reached by the account's VIP points)
// that the battle screens read; false without a VIP table.

namespace VIPManager {

bool IsUnlockBattleAccelx3();
bool IsUnlockBattleAccelx4();
bool IsUnlockArenaBattleSkip();

}  // namespace VIPManager
