#pragma once
// The rewards of watching an ad and the daily watch limits, read from configuration keys
// (tables/registry/Config.h).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "model/define/SProperty.h"
#include "tables/rewards/Rewards.h"

namespace TableManager {

namespace Ads {

// The rewards of watching an ad, each read from its configuration key.
#define ZK_ENUM_TableManager_Ads_AdsRewardType(X) \
  X(ADReward1, 1) X(ADReward2, 2) X(ADReward3, 3) X(ADReward4, 4) X(ADRewardFinal, 5)
ENGINE_ENUM(AdsRewardType, int32_t, ZK_ENUM_TableManager_Ads_AdsRewardType)

// The configuration key of a reward type ("AD.Reward.1" ... "AD.Reward.Final"); empty for a
// value outside 1 to 5.
std::string_view RewardKey(AdsRewardType type);
// The daily watch limits: "AD.Watching.Limit" as a list of integers.
std::vector<int32_t> GetLimit();
// A new reward bag filled from the reward text of the type's key with factor 1. A type outside
// 1 to 5, or a key without a value, fills it from the empty text (an empty bag). A malformed
// reward text fails as the bag's parse does.
engine::Result<Shared<ZKShare::Define::SProperty>> GetProperty(AdsRewardType type);
// The rewards of the type's reward text, without user experience or VIP points; nothing for a
// type outside 1 to 5 or a key without a value.
std::optional<RewardList> GetRewards(AdsRewardType type);

}  // namespace Ads

}  // namespace TableManager
