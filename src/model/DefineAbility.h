#pragma once
// The rules of hero abilities that need no table: the grade letters and their title keys, the
// option row index's encoding (100 x option + 10 x grade + value index), the lock bits of the
// three lines, and the display rule of option values: the table values of percentage options are
// fractions (0.05 for five per cent) and are shown x 100; flat options show their value. The
// rules that read the ability tables are in tables/DefineAbilityTables.h.

#include <cstdint>
#include <span>
#include <string>

#include "model/define/ServerEnums.h"

namespace DefineAbility {

inline constexpr int32_t ABILITYMINGRADE = 1;
inline constexpr int32_t ABILITYMAXGRADE = 4;
// The number of option lines a hero type carries.
inline constexpr int32_t kLineCount = 3;

constexpr bool IsPercentAbility(ZKShare::Define::AbilityOptionType type) {
  constexpr int32_t kPercentOptions[] = {8,  9,  10, 14, 15, 17, 18, 19,
                                         20, 21, 22, 24, 25, 26, 27, 28};
  for (int32_t option : kPercentOptions) {
    if (static_cast<int32_t>(type) == option) return true;
  }
  return false;
}

constexpr float ConvertValue(ZKShare::Define::AbilityOptionType type, float value) {
  return IsPercentAbility(type) ? value * 100.0f : value;
}

// The grade letters of a grade number: 2 "S", 3 "SS", 4 "SSS", any other value "A".
inline std::string ConvertAbilityGrade(int32_t value) {
  switch (value) {
    case 2:
      return "S";
    case 3:
      return "SS";
    case 4:
      return "SSS";
    default:
      return "A";
  }
}

// The title key of a grade number; empty for a number outside 1 to 4.
inline std::string GetGradeLocalize(int32_t grade) {
  switch (grade) {
    case 1:
      return "ui_localize_ability_grade_a";
    case 2:
      return "ui_localize_ability_grade_s";
    case 3:
      return "ui_localize_ability_grade_ss";
    case 4:
      return "ui_localize_ability_grade_sss";
    default:
      return "";
  }
}

// What an option row index encodes (integer arithmetic): 1234 is option 12, grade 3, value 4.
constexpr int32_t indexToValueIndex(int32_t i) { return i % 10; }
constexpr int32_t indexToGrade(int32_t i) { return (i % 100) / 10; }
constexpr int32_t indexToIndex(int32_t i) { return i / 100; }

// The lock mask a currency roll sends: the bits FIRST, SECOND, THIRD (2, 4, 8) of the locked
// lines or-ed; 0 with no line locked (never NONE). Flags past the third line are ignored.
constexpr int32_t LockMask(std::span<const bool> locks) {
  using ZKShare::Define::LockAbilityType;
  constexpr LockAbilityType kBits[] = {LockAbilityType::FIRST, LockAbilityType::SECOND,
                                       LockAbilityType::THIRD};
  int32_t mask = 0;
  for (size_t i = 0; i < locks.size() && i < std::size(kBits); ++i) {
    if (locks[i]) mask |= static_cast<int32_t>(kBits[i]);
  }
  return mask;
}

}  // namespace DefineAbility
