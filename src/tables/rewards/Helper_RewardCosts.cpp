// The cost checks, percentages, owned amounts and idle yields of Helper_Reward.

#include <cstdint>
#include <string>

#include "core/Localize.h"
#include "engine/base/numeric.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;
namespace env = RewardEnvironment;

// The hook is called directly because its answer is needed, so it is tested first; until it is
// installed, no item cost can be paid.
bool CanPayItem(const Rewards& cost) {
  // An item cost without its row names no stack, so it cannot be paid.
  if (!cost.Item.tItem || !env::IsVaildItemAmount) return false;
  return env::IsVaildItemAmount(cost.Item.tItem->Index, cost.Item.Amount);
}

// The first entry that cannot be paid, or nullptr.
const Rewards* FirstUnpayable(const RewardList& costs) {
  // The result points into costs and is valid only as long as that list lives.
  for (const Rewards& cost : costs) {
    if (cost.wealth == Wealth::ITEM && !CanPayItem(cost)) return &cost;
    if (cost.wealth == Wealth::CURRENCY &&
        !Helper_Currency::IsVaildCurrency(cost.Currency.CurrencyType, cost.Currency.Amount)) {
      return &cost;
    }
  }
  // Also reached for an empty list, which therefore counts as payable.
  return nullptr;
}

// The amount that a percentage changes: the currency's or the item's; none for other kinds.
int64_t* ScaledAmount(Rewards& reward) {
  // The pointer leads into the reward passed in, so the percentage methods change their own
  // by-value copy through it and then return that copy.
  if (reward.wealth == Wealth::CURRENCY) return &reward.Currency.Amount;
  if (reward.wealth == Wealth::ITEM) return &reward.Item.Amount;
  return nullptr;
}

// The amount of the first currency reward of that kind, as a 32-bit integer; 0 without one.
int32_t FirstCurrencyAmount(const RewardList& rewards, Currency type) {
  // Later entries of the same kind are not added to the first.
  for (const Rewards& r : rewards) {
    if (r.wealth == Wealth::CURRENCY && r.Currency.CurrencyType == type) {
      return static_cast<int32_t>(r.Currency.Amount);
    }
  }
  return 0;
}

// base + base·t/100 + base·v + base·h in single precision, added in this order.
int32_t WithIdleBonuses(int32_t base, float trainingPercent, float vipFraction,
                        float housingFraction) {
  // Every bonus is taken from the base, so they do not compound. trainingPercent is a percentage,
  // the other two are fractions: base 200 with 10, 0.25 and 0.5 gives 200 + 20 + 50 + 100 = 370.
  // The sum is cut to an integer only at the end.
  const float g = static_cast<float>(base);
  const float total = g + g * trainingPercent / 100.0f + g * vipFraction + g * housingFraction;
  return engine::trunc_to_int32(total);
}

}  // namespace

bool Helper_Reward::IsNotVaildRewards(const RewardList& _rewards) {
  return FirstUnpayable(_rewards) == nullptr;
}

bool Helper_Reward::IsNotVaildRewardsNotice(const RewardList& _rewards) {
  const Rewards* missing = FirstUnpayable(_rewards);
  if (!missing) return true;
  // FirstUnpayable returns only currency or item entries, so the other branch can read Item
  // without a further check.
  if (missing->wealth == Wealth::CURRENCY) {
    Helper_Currency::NotEnoughNotice(missing->Currency.CurrencyType);
  } else {
    Helper_Currency::NotEnoughNotice(
        missing->Item.tItem ? Localize::TextOrKey(missing->Item.tItem->Name) : std::string());
  }
  return false;
}

bool Helper_Reward::IsNotVaildRewardsNotice(const Rewards& _reward) {
  return IsNotVaildRewardsNotice(RewardList{_reward});
}

// Multiplying before dividing keeps the fraction until the end: 15 percent off 99 is 85 * 99 =
// 8415, then 84. A discount of 100 leaves 0.
Rewards Helper_Reward::Discount(Rewards _reward, int32_t _discount) {
  int64_t* amount = ScaledAmount(_reward);
  if (!amount || _discount < 0 || _discount > 100) return _reward;
  *amount = engine::wrap_mul<int64_t>(100 - _discount, *amount) / 100;
  return _reward;
}

// 12.5 percent off 200 is 87.5 * 200 = 17500, then 175. The whole amount passes through a float,
// which holds every integer exactly only up to 16777216.
Rewards Helper_Reward::Discount(Rewards _reward, float _discount) {
  int64_t* amount = ScaledAmount(_reward);
  // Written so that NaN fails the range test too.
  if (!amount || !(_discount >= 0.0f && _discount <= 100.0f)) return _reward;
  float factor = 100.0f - _discount;
  if (factor < 0.0f) factor = 0.0f;
  if (factor > 100.0f) factor = 100.0f;
  *amount = engine::trunc_to_int64(factor * static_cast<float>(*amount)) / 100;
  return _reward;
}

// The bonus is rounded down before it is added: 15 percent on 99 is 1485 / 100 = 14, which gives
// 113. There is no upper limit on the percentage.
Rewards Helper_Reward::Impression(Rewards _reward, int32_t _impression) {
  int64_t* amount = ScaledAmount(_reward);
  if (!amount || _impression < 0) return _reward;
  *amount = engine::wrap_add(*amount, engine::wrap_mul<int64_t>(*amount, _impression) / 100);
  return _reward;
}

Rewards Helper_Reward::Impression(Rewards _reward, float _impression) {
  int64_t* amount = ScaledAmount(_reward);
  // A NaN bonus would truncate to the smallest integer; it changes nothing, like a negative one.
  if (!amount || !(_impression >= 0.0f)) return _reward;
  // Only the bonus passes through a float; the base amount stays an exact integer. For 250 and 2.5
  // the product is 625, the bonus 6 and the result 256.
  const int64_t bonus = engine::trunc_to_int64(static_cast<float>(*amount) * _impression);
  *amount = engine::wrap_add(*amount, bonus / 100);
  return _reward;
}

std::pair<int64_t, int64_t> Helper_Reward::GetRewardAmount(const Rewards& _reward) {
  switch (_reward.wealth) {
    case Wealth::CURRENCY:
      return {Helper_Currency::GetCurrency(_reward.Currency.CurrencyType), _reward.Currency.Amount};
    case Wealth::ITEM: {
      const int64_t owned =
          _reward.Item.tItem && env::ItemAmount ? env::ItemAmount(_reward.Item.tItem->Index) : 0;
      return {owned, _reward.Item.Amount};
    }
    // Equipment reports 1 of 1, whatever amount the reward carries.
    case Wealth::EQUIP:
      return {1, 1};
    case Wealth::VIPPOINT:
      return {env::Value(env::VipPoint, int64_t{0}), _reward.VipPoint.Amount};
    default:
      return {0, 0};
  }
}

std::tuple<int32_t, int32_t, int32_t> Helper_Reward::GetIdleMinutesRewards() {
  const TableData::TableData_Stageidle* row = env::Value(
      env::CurrentStageIdle, static_cast<const TableData::TableData_Stageidle*>(nullptr));
  if (!row) return {0, 0, 0};
  // The two zeros keep user experience and VIP points out of the list. An empty text gives no
  // list, and the empty one used instead makes gold and hero experience 0.
  const RewardList basic = ReturnRewards(row->BasicReward, 0, 0).value_or(RewardList{});
  const int32_t perMinute = TableData::IdleRewardsPerMinute(*row);
  // The yield is scaled to a minute before the bonuses: 30 gold at 2 per minute is 60, and the
  // bonuses are then taken from 60.
  const int32_t gold = engine::wrap_mul(perMinute, FirstCurrencyAmount(basic, Currency::GOLD));
  const int32_t heroExp =
      engine::wrap_mul(perMinute, FirstCurrencyAmount(basic, Currency::HERO_EXP));
  auto training = [](Currency type) { return env::TrainingStat ? env::TrainingStat(type) : 0.0f; };
  // User experience gets none of the bonuses, only the factor per minute.
  return {WithIdleBonuses(gold, training(Currency::GOLD), env::Value(env::IdleGoldAddPercent, 0.0f),
                          env::Value(env::HousingGoldPercent, 0.0f)),
          WithIdleBonuses(heroExp, training(Currency::HERO_EXP),
                          env::Value(env::IdleHeroExpAddPercent, 0.0f),
                          env::Value(env::HousingHeroExpPercent, 0.0f)),
          engine::wrap_mul(row->UserExp, perMinute)};
}
