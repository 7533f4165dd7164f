#pragma once
// The faction-bonus reroll's rules: the factions a reroll may propose for a piece, and the
// unconfirmed proposal kept in the device settings (outside data, so checked on reading).

#include <cstdint>
#include <vector>

namespace EquipFactionReroll {

inline constexpr int32_t kFactionCount = 6;  // factions 1 to 6

// 1 to 6 in order, without the piece's current bonus.
std::vector<int32_t> ShownFactions(int32_t currentBonus);
// The stored proposal when it belongs to the piece and names a faction ShownFactions gives;
// otherwise 0.
int32_t StoredProposal(int32_t equipid, int32_t currentBonus);
void Store(int32_t equipid, int32_t faction);
// Stores -1 for both the piece and the faction.
void Forget();

}  // namespace EquipFactionReroll
