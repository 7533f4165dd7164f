#pragma once
// The kind of a unit row: heroes, monsters, bosses and the hero skins that stand as units. Unit
// rows name it in text.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_UnitType(X) X(NONE, 0) X(HERO, 1) X(MONSTER, 2) X(BOSS, 3) X(HERO_SKIN, 4)
ENGINE_ENUM(UnitType, int32_t, ZK_ENUM_UnitType)
