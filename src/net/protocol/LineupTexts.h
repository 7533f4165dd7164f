#pragma once
// The troop texts that battle and deck requests carry in their `heroids` field. A request holds
// its troop as one text: the slots in order joined by ";", an empty slot as an empty text, so
// that the server reads each hero's position from the count of ";" before it ("5;;7" keeps the
// second slot empty).

#include <cstdint>
#include <span>
#include <string>

namespace ServerProtocol {

// One slot of a battle line-up: the hero in it (0 for an empty slot) and, for a hired hero, the
// player who lent it (0 for one of the player's own heroes).
struct LineupSlot {
  int32_t heroid = 0;
  int64_t lenderid = 0;
};

// The line-up text of the begin and finish requests of battles: per slot an empty text when it
// holds no hero, the hero id for an own hero, and "r", the lender's id, "." and the hero id for a
// hired one; the slots joined by ";". {{3, 0}, {0, 0}, {9, 77}} gives "3;;r77.9", no slot "".
std::string BuildLineupText(std::span<const LineupSlot> slots);

// The defence deck text of the arenas: the hero ids of the slots in order joined by ";", a 0 (an
// empty slot) as an empty text. {12, 0, 34, 0} gives "12;;34;", no slot "". The slot list text of
// JoinSlotIds, named for the deck requests.
std::string BuildDeckText(std::span<const int32_t> heroids);

}  // namespace ServerProtocol
