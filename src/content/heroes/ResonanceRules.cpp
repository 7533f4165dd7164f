/*
 * Turns slot numbers, flags and hero lists into answers for the slot rows, working only on the
 * arguments and keeping no state. LookOf and TapOf read the same slot but test its flags in a
 * different order, so a change to one must be checked against the other. The time text and the
 * hero filter stand apart from both.
 */
#include "content/heroes/ResonanceRules.h"

#include <algorithm>
#include <cstdio>

namespace ResonanceRules {

SlotLook LookOf(const SlotState& slot) {
  if (slot.hasHero || slot.cooling) return {};
  if (slot.index < slot.openCount) return {false, true, false};
  // With openCount 3, slot 3 shows a bare lock and slot 4 a shaded one.
  return {true, false, slot.index != slot.openCount};
}

SlotTap TapOf(const SlotState& slot) {
  if (slot.hasHero) return SlotTap::Remove;
  if (slot.index > slot.openCount) return SlotTap::PreStepToast;
  if (slot.index == slot.openCount) return SlotTap::BuySlot;
  return slot.cooling ? SlotTap::QuickClean : SlotTap::Select;
}

int CoolTimeText(engine::TimeSpan remaining, char* out) {
  const double total = remaining.total_seconds();
  // Fractions are cut off and negatives become 0 before the split, so 90061.9 seconds gives
  // "25:01:01".
  const long long seconds = total > 0 ? static_cast<long long>(total) : 0;
  return std::snprintf(out, kCoolTimeChars, "%02lld:%02lld:%02lld", seconds / 3600,
                       (seconds / 60) % 60, seconds % 60);
}

std::vector<Shared<ZKShare::Define::SHero>> SelectableHeroes(
    const SharedList<Shared<ZKShare::Define::SHero>>& list, bool unlimited,
    const SharedList<Shared<ZKShare::Define::SHero>>& mostHeroes) {
  std::vector<Shared<ZKShare::Define::SHero>> out;
  if (!list || (!unlimited && !mostHeroes)) return out;
  for (const auto& hero : *list) {
    if (!hero || hero->levelsync != 0) continue;
    if (!unlimited && std::any_of(mostHeroes->begin(), mostHeroes->end(), [&](const auto& top) {
          return top && top->heroid == hero->heroid;
        })) {
      continue;
    }
    out.push_back(hero);
  }
  return out;
}

}  // namespace ResonanceRules
