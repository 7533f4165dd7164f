#pragma once
// What the account state asks of managers that are not written yet: the VIP levels and their
// rewards, the housing effects, the unlock refresh, the service notices, the attribution report,
// the combat-power bonus tracker and the chat connection. Each owner installs its operation when
// it starts; until then a caller gets the neutral value written beside it (nothing happens, 0).

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/ContentRecords.h"
#include "tables/Hooks.h"

namespace AccountEnvironment {

// VIPManager::GetVipLevel: the level reached by the account's VIP points.
inline engine::Hook<int32_t()> GetVipLevel{"AccountEnvironment::GetVipLevel"};
// VIPManager::GetAddHeroSlotCount: the current VIP row's extra hero slots.
inline engine::Hook<int32_t()> GetAddHeroSlotCount{"AccountEnvironment::GetAddHeroSlotCount"};
// VIPManager::GetFastIdleAddCount: the current VIP row's extra fast idle collections.
inline engine::Hook<int32_t()> GetFastIdleAddCount{"AccountEnvironment::GetFastIdleAddCount"};
// VIPManager::AddRewardVIP(level): grants the rewards of one VIP level.
inline engine::Hook<void(int32_t level)> AddRewardVIP{"AccountEnvironment::AddRewardVIP"};
// VIPManager::ChangeVipLevel(prev, now).
inline engine::Hook<void(int32_t prev, int32_t now)> ChangeVipLevel{
    "AccountEnvironment::ChangeVipLevel"};
// HousingManager::GetEffect_ValueInt for ContentEffectType::Hero_inven.
inline engine::Hook<int32_t()> HousingHeroInvenEffect{"AccountEnvironment::HousingHeroInvenEffect"};
// UnlockManager::RefreshUnLockContent.
inline engine::Hook<void()> RefreshUnLockContent{"AccountEnvironment::RefreshUnLockContent"};
// The service manager's image banners and notices of the login reply.
inline engine::Hook<void(SharedList<Shared<ZKShare::Define::SImageBanner>>,
                         SharedList<Shared<ZKShare::Define::SNotice>>)>
    SetServiceNotices{"AccountEnvironment::SetServiceNotices"};
// AdjustManager::Event_Login (the manager checks whether attribution is enabled).
inline engine::Hook<void()> EventLogin{"AccountEnvironment::EventLogin"};
// The login of an account the server marks as an administrator: the developer tools build their
// console (at every login: a restart releases the managers with their signals' subscribers, so
// nothing subscribed at start-up would hear the next login).
inline engine::Hook<void()> AdministratorLogin{"AccountEnvironment::AdministratorLogin"};
// DravManager::Log_Stage and Log_Cromyanon: the analytics events of a campaign stage's and a
// tower floor's start or end (the stage text, the floor number).
inline engine::Hook<void(const std::string& stage, bool isStart)> LogStage{
    "AccountEnvironment::LogStage"};
inline engine::Hook<void(int32_t floor, bool isStart)> LogTowerFloor{
    "AccountEnvironment::LogTowerFloor"};
// DravManager::Log_Labyrinth: the analytics event of a labyrinth floor's start or end.
inline engine::Hook<void(int32_t floor, bool isStart)> LogLabyrinth{
    "AccountEnvironment::LogLabyrinth"};
// Helper_UserStatus::RemoveBonusStat and AddBonusStat around a change of the account's bonus.
inline engine::Hook<void()> RemoveBonusStat{"AccountEnvironment::RemoveBonusStat"};
inline engine::Hook<void()> AddBonusStat{"AccountEnvironment::AddBonusStat"};
// The chat connection's combat-power pushes; ChatConnected tells whether it exists.
inline engine::Hook<bool()> ChatConnected{"AccountEnvironment::ChatConnected"};
inline engine::Hook<void(int64_t)> UpdateAllCp{"AccountEnvironment::UpdateAllCp"};
inline engine::Hook<void(int64_t)> UpdateArenaCp{"AccountEnvironment::UpdateArenaCp"};
inline engine::Hook<void(int64_t)> UpdateWorldArenaCp{"AccountEnvironment::UpdateWorldArenaCp"};

using Hooks::Call;
using Hooks::Value;

// The unlock manager's refresh of the unlocked contents, when it is installed.
inline void RefreshUnlocks() { Call(RefreshUnLockContent); }

}  // namespace AccountEnvironment
