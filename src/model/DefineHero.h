#pragma once
// Hero count limits of troops and line-ups.

#include <cstdint>

namespace DefineHero {

inline constexpr int32_t MAX_HEROCOUNT = 5;  // heroes in a troop
inline constexpr int32_t MAX_HEROCOUNT_WORLDBOSS = 10;
inline constexpr int32_t MAX_HEROCOUNT_PVE_RANKING = 10;
inline constexpr int32_t MAX_HEROCOUNT_GUILDBATTLE_SLOT = 27;
inline constexpr int32_t MAX_HEROCOUNT_GUILDBATTLE = 10;
inline constexpr int32_t MAX_FACTION = 6;

}  // namespace DefineHero
