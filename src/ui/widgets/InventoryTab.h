#pragma once
// The tab row of the inventory: everything, items or equipment.

#include <cstdint>

#include "engine/base/enum.h"
#include "ui/widgets/ButtonBase.h"

#define ZK_ENUM_InvenTapType(X) X(ALL, 0) X(ITEM, 1) X(EQUIPMENT, 2)
ENGINE_ENUM(InvenTapType, int32_t, ZK_ENUM_InvenTapType)

class InventoryTab : public ButtonBase<InvenTapType> {};

class InventoryTabBase : public ButtonMenuBase<InvenTapType, InventoryTab> {};
