#include "model/content/dungeon/DungeonTileTexts.h"

#include <charconv>
#include <system_error>

#include "engine/base/strings.h"

namespace DungeonTileTexts {

namespace {

std::optional<int32_t> DungeonTileTextsInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> SplitValues(std::string_view tileValue, char separator) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (;;) {
    const size_t cut = tileValue.find(separator, from);
    pieces.emplace_back(tileValue.substr(from, cut == std::string_view::npos ? cut : cut - from));
    if (cut == std::string_view::npos) return pieces;
    from = cut + 1;
  }
}

std::optional<float> ReadMirror(std::string_view parameters) {
  std::optional<float> scale;
  for (const std::string& part : SplitValues(parameters, '_')) {
    std::string bare;
    for (char c : part) {
      if (c != '[' && c != ']') bare += c;
    }
    const std::vector<std::string> elements = SplitValues(bare, ';');
    if (engine::to_upper_ascii(elements[0]) != "REVERSE") continue;
    const std::optional<int32_t> flag =
        elements.size() > 1 ? DungeonTileTextsInt(elements[1]) : std::nullopt;
    scale = flag && *flag != 1 ? 1.0f : -1.0f;
  }
  return scale;
}

int32_t ReadValue(std::string_view tileValue) { return DungeonTileTextsInt(tileValue).value_or(0); }

ValueRange ReadRange(std::string_view tileValue) {
  const std::vector<std::string> sides = SplitValues(tileValue, '~');
  ValueRange range;
  range.min = DungeonTileTextsInt(sides[0]).value_or(0);
  range.max = sides.size() > 1 ? DungeonTileTextsInt(sides[1]).value_or(0) : 0;
  return range;
}

}  // namespace DungeonTileTexts
