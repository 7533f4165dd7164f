#pragma once
// Other players as the game server shows them (friends, guild members, visitors, arena targets,
// rankers), guilds, and battles: the two sides of a fight, the replays that let it be simulated
// again from its seed, and the histories of past fights. Field names are the JSON keys in wire
// order; derived records carry their base's fields first on one flat object.
//
// Texts of a fixed form: `profileids` is the icon, frame and background ids joined by ";";
// `campaign` and `hcampaign` are chapter and stage joined by "-"; `statistics` is the battle
// engine's statistics text of a finished fight; `camppos` is a position on the guild field map,
// two numbers joined by ",". `relation` holds a Relation value.

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"

namespace ZKShare::Define {

// ---- Guilds -------------------------------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_SGuildMini(F, W)                                              \
  F(int32_t, guildid, 0) F(std::string, name, "") F(int32_t, level, 0)          \
  F(int32_t, emblemid, 0) F(int32_t, frameid, 0)
// clang-format on
struct SGuildMini {
  ENGINE_FIELDS(SGuildMini, ZK_FIELDS_SGuildMini)
  ZK_RECORD_ROOT(SGuildMini)
};

// clang-format off
#define ZK_FIELDS_SGuildSummary(F, W) \
  F(int32_t, point, 0) F(int32_t, membercnt, 0) F(bool, sendreq, false)
// clang-format on
// A guild in a search list; `sendreq` tells that the player has applied.
struct SGuildSummary : SGuildMini {
  ENGINE_FIELDS_DERIVED(SGuildSummary, SGuildMini, ZK_FIELDS_SGuildSummary)
  ZK_RECORD_KIND(SGuildSummary)
};

// clang-format off
#define ZK_FIELDS_SGuild(F, W)                                                            \
  F(engine::DateTime, create, {}) F(std::string, lang, "") F(int32_t, exp, 0)             \
  F(int32_t, todayexp, 0) F(int32_t, point, 0) F(std::string, notice, "")                 \
  F(int32_t, accepttype, 0) F(int32_t, reqlevel, 0) F(std::string, guide, "")
// clang-format on
// A guild in full; `accepttype` holds a GuildAcceptType value, `reqlevel` the level needed to
// join.
struct SGuild : SGuildMini {
  ENGINE_FIELDS_DERIVED(SGuild, SGuildMini, ZK_FIELDS_SGuild)
  ZK_RECORD_KIND(SGuild)
};

#define ZK_FIELDS_SGuildWar(F, W) F(int32_t, warpoint, 0) F(int64_t, cp, 0)
struct SGuildWar : SGuild {
  ENGINE_FIELDS_DERIVED(SGuildWar, SGuild, ZK_FIELDS_SGuildWar)
  ZK_RECORD_KIND(SGuildWar)
};

#define ZK_FIELDS_SRankerGuild(F, W) F(int64_t, score, 0)
struct SRankerGuild : SGuildMini {
  ENGINE_FIELDS_DERIVED(SRankerGuild, SGuildMini, ZK_FIELDS_SRankerGuild)
  ZK_RECORD_KIND(SRankerGuild)
};

// clang-format off
#define ZK_FIELDS_SGuildBoss(F, W)                                                    \
  F(int32_t, index, 0) F(engine::DateTime, expire, {}) F(int32_t, count, 0)           \
  F(int64_t, lastdamage, 0) F(int64_t, topplayerid, 0) F(int64_t, topdamage, 0)
// clang-format on
struct SGuildBoss {
  ENGINE_FIELDS(SGuildBoss, ZK_FIELDS_SGuildBoss)
};

#define ZK_FIELDS_SGuildWarReward(F, W) F(int32_t, rank, 0) F(int32_t, index, 0)
struct SGuildWarReward {
  ENGINE_FIELDS(SGuildWarReward, ZK_FIELDS_SGuildWarReward)
};

// clang-format off
#define ZK_FIELDS_SGuildWarTactic(F, W)               \
  F(int32_t, tableid, 0) F(int32_t, tacticid, 0)     \
  F(SharedList<Shared<SGuildWarBattleHero>>, heroes, nullptr)
// clang-format on
// A guild-war formation (`tacticid`) with its heroes.
struct SGuildWarTactic {
  ENGINE_FIELDS(SGuildWarTactic, ZK_FIELDS_SGuildWarTactic)
};

// ---- Players ------------------------------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_SMiniPlayer(F, W)                                                       \
  F(int64_t, playerid, 0) F(std::string, nickname, "") F(std::string, profileids, "")     \
  F(int32_t, gender, 0) F(int32_t, level, 0)
// clang-format on
// A player as a name plate: id, nickname, profile ids, gender (a Gender value) and level.
struct SMiniPlayer {
  ENGINE_FIELDS(SMiniPlayer, ZK_FIELDS_SMiniPlayer)
  ZK_RECORD_ROOT(SMiniPlayer)
};

// clang-format off
#define ZK_FIELDS_SPlayer(F, W)                                                            \
  F(int32_t, area, 0) F(std::string, campaign, "") F(engine::DateTime, lastwin, {})        \
  F(std::string, hcampaign, "") F(engine::DateTime, hlastwin, {}) F(int64_t, cp, 0)        \
  F(engine::DateTime, lastaccess, {})
// clang-format on
// A player with area, campaign progress of both modes and their last wins, combat power and last
// access (the earliest date-time when the server sends none).
struct SPlayer : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SPlayer, SMiniPlayer, ZK_FIELDS_SPlayer)
  ZK_RECORD_KIND(SPlayer)
};

#define ZK_FIELDS_SFriend(F, W) F(int32_t, recvstate, 0) F(int32_t, sendstate, 0)
// A friend with the states of the friendship points received and sent today.
struct SFriend : SPlayer {
  ENGINE_FIELDS_DERIVED(SFriend, SPlayer, ZK_FIELDS_SFriend)
  ZK_RECORD_KIND(SFriend)
};

// clang-format off
#define ZK_FIELDS_SVisitor(F, W)                                                  \
  F(int32_t, dayid, 0) F(int32_t, recvstate, 0) F(int32_t, sendstate, 0)          \
  F(engine::DateTime, visittime, {})
// clang-format on
struct SVisitor : SPlayer {
  ENGINE_FIELDS_DERIVED(SVisitor, SPlayer, ZK_FIELDS_SVisitor)
  ZK_RECORD_KIND(SVisitor)
};

#define ZK_FIELDS_SSearchPlayer(F, W) F(bool, send, false)
// A player found by a search; `send` tells that a friend request was sent.
struct SSearchPlayer : SPlayer {
  ENGINE_FIELDS_DERIVED(SSearchPlayer, SPlayer, ZK_FIELDS_SSearchPlayer)
  ZK_RECORD_KIND(SSearchPlayer)
};

// clang-format off
#define ZK_FIELDS_SGuildMember(F, W)                                               \
  F(int32_t, position, 0) F(int32_t, auth, 0) F(int32_t, warauth, 0)               \
  F(int32_t, point, 0) F(std::string, camppos, "")
// clang-format on
// A guild member; `position` is the guild rank (0 ordinary member, 1 elder, 2 master,
// 3 attacker, 4 defender), `warauth` a GuildWarAuth value.
struct SGuildMember : SPlayer {
  ENGINE_FIELDS_DERIVED(SGuildMember, SPlayer, ZK_FIELDS_SGuildMember)
  ZK_RECORD_KIND(SGuildMember)
};

// clang-format off
#define ZK_FIELDS_SGuildWarPlayer(F, W)                                                   \
  F(int32_t, warauth, 0) F(int32_t, atkwin, 0) F(int32_t, atkcmaxwin, 0)                  \
  F(int32_t, atklose, 0) F(int32_t, defwin, 0) F(int32_t, defcmaxwin, 0)                  \
  F(int32_t, gcscore, 0) F(Shared<SStatBonus>, statbonus, nullptr)
// clang-format on
struct SGuildWarPlayer : SPlayer {
  ENGINE_FIELDS_DERIVED(SGuildWarPlayer, SPlayer, ZK_FIELDS_SGuildWarPlayer)
  ZK_RECORD_KIND(SGuildWarPlayer)
};

// clang-format off
#define ZK_FIELDS_SAreaPlayer(F, W)                                                 \
  F(int32_t, area, 0) F(std::string, nickname, "") F(std::string, profileids, "") \
  F(int32_t, level, 0)
// clang-format on
struct SAreaPlayer {
  ENGINE_FIELDS(SAreaPlayer, ZK_FIELDS_SAreaPlayer)
};

#define ZK_FIELDS_SContribution(F, W) F(int32_t, warcb, 0)
// A guild member's guild-war contribution.
struct SContribution : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SContribution, SMiniPlayer, ZK_FIELDS_SContribution)
  ZK_RECORD_KIND(SContribution)
};

// clang-format off
#define ZK_FIELDS_SGuildWarForm(F, W)                                                     \
  F(Shared<SGuildWarPlayer>, captain, nullptr) F(SharedList<int32_t>, tableids, nullptr)  \
  F(SharedList<Shared<SStatBonusHero>>, heroes, nullptr)
// clang-format on
struct SGuildWarForm {
  ENGINE_FIELDS(SGuildWarForm, ZK_FIELDS_SGuildWarForm)
};

// ---- Rankers and targets ------------------------------------------------------------------------

#define ZK_FIELDS_SArenaTarget(F, W) F(int64_t, cp, 0) F(int32_t, arenapoint, 0)
struct SArenaTarget : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SArenaTarget, SMiniPlayer, ZK_FIELDS_SArenaTarget)
  ZK_RECORD_KIND(SArenaTarget)
};

#define ZK_FIELDS_SArenaRanker(F, W) F(int64_t, cp, 0) F(int32_t, arenapoint, 0)
struct SArenaRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SArenaRanker, SMiniPlayer, ZK_FIELDS_SArenaRanker)
  ZK_RECORD_KIND(SArenaRanker)
};

// clang-format off
#define ZK_FIELDS_SWorldArenaRanker(F, W)                                                 \
  F(int32_t, rank, 0) F(int32_t, tier, 0) F(int64_t, cp, 0) F(int32_t, score, 0)          \
  F(SharedList<Shared<SSmallHero>>, heroes, nullptr) F(SharedList<int32_t>, blinds, nullptr)
// clang-format on
// A world-arena ranker with its troop; `blinds` are the hero slots shown hidden.
struct SWorldArenaRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SWorldArenaRanker, SMiniPlayer, ZK_FIELDS_SWorldArenaRanker)
  ZK_RECORD_KIND(SWorldArenaRanker)
};

#define ZK_FIELDS_SWorldArenaTarget(F, W) F(int32_t, result, 0)
struct SWorldArenaTarget : SWorldArenaRanker {
  ENGINE_FIELDS_DERIVED(SWorldArenaTarget, SWorldArenaRanker, ZK_FIELDS_SWorldArenaTarget)
  ZK_RECORD_KIND(SWorldArenaTarget)
};

// clang-format off
#define ZK_FIELDS_SWorldArenaRewards(F, W)                                              \
  F(Shared<SProperty>, rewards, nullptr) F(int32_t, beforeTier, 0) F(int32_t, afterTier, 0) \
  F(int32_t, beforeRank, 0) F(int32_t, afterRank, 0)
// clang-format on
struct SWorldArenaRewards {
  ENGINE_FIELDS(SWorldArenaRewards, ZK_FIELDS_SWorldArenaRewards)
};

// clang-format off
#define ZK_FIELDS_SWorldBossRanker(F, W) \
  F(int32_t, cp, 0) F(int32_t, step, 0) F(int64_t, damage, 0)
// clang-format on
struct SWorldBossRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SWorldBossRanker, SMiniPlayer, ZK_FIELDS_SWorldBossRanker)
  ZK_RECORD_KIND(SWorldBossRanker)
};

#define ZK_FIELDS_SRanker(F, W) F(int32_t, score, 0) F(Shared<SGuildMini>, guild, nullptr)
struct SRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SRanker, SMiniPlayer, ZK_FIELDS_SRanker)
  ZK_RECORD_KIND(SRanker)
};

#define ZK_FIELDS_SLongRanker(F, W) F(int64_t, score, 0) F(Shared<SGuildMini>, guild, nullptr)
struct SLongRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SLongRanker, SMiniPlayer, ZK_FIELDS_SLongRanker)
  ZK_RECORD_KIND(SLongRanker)
};

#define ZK_FIELDS_SBoardFiveRanker(F, W) F(engine::DateTime, complete, {})
struct SBoardFiveRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SBoardFiveRanker, SMiniPlayer, ZK_FIELDS_SBoardFiveRanker)
  ZK_RECORD_KIND(SBoardFiveRanker)
};

#define ZK_FIELDS_SBoardCampaignRanker(F, W) F(std::string, campaign, "")
struct SBoardCampaignRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SBoardCampaignRanker, SMiniPlayer, ZK_FIELDS_SBoardCampaignRanker)
  ZK_RECORD_KIND(SBoardCampaignRanker)
};

#define ZK_FIELDS_SBoardFactionRanker(F, W) F(int32_t, point, 0)
struct SBoardFactionRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SBoardFactionRanker, SMiniPlayer, ZK_FIELDS_SBoardFactionRanker)
  ZK_RECORD_KIND(SBoardFactionRanker)
};

#define ZK_FIELDS_SBoardTowerRanker(F, W) F(int32_t, floor, 0)
struct SBoardTowerRanker : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SBoardTowerRanker, SMiniPlayer, ZK_FIELDS_SBoardTowerRanker)
  ZK_RECORD_KIND(SBoardTowerRanker)
};

// clang-format off
#define ZK_FIELDS_SBoardQuest(F, W) \
  F(int32_t, index, 0) F(Shared<SMiniPlayer>, first, nullptr) F(bool, recved, false)
// clang-format on
// A ranking-board quest with the first player who completed it.
struct SBoardQuest {
  ENGINE_FIELDS(SBoardQuest, ZK_FIELDS_SBoardQuest)
};

#define ZK_FIELDS_STowerBase(F, W) F(int32_t, floor, 0)
struct STowerBase : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(STowerBase, SMiniPlayer, ZK_FIELDS_STowerBase)
  ZK_RECORD_KIND(STowerBase)
};

#define ZK_FIELDS_STowerRanker(F, W) F(engine::DateTime, clear, {})
struct STowerRanker : STowerBase {
  ENGINE_FIELDS_DERIVED(STowerRanker, STowerBase, ZK_FIELDS_STowerRanker)
  ZK_RECORD_KIND(STowerRanker)
};

#define ZK_FIELDS_STowerUser(F, W) F(int32_t, relation, 0)
struct STowerUser : STowerBase {
  ENGINE_FIELDS_DERIVED(STowerUser, STowerBase, ZK_FIELDS_STowerUser)
  ZK_RECORD_KIND(STowerUser)
};

// clang-format off
#define ZK_FIELDS_STowerRecord(F, W)                                  \
  F(int64_t, cp, 0) F(std::string, statistics, "")                   \
  F(SharedList<Shared<SSmallHero>>, myheroes, nullptr)
// clang-format on
struct STowerRecord : STowerBase {
  ENGINE_FIELDS_DERIVED(STowerRecord, STowerBase, ZK_FIELDS_STowerRecord)
  ZK_RECORD_KIND(STowerRecord)
};

// clang-format off
#define ZK_FIELDS_SCampaignRecord(F, W)                                                 \
  F(int64_t, cp, 0) F(int32_t, relation, 0) F(std::string, campaign, "")                \
  F(std::string, statistics, "") F(SharedList<Shared<SSmallHero>>, myheroes, nullptr)
// clang-format on
struct SCampaignRecord : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SCampaignRecord, SMiniPlayer, ZK_FIELDS_SCampaignRecord)
  ZK_RECORD_KIND(SCampaignRecord)
};

// ---- Battle sides, replays and histories --------------------------------------------------------

#define ZK_FIELDS_SCommonSide(F, W) F(int32_t, tacticid, 0) F(Shared<SStatBonus>, bonus, nullptr)
// One side of a fight: its formation and its owner's stat bonus.
struct SCommonSide {
  ENGINE_FIELDS(SCommonSide, ZK_FIELDS_SCommonSide)
  ZK_RECORD_ROOT(SCommonSide)
};

#define ZK_FIELDS_SBattleSide(F, W) F(SharedList<Shared<SBattleHero>>, heroes, nullptr)
struct SBattleSide : SCommonSide {
  ENGINE_FIELDS_DERIVED(SBattleSide, SCommonSide, ZK_FIELDS_SBattleSide)
  ZK_RECORD_KIND(SBattleSide)
};

#define ZK_FIELDS_SVerifySide(F, W) F(SharedList<Shared<SVerifyHero>>, heroes, nullptr)
// A side whose heroes also carry their HP and MP ratios at the start.
struct SVerifySide : SCommonSide {
  ENGINE_FIELDS_DERIVED(SVerifySide, SCommonSide, ZK_FIELDS_SVerifySide)
  ZK_RECORD_KIND(SVerifySide)
};

// clang-format off
#define ZK_FIELDS_SReplay(F, W)                                                               \
  F(std::string, replayid, "") F(int32_t, randomseed, 0) F(std::string, arg, "")              \
  F(Shared<SVerifySide>, left, nullptr) F(Shared<SVerifySide>, right, nullptr)                \
  F(std::string, playdata, "")
// clang-format on
// A fight to be simulated again: the seed, both sides and the recorded manual actions.
struct SReplay {
  ENGINE_FIELDS(SReplay, ZK_FIELDS_SReplay)
};

// clang-format off
#define ZK_FIELDS_SGameReplay(F, W)                                                 \
  F(int64_t, playerid, 0) F(int32_t, randomseed, 0)                                 \
  F(Shared<SBattleSide>, left, nullptr) F(std::string, playdata, "")
// clang-format on
struct SGameReplay {
  ENGINE_FIELDS(SGameReplay, ZK_FIELDS_SGameReplay)
  ZK_RECORD_ROOT(SGameReplay)
};

#define ZK_FIELDS_SCampaignReplay(F, W) F(std::string, campaign, "")
struct SCampaignReplay : SGameReplay {
  ENGINE_FIELDS_DERIVED(SCampaignReplay, SGameReplay, ZK_FIELDS_SCampaignReplay)
  ZK_RECORD_KIND(SCampaignReplay)
};

#define ZK_FIELDS_STowerReplay(F, W) F(int32_t, floor, 0)
struct STowerReplay : SGameReplay {
  ENGINE_FIELDS_DERIVED(STowerReplay, SGameReplay, ZK_FIELDS_STowerReplay)
  ZK_RECORD_KIND(STowerReplay)
};

#define ZK_FIELDS_SArenaReplay(F, W) F(Shared<SBattleSide>, right, nullptr)
struct SArenaReplay : SGameReplay {
  ENGINE_FIELDS_DERIVED(SArenaReplay, SGameReplay, ZK_FIELDS_SArenaReplay)
  ZK_RECORD_KIND(SArenaReplay)
};

#define ZK_FIELDS_SGuildBossReplay(F, W) F(int32_t, bossindex, 0)
struct SGuildBossReplay : SGameReplay {
  ENGINE_FIELDS_DERIVED(SGuildBossReplay, SGameReplay, ZK_FIELDS_SGuildBossReplay)
  ZK_RECORD_KIND(SGuildBossReplay)
};

// clang-format off
#define ZK_FIELDS_SHistory(F, W)                                                              \
  F(engine::DateTime, time, {}) F(std::string, replayid, "") F(int64_t, cp, 0)                \
  F(SharedList<Shared<SSmallHero>>, myheroes, nullptr) F(std::string, statistics, "")
// clang-format on
// A past fight against the player shown: when, its replay, and the troop that fought.
struct SHistory : SMiniPlayer {
  ENGINE_FIELDS_DERIVED(SHistory, SMiniPlayer, ZK_FIELDS_SHistory)
  ZK_RECORD_KIND(SHistory)
};

// clang-format off
#define ZK_FIELDS_SArenaHistory(F, W)                                                      \
  F(int32_t, scoreadd, 0) F(int32_t, side, 0) F(int64_t, vscp, 0)                          \
  F(SharedList<Shared<SSmallHero>>, vsheroes, nullptr) F(bool, revenge, false)
// clang-format on
// An arena fight; `scoreadd` is the arena points gained or lost, `revenge` tells that a revenge
// fight is offered.
struct SArenaHistory : SHistory {
  ENGINE_FIELDS_DERIVED(SArenaHistory, SHistory, ZK_FIELDS_SArenaHistory)
  ZK_RECORD_KIND(SArenaHistory)
};

#define ZK_FIELDS_SGuildBossHistory(F, W) F(int64_t, damage, 0)
struct SGuildBossHistory : SHistory {
  ENGINE_FIELDS_DERIVED(SGuildBossHistory, SHistory, ZK_FIELDS_SGuildBossHistory)
  ZK_RECORD_KIND(SGuildBossHistory)
};

// clang-format off
#define ZK_FIELDS_SGuildWarHistory(F, W)                                                    \
  F(engine::DateTime, time, {}) F(std::string, replayid, "")                                \
  F(Shared<SMiniPlayer>, attacker, nullptr) F(Shared<SGuildMini>, lguild, nullptr)          \
  F(Shared<SGuildWarTactic>, lside, nullptr) F(Shared<SGuildMini>, rguild, nullptr)         \
  F(Shared<SGuildWarTactic>, rside, nullptr) F(std::string, statistics, "")                 \
  F(int32_t, scoreadd, 0) F(int32_t, side, 0) F(std::string, output, "")
// clang-format on
// A guild-war fight; `output` holds ";"-separated result values.
struct SGuildWarHistory {
  ENGINE_FIELDS(SGuildWarHistory, ZK_FIELDS_SGuildWarHistory)
};

// clang-format off
#define ZK_FIELDS_SDeck(F, W)                                                 \
  F(std::string, profileids, "") F(int32_t, level, 0) F(int64_t, cp, 0)       \
  F(SharedList<Shared<SBattleHero>>, myheroes, nullptr)
// clang-format on
struct SDeck {
  ENGINE_FIELDS(SDeck, ZK_FIELDS_SDeck)
};

// clang-format off
#define ZK_FIELDS_STroop(F, W) \
  F(int64_t, index, 0) F(std::string, name, "") F(std::string, heroids, "")
// clang-format on
// A saved troop; `heroids` are the hero ids of its slots joined by ";".
struct STroop {
  ENGINE_FIELDS(STroop, ZK_FIELDS_STroop)
};

// clang-format off
#define ZK_FIELDS_SModeCount(F, W)                                                         \
  F(int32_t, campaign, 0) F(int32_t, tower, 0) F(int32_t, towerfire, 0)                    \
  F(int32_t, towerwind, 0) F(int32_t, towernatural, 0) F(int32_t, towerwater, 0)           \
  F(int32_t, guildboss, 0) F(int32_t, worldboss, 0) F(int32_t, eventboss, 0)
// clang-format on
// A count per battle mode (the server sends the uses of rented mercenaries this way).
struct SModeCount {
  ENGINE_FIELDS(SModeCount, ZK_FIELDS_SModeCount)
};

// clang-format off
#define ZK_FIELDS_SDefeat(F, W) \
  F(int32_t, campaign, 0) F(int32_t, tower, 0) F(int32_t, hcampaign, 0)
// clang-format on
struct SDefeat {
  ENGINE_FIELDS(SDefeat, ZK_FIELDS_SDefeat)
};

#define ZK_FIELDS_SPveStage(F, W) F(SharedList<Shared<SData>>, difficultys, nullptr)
#define ZK_FIELDS_SPveStage_SData(F, W) F(int32_t, lastedgrade, 0) F(int32_t, score, 0)
struct SPveStage {
  // One difficulty of a PvE stage.
  struct SData {
    ENGINE_FIELDS(SData, ZK_FIELDS_SPveStage_SData)
  };
  ENGINE_FIELDS(SPveStage, ZK_FIELDS_SPveStage)
};

// clang-format off
#define ZK_FIELDS_SWorldBoss(F, W)                                            \
  F(bool, clear, false) F(int64_t, damage, 0) F(int32_t, count, 0)            \
  F(SharedList<Shared<SMainQuest>>, missions, nullptr)
// clang-format on
struct SWorldBoss {
  ENGINE_FIELDS(SWorldBoss, ZK_FIELDS_SWorldBoss)
};

// clang-format off
#define ZK_FIELDS_SEventBoss(F, W) \
  F(int32_t, index, 0) F(int32_t, count, 0) F(int64_t, lastdamage, 0)
// clang-format on
struct SEventBoss {
  ENGINE_FIELDS(SEventBoss, ZK_FIELDS_SEventBoss)
};

// Read and written in many files: compiled once, in PlayerRecords.cpp.
ENGINE_JSON_OUT_OF_LINE(SGuildMini)
ENGINE_JSON_OUT_OF_LINE(SGuildSummary)
ENGINE_JSON_OUT_OF_LINE(SGuild)
ENGINE_JSON_OUT_OF_LINE(SGuildWar)
ENGINE_JSON_OUT_OF_LINE(SRankerGuild)
ENGINE_JSON_OUT_OF_LINE(SGuildBoss)
ENGINE_JSON_OUT_OF_LINE(SGuildWarReward)
ENGINE_JSON_OUT_OF_LINE(SGuildWarTactic)
ENGINE_JSON_OUT_OF_LINE(SMiniPlayer)
ENGINE_JSON_OUT_OF_LINE(SPlayer)
ENGINE_JSON_OUT_OF_LINE(SFriend)
ENGINE_JSON_OUT_OF_LINE(SVisitor)
ENGINE_JSON_OUT_OF_LINE(SSearchPlayer)
ENGINE_JSON_OUT_OF_LINE(SGuildMember)
ENGINE_JSON_OUT_OF_LINE(SGuildWarPlayer)
ENGINE_JSON_OUT_OF_LINE(SAreaPlayer)
ENGINE_JSON_OUT_OF_LINE(SContribution)
ENGINE_JSON_OUT_OF_LINE(SGuildWarForm)
ENGINE_JSON_OUT_OF_LINE(SArenaTarget)
ENGINE_JSON_OUT_OF_LINE(SArenaRanker)
ENGINE_JSON_OUT_OF_LINE(SWorldArenaRanker)
ENGINE_JSON_OUT_OF_LINE(SWorldArenaTarget)
ENGINE_JSON_OUT_OF_LINE(SWorldArenaRewards)
ENGINE_JSON_OUT_OF_LINE(SWorldBossRanker)
ENGINE_JSON_OUT_OF_LINE(SRanker)
ENGINE_JSON_OUT_OF_LINE(SLongRanker)
ENGINE_JSON_OUT_OF_LINE(SBoardFiveRanker)
ENGINE_JSON_OUT_OF_LINE(SBoardCampaignRanker)
ENGINE_JSON_OUT_OF_LINE(SBoardFactionRanker)
ENGINE_JSON_OUT_OF_LINE(SBoardTowerRanker)
ENGINE_JSON_OUT_OF_LINE(SBoardQuest)
ENGINE_JSON_OUT_OF_LINE(STowerBase)
ENGINE_JSON_OUT_OF_LINE(STowerRanker)
ENGINE_JSON_OUT_OF_LINE(STowerUser)
ENGINE_JSON_OUT_OF_LINE(STowerRecord)
ENGINE_JSON_OUT_OF_LINE(SCampaignRecord)
ENGINE_JSON_OUT_OF_LINE(SCommonSide)
ENGINE_JSON_OUT_OF_LINE(SBattleSide)
ENGINE_JSON_OUT_OF_LINE(SVerifySide)
ENGINE_JSON_OUT_OF_LINE(SReplay)
ENGINE_JSON_OUT_OF_LINE(SGameReplay)
ENGINE_JSON_OUT_OF_LINE(SCampaignReplay)
ENGINE_JSON_OUT_OF_LINE(STowerReplay)
ENGINE_JSON_OUT_OF_LINE(SArenaReplay)
ENGINE_JSON_OUT_OF_LINE(SGuildBossReplay)
ENGINE_JSON_OUT_OF_LINE(SHistory)
ENGINE_JSON_OUT_OF_LINE(SArenaHistory)
ENGINE_JSON_OUT_OF_LINE(SGuildBossHistory)
ENGINE_JSON_OUT_OF_LINE(SGuildWarHistory)
ENGINE_JSON_OUT_OF_LINE(SDeck)
ENGINE_JSON_OUT_OF_LINE(STroop)
ENGINE_JSON_OUT_OF_LINE(SModeCount)
ENGINE_JSON_OUT_OF_LINE(SDefeat)
ENGINE_JSON_OUT_OF_LINE(SPveStage::SData)
ENGINE_JSON_OUT_OF_LINE(SPveStage)
ENGINE_JSON_OUT_OF_LINE(SWorldBoss)
ENGINE_JSON_OUT_OF_LINE(SEventBoss)

}  // namespace ZKShare::Define
