#pragma once
// Values the run game's tests build: an amount of gold, the amounts of a reward list, and a
// hero's run record.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"

namespace runvalues {

inline Rewards Gold(int64_t amount) {
  Rewards r;
  r.wealth = ZKShare::Define::Wealth::CURRENCY;
  r.Currency.CurrencyType = ZKShare::Define::Currency::GOLD;
  r.Currency.Amount = amount;
  return r;
}

inline std::vector<int64_t> Amounts(const RewardList& list) {
  std::vector<int64_t> out;
  for (const Rewards& r : list) out.push_back(r.Currency.Amount);
  return out;
}

inline Shared<ZKShare::Define::SRunHero> Ran(int32_t heroid, engine::DateTime time) {
  auto h = std::make_shared<ZKShare::Define::SRunHero>();
  h->heroid = heroid;
  h->time = time;
  return h;
}

}  // namespace runvalues
