#pragma once
// What the account state asks of managers that are not written yet: the VIP levels and their
// rewards, the housing effects, the unlock refresh, the service notices, the attribution report,
// the combat-power bonus tracker and the chat connection. Each owner installs its operation when
// it starts; until then a caller gets the neutral value written beside it (nothing happens, 0).

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/shared.h"
#include "model/define/ContentRecords.h"
#include "tables/Hooks.h"

namespace AccountEnvironment {

// VIPManager::GetVipLevel: the level reached by the account's VIP points.
inline std::function<int32_t()> GetVipLevel;
// VIPManager::GetAddHeroSlotCount: the current VIP row's extra hero slots.
inline std::function<int32_t()> GetAddHeroSlotCount;
// VIPManager::GetFastIdleAddCount: the current VIP row's extra fast idle collections.
inline std::function<int32_t()> GetFastIdleAddCount;
// VIPManager::AddRewardVIP(level): grants the rewards of one VIP level.
inline std::function<void(int32_t level)> AddRewardVIP;
// VIPManager::ChangeVipLevel(prev, now).
inline std::function<void(int32_t prev, int32_t now)> ChangeVipLevel;
// HousingManager::GetEffect_ValueInt for ContentEffectType::Hero_inven.
inline std::function<int32_t()> HousingHeroInvenEffect;
// UnlockManager::RefreshUnLockContent.
inline std::function<void()> RefreshUnLockContent;
// The service manager's image banners and notices of the login reply.
inline std::function<void(SharedList<Shared<ZKShare::Define::SImageBanner>>,
                          SharedList<Shared<ZKShare::Define::SNotice>>)>
    SetServiceNotices;
// AdjustManager::Event_Login (the manager checks whether attribution is enabled).
inline std::function<void()> EventLogin;
// DravManager::Log_Stage and Log_Cromyanon: the analytics events of a campaign stage's and a
// tower floor's start or end (the stage text, the floor number).
inline std::function<void(const std::string& stage, bool isStart)> LogStage;
inline std::function<void(int32_t floor, bool isStart)> LogTowerFloor;
// DravManager::Log_Labyrinth: the analytics event of a labyrinth floor's start or end.
inline std::function<void(int32_t floor, bool isStart)> LogLabyrinth;
// Helper_UserStatus::RemoveBonusStat and AddBonusStat around a change of the account's bonus.
inline std::function<void()> RemoveBonusStat;
inline std::function<void()> AddBonusStat;
// The chat connection's combat-power pushes; ChatConnected tells whether it exists.
inline std::function<bool()> ChatConnected;
inline std::function<void(int64_t)> UpdateAllCp;
inline std::function<void(int64_t)> UpdateArenaCp;
inline std::function<void(int64_t)> UpdateWorldArenaCp;

using Hooks::Call;
using Hooks::Value;

// The unlock manager's refresh of the unlocked contents, when it is installed.
inline void RefreshUnlocks() { Call(RefreshUnLockContent); }

}  // namespace AccountEnvironment
