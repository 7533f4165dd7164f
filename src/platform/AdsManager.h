#pragma once
// The day's record of collected ad rewards: up to four watched ads and the final reward the game
// server grants once all four are in. The account's first data fill it, each earned ad or final
// claim adds one type, and the daily change empties it. The ads popup reads its queries and the
// ads red dot shows while nothing has been collected today.

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "tables/registry/Ads.h"

class AdsManager : public Singleton::Component::SingletonComponent<AdsManager> {
 public:
  using AdsRewardType = TableManager::Ads::AdsRewardType;

  // Raised whenever the day's record is set or added to.
  static inline engine::Signal<> onRewardUpdateEvent;
  // The red-dot manager's refresh of the ads dot; installed by its owner, nothing until then.
  static inline engine::Hook<void()> RefreshAdsRedDot{"AdsManager::RefreshAdsRedDot"};

  // The record from the server's texts "1" ... "4" and "Final", in order; other texts are
  // skipped. Null changes nothing.
  void SetPickupRewards(const SharedList<std::string>& data);
  // Adds the type unless it is recorded; raises the event and refreshes the dot either way.
  void AddPickupReward(AdsRewardType _eType);
  bool IsAlreadyGetReward(AdsRewardType _eType) const;
  // All four ads watched (whether the final reward is claimed does not matter).
  bool IsPossibleFinalReward() const;
  // Nothing collected today: none of the five types is recorded.
  bool IsNotCompleteAdsReward() const;
  // Empties the record without an event: the daily change raises its own.
  void ResetDailyAdsReward();
  // Claims the final reward: its items and currency reach the player's state, then `callback`
  // runs. A failed request runs nothing.
  void Send_AdsFinal(std::function<void()> callback);

  const std::vector<AdsRewardType>& PickupRewards() const { return m_liPickupRewards; }

  // The account's first data and daily change reach the record through these.
  static void InstallHooks();

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { onRewardUpdateEvent.clear(); }

 private:
  void RaiseUpdate();
  std::vector<AdsRewardType> m_liPickupRewards;
};
