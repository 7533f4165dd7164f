/*
 * Builds battle line-ups slot by slot; deck texts come straight from JoinSlotIds.
 */
#include "net/protocol/LineupTexts.h"

#include "model/battle/LineupEntry.h"
#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

std::string BuildLineupText(std::span<const LineupSlot> slots) {
  std::string text;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Testing the index, not whether text is empty, keeps a leading empty slot: {{0, 0}, {5, 0}}
    // gives ";5".
    if (i > 0) text.push_back(';');
    Battle::AppendLineupEntry(text, std::to_string(slots[i].heroid),
                              std::to_string(slots[i].lenderid));
  }
  return text;
}

std::string BuildDeckText(std::span<const int32_t> heroids) { return JoinSlotIds(heroids); }

}  // namespace ServerProtocol
