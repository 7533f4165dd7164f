#pragma once
// The records of the arena calls: the arena's summary and board, the defence deck, searching and
// choosing an opponent, the fight's result, the history of past fights with their replays, and
// buying tickets. The client simulates a fight itself from the seed and the opponent's side that
// the choice reply carries; the deck text is built by BuildDeckText and the attacking line-up of
// the finish request by BuildLineupText.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- The arena ----------------------------------------------------------------------------------

// Arena/Main: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqArenaMain(F, W)
struct ReqArenaMain : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaMain, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaMain)
  ReqArenaMain() = default;
  explicit ReqArenaMain(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Arena/Main: the player's arena rank and tier and world arena rank.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaMain(F, W) \
  F(int32_t, rank, 0) F(int32_t, tier, 0) F(int32_t, worldrank, 0)
// clang-format on
struct ResArenaMain : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaMain, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResArenaMain)
};

// Arena/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqArenaEnter(F, W)
struct ReqArenaEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaEnter)
  ReqArenaEnter() = default;
  explicit ReqArenaEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Arena/Enter: the arena board, the player's rank, points and combat power, the free tickets left
// and the reward index.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaEnter(F, W)                   \
  F(SharedList<Shared<ZKShare::Define::SArenaRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0) F(int32_t, mypoint, 0) F(int64_t, mycp, 0)     \
  F(int32_t, arenafree, 0) F(int32_t, rewardindex, 0)
// clang-format on
struct ResArenaEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResArenaEnter)
};

// Arena/UpdateDeck: the defence deck text (BuildDeckText).
#define ZK_FIELDS_ServerProtocol_ReqArenaUpdateDeck(F, W) F(std::string, heroids, "")
struct ReqArenaUpdateDeck : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaUpdateDeck, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqArenaUpdateDeck)
  ReqArenaUpdateDeck() = default;
  ReqArenaUpdateDeck(engine::Secret _token, std::string _heroids)
      : IRequestCommon{std::move(_token)}, heroids(std::move(_heroids)) {}
};

// Arena/UpdateDeck: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ResArenaUpdateDeck(F, W)
struct ResArenaUpdateDeck : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaUpdateDeck, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResArenaUpdateDeck)
};

// Arena/Ticket: the number of tickets to buy.
#define ZK_FIELDS_ServerProtocol_ReqArenaTicket(F, W) F(int32_t, count, 0)
struct ReqArenaTicket : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaTicket, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaTicket)
  ReqArenaTicket() = default;
  ReqArenaTicket(engine::Secret _token, int32_t _count)
      : IRequestCommon{std::move(_token)}, count(_count) {}
};

// Arena/Ticket: the currencies and the ticket stacks after the purchase.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaTicket(F, W)      \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResArenaTicket : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaTicket, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResArenaTicket)
};

// ---- Fights -------------------------------------------------------------------------------------

// Arena/Search: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqArenaSearch(F, W)
struct ReqArenaSearch : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaSearch, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaSearch)
  ReqArenaSearch() = default;
  explicit ReqArenaSearch(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Arena/Search: the opponents offered.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaSearch(F, W) \
  F(SharedList<Shared<ZKShare::Define::SArenaTarget>>, targets, nullptr)
// clang-format on
struct ResArenaSearch : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaSearch, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResArenaSearch)
};

// Arena/Choice: the entry of the search that the player chose to fight.
#define ZK_FIELDS_ServerProtocol_ReqArenaChoice(F, W) F(int32_t, seqid, 0)
struct ReqArenaChoice : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaChoice, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaChoice)
  ReqArenaChoice() = default;
  ReqArenaChoice(engine::Secret _token, int32_t _seqid)
      : IRequestCommon{std::move(_token)}, seqid(_seqid) {}
};

// Arena/Choice: the fight's seed and the opponent's side.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaChoice(F, W) \
  F(int32_t, randomseed, 0) F(Shared<ZKShare::Define::SBattleSide>, side, nullptr)
// clang-format on
struct ResArenaChoice : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaChoice, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResArenaChoice)
};

// Arena/Finish: the combat power of both sides, the battle statistics, the line-up text of the
// attacking troop, whether the fight was won and the units' remaining HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqArenaFinish(F, W)                                              \
  F(int64_t, lcp, 0) F(int64_t, rcp, 0) F(std::string, statistics, "") F(std::string, heroids, "") \
  F(bool, win, false) F(std::string, hpmps, "")
// clang-format on
struct ReqArenaFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaFinish, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaFinish)
  ReqArenaFinish() = default;
  ReqArenaFinish(engine::Secret _token, int64_t _lcp, int64_t _rcp, std::string _statistics,
                 std::string _heroids, bool _win, std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        rcp(_rcp),
        statistics(std::move(_statistics)),
        heroids(std::move(_heroids)),
        win(_win),
        hpmps(std::move(_hpmps)) {}
};

// Arena/Finish: the player's rank after the fight and its change, then the scores before and
// after the fight of the player and of the opponent. The world arena's finish reply has the same
// fields.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaFinish(F, W)                           \
  F(int32_t, myrank, 0) F(int32_t, myrankmove, 0) F(int32_t, myscore_before, 0) \
  F(int32_t, myscore_after, 0) F(int32_t, vsscore_before, 0) F(int32_t, vsscore_after, 0)
// clang-format on
struct ResArenaFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResArenaFinish, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResArenaFinish)
};

// ---- History and replays ------------------------------------------------------------------------

// Arena/History: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqArenaHistory(F, W)
struct ReqArenaHistory : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaHistory, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaHistory)
  ReqArenaHistory() = default;
  explicit ReqArenaHistory(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Arena/History: the player's past arena fights.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaHistory(F, W) \
  F(SharedList<Shared<ZKShare::Define::SArenaHistory>>, histories, nullptr)
// clang-format on
struct ResArenaHistory : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaHistory, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResArenaHistory)
};

// Arena/Replay: the key of the stored fight.
#define ZK_FIELDS_ServerProtocol_ReqArenaReplay(F, W) F(std::string, replayid, "")
struct ReqArenaReplay : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqArenaReplay, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqArenaReplay)
  ReqArenaReplay() = default;
  ReqArenaReplay(engine::Secret _token, std::string _replayid)
      : IRequestCommon{std::move(_token)}, replayid(std::move(_replayid)) {}
};

// Arena/Replay: the stored fight with both sides.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResArenaReplay(F, W) \
  F(Shared<ZKShare::Define::SArenaReplay>, replay, nullptr)
// clang-format on
struct ResArenaReplay : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResArenaReplay, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResArenaReplay)
};

}  // namespace ServerProtocol
