#pragma once
// The records of the guild-war calls: the guild-war ranking, the search for an opponent and the
// choice of one, the fight's result, the history and its replays, the two captains, tactics,
// decks, tickets, the attack and defence formations, the members and their contributions.
//
// Every request carries the login token. Two request texts have a fixed form and are built here:
// the unique ids of a deck's twenty places (ReqGuildWarUpdateDeck, ReqGuildWarFinish) and the
// two sides' spawned HP totals of a fight (ReqGuildWarFinish.output, which also comes back in the
// histories' SGuildWarHistory.output).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Request texts ------------------------------------------------------------------------------

// A guild-war deck has ten line-up places and ten supporter places.
inline constexpr size_t kGuildWarDeckSlots = 10;
using GuildWarDeckSlots = std::array<std::string, kGuildWarDeckSlots>;

// The `uniqueids` text of a guild-war deck: twenty fields joined by ";" (always nineteen
// separators), the line-up's places 0 to 9 and then the supporters' places 0 to 9, each the
// placed hero's unique id or empty for an empty place.
std::string MakeGuildWarDeckUniqueIds(const GuildWarDeckSlots& lineup,
                                      const GuildWarDeckSlots& supporters);

// The total spawned HP of the player's side (`ally`) and of the opposing side of a guild-war
// fight.
struct GuildWarOutput {
  double ally = 0.0;
  double enemy = 0.0;
};

// The `output` text of a guild-war fight: both totals in the default text form of a double (up
// to 15 significant digits, no trailing zeros, "E" notation from 1E+15 and below 1E-04), joined
// by ";": 1500 and 20.5 give "1500;20.5". The totals are finite.
std::string MakeGuildWarOutput(const GuildWarOutput& output);

// The totals of an `output` text: the first two ";"-separated parts read as numbers. None when
// the text has fewer than two parts or one of them is not a number.
std::optional<GuildWarOutput> ReadGuildWarOutput(std::string_view text);

// ---- Requests -----------------------------------------------------------------------------------

// GuildWar/Enter: the guild-war ranking, the player's guild on it and the news flags.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarEnter(F, W)
struct ReqGuildWarEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildWarEnter)
  ReqGuildWarEnter() = default;
  explicit ReqGuildWarEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// GuildWar/Search: the opponents on offer; `reset` searches anew.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarSearch(F, W) F(bool, reset, false)
struct ReqGuildWarSearch : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarSearch, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarSearch)
  ReqGuildWarSearch() = default;
  ReqGuildWarSearch(engine::Secret _token, bool _reset)
      : IRequestCommon{std::move(_token)}, reset(_reset) {}
};

// GuildWar/Choice: attacks the chosen opponent guild.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarChoice(F, W) F(int32_t, guildid, 0)
struct ReqGuildWarChoice : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarChoice, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarChoice)
  ReqGuildWarChoice() = default;
  ReqGuildWarChoice(engine::Secret _token, int32_t _guildid)
      : IRequestCommon{std::move(_token)}, guildid(_guildid) {}
};

// GuildWar/Finish: the fight's result: both sides' combat power, the statistics text, the
// attacking formation and its deck (MakeGuildWarDeckUniqueIds), whether it was won, the units'
// remaining HP and MP, and the spawned HP totals (MakeGuildWarOutput).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildWarFinish(F, W)                                        \
  F(int64_t, lcp, 0) F(int64_t, rcp, 0) F(std::string, statistics, "") F(int32_t, tacticid, 0) \
  F(std::string, uniqueids, "") F(bool, win, false) F(std::string, hpmps, "")                  \
  F(std::string, output, "")
// clang-format on
struct ReqGuildWarFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarFinish, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarFinish)
  ReqGuildWarFinish() = default;
  ReqGuildWarFinish(engine::Secret _token, int64_t _lcp, int64_t _rcp, std::string _statistics,
                    int32_t _tacticid, std::string _uniqueids, bool _win, std::string _hpmps,
                    std::string _output)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        rcp(_rcp),
        statistics(std::move(_statistics)),
        tacticid(_tacticid),
        uniqueids(std::move(_uniqueids)),
        win(_win),
        hpmps(std::move(_hpmps)),
        output(std::move(_output)) {}
};

// GuildWar/History: the guild's past fights.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarHistory(F, W)
struct ReqGuildWarHistory : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarHistory, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarHistory)
  ReqGuildWarHistory() = default;
  explicit ReqGuildWarHistory(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// GuildWar/Replay: a stored fight, by its key.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarReplay(F, W) F(std::string, replayid, "")
struct ReqGuildWarReplay : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarReplay, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarReplay)
  ReqGuildWarReplay() = default;
  ReqGuildWarReplay(engine::Secret _token, std::string _replayid)
      : IRequestCommon{std::move(_token)}, replayid(std::move(_replayid)) {}
};

// GuildWar/SetCaptain: makes a member the attack or the defence captain (`auth`).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildWarSetCaptain(F, W) \
  F(int64_t, playerid, 0) F(int32_t, auth, 0)
// clang-format on
struct ReqGuildWarSetCaptain : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarSetCaptain, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarSetCaptain)
  ReqGuildWarSetCaptain() = default;
  ReqGuildWarSetCaptain(engine::Secret _token, int64_t _playerid, int32_t _auth)
      : IRequestCommon{std::move(_token)}, playerid(_playerid), auth(_auth) {}
};

// GuildWar/BuyTactic: buys a tactic with guild points.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarBuyTactic(F, W) F(int32_t, tacticid, 0)
struct ReqGuildWarBuyTactic : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarBuyTactic, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarBuyTactic)
  ReqGuildWarBuyTactic() = default;
  ReqGuildWarBuyTactic(engine::Secret _token, int32_t _tacticid)
      : IRequestCommon{std::move(_token)}, tacticid(_tacticid) {}
};

// GuildWar/Deck: the attack or the defence deck (`type`).
#define ZK_FIELDS_ServerProtocol_ReqGuildWarDeck(F, W) F(int32_t, type, 0)
struct ReqGuildWarDeck : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarDeck, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildWarDeck)
  ReqGuildWarDeck() = default;
  ReqGuildWarDeck(engine::Secret _token, int32_t _type)
      : IRequestCommon{std::move(_token)}, type(_type) {}
};

// GuildWar/Ticket: buys that many guild-war tickets.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarTicket(F, W) F(int32_t, count, 0)
struct ReqGuildWarTicket : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarTicket, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarTicket)
  ReqGuildWarTicket() = default;
  ReqGuildWarTicket(engine::Secret _token, int32_t _count)
      : IRequestCommon{std::move(_token)}, count(_count) {}
};

// GuildWar/Form: the attack and defence formations.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarForm(F, W)
struct ReqGuildWarForm : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarForm, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGuildWarForm)
  ReqGuildWarForm() = default;
  explicit ReqGuildWarForm(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// GuildWar/FormDetail: the heroes placed in one formation (`tableid`) of a deck kind (`type`).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildWarFormDetail(F, W) \
  F(int32_t, type, 0) F(int32_t, tableid, 0)
// clang-format on
struct ReqGuildWarFormDetail : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarFormDetail, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarFormDetail)
  ReqGuildWarFormDetail() = default;
  ReqGuildWarFormDetail(engine::Secret _token, int32_t _type, int32_t _tableid)
      : IRequestCommon{std::move(_token)}, type(_type), tableid(_tableid) {}
};

// GuildWar/SetForm: places a hero (`uniqueid`) in a formation and removes the hero
// `unsetuniqueid` in exchange (empty for none).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildWarSetForm(F, W)                                \
  F(int32_t, type, 0) F(std::string, uniqueid, "") F(bool, confirm, false)               \
  F(std::string, unsetuniqueid, "")
// clang-format on
struct ReqGuildWarSetForm : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarSetForm, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarSetForm)
  ReqGuildWarSetForm() = default;
  ReqGuildWarSetForm(engine::Secret _token, int32_t _type, std::string _uniqueid, bool _confirm,
                     std::string _unsetuniqueid)
      : IRequestCommon{std::move(_token)},
        type(_type),
        uniqueid(std::move(_uniqueid)),
        confirm(_confirm),
        unsetuniqueid(std::move(_unsetuniqueid)) {}
};

// GuildWar/UnsetForm: takes a hero out of a formation.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildWarUnsetForm(F, W) \
  F(int32_t, type, 0) F(std::string, uniqueid, "")
// clang-format on
struct ReqGuildWarUnsetForm : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarUnsetForm, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarUnsetForm)
  ReqGuildWarUnsetForm() = default;
  ReqGuildWarUnsetForm(engine::Secret _token, int32_t _type, std::string _uniqueid)
      : IRequestCommon{std::move(_token)}, type(_type), uniqueid(std::move(_uniqueid)) {}
};

// GuildWar/UpdateDeck: saves a deck (`type` 0 attack, 1 defence) with its tactic and its twenty
// places (MakeGuildWarDeckUniqueIds).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqGuildWarUpdateDeck(F, W) \
  F(int32_t, type, 0) F(int32_t, tacticid, 0) F(std::string, uniqueids, "")
// clang-format on
struct ReqGuildWarUpdateDeck : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarUpdateDeck, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarUpdateDeck)
  ReqGuildWarUpdateDeck() = default;
  ReqGuildWarUpdateDeck(engine::Secret _token, int32_t _type, int32_t _tacticid,
                        std::string _uniqueids)
      : IRequestCommon{std::move(_token)},
        type(_type),
        tacticid(_tacticid),
        uniqueids(std::move(_uniqueids)) {}
};

// GuildWar/MyFormHero: the player's heroes in the attack and the defence formation.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarMyFormHero(F, W)
struct ReqGuildWarMyFormHero : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarMyFormHero, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarMyFormHero)
  ReqGuildWarMyFormHero() = default;
  explicit ReqGuildWarMyFormHero(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// GuildWar/Member: the members with their guild-war records.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarMember(F, W)
struct ReqGuildWarMember : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarMember, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarMember)
  ReqGuildWarMember() = default;
  explicit ReqGuildWarMember(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// GuildWar/Contribution: the members' contributions.
#define ZK_FIELDS_ServerProtocol_ReqGuildWarContribution(F, W)
struct ReqGuildWarContribution : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGuildWarContribution, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqGuildWarContribution)
  ReqGuildWarContribution() = default;
  explicit ReqGuildWarContribution(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// ---- Replies ------------------------------------------------------------------------------------

// GuildWar/Enter: the news flags of the formation and of the player's heroes, the ranking with
// the player's guild's rank, points and combat power, the reward step and a waiting reward,
// `newauth`, the player's guild-war authority and the tactics the guild owns.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarEnter(F, W)                                        \
  F(bool, newform, false) F(bool, newmyhero, false)                                            \
  F(SharedList<Shared<ZKShare::Define::SGuildWar>>, rankguilds, nullptr)                       \
  F(int32_t, myguildrank, 0) F(int32_t, myguildpoint, 0) F(int64_t, myguildcp, 0)              \
  F(int32_t, rewardindex, 0) F(int32_t, newauth, 0)                                            \
  F(Shared<ZKShare::Define::SGuildWarReward>, newreward, nullptr) F(int32_t, warauth, 0)       \
  F(SharedList<int32_t>, tacticids, nullptr)
// clang-format on
struct ResGuildWarEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarEnter)
};

// GuildWar/Search: the opponents, the tickets left and the tickets that can still be bought.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarSearch(F, W)                               \
  F(SharedList<Shared<ZKShare::Define::SGuildWar>>, targets, nullptr)                  \
  F(int32_t, ticket, 0) F(int32_t, buylimit, 0)
// clang-format on
struct ResGuildWarSearch : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResGuildWarSearch, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResGuildWarSearch)
};

// GuildWar/Choice: the fight's random seed, the player's attacking tactic and the opponent's
// defending one.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarChoice(F, W)                                    \
  F(int32_t, randomseed, 0) F(Shared<ZKShare::Define::SGuildWarTactic>, attack, nullptr)    \
  F(Shared<ZKShare::Define::SGuildWarTactic>, defense, nullptr)
// clang-format on
struct ResGuildWarChoice : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarChoice, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarChoice)
};

// GuildWar/Finish: the guild's rank and its change, the guild's and the opponent's points
// before and after the fight, and the tickets left.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarFinish(F, W)                                      \
  F(int32_t, myrank, 0) F(int32_t, myrankmove, 0) F(int32_t, mypoint_before, 0)               \
  F(int32_t, mypoint_after, 0) F(int32_t, vspoint_before, 0) F(int32_t, vspoint_after, 0)     \
  F(int32_t, ticket, 0)
// clang-format on
struct ResGuildWarFinish : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarFinish, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarFinish)
};

// GuildWar/History: the past fights.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarHistory(F, W) \
  F(SharedList<Shared<ZKShare::Define::SGuildWarHistory>>, histories, nullptr)
// clang-format on
struct ResGuildWarHistory : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarHistory, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarHistory)
};

// GuildWar/Replay: the stored fight, in the arena's replay record.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarReplay(F, W) \
  F(Shared<ZKShare::Define::SArenaReplay>, replay, nullptr)
// clang-format on
struct ResGuildWarReplay : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarReplay, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarReplay)
};

// GuildWar/SetCaptain: the two captains after the change.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarSetCaptain(F, W)             \
  F(Shared<ZKShare::Define::SGuildWarPlayer>, attackcaptain, nullptr)    \
  F(Shared<ZKShare::Define::SGuildWarPlayer>, defensecaptain, nullptr)
// clang-format on
struct ResGuildWarSetCaptain : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarSetCaptain, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarSetCaptain)
};

// GuildWar/BuyTactic: the guild points left.
#define ZK_FIELDS_ServerProtocol_ResGuildWarBuyTactic(F, W) F(int32_t, guildpoint, 0)
struct ResGuildWarBuyTactic : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarBuyTactic, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarBuyTactic)
};

// GuildWar/Deck: the deck's tactic and its heroes.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarDeck(F, W) \
  F(int32_t, tacticid, 0) F(SharedList<Shared<ZKShare::Define::SGuildWarHero>>, heroes, nullptr)
// clang-format on
struct ResGuildWarDeck : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarDeck, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarDeck)
};

// GuildWar/Ticket: the tickets held after buying.
#define ZK_FIELDS_ServerProtocol_ResGuildWarTicket(F, W) F(int32_t, ticket, 0)
struct ResGuildWarTicket : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResGuildWarTicket, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResGuildWarTicket)
};

// GuildWar/Form: the news flags of the two decks and the attack and defence formations.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarForm(F, W)                                   \
  F(bool, newatkdeck, false) F(bool, newdefdeck, false)                                  \
  F(Shared<ZKShare::Define::SGuildWarForm>, attack, nullptr)                             \
  F(Shared<ZKShare::Define::SGuildWarForm>, defense, nullptr)
// clang-format on
struct ResGuildWarForm : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarForm, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarForm)
};

// GuildWar/FormDetail: the heroes placed in the formation.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarFormDetail(F, W) \
  F(SharedList<Shared<ZKShare::Define::SLegionHero>>, heroes, nullptr)
// clang-format on
struct ResGuildWarFormDetail : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarFormDetail, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarFormDetail)
};

// GuildWar/SetForm: a hero already placed there with the member who placed it, and the
// formation's heroes.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarSetForm(F, W)                                     \
  F(Shared<ZKShare::Define::SHero>, already, nullptr) F(int64_t, alreadyplayerid, 0)          \
  F(SharedList<Shared<ZKShare::Define::SLegionHero>>, formheroes, nullptr)
// clang-format on
struct ResGuildWarSetForm : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarSetForm, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarSetForm)
};

// GuildWar/UnsetForm: nothing beyond the result.
#define ZK_FIELDS_ServerProtocol_ResGuildWarUnsetForm(F, W)
struct ResGuildWarUnsetForm : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarUnsetForm, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarUnsetForm)
};

// GuildWar/UpdateDeck: the defence heroes after saving.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarUpdateDeck(F, W) \
  F(SharedList<Shared<ZKShare::Define::SLegionHero>>, defheroes, nullptr)
// clang-format on
struct ResGuildWarUpdateDeck : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarUpdateDeck, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarUpdateDeck)
};

// GuildWar/MyFormHero: the player's hero in the attack and in the defence formation.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarMyFormHero(F, W) \
  F(int32_t, atkheroid, 0) F(int32_t, defheroid, 0)
// clang-format on
struct ResGuildWarMyFormHero : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarMyFormHero, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarMyFormHero)
};

// GuildWar/Member: the members.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarMember(F, W) \
  F(SharedList<Shared<ZKShare::Define::SGuildWarPlayer>>, members, nullptr)
// clang-format on
struct ResGuildWarMember : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarMember, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarMember)
};

// GuildWar/Contribution: the reward step and the members' contributions.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGuildWarContribution(F, W) \
  F(int32_t, rewardindex, 0) F(SharedList<Shared<ZKShare::Define::SContribution>>, members, nullptr)
// clang-format on
struct ResGuildWarContribution : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGuildWarContribution, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResGuildWarContribution)
};

}  // namespace ServerProtocol
