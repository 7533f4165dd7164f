#pragma once
// The buttons of the lobby's top menus (the menu setting table's Key column names one).

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_TopMenuType(X)                                                          \
  X(NONE, 0) X(SHOP, 1) X(EVENT, 2) X(DAILY, 3) X(POST, 4) X(FRIEND, 5) X(INVENTORY, 6) \
  X(QUEST, 7) X(NOTICE, 8) X(SPECIAL_SELLER, 9) X(EVENT_MENU, 10) X(LIMITED_SELLER, 11) \
  X(FIRST_INAPP, 12) X(SPECIAL_SELLER_SELECT, 13) X(End, 14)
// clang-format on
ENGINE_ENUM(TopMenuType, int32_t, ZK_ENUM_TopMenuType)
