#pragma once
// The kinds of block on a race track (the race tile table's TileType column names one).

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_RaceTileType(X) \
  X(NONE, 0) X(NORMAL, 1) X(START, 2) X(FINISH, 3) X(ICE, 4) X(SCREAM, 5) X(FALL, 6) X(JUMP, 7)
ENGINE_ENUM(RaceTileType, int32_t, ZK_ENUM_RaceTileType)
