/*
 * Lists the factions a reroll can show and passes the pending proposal to and from the stored
 * settings, checking it when it is read.
 */
#include "content/items/EquipFactionReroll.h"

#include "model/DataStorage/DataAreas.h"

namespace EquipFactionReroll {

namespace Stored = DataStorage::DATA_RESET_EQUIP;

std::vector<int32_t> ShownFactions(int32_t currentBonus) {
  std::vector<int32_t> out;
  for (int32_t faction = 1; faction <= kFactionCount; ++faction)
    if (faction != currentBonus) out.push_back(faction);
  return out;
}

int32_t StoredProposal(int32_t equipid, int32_t currentBonus) {
  if (!Stored::IsDontSelectionEquip(equipid)) return 0;
  const int32_t faction = Stored::GetFaction();
  // Applies the same limits as ShownFactions: with bonus 3, only 1, 2, 4, 5 and 6 pass.
  if (faction < 1 || faction > kFactionCount || faction == currentBonus) return 0;
  return faction;
}

void Store(int32_t equipid, int32_t faction) { Stored::SetResetEquipData(equipid, faction); }

void Forget() { Stored::Reset(); }

}  // namespace EquipFactionReroll
