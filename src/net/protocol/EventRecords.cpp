/*
 * Passes event boss slots straight to BuildLineupText, as EventBossSlot aliases LineupSlot.
 */
#include "net/protocol/EventRecords.h"

namespace ServerProtocol {

std::string BuildEventBeginHeroIds(std::span<const EventBossSlot> slots) {
  return BuildLineupText(slots);
}

}  // namespace ServerProtocol
