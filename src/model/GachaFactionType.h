#pragma once
// How a faction summon chooses its faction (the summon table's FactionType column names one).

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_GachaFactionType(X) X(None, 0) X(Random, 1) X(Rotation, 2) X(Select, 3) X(End, 4)
ENGINE_ENUM(GachaFactionType, int32_t, ZK_ENUM_GachaFactionType)
