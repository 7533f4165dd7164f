#pragma once
// A member's camp on the guild field travels as text in `camppos`: x and y in decimal joined by a
// comma ("3,4").

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "model/content/dungeon/DefineDungeon.h"

namespace GuildCampPos {

using Point = DefineDungeon::GridPoint;

// The cell of a camp position; none unless the text is exactly two decimal integers joined by ",".
inline std::optional<Point> Parse(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 == text.size())
    return std::nullopt;
  Point cell;
  const char* begin = text.data();
  const char* mid = begin + comma;
  const char* end = begin + text.size();
  const auto x = std::from_chars(begin, mid, cell.x);
  if (x.ec != std::errc() || x.ptr != mid) return std::nullopt;
  const auto y = std::from_chars(mid + 1, end, cell.y);
  if (y.ec != std::errc() || y.ptr != end) return std::nullopt;
  return cell;
}

inline std::string Format(Point cell) {
  return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

}  // namespace GuildCampPos
