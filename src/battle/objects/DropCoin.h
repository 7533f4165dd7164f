#pragma once
// A coin of the lobby's idle battle, dropped where an enemy fell; its flight is presentation. This
// base only counts its starts (the headless runner's coin); the shown coin
// (screens/battle/world/DropCoin) derives from it and flies on the engine's frame time.

#include <cstdint>

#include "engine/core/component.h"

class DropCoinBase : public engine::Component {
 public:
  int32_t InitCount = 0;

  virtual void Init() { ++InitCount; }
};
