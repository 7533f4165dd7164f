/*
 * Cuts table cells at a separator and parses each piece on its own, so one unreadable piece falls
 * back without spoiling the others. No state is shared; readers that index the first piece rely on
 * the split returning at least one, even for empty text.
 */
#include "model/content/dungeon/DungeonTileTexts.h"

#include "engine/base/strings.h"
#include "model/content/dungeon/DefineDungeon.h"

namespace DungeonTileTexts {

std::vector<std::string> SplitValues(std::string_view tileValue, char separator) {
  return engine::split(tileValue, separator);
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
        elements.size() > 1 ? DefineDungeon::ReadTextInt(elements[1]) : std::nullopt;
    // REVERSE without a readable flag still mirrors: "[REVERSE]" and "[REVERSE;1]" give -1, while
    // "[REVERSE;0]" gives +1.
    scale = flag && *flag != 1 ? 1.0f : -1.0f;
  }
  return scale;
}

int32_t ReadValue(std::string_view tileValue) {
  return DefineDungeon::ReadTextInt(tileValue).value_or(0);
}

ValueRange ReadRange(std::string_view tileValue) {
  const std::vector<std::string> sides = SplitValues(tileValue, '~');
  ValueRange range;
  range.min = DefineDungeon::ReadTextInt(sides[0]).value_or(0);
  // "5~9" gives 5 and 9, but a plain "5" gives 5 and 0, so max can be below min.
  range.max = sides.size() > 1 ? DefineDungeon::ReadTextInt(sides[1]).value_or(0) : 0;
  return range;
}

ObjectPosition ReadObjectPosition(std::string_view objectPosition) {
  // Only blank text keeps the struct's y of 0.05; "1.5" gives (1.5, 0) and "1,2,3" gives (1, 2),
  // both with fault set.
  if (engine::trim(objectPosition).empty()) return {};
  const std::vector<std::string> tokens = SplitValues(objectPosition, ',');
  const std::optional<float> x = engine::parse_float(tokens[0]);
  const std::optional<float> y =
      tokens.size() > 1 ? engine::parse_float(tokens[1]) : std::optional<float>();
  ObjectPosition position;
  position.x = x.value_or(0.0f);
  position.y = y.value_or(0.0f);
  position.fault = !x || !y || tokens.size() > 2;
  return position;
}

}  // namespace DungeonTileTexts
