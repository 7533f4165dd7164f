#pragma once
// The battle's unit condition text: integers joined by ";", HP and MP of the five ally slots in
// slot order, then of the five enemy slots (HP 0..100000, MP 0..10000). Part k of the text is
// none when the text is shorter or the part is no number, and the reader leaves that value.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace MazeConditionText {

inline std::vector<std::optional<int32_t>> ReadParts(std::string_view text) {
  std::vector<std::optional<int32_t>> parts;
  for (const std::string& part : engine::split(text, ';'))
    parts.push_back(engine::parse_int32(engine::trim(part)));
  return parts;
}

// Part k, or none past the end.
inline std::optional<int32_t> Part(const std::vector<std::optional<int32_t>>& parts, size_t k) {
  return k < parts.size() ? parts[k] : std::nullopt;
}

// The enemy slots' parts begin after the five ally slots.
inline constexpr size_t kEnemyPartsBegin = 10;

}  // namespace MazeConditionText
