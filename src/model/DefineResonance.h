#pragma once
// Fixed numbers of resonance.

#include <cstdint>

namespace DefineResonance {

inline constexpr int32_t MaxCrystalProportionLevel = 10;

}  // namespace DefineResonance
