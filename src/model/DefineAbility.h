#pragma once
// The display rule of hero ability options: the table values of percentage options are
// fractions (0.05 for five per cent) and are shown × 100; flat options show their value.

#include "model/define/ServerEnums.h"

namespace DefineAbility {

constexpr bool IsPercentAbility(ZKShare::Define::AbilityOptionType type) {
  switch (static_cast<int32_t>(type)) {
    case 8: case 9: case 10: case 14: case 15: case 17: case 18: case 19: case 20: case 21:
    case 22: case 24: case 25: case 26: case 27: case 28:
      return true;
    default:
      return false;
  }
}

constexpr float ConvertValue(ZKShare::Define::AbilityOptionType type, float value) {
  return IsPercentAbility(type) ? value * 100.0f : value;
}

}  // namespace DefineAbility
