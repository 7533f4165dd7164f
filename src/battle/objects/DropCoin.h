#pragma once
// A coin of the lobby's idle battle, dropped where an enemy fell; its flight is presentation.

#include <cstdint>

#include "engine/core/component.h"

class DropCoin : public engine::Component {
 public:
  int32_t InitCount = 0;

  void Init() { ++InitCount; }
};
