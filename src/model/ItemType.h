#pragma once
// The item kinds, in the order the inventory sorts them (the item table's Type column names one).

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_ItemType(X)                                                                 \
  X(None, 0) X(Consumable, 1) X(Choiceitem, 2) X(Choicehero, 3) X(Fixed, 4) X(Timer, 5)     \
  X(Random, 6) X(Recover, 7) X(Enhance, 8) X(SoulStone, 9) X(Equipment, 10) X(Artifact, 11) \
  X(Event, 12) X(Ability, 13) X(End, 14)
// clang-format on
ENGINE_ENUM(ItemType, int32_t, ZK_ENUM_ItemType)
