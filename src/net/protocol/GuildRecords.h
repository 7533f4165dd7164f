#pragma once
// The records of the guild calls: entering the guild screen, searching, creating and joining a
// guild, handling join requests, managing members (kicks, leaving, passing on the mastership,
// positions and authorities), the guild's information and its camps on the guild field map,
// clearing waste and the office, and the guild boss (opening, battles, mop-up, history, replays
// and the two damage rankings).
//
// Every request carries the login token. `heroids` of ReqGuildBegin is the line-up text of the
// battle-begin requests (DataStorage::DATA_BATTLE::GetTroopToString builds it). Guild/SetAuth is
// answered with ResGuildSetPosition.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Requests -----------------------------------------------------------------------------------

// Guild/Enter: the player's guild with its members and bosses.
#define ZK_FIELDS_ServerProtocol_ReqGuildEnter(F, W)
struct ReqGuildEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildEnter)
  ReqGuildEnter() = default;
  explicit ReqGuildEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Guild/Search: guilds whose name matches `query`.
#define ZK_FIELDS_ServerProtocol_ReqGuildSearch(F, W) F(std::string, query, "")
struct ReqGuildSearch : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildSearch, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildSearch)
  ReqGuildSearch() = default;
  ReqGuildSearch(engine::Secret _token, std::string _query)
      : IRequestCommon{std::move(_token)}, query(std::move(_query)) {}
};

// Guild/Create: a new guild with its name, emblem, join rule (a GuildAcceptType value), joining
// guide, language and the player level needed to join. The guide is free text and is made safe
// for the query (Utils::SafeHttlString) when the record is made.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildCreate(F, W)                                          \
  F(std::string, name, "") F(int32_t, emblemid, 0) F(int32_t, accepttype, 0)                   \
  F(std::string, guide, "") F(std::string, lang, "") F(int32_t, reqlevel, 0)
// clang-format on
struct ReqGuildCreate : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildCreate, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildCreate)
  ReqGuildCreate() = default;
  ReqGuildCreate(engine::Secret _token, std::string _name, int32_t _emblemid, int32_t _accepttype,
                 std::string_view _guide, std::string _lang, int32_t _reqlevel);
};

// Guild/AcceptReq: takes the player who asked to join into the guild.
#define ZK_FIELDS_ServerProtocol_ReqGuildAcceptReq(F, W) F(int64_t, playerid, 0)
struct ReqGuildAcceptReq : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildAcceptReq, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildAcceptReq)
  ReqGuildAcceptReq() = default;
  ReqGuildAcceptReq(engine::Secret _token, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, playerid(_playerid) {}
};

// Guild/AcceptReqAll: takes every waiting join request.
#define ZK_FIELDS_ServerProtocol_ReqGuildAcceptReqAll(F, W)
struct ReqGuildAcceptReqAll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildAcceptReqAll, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildAcceptReqAll)
  ReqGuildAcceptReqAll() = default;
  explicit ReqGuildAcceptReqAll(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Guild/DenyReq: turns down one player's join request.
#define ZK_FIELDS_ServerProtocol_ReqGuildDenyReq(F, W) F(int64_t, playerid, 0)
struct ReqGuildDenyReq : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildDenyReq, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildDenyReq)
  ReqGuildDenyReq() = default;
  ReqGuildDenyReq(engine::Secret _token, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, playerid(_playerid) {}
};

// Guild/DenyReqAll: turns down every waiting join request.
#define ZK_FIELDS_ServerProtocol_ReqGuildDenyReqAll(F, W)
struct ReqGuildDenyReqAll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildDenyReqAll, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildDenyReqAll)
  ReqGuildDenyReqAll() = default;
  explicit ReqGuildDenyReqAll(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Guild/Detail: another guild's information and members.
#define ZK_FIELDS_ServerProtocol_ReqGuildDetail(F, W) F(int32_t, guildid, 0)
struct ReqGuildDetail : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildDetail, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildDetail)
  ReqGuildDetail() = default;
  ReqGuildDetail(engine::Secret _token, int32_t _guildid)
      : IRequestCommon{std::move(_token)}, guildid(_guildid) {}
};

// Guild/Recommend: guilds the server suggests to a player without one.
#define ZK_FIELDS_ServerProtocol_ReqGuildRecommend(F, W)
struct ReqGuildRecommend : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildRecommend, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildRecommend)
  ReqGuildRecommend() = default;
  explicit ReqGuildRecommend(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Guild/SendReq: asks to join a guild.
#define ZK_FIELDS_ServerProtocol_ReqGuildSendReq(F, W) F(int32_t, guildid, 0)
struct ReqGuildSendReq : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildSendReq, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildSendReq)
  ReqGuildSendReq() = default;
  ReqGuildSendReq(engine::Secret _token, int32_t _guildid)
      : IRequestCommon{std::move(_token)}, guildid(_guildid) {}
};

// Guild/Requestors: the players waiting for an answer to their join request.
#define ZK_FIELDS_ServerProtocol_ReqGuildRequestors(F, W)
struct ReqGuildRequestors : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildRequestors, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildRequestors)
  ReqGuildRequestors() = default;
  explicit ReqGuildRequestors(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Guild/UpdateName: renames the guild.
#define ZK_FIELDS_ServerProtocol_ReqUpdateName(F, W) F(std::string, name, "")
struct ReqUpdateName : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqUpdateName, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqUpdateName)
  ReqUpdateName() = default;
  ReqUpdateName(engine::Secret _token, std::string _name)
      : IRequestCommon{std::move(_token)}, name(std::move(_name)) {}
};

// Guild/Kick: removes a member from the guild.
#define ZK_FIELDS_ServerProtocol_ReqGuildKick(F, W) F(int64_t, playerid, 0)
struct ReqGuildKick : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildKick, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildKick)
  ReqGuildKick() = default;
  ReqGuildKick(engine::Secret _token, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, playerid(_playerid) {}
};

// Guild/Leave: the player leaves the guild.
#define ZK_FIELDS_ServerProtocol_ReqGuildLeave(F, W)
struct ReqGuildLeave : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildLeave, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildLeave)
  ReqGuildLeave() = default;
  explicit ReqGuildLeave(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Guild/Devolve: passes the mastership on to another member.
#define ZK_FIELDS_ServerProtocol_ReqGuildDevolve(F, W) F(int64_t, playerid, 0)
struct ReqGuildDevolve : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildDevolve, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildDevolve)
  ReqGuildDevolve() = default;
  ReqGuildDevolve(engine::Secret _token, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, playerid(_playerid) {}
};

// Guild/SetPosition: gives a member a new guild position.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildSetPosition(F, W) \
  F(int64_t, playerid, 0) F(int32_t, position, 0)
// clang-format on
struct ReqGuildSetPosition : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildSetPosition, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildSetPosition)
  ReqGuildSetPosition() = default;
  ReqGuildSetPosition(engine::Secret _token, int64_t _playerid, int32_t _position)
      : IRequestCommon{std::move(_token)}, playerid(_playerid), position(_position) {}
};

// Guild/SetAuth: gives a member a new authority; answered with ResGuildSetPosition.
#define ZK_FIELDS_ServerProtocol_ReqGuildSetAuth(F, W) F(int64_t, playerid, 0) F(int32_t, auth, 0)
struct ReqGuildSetAuth : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildSetAuth, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildSetAuth)
  ReqGuildSetAuth() = default;
  ReqGuildSetAuth(engine::Secret _token, int64_t _playerid, int32_t _auth)
      : IRequestCommon{std::move(_token)}, playerid(_playerid), auth(_auth) {}
};

// Guild/UpdateInfo: changes one or several of the guild's properties at once. An int of -1 and
// an empty text leave that property as it is (an empty text is not sent at all). The guide and
// the notice are free texts and are made safe for the query (Utils::SafeHttlString) when the
// record is made.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildUpdateInfo(F, W)                                     \
  F(int32_t, emblemid, 0) F(int32_t, frameid, 0) F(int32_t, accepttype, 0)                    \
  F(std::string, guide, "") F(std::string, lang, "") F(int32_t, reqlevel, 0)                  \
  F(std::string, notice, "")
// clang-format on
struct ReqGuildUpdateInfo : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildUpdateInfo, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildUpdateInfo)
  ReqGuildUpdateInfo() = default;
  ReqGuildUpdateInfo(engine::Secret _token, int32_t _emblemid, int32_t _frameid,
                     int32_t _accepttype, std::string_view _guide, std::string _lang,
                     int32_t _reqlevel, std::string_view _notice);
};

// Guild/SetCamp: places a member's camp on the cell (x, y) of the guild field map.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildSetCamp(F, W) \
  F(int32_t, x, 0) F(int32_t, y, 0) F(int64_t, playerid, 0)
// clang-format on
struct ReqGuildSetCamp : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildSetCamp, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildSetCamp)
  ReqGuildSetCamp() = default;
  ReqGuildSetCamp(engine::Secret _token, int32_t _x, int32_t _y, int64_t _playerid)
      : IRequestCommon{std::move(_token)}, x(_x), y(_y), playerid(_playerid) {}
};

// Guild/Clean: clears that much of the guild's waste.
#define ZK_FIELDS_ServerProtocol_ReqGuildClean(F, W) F(int32_t, count, 0)
struct ReqGuildClean : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildClean, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildClean)
  ReqGuildClean() = default;
  ReqGuildClean(engine::Secret _token, int32_t _count)
      : IRequestCommon{std::move(_token)}, count(_count) {}
};

// Guild/Office: the state of the guild office (the waste waiting to be cleared).
#define ZK_FIELDS_ServerProtocol_ReqGuildOffice(F, W)
struct ReqGuildOffice : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildOffice, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildOffice)
  ReqGuildOffice() = default;
  explicit ReqGuildOffice(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Guild/BossOpen: opens a guild boss.
#define ZK_FIELDS_ServerProtocol_ReqGuildBossOpen(F, W) F(int32_t, bossindex, 0)
struct ReqGuildBossOpen : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildBossOpen, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildBossOpen)
  ReqGuildBossOpen() = default;
  ReqGuildBossOpen(engine::Secret _token, int32_t _bossindex)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex) {}
};

// Guild/Begin: starts a guild-boss battle with the line-up text `heroids`.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildBegin(F, W) \
  F(int32_t, bossindex, 0) F(std::string, heroids, "")
// clang-format on
struct ReqGuildBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildBegin, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildBegin)
  ReqGuildBegin() = default;
  ReqGuildBegin(engine::Secret _token, int32_t _bossindex, std::string _heroids)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex), heroids(std::move(_heroids)) {}
};

// Guild/Finish: the end of a guild-boss battle: the side's combat power, the statistics text, the
// replay record and the units' remaining HP and MP.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildFinish(F, W)                                          \
  F(int64_t, lcp, 0) F(std::string, statistics, "") F(std::string, playdata, "")               \
  F(std::string, hpmps, "")
// clang-format on
struct ReqGuildFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildFinish, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildFinish)
  ReqGuildFinish() = default;
  ReqGuildFinish(engine::Secret _token, int64_t _lcp, std::string _statistics,
                 std::string _playdata, std::string _hpmps)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        statistics(std::move(_statistics)),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)) {}
};

// Guild/MopUp: takes a guild boss's reward without fighting.
#define ZK_FIELDS_ServerProtocol_ReqGuildMopUp(F, W) F(int32_t, bossindex, 0)
struct ReqGuildMopUp : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildMopUp, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildMopUp)
  ReqGuildMopUp() = default;
  ReqGuildMopUp(engine::Secret _token, int32_t _bossindex)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex) {}
};

// Guild/BossHistory: the members' past battles against a guild boss.
#define ZK_FIELDS_ServerProtocol_ReqGuildBossHistory(F, W) F(int32_t, bossindex, 0)
struct ReqGuildBossHistory : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildBossHistory, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildBossHistory)
  ReqGuildBossHistory() = default;
  ReqGuildBossHistory(engine::Secret _token, int32_t _bossindex)
      : IRequestCommon{std::move(_token)}, bossindex(_bossindex) {}
};

// Guild/Replay: a stored guild-boss battle, by its key.
#define ZK_FIELDS_ServerProtocol_ReqGuildReplay(F, W) F(std::string, replayid, "")
struct ReqGuildReplay : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildReplay, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildReplay)
  ReqGuildReplay() = default;
  ReqGuildReplay(engine::Secret _token, std::string _replayid)
      : IRequestCommon{std::move(_token)}, replayid(std::move(_replayid)) {}
};

// Guild/Ranking: the players' damage ranking of one guild boss.
#define ZK_FIELDS_ServerProtocol_ReqGuildRanking(F, W) F(int32_t, index, 0)
struct ReqGuildRanking : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildRanking, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildRanking)
  ReqGuildRanking() = default;
  ReqGuildRanking(engine::Secret _token, int32_t _index)
      : IRequestCommon{std::move(_token)}, index(_index) {}
};

// Guild/GuildRanking: the guilds' damage ranking of one guild boss.
#define ZK_FIELDS_ServerProtocol_ReqGuildGuildRanking(F, W) F(int32_t, index, 0)
struct ReqGuildGuildRanking : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildGuildRanking, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildGuildRanking)
  ReqGuildGuildRanking() = default;
  ReqGuildGuildRanking(engine::Secret _token, int32_t _index)
      : IRequestCommon{std::move(_token)}, index(_index) {}
};

// ---- Replies ------------------------------------------------------------------------------------

// Guild/Enter: the player's guild and members, today's guild points, the guild bosses, the news
// flags (join requests waiting, office, guild war), how long the player has been in the guild
// in seconds, the previous master and the guild's profile frames.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildEnter(F, W)                                           \
  F(Shared<ZKShare::Define::SGuild>, info, nullptr)                                            \
  F(SharedList<Shared<ZKShare::Define::SGuildMember>>, members, nullptr)                       \
  F(int32_t, todaypoint, 0) F(SharedList<Shared<ZKShare::Define::SGuildBoss>>, bosses, nullptr) \
  F(bool, newrequestor, false) F(bool, newoffice, false) F(bool, newguildwar, false)           \
  F(int32_t, joinsecs, 0) F(int64_t, oldmasterid, 0)                                           \
  F(SharedList<Shared<ZKShare::Define::SProfileDecorate>>, frames, nullptr)
// clang-format on
struct ResGuildEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildEnter)
};

// Guild/Search: the guilds found.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildSearch(F, W) \
  F(SharedList<Shared<ZKShare::Define::SGuildSummary>>, list, nullptr)
// clang-format on
struct ResGuildSearch : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildSearch, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildSearch)
};

// Guild/Create: the currencies and item stacks after paying for the guild, the new guild and
// the player as its first member.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildCreate(F, W)                                          \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)                                     \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)                                \
  F(Shared<ZKShare::Define::SGuild>, info, nullptr)                                            \
  F(Shared<ZKShare::Define::SGuildMember>, member, nullptr)
// clang-format on
struct ResGuildCreate : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildCreate, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildCreate)
};

// Guild/AcceptReq: the new member.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildAcceptReq(F, W) \
  F(Shared<ZKShare::Define::SGuildMember>, member, nullptr)
// clang-format on
struct ResGuildAcceptReq : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildAcceptReq, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildAcceptReq)
};

// Guild/AcceptReqAll: the new members.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildAcceptReqAll(F, W) \
  F(SharedList<Shared<ZKShare::Define::SGuildMember>>, members, nullptr)
// clang-format on
struct ResGuildAcceptReqAll : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildAcceptReqAll, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildAcceptReqAll)
};

// Guild/DenyReq: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildDenyReq(F, W)
struct ResGuildDenyReq : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildDenyReq, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildDenyReq)
};

// Guild/DenyReqAll: how many requests were turned down.
#define ZK_FIELDS_ServerProtocol_ResGuildDenyReqAll(F, W) F(int32_t, denycount, 0)
struct ResGuildDenyReqAll : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildDenyReqAll, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildDenyReqAll)
};

// Guild/Detail: the guild and its members.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildDetail(F, W)  \
  F(Shared<ZKShare::Define::SGuild>, info, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SGuildMember>>, members, nullptr)
// clang-format on
struct ResGuildDetail : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildDetail, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildDetail)
};

// Guild/Recommend: the guild recommended first and the list to choose from.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildRecommend(F, W) \
  F(int32_t, guildid, 0) F(SharedList<Shared<ZKShare::Define::SGuildSummary>>, list, nullptr)
// clang-format on
struct ResGuildRecommend : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildRecommend, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildRecommend)
};

// Guild/SendReq: whether a join request was filed, and the guild with its members.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildSendReq(F, W)                                 \
  F(bool, requested, false) F(Shared<ZKShare::Define::SGuild>, info, nullptr)          \
  F(SharedList<Shared<ZKShare::Define::SGuildMember>>, members, nullptr)
// clang-format on
struct ResGuildSendReq : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildSendReq, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildSendReq)
};

// Guild/Requestors: the players waiting.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildRequestors(F, W) \
  F(SharedList<Shared<ZKShare::Define::SPlayer>>, list, nullptr)
// clang-format on
struct ResGuildRequestors : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildRequestors, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildRequestors)
};

// Guild/UpdateName: the currencies and item stacks after the renaming.
#define ZK_FIELDS_ServerProtocol_ResUpdateName(F, W)
struct ResUpdateName : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResUpdateName, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResUpdateName)
};

// Guild/Kick: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildKick(F, W)
struct ResGuildKick : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildKick, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildKick)
};

// Guild/Leave: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildLeave(F, W)
struct ResGuildLeave : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildLeave, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildLeave)
};

// Guild/Devolve: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildDevolve(F, W)
struct ResGuildDevolve : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildDevolve, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildDevolve)
};

// Guild/SetPosition and Guild/SetAuth: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildSetPosition(F, W)
struct ResGuildSetPosition : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildSetPosition, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildSetPosition)
};

// Guild/UpdateInfo: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildUpdateInfo(F, W)
struct ResGuildUpdateInfo : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildUpdateInfo, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildUpdateInfo)
};

// Guild/SetCamp: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildSetCamp(F, W)
struct ResGuildSetCamp : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildSetCamp, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildSetCamp)
};

// Guild/Clean: what clearing earned and the waste left.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildClean(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) F(int32_t, wastecount, 0)
// clang-format on
struct ResGuildClean : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResGuildClean, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResGuildClean)
};

// Guild/Office: the waste waiting to be cleared.
#define ZK_FIELDS_ServerProtocol_ResGuildOffice(F, W) F(int32_t, wastecount, 0)
struct ResGuildOffice : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildOffice, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildOffice)
};

// Guild/BossOpen: the damage the boss took last.
#define ZK_FIELDS_ServerProtocol_ResGuildBossOpen(F, W) F(int64_t, lastdamage, 0)
struct ResGuildBossOpen : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildBossOpen, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildBossOpen)
};

// Guild/Begin: the battle's random seed and the player's side.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildBegin(F, W) \
  F(int32_t, randomseed, 0) F(SharedList<Shared<ZKShare::Define::SBattleHero>>, myheroes, nullptr)
// clang-format on
struct ResGuildBegin : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildBegin, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildBegin)
};

// Guild/Finish: the battle's reward, the boss attempts used and the uses of hired heroes.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildFinish(F, W)                                 \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) F(int32_t, huntingcount, 0)    \
  F(Shared<ZKShare::Define::SModeCount>, usemercenary, nullptr)
// clang-format on
struct ResGuildFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResGuildFinish, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResGuildFinish)
};

// Guild/MopUp: the reward and the boss attempts used.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildMopUp(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) F(int32_t, huntingcount, 0)
// clang-format on
struct ResGuildMopUp : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResGuildMopUp, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResGuildMopUp)
};

// Guild/BossHistory: the past battles.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildBossHistory(F, W) \
  F(SharedList<Shared<ZKShare::Define::SGuildBossHistory>>, histories, nullptr)
// clang-format on
struct ResGuildBossHistory : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildBossHistory, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildBossHistory)
};

// Guild/Replay: the stored battle.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildReplay(F, W) \
  F(Shared<ZKShare::Define::SGuildBossReplay>, replay, nullptr)
// clang-format on
struct ResGuildReplay : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildReplay, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGuildReplay)
};

// Guild/Ranking: the players' board, the player's rank and score, and the player's guild.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildRanking(F, W)                                          \
  F(SharedList<Shared<ZKShare::Define::SLongRanker>>, ranks, nullptr) F(int32_t, myrank, 0)     \
  F(int64_t, myscore, 0) F(Shared<ZKShare::Define::SGuildMini>, myguild, nullptr)
// clang-format on
struct ResGuildRanking : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildRanking, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildRanking)
};

// Guild/GuildRanking: the guilds' board, the player's guild's rank and score, and that guild.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildGuildRanking(F, W)                                     \
  F(SharedList<Shared<ZKShare::Define::SRankerGuild>>, ranks, nullptr) F(int32_t, myrank, 0)    \
  F(int64_t, myscore, 0) F(Shared<ZKShare::Define::SGuildMini>, myguild, nullptr)
// clang-format on
struct ResGuildGuildRanking : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildGuildRanking, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildGuildRanking)
};

}  // namespace ServerProtocol
