/*
 * Fills the account's and the reward helpers' environment slots, and one login hook, with small
 * lambdas over VIPManager. The ones that touch the list of claimable levels fetch the instance
 * when they run; the others call static methods.
 */
#include "content/vip/VipServices.h"

#include <vector>

#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "content/vip/VIPManager.h"
#include "net/protocol/AccountRecords.h"
#include "tables/rewards/RewardEnvironment.h"

namespace VipServices {

void Install() {
  namespace env = AccountEnvironment;
  env::GetVipLevel = [] { return VIPManager::GetVipLevel(); };
  env::GetAddHeroSlotCount = [] { return VIPManager::GetAddHeroSlotCount(); };
  env::GetFastIdleAddCount = [] { return VIPManager::GetFastIdleAddCount(); };
  env::AddRewardVIP = [](int32_t level) { VIPManager::Instance()->AddRewardVIP(level); };
  env::ChangeVipLevel = [](int32_t prev, int32_t now) { VIPManager::ChangeVipLevel(prev, now); };
  namespace reward = RewardEnvironment;
  // The explicit return type widens the int32_t points to 64 bits.
  reward::VipPoint = []() -> int64_t { return VIPManager::GetVipPoint(); };
  reward::IdleGoldAddPercent = [] { return VIPManager::GetIdleGoldAddPercent(); };
  reward::IdleHeroExpAddPercent = [] { return VIPManager::GetIdleHeroExpAddPercent(); };
  // A login reply without the list counts as an empty list.
  AccountRequestHooks::Vip = [](const ServerProtocol::ResAccountFirst& reply) {
    std::vector<int32_t> levels;
    if (reply.viprewardlvs) levels.assign(reply.viprewardlvs->begin(), reply.viprewardlvs->end());
    // This overload replaces the whole list, so an empty one also clears levels left from an
    // earlier login.
    VIPManager::Instance()->AddRewardVIP(std::move(levels));
  };
}

}  // namespace VipServices
