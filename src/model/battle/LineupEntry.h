#pragma once
// One slot of the line-up text that battle requests carry in their `heroids` field. The slots of a
// line-up are joined by ";" (an empty slot stays an empty item, so the server reads each hero's
// position from the count of ";" before it); this is how one slot is spelt. The saved troops (kept
// as text) and the request builders of the battle calls both write their slots through it.

#include <string>
#include <string_view>

namespace Battle {

// Appends the slot of hero `heroid` lent by player `lenderid` (both decimal texts): nothing when
// the hero is "0" (an empty slot, whatever the lender), the hero id when the lender is "0" (one of
// the player's own heroes), else "r", the lender's id, "." and the hero id ("r77.9").
inline void AppendLineupEntry(std::string& text, std::string_view heroid,
                              std::string_view lenderid) {
  if (heroid == "0") return;
  if (lenderid != "0") {
    text.push_back('r');
    text += lenderid;
    text.push_back('.');
  }
  text += heroid;
}

}  // namespace Battle
