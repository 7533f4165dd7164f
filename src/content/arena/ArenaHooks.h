#pragma once
// What the arena's replies ask of the layers above the content layer: the battle set-up's stat
// bonuses and the record replay, the publisher's event logs of a general-arena fight and the
// world arena's new-record popup. Each owner installs its operation when it starts; until then a
// call does nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/PlayerRecords.h"
#include "tables/Hooks.h"
#include "tables/rewards/Rewards.h"

// Which best value of the world arena a new-record entry names.
#define ZK_ENUM_WorldArenaRecordType(X) X(Tier, 0) X(Point, 1)
ENGINE_ENUM(WorldArenaRecordType, int32_t, ZK_ENUM_WorldArenaRecordType)

// One entry of the world arena's new-record popup: the best value before and after, and what
// reaching it gave.
struct WorldArenaNewRecordData {
  WorldArenaRecordType recordType = WorldArenaRecordType::Tier;
  int32_t before = 0;
  int32_t after = 0;
  RewardList reward;
};

namespace ArenaHooks {

using Heroes = SharedList<Shared<ZKShare::Define::SBattleHero>>;

// BattleStageManager::SetCurrentStatBonus_My and SetCurrentStatBonus_VS.
inline engine::Hook<void(Shared<ZKShare::Define::SStatBonus>)> SetCurrentStatBonusMy{
    "ArenaHooks::SetCurrentStatBonusMy"};
inline engine::Hook<void(Shared<ZKShare::Define::SStatBonus>)> SetCurrentStatBonusVS{
    "ArenaHooks::SetCurrentStatBonusVS"};
// BattleStageManager::StartReplayArena(mode, seed, own heroes, opponent heroes); the mode is the
// value of the battle's GameModeType (ARENA 7, ARENA_HIGH 8).
inline engine::Hook<void(int32_t mode, int32_t seed, Heroes, Heroes)> StartReplayArena{
    "ArenaHooks::StartReplayArena"};
// DravManager::Log_ArenaStart and Log_ArenaResult(win).
inline engine::Hook<void()> LogArenaStart{"ArenaHooks::LogArenaStart"};
inline engine::Hook<void(bool)> LogArenaResult{"ArenaHooks::LogArenaResult"};
// WorldArenaNewRecordPopup on the Front layer, initialized with the entries.
inline engine::Hook<void(const std::vector<WorldArenaNewRecordData>&)> ShowWorldArenaNewRecord{
    "ArenaHooks::ShowWorldArenaNewRecord"};

using Hooks::Call;

}  // namespace ArenaHooks
