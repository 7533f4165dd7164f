#pragma once
// The icon of one buff over a unit (or in the world boss's HUD), with its stack count. The unit
// that shows it keeps it; the battle only starts it. Init and the count are kept as given.

#include <cstdint>
#include <string>

#include "engine/core/component.h"

class BuffIcon : public engine::Component {
 public:
  std::string IconName;
  int32_t BuffID = 0;
  // The stack count shown (from 2 up); 0 shows none.
  int32_t Count = 0;
  int32_t InitCount = 0;

  void Init(std::string iconName, int32_t buffID) {
    IconName = std::move(iconName);
    BuffID = buffID;
    Count = 0;
    ++InitCount;
  }
  void SetCount(int32_t n) { Count = n >= 2 ? n : 0; }
};
