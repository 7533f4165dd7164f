#pragma once
// How a ranking reward bracket is bounded: by one rank, or by a range of ranks. The guild war
// rank table names these in its RankType column (exact case).

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_ArenaRankType(X) X(None, 0) X(Rank, 1) X(Range, 2) X(End, 3)
ENGINE_ENUM(ArenaRankType, int32_t, ZK_ENUM_ArenaRankType)
