#pragma once
// The icon of one buff over a unit (or in the world boss's HUD), with its stack count. The unit
// that shows it keeps it; the battle only starts it and sets its count. This base keeps what it
// was given (the headless runner's icon); the shown icon (screens/battle/world/BuffIcon) derives
// from it and draws the sprite and the number.

#include <cstdint>
#include <string>

#include "engine/core/component.h"

class BuffIconBase : public engine::Component {
 public:
  std::string IconName;
  int32_t BuffID = 0;
  // The stack count shown (from 2 up); 0 shows none.
  int32_t Count = 0;
  int32_t InitCount = 0;

  virtual void Init(std::string iconName, int32_t buffID) {
    IconName = std::move(iconName);
    BuffID = buffID;
    Count = 0;
    ++InitCount;
  }
  virtual void SetCount(int32_t n) { Count = n >= 2 ? n : 0; }
};
