#include "net/protocol/GachaRecords.h"

#include "engine/base/strings.h"

namespace ServerProtocol {

std::string BuildWishSlotsText(const std::vector<int32_t>& slots) {
  std::string text;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i > 0) text.push_back(';');
    if (slots[i] >= 1) text += std::to_string(slots[i]);
  }
  return text;
}

std::string BuildWishListText(const std::vector<std::string>& factionTexts) {
  std::string text;
  for (size_t i = 0; i < factionTexts.size(); ++i) {
    if (i > 0) text.push_back(';');
    text += factionTexts[i];
  }
  return text;
}

std::string BuildAutoDismissText(const std::vector<int32_t>& herotableids) {
  std::string text;
  for (size_t i = 0; i < herotableids.size(); ++i) {
    if (i > 0) text.push_back(';');
    text += std::to_string(herotableids[i]);
  }
  return text;
}

std::vector<std::string> ReadGachaBuyResult(std::string_view buyresult) {
  return engine::split(buyresult, ';');
}

}  // namespace ServerProtocol
