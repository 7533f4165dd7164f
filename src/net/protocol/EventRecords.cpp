#include "net/protocol/EventRecords.h"

namespace ServerProtocol {

std::string BuildEventBeginHeroIds(std::span<const EventBossSlot> slots) {
  std::string text;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) text += ';';
    const EventBossSlot& slot = slots[i];
    if (slot.heroid == 0) continue;
    if (slot.lenderid != 0) text += 'r' + std::to_string(slot.lenderid) + '.';
    text += std::to_string(slot.heroid);
  }
  return text;
}

}  // namespace ServerProtocol
