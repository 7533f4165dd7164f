#pragma once
// Takes back what VipServices::Install put below the VIP level: the account's and the reward
// helpers' VIP hooks and the login step.

#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "tables/rewards/RewardEnvironment.h"

namespace viptest {

inline void RemoveVipServices() {
  namespace env = AccountEnvironment;
  env::GetVipLevel = nullptr;
  env::GetAddHeroSlotCount = nullptr;
  env::GetFastIdleAddCount = nullptr;
  env::AddRewardVIP = nullptr;
  env::ChangeVipLevel = nullptr;
  RewardEnvironment::VipPoint = nullptr;
  RewardEnvironment::IdleGoldAddPercent = nullptr;
  RewardEnvironment::IdleHeroExpAddPercent = nullptr;
  AccountRequestHooks::Vip = nullptr;
}

}  // namespace viptest
