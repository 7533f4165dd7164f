#pragma once
// Definitions of the cash shop. For now: its tabs, whose names form the keys of their red dots.

#include <cstdint>

#include "engine/base/enum.h"

namespace DefineCashShop {

// Tab 3 has two names; Cash is declared first, so it is the name a value gives.
#define ZK_ENUM_DefineCashShop_CashShopTabType(X)                                              \
  X(Daily, 0) X(Weekly, 1) X(Monthly, 2) X(Cash, 3) X(STAR, 3) X(Limited, 4) X(Subscription, 5) \
  X(Hero, 6) X(Beginner, 7) X(Growth, 8) X(Special, 9) X(Skein, 10) X(Skin, 11) X(Null, 12)
ENGINE_ENUM(CashShopTabType, int32_t, ZK_ENUM_DefineCashShop_CashShopTabType)

}  // namespace DefineCashShop
