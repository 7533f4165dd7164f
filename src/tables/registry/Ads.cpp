/*
 * Maps an ad reward type to a configuration key, reads the reward text stored there and turns it
 * into a reward list or a filled property bag. Both forms go through RewardText, so they agree on
 * which text a type has.
 */
#include "tables/registry/Ads.h"

#include <memory>
#include <string>

#include "tables/registry/Config.h"
#include "tables/rewards/Helper_Reward.h"

namespace TableManager {

namespace Ads {

// The views point at string literals, so they stay valid after the call.
std::string_view RewardKey(AdsRewardType type) {
  switch (type) {
    case AdsRewardType::ADReward1:
      return "AD.Reward.1";
    case AdsRewardType::ADReward2:
      return "AD.Reward.2";
    case AdsRewardType::ADReward3:
      return "AD.Reward.3";
    case AdsRewardType::ADReward4:
      return "AD.Reward.4";
    case AdsRewardType::ADRewardFinal:
      return "AD.Reward.Final";
    default:
      return {};
  }
}

std::vector<int32_t> GetLimit() { return Config::FindIntArray("AD.Watching.Limit"); }

namespace {

// The reward text of the type's key; empty for a type outside 1 to 5 or a key without a value.
std::string RewardText(AdsRewardType type) {
  std::string_view key = RewardKey(type);
  // An empty key skips the configuration lookup altogether.
  return key.empty() ? std::string() : Config::Find(key).value_or("");
}

}  // namespace

std::optional<RewardList> GetRewards(AdsRewardType type) {
  return Helper_Reward::ReturnRewards(RewardText(type), 0, 0);
}

engine::Result<Shared<ZKShare::Define::SProperty>> GetProperty(AdsRewardType type) {
  const std::string text = RewardText(type);
  auto bag = std::make_shared<ZKShare::Define::SProperty>();
  // On a parse error only the error is returned; the partly filled bag is dropped.
  if (auto parsed = bag->Parse(text, 1); !parsed) return parsed.error();
  return bag;
}

}  // namespace Ads

}  // namespace TableManager
