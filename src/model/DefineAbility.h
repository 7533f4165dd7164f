#pragma once
// The display rule of hero ability options: the table values of percentage options are
// fractions (0.05 for five per cent) and are shown × 100; flat options show their value.

#include "model/define/ServerEnums.h"

namespace DefineAbility {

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

}  // namespace DefineAbility
