#pragma once
// The rules of the resonance screen's slot rows: how a slot looks and what a tap on it does, by
// its index against the open slot count, whether it holds a hero and whether it cools down; and
// the cool-down text.

#include <cstdint>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

namespace ResonanceRules {

// The look of a slot row: the lock mark, the plus mark of an empty open slot and the shade.
struct SlotLook {
  bool lock = false, plus = false, shade = false;
  bool operator==(const SlotLook&) const = default;
};

// What a tap on a slot row does.
enum class SlotTap : int32_t {
  Remove,        // the slot holds a hero: the removal popup
  PreStepToast,  // locked and not the next to open: "Toast_Crystal_PreStep_Unlock"
  BuySlot,       // locked and the next to open: the slot purchase box
  Select,        // open and free: the hero selection popup
  QuickClean,    // cooling down: the quick-clear buy box
};

struct SlotState {
  int32_t index = 0;
  int32_t openCount = 0;  // slots 0 to openCount - 1 are open
  bool hasHero = false;
  bool cooling = false;
};

// A hero or a cool-down shows neither mark; an open slot the plus; a locked one the lock, shaded
// unless it is the next to open.
SlotLook LookOf(const SlotState& slot);
SlotTap TapOf(const SlotState& slot);

// The remaining time as two-digit hours, minutes and seconds joined by colons, the hours whole
// past a day ("25:00:00"); a time at or below zero is "00:00:00". Writes into `out` (at least
// kCoolTimeChars) without allocating; answers the length.
inline constexpr int kCoolTimeChars = 24;
int CoolTimeText(engine::TimeSpan remaining, char* out);

// The heroes a resonance slot may take, in the list's order: those at their own level
// (levelsync 0), and unless resonance is unlimited not the top five (matched by hero id);
// nothing without the top five then.
std::vector<Shared<ZKShare::Define::SHero>> SelectableHeroes(
    const SharedList<Shared<ZKShare::Define::SHero>>& list, bool unlimited,
    const SharedList<Shared<ZKShare::Define::SHero>>& mostHeroes);

}  // namespace ResonanceRules
