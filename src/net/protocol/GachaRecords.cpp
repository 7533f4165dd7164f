#include "net/protocol/GachaRecords.h"

#include "engine/base/strings.h"
#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

// Not JoinSlotIds: a wish slot is empty for any id below 1, not only for 0.
std::string BuildWishSlotsText(const std::vector<int32_t>& slots) {
  return JoinIdItems(slots, [](int32_t id) { return id < 1; });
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
  return JoinIds(herotableids);
}

std::vector<std::string> ReadGachaBuyResult(std::string_view buyresult) {
  return engine::split(buyresult, ';');
}

}  // namespace ServerProtocol
