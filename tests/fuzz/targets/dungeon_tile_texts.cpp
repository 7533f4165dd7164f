// The dungeon map's and tile table's texts: any Parameters text mirrors by -1 or +1 or not at
// all; any TileValue splits into pieces that join back to it, and its number and range read the
// same when written back.
#include <algorithm>
#include <string>

#include "content/dungeon/DungeonTileTexts.h"
#include "fuzz/FuzzTarget.h"

namespace D = DungeonTileTexts;

ZK_FUZZ_TARGET(dungeon_tile_texts) {
  const std::string text(fuzz::Text(data, size));
  const auto mirror = D::ReadMirror(text);
  ZK_FUZZ_CHECK(!mirror || *mirror == 1.0f || *mirror == -1.0f);
  for (char separator : {'~', ',', '_'}) {
    const auto pieces = D::SplitValues(text, separator);
    ZK_FUZZ_CHECK(pieces.size() ==
                  static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i)
      joined += (i > 0 ? std::string(1, separator) : "") + pieces[i];
    ZK_FUZZ_CHECK(joined == text);
  }
  const int32_t value = D::ReadValue(text);
  ZK_FUZZ_CHECK(D::ReadValue(std::to_string(value)) == value);
  const D::ValueRange range = D::ReadRange(text);
  ZK_FUZZ_CHECK(D::ReadRange(std::to_string(range.min) + "~" + std::to_string(range.max)) == range);
  return 0;
}
