#pragma once
// The records of the world arena calls: the season's board and opponents, the season reward, the
// defence deck with its hidden slots, tickets, refreshing the opponents, the history, choosing an
// opponent, the fight's result and the training level. The fights work as in the arena: the
// client simulates them from the seed and the opponent's side of the choice reply, and the
// finish and ticket calls carry the arena's fields. The deck text is built by BuildDeckText and
// its hidden slots by BuildWorldArenaBlinds.

#include <cstdint>
#include <span>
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
#include "net/protocol/ArenaRecords.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- The season ---------------------------------------------------------------------------------

// WorldArena/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaEnter(F, W)
struct ReqWorldArenaEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaEnter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaEnter)
  ReqWorldArenaEnter() = default;
  explicit ReqWorldArenaEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// WorldArena/Enter: the board and the opponents offered, the season number, the player's tier,
// best rank, rank, points, best tier and best points of the season, combat power and free
// tickets, and when the next free refresh of the opponents is due.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldArenaEnter(F, W)                     \
  F(SharedList<Shared<ZKShare::Define::SWorldArenaRanker>>, ranks, nullptr)   \
  F(SharedList<Shared<ZKShare::Define::SWorldArenaTarget>>, targets, nullptr) \
  F(int32_t, currentseason, 0) F(int32_t, mytier, 0) F(int32_t, mytoprank, 0) \
  F(int32_t, myrank, 0) F(int32_t, mypoint, 0) F(int32_t, mytoptier, 0)       \
  F(int32_t, mytoppoint, 0) F(int64_t, mycp, 0) F(int32_t, arenafree, 0)      \
  F(engine::DateTime, refreshfree, {})
// clang-format on
struct ResWorldArenaEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaEnter)
};

// WorldArena/TakeReward: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaTakeReward(F, W)
struct ReqWorldArenaTakeReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaTakeReward, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaTakeReward)
  ReqWorldArenaTakeReward() = default;
  explicit ReqWorldArenaTakeReward(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// WorldArena/TakeReward: the season reward, the best tier and points it was given for, and
// whether it went to the mailbox instead.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldArenaReward(F, W)                      \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) F(int32_t, mytoptier, 0) \
  F(int32_t, mytoppoint, 0) F(bool, newmail, false)
// clang-format on
struct ResWorldArenaReward : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaReward, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaReward)
};

// WorldArena/Training: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaTraining(F, W)
struct ReqWorldArenaTraining : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaTraining, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaTraining)
  ReqWorldArenaTraining() = default;
  explicit ReqWorldArenaTraining(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// WorldArena/Training: the new training level.
#define ZK_FIELDS_ServerProtocol_ResWorldArenaTraining(F, W) F(int32_t, lv, 0)
struct ResWorldArenaTraining : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaTraining, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaTraining)
};

// ---- The deck and tickets -----------------------------------------------------------------------

// WorldArena/UpdateDeck: the defence deck text (BuildDeckText) and its hidden slots
// (BuildWorldArenaBlinds).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaUpdateDeck(F, W) \
  F(std::string, heroids, "") F(std::string, blinds, "")
// clang-format on
struct ReqWorldArenaUpdateDeck : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaUpdateDeck, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaUpdateDeck)
  ReqWorldArenaUpdateDeck() = default;
  ReqWorldArenaUpdateDeck(engine::Secret _token, std::string _heroids, std::string _blinds)
      : IRequestCommon{std::move(_token)},
        heroids(std::move(_heroids)),
        blinds(std::move(_blinds)) {}
};

// The `blinds` text of the deck: one flag per slot (0 shown, 1 hidden) in slot order, joined by
// ";" without a trailing one. {0, 1, 0, 1, 0} gives "0;1;0;1;0", no slot "".
std::string BuildWorldArenaBlinds(std::span<const int32_t> flags);

// WorldArena/UpdateDeck: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ResWorldArenaUpdateDeck(F, W)
struct ResWorldArenaUpdateDeck : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaUpdateDeck, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaUpdateDeck)
};

// WorldArena/Ticket: the number of tickets to buy.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaTicket(F, W) \
  ZK_FIELDS_ServerProtocol_ReqArenaTicket(F, W)
// clang-format on
struct ReqWorldArenaTicket : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaTicket, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaTicket)
  ReqWorldArenaTicket() = default;
  ReqWorldArenaTicket(engine::Secret _token, int32_t _count)
      : IRequestCommon{std::move(_token)}, count(_count) {}
};

// WorldArena/Ticket: the currencies and the ticket stacks after the purchase.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldArenaTicket(F, W) \
  ZK_FIELDS_ServerProtocol_ResArenaTicket(F, W)
// clang-format on
struct ResWorldArenaTicket : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaTicket, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaTicket)
};

// ---- Opponents and fights -----------------------------------------------------------------------

// WorldArena/Refresh: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaRefresh(F, W)
struct ReqWorldArenaRefresh : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaRefresh, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaRefresh)
  ReqWorldArenaRefresh() = default;
  explicit ReqWorldArenaRefresh(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// WorldArena/Refresh: the new opponents and when the next free refresh is due.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldArenaRefresh(F, W)                   \
  F(SharedList<Shared<ZKShare::Define::SWorldArenaTarget>>, targets, nullptr) \
  F(engine::DateTime, refreshfree, {})
// clang-format on
struct ResWorldArenaRefresh : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaRefresh, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaRefresh)
};

// WorldArena/History: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaHistory(F, W)
struct ReqWorldArenaHistory : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaHistory, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaHistory)
  ReqWorldArenaHistory() = default;
  explicit ReqWorldArenaHistory(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// WorldArena/History: the player's past world arena fights.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldArenaHistory(F, W) \
  F(SharedList<Shared<ZKShare::Define::SArenaHistory>>, histories, nullptr)
// clang-format on
struct ResWorldArenaHistory : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaHistory, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaHistory)
};

// WorldArena/Choice: the opponent chosen among the offered ones.
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaChoice(F, W) F(int64_t, toplayerid, 0)
struct ReqWorldArenaChoice : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaChoice, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaChoice)
  ReqWorldArenaChoice() = default;
  ReqWorldArenaChoice(engine::Secret _token, int64_t _toplayerid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid) {}
};

// WorldArena/Choice: the fight's seed and the opponent's side.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldArenaChoice(F, W) \
  ZK_FIELDS_ServerProtocol_ResArenaChoice(F, W)
// clang-format on
struct ResWorldArenaChoice : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaChoice, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaChoice)
};

// WorldArena/Finish: as Arena/Finish, the combat power of both sides, the battle statistics, the
// line-up text of the attacking troop, whether the fight was won and the units' remaining HP and
// MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqWorldArenaFinish(F, W) \
  ZK_FIELDS_ServerProtocol_ReqArenaFinish(F, W)
// clang-format on
struct ReqWorldArenaFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqWorldArenaFinish, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqWorldArenaFinish)
  ReqWorldArenaFinish() = default;
  ReqWorldArenaFinish(engine::Secret _token, int64_t _lcp, int64_t _rcp, std::string _statistics,
                      std::string _heroids, bool _win, std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        rcp(_rcp),
        statistics(std::move(_statistics)),
        heroids(std::move(_heroids)),
        win(_win),
        hpmps(std::move(_hpmps)) {}
};

// WorldArena/Finish: as Arena/Finish, the rank after the fight and its change, and both sides'
// scores before and after it.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResWorldArenaFinish(F, W) \
  ZK_FIELDS_ServerProtocol_ResArenaFinish(F, W)
// clang-format on
struct ResWorldArenaFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResWorldArenaFinish, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResWorldArenaFinish)
};

}  // namespace ServerProtocol
