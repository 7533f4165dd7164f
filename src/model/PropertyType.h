#pragma once
// The property (element, faction) of heroes, cards and pools. Faction numbers in tables and
// records use the same values.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_PropertyType(X) \
  X(None, 0) X(Fire, 1) X(Wind, 2) X(Natrue, 3) X(Water, 4) X(Light, 5) X(Dark, 6) X(End, 7)
ENGINE_ENUM(PropertyType, int32_t, ZK_ENUM_PropertyType)
