/*
 * Edits and searches wish texts by their separators and reads the unit id out of a draw result,
 * without keeping state.
 */
#include "content/gacha/GachaWishText.h"

#include <charconv>
#include <vector>

#include "engine/base/strings.h"

namespace GachaWishText {

std::string ReplaceSlot(std::string_view text, int32_t slot, int32_t value) {
  const std::vector<std::string> pieces = engine::split(text, ';');
  std::string rebuilt;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) rebuilt.push_back(';');
    // The sign test comes first because a negative slot would wrap in the cast.
    if (slot >= 0 && i == static_cast<size_t>(slot))
      rebuilt += value >= 1 ? std::to_string(value) : std::string();
    else
      rebuilt += pieces[i];
  }
  return rebuilt;
}

bool ContainsUnitId(std::string_view text, std::string_view unitId) {
  const std::string id(unitId);
  // The separators keep "203" from matching inside "1203;1207".
  return text.find(";" + id + ";") != std::string_view::npos || text.ends_with(";" + id) ||
         text.starts_with(id + ";");
}

std::optional<int32_t> ResultUnitId(std::string_view text) {
  std::string plain(text);
  for (std::string_view word : {std::string_view("item"), std::string_view("hero")}) {
    // The search resumes at the erased position, where the following text has moved up, so
    // "herohero12" becomes "12".
    for (size_t at = plain.find(word); at != std::string::npos; at = plain.find(word, at))
      plain.erase(at, word.size());
  }
  const std::string_view first = std::string_view(plain).substr(0, plain.find(','));
  int32_t id = 0;
  const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), id);
  // Requiring the parse to reach the end rejects a piece such as "12x".
  if (ec != std::errc() || end != first.data() + first.size() || first.empty()) return std::nullopt;
  return id;
}

}  // namespace GachaWishText
