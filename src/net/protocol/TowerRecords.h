#pragma once
// The records of the tower calls: beginning and finishing a floor battle, the tower's ranking and
// the other players' positions in it, other players' clears of a floor and their replays. Each
// faction has a tower of its own, named by `factionid`; the line-up text of the begin request is
// built by BuildLineupText.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Battles ------------------------------------------------------------------------------------

// Tower/Begin: the line-up text of the troop and the faction tower it climbs.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqTowerBegin(F, W) \
  F(std::string, heroids, "") F(int32_t, factionid, 0)
// clang-format on
struct ReqTowerBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTowerBegin, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTowerBegin)
  ReqTowerBegin() = default;
  ReqTowerBegin(engine::Secret _token, std::string _heroids, int32_t _factionid)
      : IRequestCommon{std::move(_token)}, heroids(std::move(_heroids)), factionid(_factionid) {}
};

// Tower/Begin: the battle's seed, the player's units as the server placed them and the floor
// being fought.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResTowerBegin(F, W)                                               \
  F(int32_t, randomseed, 0) F(SharedList<Shared<ZKShare::Define::SBattleHero>>, myheroes, nullptr) \
  F(int32_t, towerfloor, 0)
// clang-format on
struct ResTowerBegin : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResTowerBegin, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResTowerBegin)
};

// Tower/Finish: the player's combat power, the battle statistics, the recorded manual casts and
// the units' remaining HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqTowerFinish(F, W)                            \
  F(int64_t, lcp, 0) F(std::string, statistics, "") F(std::string, playdata, "") \
  F(std::string, hpmps, "")
// clang-format on
struct ReqTowerFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTowerFinish, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTowerFinish)
  ReqTowerFinish() = default;
  ReqTowerFinish(engine::Secret _token, int64_t _lcp, std::string _statistics,
                 std::string _playdata, std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        statistics(std::move(_statistics)),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)) {}
};

// Tower/Finish: the highest floor after the battle, what it granted, the currencies after it and
// the uses of hired heroes per mode.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResTowerFinish(F, W)                            \
  F(int32_t, towerfloor, 0) F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)                       \
  F(Shared<ZKShare::Define::SModeCount>, usemercenary, nullptr)
// clang-format on
struct ResTowerFinish : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTowerFinish, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResTowerFinish)
};

// ---- Rankings and other climbers ----------------------------------------------------------------

// Tower/Ranking: the faction tower whose ranking is asked for.
#define ZK_FIELDS_ServerProtocol_ReqTowerRanking(F, W) F(int32_t, factionid, 0)
struct ReqTowerRanking : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTowerRanking, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTowerRanking)
  ReqTowerRanking() = default;
  ReqTowerRanking(engine::Secret _token, int32_t _factionid)
      : IRequestCommon{std::move(_token)}, factionid(_factionid) {}
};

// Tower/Ranking: the ranking, the player's rank and highest floor, and when the player cleared
// that floor.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResTowerRanking(F, W)                 \
  F(SharedList<Shared<ZKShare::Define::STowerRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0) F(int32_t, myfloor, 0) F(engine::DateTime, myclear, {})
// clang-format on
struct ResTowerRanking : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTowerRanking, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResTowerRanking)
};

// Tower/Others: the faction tower whose climbers are asked for.
#define ZK_FIELDS_ServerProtocol_ReqTowerOthers(F, W) F(int32_t, factionid, 0)
struct ReqTowerOthers : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTowerOthers, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTowerOthers)
  ReqTowerOthers() = default;
  ReqTowerOthers(engine::Secret _token, int32_t _factionid)
      : IRequestCommon{std::move(_token)}, factionid(_factionid) {}
};

// Tower/Others: other players and the floors they have reached.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResTowerOthers(F, W) \
  F(SharedList<Shared<ZKShare::Define::STowerUser>>, users, nullptr)
// clang-format on
struct ResTowerOthers : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTowerOthers, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResTowerOthers)
};

// ---- Clear records ------------------------------------------------------------------------------

// Tower/Info: the floor and the faction tower asked about.
#define ZK_FIELDS_ServerProtocol_ReqTowerInfo(F, W) F(int32_t, floor, 0) F(int32_t, factionid, 0)
struct ReqTowerInfo : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTowerInfo, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTowerInfo)
  ReqTowerInfo() = default;
  ReqTowerInfo(engine::Secret _token, int32_t _floor, int32_t _factionid)
      : IRequestCommon{std::move(_token)}, floor(_floor), factionid(_factionid) {}
};

// Tower/Info: other players' clears of the floor.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResTowerInfo(F, W) \
  F(SharedList<Shared<ZKShare::Define::STowerRecord>>, infos, nullptr)
// clang-format on
struct ResTowerInfo : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTowerInfo, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResTowerInfo)
};

// Tower/Replay: the floor, the player whose clear of it is replayed and the faction tower.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqTowerReplay(F, W) \
  F(int32_t, floor, 0) F(int64_t, playerid, 0) F(int32_t, factionid, 0)
// clang-format on
struct ReqTowerReplay : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTowerReplay, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqTowerReplay)
  ReqTowerReplay() = default;
  ReqTowerReplay(engine::Secret _token, int32_t _floor, int64_t _playerid, int32_t _factionid)
      : IRequestCommon{std::move(_token)},
        floor(_floor),
        playerid(_playerid),
        factionid(_factionid) {}
};

// Tower/Replay: the stored clear.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResTowerReplay(F, W) \
  F(Shared<ZKShare::Define::STowerReplay>, replay, nullptr)
// clang-format on
struct ResTowerReplay : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTowerReplay, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResTowerReplay)
};

}  // namespace ServerProtocol
