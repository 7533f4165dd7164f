#pragma once
// Reward helpers. For now: the player level that the level-up reward display remembers, which
// the restart clears.

#include <cstdint>

class Helper_Reward {
 public:
  static inline int32_t lastCurrentLevel = 0;

  static void ResetLastCurrentLevel() { lastCurrentLevel = 0; }
};
