#pragma once
// Maps between grade names and grade numbers shared with the game server, and their inverses.
// Forward maps keep their listed order; each forward map's numbers are unique, so the inverse
// maps (number -> name) are built from them once, right after them.

#include <cstdint>
#include <string>

#include "engine/base/ordered_map.h"

namespace ZKShare::Define::Data {

using NameToNumber = engine::OrderedMap<std::string, int32_t>;
using NumberToName = engine::OrderedMap<int32_t, std::string>;
using NumberToNumber = engine::OrderedMap<int32_t, int32_t>;
using NameToName = engine::OrderedMap<std::string, std::string>;

namespace detail {
inline NameToNumber MakeHeroGradeMap() {
  NameToNumber map;
  const char* const names[] = {"C", "B", "B+", "A", "A+", "S", "S+", "SS", "SS+", "SSS"};
  int32_t grade = 1;
  for (const char* name : names) map.try_add(name, grade++);
  // The star grades follow: S1 = 11 ... S15 = 25.
  for (int32_t star = 1; star <= 15; ++star) map.try_add("S" + std::to_string(star), grade++);
  return map;
}

inline NumberToName Invert(const NameToNumber& forward) {
  NumberToName inverse;
  for (const auto& [name, number] : forward) inverse.try_add(number, name);
  return inverse;
}
}  // namespace detail

// Hero grades: "C" 1 ... "SSS" 10, then "S1" 11 ... "S15" 25.
inline const NameToNumber HeroGradeMap = detail::MakeHeroGradeMap();

// Bounty star count -> hero grade.
inline const NumberToNumber BountyStarGradeMap{
    {1, 2}, {2, 2}, {3, 4}, {4, 6}, {5, 8}, {6, 10},
};

inline const NameToNumber EquipGradeMap = [] {
  NameToNumber map;
  const char* const names[] = {"D", "C", "B", "B+", "A", "A+", "S", "S+", "SS", "SS+", "SSS"};
  int32_t grade = 1;
  for (const char* name : names) map.try_add(name, grade++);
  return map;
}();

// PvE ranking grade number -> name (6 is SSS as well).
inline const NumberToName PveGradeMap{
    {1, "B"}, {2, "A"}, {3, "S"}, {4, "SS"}, {5, "SSS"}, {6, "SSS"},
};

// The faction names with their Faction values.
inline const NameToNumber FactionMap{
    {"FIRE", 1}, {"WIND", 2}, {"NATURAL", 3}, {"WATER", 4}, {"LIGHT", 5}, {"DARK", 6},
};

// Social sites and their codes (texts).
inline const NameToName CompanyMap{
    {"FACEBOOK", "1"},
    {"TWITTER", "2"},
    {"INSTAGRAM", "3"},
};

inline const NameToNumber HousingGradeMap{
    {"B", 2}, {"A", 3}, {"S", 4}, {"SS", 5}, {"SSS", 6},
};

inline const NameToNumber AbilityGradeMap{
    {"A", 1},
    {"S", 2},
    {"SS", 3},
    {"SSS", 4},
};

inline const NumberToName HeroGradeRevMap = detail::Invert(HeroGradeMap);
inline const NumberToName EquipGradeRevMap = detail::Invert(EquipGradeMap);
inline const NumberToName FactionRevMap = detail::Invert(FactionMap);
inline const NumberToName HousingGradeRevMap = detail::Invert(HousingGradeMap);
inline const NumberToName AbilityGradeRevMap = detail::Invert(AbilityGradeMap);

}  // namespace ZKShare::Define::Data
