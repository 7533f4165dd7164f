#pragma once
// The dungeon map's and tile table's texts: a map row's Parameters ("[REVERSE;1]_..."), which may
// mirror the tile's object, and a tile row's TileValue (a number, a "min~max" range, or a list).
// They are table data: whatever does not read keeps the default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DungeonTileTexts {

// The x scale of the tile's object: -1 for a "_"-part whose first ";"-element is REVERSE (any
// case, "[" and "]" dropped), +1 when its second element reads as an integer other than 1; the
// last such part decides. None when no part says REVERSE.
std::optional<float> ReadMirror(std::string_view parameters);

// The whole text as an integer; 0 for anything else.
int32_t ReadValue(std::string_view tileValue);

struct ValueRange {
  int32_t min = 0;
  int32_t max = 0;
  friend bool operator==(const ValueRange&, const ValueRange&) = default;
};
// "min~max"; a side that does not read is 0.
ValueRange ReadRange(std::string_view tileValue);

struct ObjectPosition {
  float x = 0.0f;
  float y = 0.05f;
  // A coordinate did not read (or is missing), or more than two were written.
  bool fault = false;
  friend bool operator==(const ObjectPosition&, const ObjectPosition&) = default;
};
// A tile row's ObjectPositon "x,y": (0, 0.05) when blank; otherwise each coordinate that does not
// read (a missing y too) is 0.
ObjectPosition ReadObjectPosition(std::string_view objectPosition);

// The text split on the separator (the empty pieces kept).
std::vector<std::string> SplitValues(std::string_view tileValue, char separator);

}  // namespace DungeonTileTexts
