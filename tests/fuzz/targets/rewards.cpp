// Reward strings of the balance tables and reward bags of replies, over a minimal registry: the
// first byte picks which, the rest is the string or the bag's JSON. Whatever reads is merged and
// sorted into display order.
#include <memory>

#include "engine/io/json.h"
#include "fuzz/FuzzTarget.h"
#include "model/define/SProperty.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Reward.h"

ZK_FUZZ_TARGET(rewards) {
  static const bool registry = TableManager::Init(registrytest::MakeMinimalGroup()).ok();
  ZK_FUZZ_CHECK(registry);
  const auto [selector, text] = fuzz::Pick(data, size);
  RewardList list;
  if (selector & 1) {
    auto bag = engine::json::decode<ZKShare::Define::SProperty>(text);
    if (!bag) return 0;
    list = Helper_Reward::ConvertSpropertyToRewardList(
        std::make_shared<ZKShare::Define::SProperty>(std::move(bag).value()));
  } else {
    auto read = Helper_Reward::ReturnRewards(text, selector >> 4, (selector >> 1) & 7);
    if (!read) return 0;
    list = std::move(*read);
  }
  const size_t before = list.size();
  Helper_Reward::CombineRewardList(list, true);
  ZK_FUZZ_CHECK(list.size() <= before);
  return 0;
}
