#pragma once
// The layouts of the cash shop's package lists. A tab's layout comes from the arrangement text of
// its first package; the growth tab always uses DrawGrow1N; Null is no layout.

#include <cstdint>

#include "engine/base/enum.h"

namespace DefineCashShop {

#define ZK_ENUM_DefineCashShop_CashShopDrawType(X) \
  X(Draw1HN, 0)                                    \
  X(Draw1N, 1) X(Draw2N, 2) X(Draw3N, 3) X(Draw2L, 4) X(Draw3L, 5) X(DrawGrow1N, 6) X(Null, 7)
ENGINE_ENUM(CashShopDrawType, int32_t, ZK_ENUM_DefineCashShop_CashShopDrawType)

}  // namespace DefineCashShop
