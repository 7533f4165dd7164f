#pragma once
// Fixed numbers of the player's account.

#include <cstdint>

namespace DefineAccount {

// Fast idle collections per day before the VIP extras. The daily reset refills the allowance
// from it, and the idle-reward screens find the price row of the next fast collection from it
// and the count still available.
inline constexpr int32_t MAX_FASTIDLE = 3;

}  // namespace DefineAccount
