#pragma once
// The day-change work of the feature managers, which the daily loop calls in this order at each
// 00:00 server time. Each manager installs its own when it starts; an entry without one does
// nothing.

#include <functional>

namespace DailyChangeHooks {

inline std::function<void()> ResetChallengeCount;          // StagetowerManager
inline std::function<void()> ResetArenaWinCount;           // ArenaManager::nArenaWinCount = 0
inline std::function<void()> UpdateCurrentBossData;        // WorldBossManager
inline std::function<void()> PveRankingDailyChange;        // PveRankingManager::DailyChange
inline std::function<void()> HousingUpdateDailyChange;     // HousingManager::UpdateDailyChange
inline std::function<void()> UpdateDailyChangeAttend;      // EventManager
inline std::function<void()> UpdateDailyChangeEventBoss;   // EventManager
inline std::function<void()> AbilityDailyChange;           // AbilityManager::DailyChange
inline std::function<void()> ResetDailyAdsReward;          // AdsManager

// Calls every installed hook in the day-change order.
inline void RunAll() {
  for (const std::function<void()>* hook :
       {&ResetChallengeCount, &ResetArenaWinCount, &UpdateCurrentBossData, &PveRankingDailyChange,
        &HousingUpdateDailyChange, &UpdateDailyChangeAttend, &UpdateDailyChangeEventBoss,
        &AbilityDailyChange, &ResetDailyAdsReward}) {
    if (*hook) (*hook)();
  }
}

}  // namespace DailyChangeHooks
