#pragma once
// Readers of cell texts that several tables share: integer lists, place lists, dates with a
// default for a blank cell, and grade names written with "+".

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/strings.h"

namespace TableData {

// The entries of a ","-separated list that read as 32-bit integers, in order; the others are
// left out.
inline std::vector<int32_t> IntList(std::string_view text) {
  std::vector<int32_t> out;
  for (const std::string& part : engine::split(text, ',')) {
    if (std::optional<int32_t> v = engine::parse_int32(part)) out.push_back(*v);
  }
  return out;
}

// The 0-based places of a list of 1-based place numbers joined by ",": each part that reads as a
// 32-bit integer gives its value less 1, in order; the others, and the one number without a
// predecessor, are left out.
inline std::vector<int32_t> PlaceList(std::string_view text) {
  std::vector<int32_t> places;
  for (const std::string& part : engine::split(text, ',')) {
    const std::optional<int32_t> number = engine::parse_int32(part);
    if (number && *number != std::numeric_limits<int32_t>::min()) places.push_back(*number - 1);
  }
  return places;
}

// A date cell: `blank` for a blank cell, none for a date that cannot be read.
inline std::optional<engine::DateTime> DateOr(std::string_view text, engine::DateTime blank) {
  if (engine::trim(text).empty()) return blank;
  return engine::DateTime::parse(text);
}

// The end of a period without an end date.
inline engine::DateTime NoEndDate() { return *engine::DateTime::from_fields(9999, 12, 1); }

// A grade name as the grade enumeration spells it: every "+" becomes "_Plus" ("SS+" -> "SS_Plus").
inline std::string PlusGradeName(std::string_view grade) {
  std::string name;
  name.reserve(grade.size() + 8);
  for (char c : grade) {
    if (c == '+') {
      name += "_Plus";
    } else {
      name.push_back(c);
    }
  }
  return name;
}

}  // namespace TableData
