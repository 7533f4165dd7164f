#pragma once
// The lobby's red dots. Only the refresh request exists so far: each refresh of a kind raises
// OnRefresh, on which the red-dot views redraw themselves.

#include <cstdint>

#include "engine/base/enum.h"
#include "engine/core/signal.h"

#define ZK_ENUM_RedDotType(X) X(NONE, 0) X(NOTICE, 1)
ENGINE_ENUM(RedDotType, int32_t, ZK_ENUM_RedDotType)

class RedDotManager {
 public:
  static inline engine::Signal<RedDotType> OnRefresh;
  static void Refresh(RedDotType type) { OnRefresh.raise(type); }
};
