#include "content/gacha/GachaWishText.h"

#include <vector>

#include "engine/base/strings.h"

namespace GachaWishText {

std::string ReplaceSlot(std::string_view text, int32_t slot, int32_t value) {
  const std::vector<std::string> pieces = engine::split(text, ';');
  std::string rebuilt;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) rebuilt.push_back(';');
    if (slot >= 0 && i == static_cast<size_t>(slot))
      rebuilt += value >= 1 ? std::to_string(value) : std::string();
    else
      rebuilt += pieces[i];
  }
  return rebuilt;
}

bool ContainsUnitId(std::string_view text, std::string_view unitId) {
  const std::string id(unitId);
  return text.find(";" + id + ";") != std::string_view::npos || text.ends_with(";" + id) ||
         text.starts_with(id + ";");
}

}  // namespace GachaWishText
