#pragma once
// The type of an equipment piece, as equipment rows name it in their Type cell.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_EquipSubType(X)                                                              \
  X(NONE, 0) X(ARTIFACT, 1) X(SIGNATURE, 2) X(HEAVYWEAPON, 3) X(LIGHTWEAPON, 4) X(STAFF, 5) \
  X(HELM, 6) X(HOOD, 7) X(HAT, 8) X(HEAVYARMOR, 9) X(LIGHTARMOR, 10) X(CLOTHARMOR, 11)     \
  X(HEAVYBOOTS, 12) X(LIGHTBOOTS, 13) X(CLOTHBOOTS, 14) X(End, 15)
// clang-format on
ENGINE_ENUM(EquipSubType, int32_t, ZK_ENUM_EquipSubType)
