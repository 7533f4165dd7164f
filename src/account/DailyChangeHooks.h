#pragma once
// The day-change work of the feature managers, which the daily loop calls in this order at each
// 00:00 server time. Each manager installs its own when it starts; an entry without one does
// nothing.

#include <functional>

#include "engine/core/hook.h"

namespace DailyChangeHooks {

inline engine::Hook<void()> ResetChallengeCount{
    "DailyChangeHooks::ResetChallengeCount"};  // StagetowerManager
inline engine::Hook<void()> ResetArenaWinCount{
    "DailyChangeHooks::ResetArenaWinCount"};  // ArenaManager::nArenaWinCount = 0
inline engine::Hook<void()> UpdateCurrentBossData{
    "DailyChangeHooks::UpdateCurrentBossData"};  // WorldBossManager
inline engine::Hook<void()> PveRankingDailyChange{
    "DailyChangeHooks::PveRankingDailyChange"};  // PveRankingManager::DailyChange
inline engine::Hook<void()> HousingUpdateDailyChange{
    "DailyChangeHooks::HousingUpdateDailyChange"};  // HousingManager::UpdateDailyChange
inline engine::Hook<void()> UpdateDailyChangeAttend{
    "DailyChangeHooks::UpdateDailyChangeAttend"};  // EventManager
inline engine::Hook<void()> UpdateDailyChangeEventBoss{
    "DailyChangeHooks::UpdateDailyChangeEventBoss"};  // EventManager
inline engine::Hook<void()> AbilityDailyChange{
    "DailyChangeHooks::AbilityDailyChange"};  // AbilityManager::DailyChange
inline engine::Hook<void()> ResetDailyAdsReward{
    "DailyChangeHooks::ResetDailyAdsReward"};  // AdsManager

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
