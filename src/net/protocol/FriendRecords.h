#pragma once
// The records of the friend calls: the friend list, friend requests and the player search,
// friendship points sent and taken, the block list, and the line-up of a friend for a friendly
// battle.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Lists --------------------------------------------------------------------------------------

// Friend/Friends: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqFriendFriends(F, W)
struct ReqFriendFriends : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendFriends, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqFriendFriends)
  ReqFriendFriends() = default;
  explicit ReqFriendFriends(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Friend/Friends: friendship points received and sent today, the friends, and whether friend
// requests and hero lending requests are waiting.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendFriends(F, W)                                         \
  F(int32_t, todayrecv, 0)                                                                      \
  F(int32_t, todaysend, 0) F(SharedList<Shared<ZKShare::Define::SFriend>>, friendlist, nullptr) \
      F(bool, newrequestor, false) F(bool, newmercenary, false)
// clang-format on
struct ResFriendFriends : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendFriends, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendFriends)
};

// Friend/Requestors: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqFriendRequestors(F, W)
struct ReqFriendRequestors : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendRequestors, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqFriendRequestors)
  ReqFriendRequestors() = default;
  explicit ReqFriendRequestors(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Friend/Requestors: the players asking for friendship, and the friends.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendRequestors(F, W)          \
  F(SharedList<Shared<ZKShare::Define::SPlayer>>, reqlist, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SFriend>>, friendlist, nullptr)
// clang-format on
struct ResFriendRequestors : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendRequestors, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendRequestors)
};

// Friend/Blacks: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqFriendBlacks(F, W)
struct ReqFriendBlacks : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendBlacks, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqFriendBlacks)
  ReqFriendBlacks() = default;
  explicit ReqFriendBlacks(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Friend/Blacks: the blocked players.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendBlacks(F, W) \
  F(SharedList<Shared<ZKShare::Define::SPlayer>>, blacklist, nullptr)
// clang-format on
struct ResFriendBlacks : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendBlacks, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendBlacks)
};

// Friend/Search: the nickname to look for.
#define ZK_FIELDS_ServerProtocol_ReqFriendSearch(F, W) F(std::string, query, "")
struct ReqFriendSearch : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendSearch, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqFriendSearch)
  ReqFriendSearch() = default;
  ReqFriendSearch(engine::Secret _token, std::string _query)
      : IRequestCommon{std::move(_token)}, query(std::move(_query)) {}
};

// Friend/Search: the players found.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendSearch(F, W) \
  F(SharedList<Shared<ZKShare::Define::SSearchPlayer>>, list, nullptr)
// clang-format on
struct ResFriendSearch : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendSearch, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendSearch)
};

// ---- Requests between players -------------------------------------------------------------------

// Friend/SendReq: the player asked for friendship.
#define ZK_FIELDS_ServerProtocol_ReqFriendSend(F, W) F(int64_t, toplayerid, 0)
struct ReqFriendSend : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendSend, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqFriendSend)
  ReqFriendSend() = default;
  ReqFriendSend(engine::Secret _token, int64_t _toplayerid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid) {}
};

// Friend/SendReq: the player asked.
#define ZK_FIELDS_ServerProtocol_ResFriendSend(F, W) F(int64_t, toplayerid, 0)
struct ResFriendSend : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendSend, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResFriendSend)
};

// Friend/AcceptReq: the requesting player to accept.
#define ZK_FIELDS_ServerProtocol_ReqFriendAccept(F, W) F(int64_t, acceptplayerid, 0)
struct ReqFriendAccept : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendAccept, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqFriendAccept)
  ReqFriendAccept() = default;
  ReqFriendAccept(engine::Secret _token, int64_t _acceptplayerid)
      : IRequestCommon{std::move(_token)}, acceptplayerid(_acceptplayerid) {}
};

// Friend/AcceptReq: the new friend.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendAccept(F, W) \
  F(Shared<ZKShare::Define::SFriend>, acceptplayer, nullptr)
// clang-format on
struct ResFriendAccept : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendAccept, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendAccept)
};

// Friend/DenyReq: the requesting player to turn down.
#define ZK_FIELDS_ServerProtocol_ReqFriendDeny(F, W) F(int64_t, denyplayerid, 0)
struct ReqFriendDeny : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendDeny, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqFriendDeny)
  ReqFriendDeny() = default;
  ReqFriendDeny(engine::Secret _token, int64_t _denyplayerid)
      : IRequestCommon{std::move(_token)}, denyplayerid(_denyplayerid) {}
};

// Friend/DenyReq: the player turned down.
#define ZK_FIELDS_ServerProtocol_ResFriendDeny(F, W) F(int64_t, denyplayerid, 0)
struct ResFriendDeny : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendDeny, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResFriendDeny)
};

// Friend/Delete: the friend to remove.
#define ZK_FIELDS_ServerProtocol_ReqFriendDelete(F, W) F(int64_t, delplayerid, 0)
struct ReqFriendDelete : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendDelete, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqFriendDelete)
  ReqFriendDelete() = default;
  ReqFriendDelete(engine::Secret _token, int64_t _delplayerid)
      : IRequestCommon{std::move(_token)}, delplayerid(_delplayerid) {}
};

// Friend/Delete: the friend removed.
#define ZK_FIELDS_ServerProtocol_ResFriendDelete(F, W) F(int64_t, delplayerid, 0)
struct ResFriendDelete : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendDelete, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendDelete)
};

// ---- Friendship points --------------------------------------------------------------------------

// Friend/SendPoint: the friend who gets a point.
#define ZK_FIELDS_ServerProtocol_ReqFriendSendPoint(F, W) F(int64_t, toplayerid, 0)
struct ReqFriendSendPoint : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendSendPoint, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqFriendSendPoint)
  ReqFriendSendPoint() = default;
  ReqFriendSendPoint(engine::Secret _token, int64_t _toplayerid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid) {}
};

// Friend/SendPoint: the friend and the points sent today.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendSendPoint(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, todaysend, 0)
// clang-format on
struct ResFriendSendPoint : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResFriendSendPoint, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResFriendSendPoint)
};

// Friend/TakePoint: the friend whose point is taken.
#define ZK_FIELDS_ServerProtocol_ReqFriendTakePoint(F, W) F(int64_t, fromplayerid, 0)
struct ReqFriendTakePoint : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendTakePoint, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqFriendTakePoint)
  ReqFriendTakePoint() = default;
  ReqFriendTakePoint(engine::Secret _token, int64_t _fromplayerid)
      : IRequestCommon{std::move(_token)}, fromplayerid(_fromplayerid) {}
};

// Friend/TakePoint: the friend and the points received today.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendTakePoint(F, W) \
  F(int64_t, fromplayerid, 0) F(int32_t, todayrecv, 0)
// clang-format on
struct ResFriendTakePoint : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResFriendTakePoint, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResFriendTakePoint)
};

// Friend/AllPoint: takes every waiting point and sends one to every friend; no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqFriendAllPoint(F, W)
struct ReqFriendAllPoint : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendAllPoint, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqFriendAllPoint)
  ReqFriendAllPoint() = default;
  explicit ReqFriendAllPoint(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Friend/AllPoint: the points received and sent today, the players whose points were taken and
// those to whom points were sent, and the friends.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendAllPoint(F, W)             \
  F(int32_t, todayrecv, 0)                                           \
  F(int32_t, todaysend, 0) F(SharedList<int64_t>, recvlist, nullptr) \
      F(SharedList<int64_t>, sendlist, nullptr)                      \
          F(SharedList<Shared<ZKShare::Define::SFriend>>, friendlist, nullptr)
// clang-format on
struct ResFriendAllPoint : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResFriendAllPoint, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResFriendAllPoint)
};

// ---- Block list ---------------------------------------------------------------------------------

// Friend/Blacklist: the player to block.
#define ZK_FIELDS_ServerProtocol_ReqFriendBlacklist(F, W) F(int64_t, playerid, 0)
struct ReqFriendBlacklist : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendBlacklist, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqFriendBlacklist)
  ReqFriendBlacklist() = default;
  ReqFriendBlacklist(engine::Secret _token, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, playerid(_playerid) {}
};

// Friend/Blacklist: the blocked player.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendBlacklist(F, W) \
  F(Shared<ZKShare::Define::SPlayer>, player, nullptr)
// clang-format on
struct ResFriendBlacklist : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendBlacklist, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendBlacklist)
};

// Friend/BlacklistRemove: the player to unblock.
#define ZK_FIELDS_ServerProtocol_ReqFriendBlacklistRemove(F, W) F(int64_t, delplayerid, 0)
struct ReqFriendBlacklistRemove : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendBlacklistRemove, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqFriendBlacklistRemove)
  ReqFriendBlacklistRemove() = default;
  ReqFriendBlacklistRemove(engine::Secret _token, int64_t _delplayerid)
      : IRequestCommon{std::move(_token)}, delplayerid(_delplayerid) {}
};

// Friend/BlacklistRemove: the player unblocked.
#define ZK_FIELDS_ServerProtocol_ResFriendBlacklistRemove(F, W) F(int64_t, delplayerid, 0)
struct ResFriendBlacklistRemove : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendBlacklistRemove, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendBlacklistRemove)
};

// ---- Friendly battle ----------------------------------------------------------------------------

// Friend/Sparring: the friend to fight.
#define ZK_FIELDS_ServerProtocol_ReqFriendSparring(F, W) F(int64_t, toplayerid, 0)
struct ReqFriendSparring : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqFriendSparring, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqFriendSparring)
  ReqFriendSparring() = default;
  ReqFriendSparring(engine::Secret _token, int64_t _toplayerid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid) {}
};

// Friend/Sparring: the friend's combat power, stat bonus and line-up.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResFriendSparring(F, W)     \
  F(int64_t, cp, 0)                                          \
  F(Shared<ZKShare::Define::SStatBonus>, statbonus, nullptr) \
      F(SharedList<Shared<ZKShare::Define::SBattleHero>>, decks, nullptr)
// clang-format on
struct ResFriendSparring : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResFriendSparring, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResFriendSparring)
};

}  // namespace ServerProtocol
