#include "net/protocol/LineupTexts.h"

namespace ServerProtocol {

std::string BuildLineupText(std::span<const LineupSlot> slots) {
  std::string text;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) text.push_back(';');
    const LineupSlot& slot = slots[i];
    if (slot.heroid == 0) continue;
    if (slot.lender != 0) {
      text.push_back('r');
      text += std::to_string(slot.lender);
      text.push_back('.');
    }
    text += std::to_string(slot.heroid);
  }
  return text;
}

std::string BuildDeckText(std::span<const int32_t> heroids) {
  std::string text;
  for (size_t i = 0; i < heroids.size(); ++i) {
    if (i > 0) text.push_back(';');
    if (heroids[i] != 0) text += std::to_string(heroids[i]);
  }
  return text;
}

}  // namespace ServerProtocol
