#pragma once
// The cash-shop tests' records: server times and the purchase records of the login reply.

#include <cstdint>
#include <memory>

#include "engine/base/datetime.h"
#include "model/define/PlayerRecords.h"

namespace shoptest {

inline engine::DateTime When(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *engine::DateTime::from_fields(y, mo, d, h, mi, s);
}

// A package bought `count` times in this period.
inline Shared<ZKShare::Define::SGoods> Goods(const char* id, int32_t count) {
  auto g = std::make_shared<ZKShare::Define::SGoods>();
  g->packageid = id;
  g->purchasecount = count;
  return g;
}

// A subscription with `days` days still to come.
inline Shared<ZKShare::Define::SSubscriptGoods> Subscription(const char* id, int32_t days) {
  auto g = std::make_shared<ZKShare::Define::SSubscriptGoods>();
  g->packageid = id;
  g->subscriptioncount = days;
  return g;
}

}  // namespace shoptest
