#pragma once
// The content records the game server sends: dungeon, labyrinth and bounty progress, quests and
// missions, attendance, passes and offers, purchases, mail, notices and banners, the race and run
// mini games, and housing. Field names are the JSON keys in wire order; derived records carry
// their base's fields first on one flat object. The housing object by id (`SMiniHousingObj`) is
// kept with the belongings records.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"

namespace ZKShare::Define {

// ---- Dungeon, labyrinth and bounty --------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_SDungeonCommon(F, W)                                 \
  F(int32_t, dungeonid, 0) F(SharedList<std::string>, coinrewardrecvs, nullptr) \
  F(SharedList<std::string>, condrewardrecvs, nullptr)
// clang-format on
// A dungeon with the coin and condition rewards already taken.
struct SDungeonCommon {
  ENGINE_FIELDS(SDungeonCommon, ZK_FIELDS_SDungeonCommon)
  ZK_RECORD_ROOT(SDungeonCommon)
};

#define ZK_FIELDS_SDungeon(F, W) F(float, progress, 0.0f) F(int32_t, makecoin, 0)
struct SDungeon : SDungeonCommon {
  ENGINE_FIELDS_DERIVED(SDungeon, SDungeonCommon, ZK_FIELDS_SDungeon)
  ZK_RECORD_KIND(SDungeon)
};

// clang-format off
#define ZK_FIELDS_SDungeonPlay(F, W)                                                      \
  F(int32_t, posx, 0) F(int32_t, posy, 0) F(int32_t, doorkey, 0) F(int32_t, hammer, 0)   \
  F(bool, mustbattle, false) F(Shared<SDungeonBuff>, buff, nullptr)                       \
  F(Shared<TileMap>, randomtileids, nullptr) F(Shared<TileMap>, jailheroids, nullptr)     \
  F(Shared<TileMap>, wallheroids, nullptr) F(SharedList<std::string>, opentiles, nullptr) \
  F(SharedList<std::string>, usedtiles, nullptr)                                          \
  F(SharedList<Shared<SConditionHero>>, enemies, nullptr)                                 \
  F(SharedList<Shared<SMateCandidate>>, candidates, nullptr)                              \
  F(SharedList<Shared<SMate>>, mates, nullptr)                                            \
  F(SharedList<Shared<SCondition>>, conditions, nullptr) F(std::string, bombtile, "")     \
  F(int32_t, bombcount, 0)
// clang-format on
// A run through a dungeon. Tiles are keyed by their grid coordinates as text.
struct SDungeonPlay : SDungeonCommon {
  using TileMap = engine::OrderedMap<std::string, int32_t>;
  ENGINE_FIELDS_DERIVED(SDungeonPlay, SDungeonCommon, ZK_FIELDS_SDungeonPlay)
  ZK_RECORD_KIND(SDungeonPlay)
};

// clang-format off
#define ZK_FIELDS_SDungeonCondition(F, W) \
  F(int32_t, posx, 0) F(int32_t, posy, 0) F(int32_t, score, 0) F(int32_t, goalscore, 0)
// clang-format on
struct SDungeonCondition {
  ENGINE_FIELDS(SDungeonCondition, ZK_FIELDS_SDungeonCondition)
};

// clang-format off
#define ZK_FIELDS_SMaze(F, W)                                                               \
  F(bool, clear, false) F(int32_t, step, 0) F(int32_t, courseid, 0)                         \
  F(SharedList<int32_t>, tileids, nullptr) F(int32_t, pos, 0) F(bool, tiledone, false)      \
  F(SharedList<int32_t>, history, nullptr)
// clang-format on
// The labyrinth board: its tile ids, the position on it and whether that tile is done.
struct SMaze {
  ENGINE_FIELDS(SMaze, ZK_FIELDS_SMaze)
};

// clang-format off
#define ZK_FIELDS_SBountyQuest(F, W)                                                          \
  F(int32_t, id, 0) F(int32_t, index, 0) F(int32_t, faction1, 0) F(int32_t, faction2, 0)      \
  F(engine::DateTime, expire, {}) F(SharedList<std::string>, dispatchids, nullptr)            \
  F(engine::DateTime, finish, {})
// clang-format on
struct SBountyQuest {
  ENGINE_FIELDS(SBountyQuest, ZK_FIELDS_SBountyQuest)
};

// `helpnick` names the player using the hero at the moment and is absent while nobody is, which
// is not the same as an empty name.
// clang-format off
#define ZK_FIELDS_SBountyHero(F, W) \
  F(std::optional<std::string>, helpnick, std::nullopt) F(int32_t, questid, 0)
// clang-format on
struct SBountyHero : SLittleHero {
  ENGINE_FIELDS_DERIVED(SBountyHero, SLittleHero, ZK_FIELDS_SBountyHero)
  ZK_RECORD_KIND(SBountyHero)
};

#define ZK_FIELDS_SBountyHeroExtend(F, W) F(int64_t, playerid, 0) F(std::string, nickname, "")
// A bounty hero of another player, with its owner.
struct SBountyHeroExtend : SBountyHero {
  ENGINE_FIELDS_DERIVED(SBountyHeroExtend, SBountyHero, ZK_FIELDS_SBountyHeroExtend)
  ZK_RECORD_KIND(SBountyHeroExtend)
};

// ---- Quests, events and offers ------------------------------------------------------------------

#define ZK_FIELDS_SQuestRow(F, W) F(int32_t, index, 0) F(int32_t, score, 0)
struct SQuestRow {
  ENGINE_FIELDS(SQuestRow, ZK_FIELDS_SQuestRow)
};

// clang-format off
#define ZK_FIELDS_SQuest(F, W)                                     \
  F(int32_t, point, 0) F(SharedList<int32_t>, exchanges, nullptr) \
  F(SharedList<Shared<SQuestRow>>, list, nullptr)
// clang-format on
struct SQuest {
  ENGINE_FIELDS(SQuest, ZK_FIELDS_SQuest)
  ZK_RECORD_ROOT(SQuest)
};

// clang-format off
#define ZK_FIELDS_SMission(F, W) \
  F(int32_t, eventid, 0) F(engine::DateTime, begin, {}) F(int32_t, step, 0)
// clang-format on
struct SMission : SQuest {
  ENGINE_FIELDS_DERIVED(SMission, SQuest, ZK_FIELDS_SMission)
  ZK_RECORD_KIND(SMission)
};

// clang-format off
#define ZK_FIELDS_SMainQuest(F, W) \
  F(int32_t, index, 0) F(int32_t, step, 0) F(int64_t, score, 0) F(int32_t, status, 0)
// clang-format on
struct SMainQuest {
  ENGINE_FIELDS(SMainQuest, ZK_FIELDS_SMainQuest)
};

#define ZK_FIELDS_SEventExchange(F, W) F(int32_t, index, 0) F(int32_t, count, 0)
struct SEventExchange {
  ENGINE_FIELDS(SEventExchange, ZK_FIELDS_SEventExchange)
};

// clang-format off
#define ZK_FIELDS_SAttend(F, W)                                                              \
  F(int32_t, eventid, 0) F(int32_t, groupid, 0) F(int32_t, accdays, 0) F(int32_t, chaindays, 0) \
  F(int32_t, maxchaindays, 0) F(SharedList<int32_t>, fixdays, nullptr)
// clang-format on
// Attendance of one event: days in total, days in a row and the best run so far.
struct SAttend {
  ENGINE_FIELDS(SAttend, ZK_FIELDS_SAttend)
};

#define ZK_FIELDS_SAttendReward(F, W) F(int32_t, rewardid, 0) F(int32_t, index, 0)
struct SAttendReward {
  ENGINE_FIELDS(SAttendReward, ZK_FIELDS_SAttendReward)
};

// clang-format off
#define ZK_FIELDS_SPass(F, W)                                                  \
  F(int32_t, eventid, 0) F(int32_t, resetpoint, 0) F(bool, premium, false) \
  F(engine::DateTime, expire, {})
// clang-format on
struct SPass {
  ENGINE_FIELDS(SPass, ZK_FIELDS_SPass)
};

#define ZK_FIELDS_SPassReward(F, W) F(int32_t, index, 0) F(int32_t, state, 0)
struct SPassReward {
  ENGINE_FIELDS(SPassReward, ZK_FIELDS_SPassReward)
};

// clang-format off
#define ZK_FIELDS_SInstant(F, W) \
  F(int32_t, index, 0) F(std::string, trigger, "") F(engine::DateTime, expire, {})
// clang-format on
// An instant offer and the trigger text that opened it.
struct SInstant {
  ENGINE_FIELDS(SInstant, ZK_FIELDS_SInstant)
};

#define ZK_FIELDS_SGoods(F, W) F(std::string, packageid, "") F(int32_t, purchasecount, 0)
struct SGoods {
  ENGINE_FIELDS(SGoods, ZK_FIELDS_SGoods)
};

// clang-format off
#define ZK_FIELDS_SSubscriptGoods(F, W) \
  F(std::string, packageid, "") F(int32_t, subscriptioncount, 0)
// clang-format on
struct SSubscriptGoods {
  ENGINE_FIELDS(SSubscriptGoods, ZK_FIELDS_SSubscriptGoods)
};

// clang-format off
#define ZK_FIELDS_SGrowthRow(F, W) \
  F(int32_t, index, 0) F(int32_t, score, 0) F(bool, recved, false)
// clang-format on
struct SGrowthRow {
  ENGINE_FIELDS(SGrowthRow, ZK_FIELDS_SGrowthRow)
};

// clang-format off
#define ZK_FIELDS_SGrowth(F, W) \
  F(std::string, packageid, "") F(SharedList<Shared<SGrowthRow>>, achieves, nullptr)
// clang-format on
struct SGrowth {
  ENGINE_FIELDS(SGrowth, ZK_FIELDS_SGrowth)
};

#define ZK_FIELDS_SContentShopReset(F, W) F(int32_t, index, 0) F(int32_t, resetcnt, 0)
struct SContentShopReset {
  ENGINE_FIELDS(SContentShopReset, ZK_FIELDS_SContentShopReset)
};

#define ZK_FIELDS_SManufacture(F, W) F(int32_t, index, 0) F(int32_t, pushcnt, 0)
struct SManufacture {
  ENGINE_FIELDS(SManufacture, ZK_FIELDS_SManufacture)
};

// ---- Mail, notices and mini games ---------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_SMail(F, W)                                                                \
  F(int32_t, mailid, 0) F(engine::DateTime, post, {}) F(engine::DateTime, expire, {})        \
  F(std::string, title, "") F(std::string, body, "") F(Shared<SProperty>, attached, nullptr) \
  F(bool, recved, false)
// clang-format on
struct SMail {
  ENGINE_FIELDS(SMail, ZK_FIELDS_SMail)
};

// clang-format off
#define ZK_FIELDS_SNotice(F, W)                                                        \
  F(int32_t, id, 0) F(std::string, imageurl, "") F(std::string, title, "")             \
  F(std::string, body, "") F(engine::DateTime, begin, {}) F(engine::DateTime, expire, {})
// clang-format on
struct SNotice {
  ENGINE_FIELDS(SNotice, ZK_FIELDS_SNotice)
};

#define ZK_FIELDS_SImageBanner(F, W) F(std::string, imageurl, "") F(std::string, linkurl, "")
struct SImageBanner {
  ENGINE_FIELDS(SImageBanner, ZK_FIELDS_SImageBanner)
};

#define ZK_FIELDS_SRunner(F, W) F(int32_t, tableid, 0) F(int32_t, votecnt, 0)
struct SRunner {
  ENGINE_FIELDS(SRunner, ZK_FIELDS_SRunner)
};

// clang-format off
#define ZK_FIELDS_SRace(F, W)                                                   \
  F(int32_t, seq, 0) F(int32_t, votetrack, 0) F(Shared<UnitMap>, unit, nullptr) \
  F(SharedList<int32_t>, rank, nullptr) F(bool, confirm, false)
// clang-format on
// A race of the race mini game; `votetrack` of 0 or less means no vote.
struct SRace {
  using UnitMap = engine::OrderedMap<int32_t, int32_t>;
  ENGINE_FIELDS(SRace, ZK_FIELDS_SRace)
};

// ---- Housing ------------------------------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_SHousingObjLocation(F, W) \
  F(int32_t, floor, 0) F(int32_t, layer, 0) F(int32_t, x, 0) F(int32_t, y, 0) F(int32_t, rot, 0)
// clang-format on
// Where a housing object stands: floor, layer, cell and rotation.
struct SHousingObjLocation {
  ENGINE_FIELDS(SHousingObjLocation, ZK_FIELDS_SHousingObjLocation)

  Shared<SHousingObjLocation> Clone() const;
};

// clang-format off
#define ZK_FIELDS_SHousingObjCondition(F, W) \
  F(int32_t, state, 0) F(std::string, arg, "") F(engine::DateTime, time, {})
// clang-format on
// Work running on a housing object. In the level-up state the first ";"-separated item of `arg`
// is the level the object is being raised to.
struct SHousingObjCondition {
  ENGINE_FIELDS(SHousingObjCondition, ZK_FIELDS_SHousingObjCondition)

  Shared<SHousingObjCondition> Clone() const;
};

// clang-format off
#define ZK_FIELDS_SHousingObj(F, W)                                                           \
  F(int32_t, lv, 0) F(int32_t, exp, 0) F(Shared<SHousingObjLocation>, loc, nullptr)           \
  F(Shared<SHousingObjCondition>, state, nullptr) F(bool, locking, false)
// clang-format on
// A piece of furniture the player owns. `loc` is absent while it is in storage, `state` while no
// work runs on it.
struct SHousingObj : SMiniHousingObj {
  ENGINE_FIELDS_DERIVED(SHousingObj, SMiniHousingObj, ZK_FIELDS_SHousingObj)
  ZK_RECORD_KIND(SHousingObj)

  // A new object with the scalar fields copied and its location and work cloned.
  Shared<SHousingObj> Clone() const;
};

// clang-format off
#define ZK_FIELDS_SHousingWaste(F, W) \
  F(int32_t, wasteid, 0) F(int32_t, floor, 0) F(engine::DateTime, time, {})
// clang-format on
struct SHousingWaste {
  ENGINE_FIELDS(SHousingWaste, ZK_FIELDS_SHousingWaste)
};

#define ZK_FIELDS_SHousingGoods(F, W) F(int32_t, index, 0) F(int32_t, count, 0)
struct SHousingGoods {
  ENGINE_FIELDS(SHousingGoods, ZK_FIELDS_SHousingGoods)
};

// clang-format off
#define ZK_FIELDS_SHousingSaveObj(F, W)                                                   \
  F(int32_t, housingobjid, 0) F(int32_t, layer, 0) F(int32_t, x, 0) F(int32_t, y, 0)      \
  F(int32_t, rot, 0)
// clang-format on
struct SHousingSaveObj {
  ENGINE_FIELDS(SHousingSaveObj, ZK_FIELDS_SHousingSaveObj)
};

// clang-format off
#define ZK_FIELDS_SHousingSave(F, W)                                            \
  F(int32_t, slot, 0) F(std::string, name, "") F(std::string, thumb, "")        \
  F(SharedList<Shared<SHousingSaveObj>>, housingobjs, nullptr)
// clang-format on
// A saved furniture layout.
struct SHousingSave {
  ENGINE_FIELDS(SHousingSave, ZK_FIELDS_SHousingSave)
};

#define ZK_FIELDS_SHousingEffect(F, W) F(int32_t, type, 0) F(float, value, 0.0f)
// The current value of one furniture effect type.
struct SHousingEffect {
  ENGINE_FIELDS(SHousingEffect, ZK_FIELDS_SHousingEffect)
};

// Read and written in many files: compiled once, in ContentRecords.cpp.
ENGINE_JSON_OUT_OF_LINE(SDungeonCommon)
ENGINE_JSON_OUT_OF_LINE(SDungeon)
ENGINE_JSON_OUT_OF_LINE(SDungeonPlay)
ENGINE_JSON_OUT_OF_LINE(SDungeonCondition)
ENGINE_JSON_OUT_OF_LINE(SMaze)
ENGINE_JSON_OUT_OF_LINE(SBountyQuest)
ENGINE_JSON_OUT_OF_LINE(SBountyHero)
ENGINE_JSON_OUT_OF_LINE(SBountyHeroExtend)
ENGINE_JSON_OUT_OF_LINE(SQuestRow)
ENGINE_JSON_OUT_OF_LINE(SQuest)
ENGINE_JSON_OUT_OF_LINE(SMission)
ENGINE_JSON_OUT_OF_LINE(SMainQuest)
ENGINE_JSON_OUT_OF_LINE(SEventExchange)
ENGINE_JSON_OUT_OF_LINE(SAttend)
ENGINE_JSON_OUT_OF_LINE(SAttendReward)
ENGINE_JSON_OUT_OF_LINE(SPass)
ENGINE_JSON_OUT_OF_LINE(SPassReward)
ENGINE_JSON_OUT_OF_LINE(SInstant)
ENGINE_JSON_OUT_OF_LINE(SGoods)
ENGINE_JSON_OUT_OF_LINE(SSubscriptGoods)
ENGINE_JSON_OUT_OF_LINE(SGrowthRow)
ENGINE_JSON_OUT_OF_LINE(SGrowth)
ENGINE_JSON_OUT_OF_LINE(SContentShopReset)
ENGINE_JSON_OUT_OF_LINE(SManufacture)
ENGINE_JSON_OUT_OF_LINE(SMail)
ENGINE_JSON_OUT_OF_LINE(SNotice)
ENGINE_JSON_OUT_OF_LINE(SImageBanner)
ENGINE_JSON_OUT_OF_LINE(SRunner)
ENGINE_JSON_OUT_OF_LINE(SRace)
ENGINE_JSON_OUT_OF_LINE(SHousingObjLocation)
ENGINE_JSON_OUT_OF_LINE(SHousingObjCondition)
ENGINE_JSON_OUT_OF_LINE(SHousingObj)
ENGINE_JSON_OUT_OF_LINE(SHousingWaste)
ENGINE_JSON_OUT_OF_LINE(SHousingGoods)
ENGINE_JSON_OUT_OF_LINE(SHousingSaveObj)
ENGINE_JSON_OUT_OF_LINE(SHousingSave)
ENGINE_JSON_OUT_OF_LINE(SHousingEffect)

}  // namespace ZKShare::Define
