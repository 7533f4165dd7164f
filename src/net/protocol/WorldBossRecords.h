#pragma once
// The records of the world boss calls: the state of a boss with its missions, taking a mission's
// reward, and beginning and finishing a battle against the boss. `bossindex` names the boss; the
// line-up text of the begin request is built by BuildLineupText.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- The boss and its missions ------------------------------------------------------------------

// WorldBoss/Enter: the boss asked about.
#define ZK_FIELDS_ServerProtocol_ReqWorldBossEnter(F, W) F(int32_t, bossindex, 0)
struct ReqWorldBossEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldBossEnter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldBossEnter)
  ReqWorldBossEnter() = default;
  ReqWorldBossEnter(engine::Secret _token, int32_t _bossindex)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex) {}
};

// WorldBoss/Enter: the player's previous rank and the boss's state.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldBossEnter(F, W) \
  F(int32_t, prevrank, 0) F(Shared<ZKShare::Define::SWorldBoss>, data, nullptr)
// clang-format on
struct ResWorldBossEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResWorldBossEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResWorldBossEnter)
};

// WorldBoss/Take: the boss and the mission whose reward is taken.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqWorldBossTake(F, W) \
  F(int32_t, bossindex, 0) F(int32_t, index, 0)
// clang-format on
struct ReqWorldBossTake : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldBossTake, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqWorldBossTake)
  ReqWorldBossTake() = default;
  ReqWorldBossTake(engine::Secret _token, int32_t _bossindex, int32_t _index)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex), index(_index) {}
};

// WorldBoss/Take: the reward and the mission's new state.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldBossTake(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)  \
  F(Shared<ZKShare::Define::SMainQuest>, mission, nullptr)
// clang-format on
struct ResWorldBossTake : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResWorldBossTake, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResWorldBossTake)
};

// ---- Battles ------------------------------------------------------------------------------------

// WorldBoss/Begin: the boss fought and the line-up text of the troop.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqWorldBossBegin(F, W) \
  F(int32_t, bossindex, 0) F(std::string, heroids, "")
// clang-format on
struct ReqWorldBossBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldBossBegin, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldBossBegin)
  ReqWorldBossBegin() = default;
  ReqWorldBossBegin(engine::Secret _token, int32_t _bossindex, std::string _heroids)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex), heroids(std::move(_heroids)) {}
};

// WorldBoss/Begin: the battle's seed and the player's units as the server placed them.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldBossBegin(F, W) \
  F(int32_t, randomseed, 0) F(SharedList<Shared<ZKShare::Define::SBattleHero>>, myheroes, nullptr)
// clang-format on
struct ResWorldBossBegin : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResWorldBossBegin, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResWorldBossBegin)
};

// WorldBoss/Finish: the player's combat power, the battle statistics, the recorded manual casts,
// the units' remaining HP and MP and whether the battle was won.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqWorldBossFinish(F, W)                        \
  F(int64_t, lcp, 0) F(std::string, statistics, "") F(std::string, playdata, "") \
  F(std::string, hpmps, "") F(bool, win, false)
// clang-format on
struct ReqWorldBossFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldBossFinish, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldBossFinish)
  ReqWorldBossFinish() = default;
  ReqWorldBossFinish(engine::Secret _token, int64_t _lcp, std::string _statistics,
                     std::string _playdata, std::string _hpmps, bool _win)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        statistics(std::move(_statistics)),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)),
        win(_win) {}
};

// WorldBoss/Finish: what the battle granted and the boss's state after it.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldBossFinish(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)    \
  F(Shared<ZKShare::Define::SWorldBoss>, data, nullptr)
// clang-format on
struct ResWorldBossFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResWorldBossFinish, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResWorldBossFinish)
};

}  // namespace ServerProtocol
