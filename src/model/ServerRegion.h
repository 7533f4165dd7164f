#pragma once
// The regions of the game servers. The chosen region is stored and sent by its name.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_ServerRegion(X) \
  X(None, 0) X(ASIA1, 1) X(ASIA2, 2) X(NORTHAMERICA, 3) X(EUROPE, 4) X(End, 5)
ENGINE_ENUM(ServerRegion, int32_t, ZK_ENUM_ServerRegion)
