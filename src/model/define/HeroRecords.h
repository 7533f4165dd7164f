#pragma once
// The hero, equipment and belongings records that the client and the game server share. Every
// field's name is its JSON key and the fields keep the wire order; a derived record carries its
// base's fields first and travels as one flat object. Nested records and lists are shared handles,
// nullptr meaning absent (an absent list is not an empty one).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/SCurrency.h"

namespace ZKShare::Define {

// What a record of a derived family really is. The root of each family starts with its own kind
// and every derived record's constructor overwrites it, so a record held through its base can be
// told apart without a cast ("is this a rented mercenary"). The tag is not part of the wire form.
// clang-format off
#define ZK_ENUM_RecordKind(X)                                                                   \
  X(SCoreHero, 0) X(SLittleHero, 1) X(SSmallHero, 2) X(SBattleHero, 3) X(SConditionHero, 4)     \
  X(SGuildWarBattleHero, 5) X(SVerifyHero, 6) X(SBountyHero, 7) X(SBountyHeroExtend, 8)         \
  X(SHero, 9) X(SGuildWarHero, 10) X(SResonanceHero, 11) X(SMercenaryRented, 12)                \
  X(SMercenaryRent, 13) X(SStatBonusHero, 14) X(SLegionHero, 15) X(SMateCandidate, 16)          \
  X(SMate, 17) X(SVerifyEquip, 18) X(SEquip, 19) X(SMiniPlayer, 20) X(SPlayer, 21)              \
  X(SFriend, 22) X(SVisitor, 23) X(SSearchPlayer, 24) X(SGuildMember, 25)                       \
  X(SGuildWarPlayer, 26) X(SContribution, 27) X(SArenaTarget, 28) X(SArenaRanker, 29)           \
  X(SWorldArenaRanker, 30) X(SWorldArenaTarget, 31) X(SWorldBossRanker, 32) X(SRanker, 33)      \
  X(SLongRanker, 34) X(SBoardFiveRanker, 35) X(SBoardCampaignRanker, 36)                        \
  X(SBoardFactionRanker, 37) X(SBoardTowerRanker, 38) X(STowerBase, 39) X(STowerRanker, 40)     \
  X(STowerUser, 41) X(STowerRecord, 42) X(SCampaignRecord, 43) X(SHistory, 44)                  \
  X(SArenaHistory, 45) X(SGuildBossHistory, 46) X(SGuildMini, 47) X(SGuildSummary, 48)          \
  X(SGuild, 49) X(SGuildWar, 50) X(SRankerGuild, 51) X(SCommonSide, 52) X(SBattleSide, 53)      \
  X(SVerifySide, 54) X(SGameReplay, 55) X(SCampaignReplay, 56) X(STowerReplay, 57)              \
  X(SArenaReplay, 58) X(SGuildBossReplay, 59) X(SDungeonCommon, 60) X(SDungeon, 61)             \
  X(SDungeonPlay, 62) X(SQuest, 63) X(SMission, 64) X(SMiniHousingObj, 65) X(SHousingObj, 66)
// clang-format on
ENGINE_ENUM(RecordKind, int32_t, ZK_ENUM_RecordKind)

}  // namespace ZKShare::Define

// The root of a record family: held and destroyed through its base, copied and moved like any
// record, and tagged with its own kind.
// clang-format off
#define ZK_RECORD_ROOT(Name)                                                \
  ::ZKShare::Define::RecordKind kind = ::ZKShare::Define::RecordKind::Name; \
  Name() = default;                                                         \
  Name(const Name&) = default;                                              \
  Name(Name&&) = default;                                                   \
  Name& operator=(const Name&) = default;                                   \
  Name& operator=(Name&&) = default;                                        \
  virtual ~Name() = default;
// clang-format on

// A derived record's constructor without arguments: the defaults, and its own kind.
// clang-format off
#define ZK_RECORD_KIND(Name) \
  Name() { kind = ::ZKShare::Define::RecordKind::Name; }
// clang-format on

namespace ZKShare::Define {

// ---- Equipment and belongings -------------------------------------------------------------------

#define ZK_FIELDS_SVerifyEquip(F, W) F(int32_t, tableid, 0) F(int32_t, lv, 0) F(int32_t, bonusid, 0)
// A piece of equipment as a battle check sees it: table id, upgrade level, bonus option id.
struct SVerifyEquip {
  ENGINE_FIELDS(SVerifyEquip, ZK_FIELDS_SVerifyEquip)
  ZK_RECORD_ROOT(SVerifyEquip)
};

#define ZK_FIELDS_SEquip(F, W) F(int32_t, equipid, 0) F(int32_t, exp, 0)
// A piece the player owns: its unique equip id and upgrade experience on top.
struct SEquip : SVerifyEquip {
  ENGINE_FIELDS_DERIVED(SEquip, SVerifyEquip, ZK_FIELDS_SEquip)
  ZK_RECORD_KIND(SEquip)
  // A piece of that table id at level 0, with no bonus, equip id or experience.
  explicit SEquip(int32_t _nTableID);
  // The table id, level and bonus of a checked piece; equip id and experience 0.
  explicit SEquip(const SVerifyEquip& _verifyEquip);

  // A new piece with all five fields copied.
  Shared<SEquip> Clone() const;
};

#define ZK_FIELDS_SItem(F, W) F(int32_t, tableid, 0) F(int32_t, count, 0)
struct SItem {
  ENGINE_FIELDS(SItem, ZK_FIELDS_SItem)
  SItem() = default;
  SItem(int32_t _tableid, int32_t _count) : tableid(_tableid), count(_count) {}
};

#define ZK_FIELDS_SSkin(F, W) F(int32_t, index, 0)
struct SSkin {
  ENGINE_FIELDS(SSkin, ZK_FIELDS_SSkin)
};

#define ZK_FIELDS_SArtifact(F, W) F(int32_t, artifactid, 0) F(int32_t, level, 0)
struct SArtifact {
  ENGINE_FIELDS(SArtifact, ZK_FIELDS_SArtifact)
};

#define ZK_FIELDS_SFrame(F, W) F(std::string, type, "") F(int32_t, index, 0)
// A profile decoration the player owns: its kind as text and its table id.
struct SFrame {
  ENGINE_FIELDS(SFrame, ZK_FIELDS_SFrame)
};

#define ZK_FIELDS_SProfileDecorate(F, W) F(int32_t, index, 0) F(engine::DateTime, expire, {})
struct SProfileDecorate {
  ENGINE_FIELDS(SProfileDecorate, ZK_FIELDS_SProfileDecorate)
};

#define ZK_FIELDS_SPassPoint(F, W) F(std::string, name, "") F(int32_t, point, 0)
// Points of one pass; the pass name is kept in capitals.
struct SPassPoint {
  ENGINE_FIELDS(SPassPoint, ZK_FIELDS_SPassPoint)
  SPassPoint() = default;
  SPassPoint(std::string_view _name, int32_t _point);
};

#define ZK_FIELDS_SBook(F, W) F(int32_t, tableid, 0) F(int32_t, maxgrade, 0) F(bool, recved, false)
// A hero book entry: the highest grade the player reached with a unit and whether its reward
// was received.
struct SBook {
  ENGINE_FIELDS(SBook, ZK_FIELDS_SBook)
};

#define ZK_FIELDS_SAbility(F, W) F(int32_t, index, 0) F(int32_t, valueindex, 0) F(int32_t, grade, 0)
struct SAbility {
  ENGINE_FIELDS(SAbility, ZK_FIELDS_SAbility)
};

// clang-format off
#define ZK_FIELDS_SAbilityGroup(F, W) \
  F(int32_t, tableid, 0) F(int32_t, abilitygrade, 0) F(SharedList<int32_t>, abilitys, nullptr)
// clang-format on
struct SAbilityGroup {
  ENGINE_FIELDS(SAbilityGroup, ZK_FIELDS_SAbilityGroup)
};

// clang-format off
#define ZK_FIELDS_SRelation(F, W) \
  F(int32_t, index, 0) F(int32_t, relationlevel, 0) F(int32_t, activatelevel, 0)
// clang-format on
struct SRelation {
  ENGINE_FIELDS(SRelation, ZK_FIELDS_SRelation)
};

#define ZK_FIELDS_SRelationMini(F, W) F(int32_t, index, 0) F(int32_t, level, 0)
struct SRelationMini {
  ENGINE_FIELDS(SRelationMini, ZK_FIELDS_SRelationMini)
};

#define ZK_FIELDS_SDungeonBuff(F, W) F(int32_t, atk, 0) F(int32_t, def, 0)
// The dungeon's attack and defence bonus.
struct SDungeonBuff {
  ENGINE_FIELDS(SDungeonBuff, ZK_FIELDS_SDungeonBuff)
};

// clang-format off
#define ZK_FIELDS_SStatBonus(F, W)                                            \
  F(int32_t, traininglv, 0) F(SharedList<Shared<SRelationMini>>, relations, nullptr) \
  F(Shared<SDungeonBuff>, dungeonbuff, nullptr) F(int32_t, resonancecount, 0)        \
  F(std::string, housinggroup, "")
// clang-format on
// The player-wide sources of stat bonuses that a battle applies to one side's heroes.
// `housinggroup` is Base64 of the furniture that forms housing groups.
struct SStatBonus {
  ENGINE_FIELDS(SStatBonus, ZK_FIELDS_SStatBonus)

  // Copies the five fields into `clone`; the relation list and the dungeon bonus are shared.
  void Clone(SStatBonus& clone) const;
};

// clang-format off
#define ZK_FIELDS_SPay(F, W) \
  F(Shared<SCurrency>, currency, nullptr) F(SharedList<Shared<SItem>>, items, nullptr)
// clang-format on
// A price: currencies and item stacks.
struct SPay {
  ENGINE_FIELDS(SPay, ZK_FIELDS_SPay)
};

#define ZK_FIELDS_SVerifyHousingObj(F, W) F(int32_t, tableid, 0) F(int32_t, lv, 0)
struct SVerifyHousingObj {
  ENGINE_FIELDS(SVerifyHousingObj, ZK_FIELDS_SVerifyHousingObj)
};

// A housing object by its unique id and furniture table id. It belongs with the housing records
// but is kept here, beside the other things a reward bag can hold, so that the reward bag does not
// depend on the content records (whose mail record holds a reward bag).
#define ZK_FIELDS_SMiniHousingObj(F, W) F(int32_t, housingobjid, 0) F(int32_t, tableid, 0)
struct SMiniHousingObj {
  ENGINE_FIELDS(SMiniHousingObj, ZK_FIELDS_SMiniHousingObj)
  ZK_RECORD_ROOT(SMiniHousingObj)
};

// ---- Heroes in battles --------------------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_SCoreHero(F, W) \
  F(int32_t, tableid, 0) F(int32_t, grade, 0) F(int32_t, level, 0) F(int32_t, skinid, 0)
// clang-format on
// The least a battle or a screen needs of a hero: unit, grade, level and skin (0: the unit's own
// look).
struct SCoreHero {
  ENGINE_FIELDS(SCoreHero, ZK_FIELDS_SCoreHero)
  ZK_RECORD_ROOT(SCoreHero)

  // The id whose unit row shows the hero: the skin when it has one, else its own unit.
  int32_t GetSkinID() const { return skinid != 0 ? skinid : tableid; }
};

#define ZK_FIELDS_SLittleHero(F, W) F(int32_t, heroid, 0)
struct SLittleHero : SCoreHero {
  ENGINE_FIELDS_DERIVED(SLittleHero, SCoreHero, ZK_FIELDS_SLittleHero)
  ZK_RECORD_KIND(SLittleHero)
};

#define ZK_FIELDS_SSmallHero(F, W) F(int32_t, slot, 0)
// A hero at a position in a troop.
struct SSmallHero : SCoreHero {
  ENGINE_FIELDS_DERIVED(SSmallHero, SCoreHero, ZK_FIELDS_SSmallHero)
  ZK_RECORD_KIND(SSmallHero)
};

// clang-format off
#define ZK_FIELDS_SBattleHero(F, W)                                                      \
  F(Shared<SArtifact>, artifact, nullptr) F(int32_t, signature, -1)                      \
  F(SharedList<Shared<SEquip>>, equips, nullptr) F(Shared<SStatBonus>, statbonus, nullptr) \
  F(SharedList<int32_t>, abilitys, nullptr)
// clang-format on
// A troop hero with everything a battle needs. `signature` is the signature item's level, -1
// while the hero has none.
struct SBattleHero : SSmallHero {
  ENGINE_FIELDS_DERIVED(SBattleHero, SSmallHero, ZK_FIELDS_SBattleHero)
  ZK_RECORD_KIND(SBattleHero)
};

#define ZK_FIELDS_SConditionHero(F, W) F(int32_t, hp, 0) F(int32_t, mp, 0)
// A battle hero with its current HP (thousandths of a percent) and MP (hundredths of a percent).
struct SConditionHero : SBattleHero {
  ENGINE_FIELDS_DERIVED(SConditionHero, SBattleHero, ZK_FIELDS_SConditionHero)
  ZK_RECORD_KIND(SConditionHero)
};

// clang-format off
#define ZK_FIELDS_SGuildWarBattleHero(F, W) \
  F(std::string, nickname, "") F(std::string, uniqueid, "")
// clang-format on
struct SGuildWarBattleHero : SBattleHero {
  ENGINE_FIELDS_DERIVED(SGuildWarBattleHero, SBattleHero, ZK_FIELDS_SGuildWarBattleHero)
  ZK_RECORD_KIND(SGuildWarBattleHero)
};

// clang-format off
#define ZK_FIELDS_SVerifyHero(F, W)                                                            \
  F(Shared<SArtifact>, artifact, nullptr) F(int32_t, signature, -1)                            \
  F(SharedList<Shared<SVerifyEquip>>, equips, nullptr) F(Shared<SStatBonus>, statbonus, nullptr) \
  F(SharedList<int32_t>, abilitys, nullptr) F(int32_t, bhp, 0) F(int32_t, bmp, 0)             \
  F(int32_t, ehp, 0) F(int32_t, emp, 0)
// clang-format on
// A troop hero of a battle to be checked again, with its HP and MP ratios at the battle's begin
// (`bhp`, `bmp`) and end (`ehp`, `emp`).
struct SVerifyHero : SSmallHero {
  ENGINE_FIELDS_DERIVED(SVerifyHero, SSmallHero, ZK_FIELDS_SVerifyHero)
  ZK_RECORD_KIND(SVerifyHero)

  // The world boss's starting HP, too large for one int, packed into `skinid` (the billions) and
  // `bhp` (the rest); both parts truncate toward zero.
  int64_t WorldBossBeginHP() const;
  void WorldBossBeginHP(int64_t value);
};

// ---- The player's heroes ------------------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_SHero(F, W)                                                               \
  F(int32_t, heroid, 0) F(int32_t, tableid, 0) F(int32_t, skinid, 0) F(int32_t, factionid, 0) \
  F(int32_t, grade, 0) F(int32_t, level, 0) F(bool, locking, false) F(int32_t, levelsync, 0)  \
  F(SharedList<Shared<SEquip>>, equips, nullptr) F(Shared<SArtifact>, artifact, nullptr)      \
  F(int32_t, signature, -1) F(SharedList<int32_t>, abilitys, nullptr)
// clang-format on
// A hero of the player's roster. `levelsync`: 0 not level-synced, 1 synced, 2 synced without
// limit; `signature` is -1 until the hero has a signature item.
struct SHero {
  ENGINE_FIELDS(SHero, ZK_FIELDS_SHero)
  ZK_RECORD_ROOT(SHero)

  // The id whose unit row shows the hero: the skin when it has one, else its own unit.
  int32_t GetSkinID() const { return skinid != 0 ? skinid : tableid; }

  // A new hero with the scalar fields copied, a new equipment list of copied pieces and a new
  // ability list; the artifact record is shared. Absent lists stay absent.
  Shared<SHero> Clone() const;

  // Copies this hero's own fields into `target`, a record derived from SHero, whose other fields
  // (and kind) stay as they are. The artifact is shared; with `deep` the equipment and ability
  // lists are copied as by Clone(), without it `target` shares this hero's lists.
  template <class T>
  requires std::derived_from<T, SHero>
  void Clone(T& target, bool deep) const { CopyHeroTo(static_cast<SHero&>(target), deep); }

 private:
  void CopyHeroTo(SHero& target, bool deep) const;
};

// clang-format off
#define ZK_FIELDS_SGuildWarHero(F, W)                                          \
  F(int64_t, playerid, 0) F(std::string, nickname, "") F(std::string, uniqueid, "") \
  F(int32_t, deckid, 0)
// clang-format on
// A hero placed in a guild war, with its owner and its place (`deckid`).
struct SGuildWarHero : SHero {
  ENGINE_FIELDS_DERIVED(SGuildWarHero, SHero, ZK_FIELDS_SGuildWarHero)
  ZK_RECORD_KIND(SGuildWarHero)

  // Like SHero::Clone(), with the owner, nickname, unique id and place copied too.
  Shared<SGuildWarHero> CloneGuildWarHero() const;
  // Takes over the owner, nickname, unique id and place of `hero`, and nothing else.
  void OverlapSlotInfo(const SGuildWarHero& hero);
};

#define ZK_FIELDS_SResonanceHero(F, W) F(int32_t, slot, 0) F(int32_t, reallevel, 0)
// A hero in a resonance slot; `reallevel` is its own level apart from resonance.
struct SResonanceHero : SHero {
  ENGINE_FIELDS_DERIVED(SResonanceHero, SHero, ZK_FIELDS_SResonanceHero)
  ZK_RECORD_KIND(SResonanceHero)
};

#define ZK_FIELDS_SMercenaryRented(F, W) F(int64_t, playerid, 0) F(std::string, nickname, "")
// A hero rented from another player (the lender).
struct SMercenaryRented : SHero {
  ENGINE_FIELDS_DERIVED(SMercenaryRented, SHero, ZK_FIELDS_SMercenaryRented)
  ZK_RECORD_KIND(SMercenaryRented)
};

// clang-format off
#define ZK_FIELDS_SMercenaryRent(F, W) \
  F(std::string, reservedname, "") F(bool, myreq, false) F(int32_t, reqcount, 0)
// clang-format on
struct SMercenaryRent : SMercenaryRented {
  ENGINE_FIELDS_DERIVED(SMercenaryRent, SMercenaryRented, ZK_FIELDS_SMercenaryRent)
  ZK_RECORD_KIND(SMercenaryRent)
};

// clang-format off
#define ZK_FIELDS_SStatBonusHero(F, W) \
  F(int64_t, playerid, 0) F(Shared<SStatBonus>, bonus, nullptr)
// clang-format on
// A hero with its owner's stat bonus.
struct SStatBonusHero : SHero {
  ENGINE_FIELDS_DERIVED(SStatBonusHero, SHero, ZK_FIELDS_SStatBonusHero)
  ZK_RECORD_KIND(SStatBonusHero)
};

// clang-format off
#define ZK_FIELDS_SLegionHero(F, W) \
  F(std::string, nickname, "") F(std::string, uniqueid, "") F(int32_t, status, 0)
// clang-format on
struct SLegionHero : SStatBonusHero {
  ENGINE_FIELDS_DERIVED(SLegionHero, SStatBonusHero, ZK_FIELDS_SLegionHero)
  ZK_RECORD_KIND(SLegionHero)
};

#define ZK_FIELDS_SLvHero(F, W) F(int32_t, heroid, 0) F(int32_t, level, 0)
struct SLvHero {
  ENGINE_FIELDS(SLvHero, ZK_FIELDS_SLvHero)
};

// clang-format off
#define ZK_FIELDS_SMercenaryLend(F, W) \
  F(int32_t, heroid, 0) F(SharedList<int64_t>, reqplayerids, nullptr)
// clang-format on
// One of the player's heroes offered for lending, with the players who asked for it.
struct SMercenaryLend {
  ENGINE_FIELDS(SMercenaryLend, ZK_FIELDS_SMercenaryLend)
};

// clang-format off
#define ZK_FIELDS_SMercenaryLended(F, W) \
  F(int32_t, heroid, 0) F(int64_t, reservedplayerid, 0) F(std::string, reservedname, "")
// clang-format on
struct SMercenaryLended {
  ENGINE_FIELDS(SMercenaryLended, ZK_FIELDS_SMercenaryLended)
};

#define ZK_FIELDS_SResonanceSlot(F, W) F(int32_t, slot, 0) F(engine::DateTime, open, {})
// A resonance slot and when it becomes usable.
struct SResonanceSlot {
  ENGINE_FIELDS(SResonanceSlot, ZK_FIELDS_SResonanceSlot)
};

#define ZK_FIELDS_SRunHero(F, W) F(int32_t, heroid, 0) F(engine::DateTime, time, {})
struct SRunHero {
  ENGINE_FIELDS(SRunHero, ZK_FIELDS_SRunHero)
};

// clang-format off
#define ZK_FIELDS_SMateCandidate(F, W) \
  F(int32_t, tableid, 0) F(int32_t, level, 0) F(int32_t, grade, 0)
// clang-format on
struct SMateCandidate {
  ENGINE_FIELDS(SMateCandidate, ZK_FIELDS_SMateCandidate)
  ZK_RECORD_ROOT(SMateCandidate)
};

#define ZK_FIELDS_SMate(F, W) F(int32_t, heroid, 0)
struct SMate : SMateCandidate {
  ENGINE_FIELDS_DERIVED(SMate, SMateCandidate, ZK_FIELDS_SMate)
  ZK_RECORD_KIND(SMate)
};

#define ZK_FIELDS_SCondition(F, W) F(int32_t, heroid, 0) F(int32_t, hp, 0) F(int32_t, mp, 0)
struct SCondition {
  ENGINE_FIELDS(SCondition, ZK_FIELDS_SCondition)
};

#define ZK_FIELDS_SHousingHero(F, W) F(int32_t, floor, 0) F(int32_t, tableid, 0)
// A hero placed on a housing floor.
struct SHousingHero {
  ENGINE_FIELDS(SHousingHero, ZK_FIELDS_SHousingHero)
};

// Read and written in many files: compiled once, in HeroRecords.cpp.
ENGINE_JSON_OUT_OF_LINE(SVerifyEquip)
ENGINE_JSON_OUT_OF_LINE(SEquip)
ENGINE_JSON_OUT_OF_LINE(SItem)
ENGINE_JSON_OUT_OF_LINE(SSkin)
ENGINE_JSON_OUT_OF_LINE(SArtifact)
ENGINE_JSON_OUT_OF_LINE(SFrame)
ENGINE_JSON_OUT_OF_LINE(SProfileDecorate)
ENGINE_JSON_OUT_OF_LINE(SPassPoint)
ENGINE_JSON_OUT_OF_LINE(SBook)
ENGINE_JSON_OUT_OF_LINE(SAbility)
ENGINE_JSON_OUT_OF_LINE(SAbilityGroup)
ENGINE_JSON_OUT_OF_LINE(SRelation)
ENGINE_JSON_OUT_OF_LINE(SRelationMini)
ENGINE_JSON_OUT_OF_LINE(SDungeonBuff)
ENGINE_JSON_OUT_OF_LINE(SStatBonus)
ENGINE_JSON_OUT_OF_LINE(SPay)
ENGINE_JSON_OUT_OF_LINE(SVerifyHousingObj)
ENGINE_JSON_OUT_OF_LINE(SMiniHousingObj)
ENGINE_JSON_OUT_OF_LINE(SCoreHero)
ENGINE_JSON_OUT_OF_LINE(SLittleHero)
ENGINE_JSON_OUT_OF_LINE(SSmallHero)
ENGINE_JSON_OUT_OF_LINE(SBattleHero)
ENGINE_JSON_OUT_OF_LINE(SConditionHero)
ENGINE_JSON_OUT_OF_LINE(SGuildWarBattleHero)
ENGINE_JSON_OUT_OF_LINE(SVerifyHero)
ENGINE_JSON_OUT_OF_LINE(SHero)
ENGINE_JSON_OUT_OF_LINE(SGuildWarHero)
ENGINE_JSON_OUT_OF_LINE(SResonanceHero)
ENGINE_JSON_OUT_OF_LINE(SMercenaryRented)
ENGINE_JSON_OUT_OF_LINE(SMercenaryRent)
ENGINE_JSON_OUT_OF_LINE(SStatBonusHero)
ENGINE_JSON_OUT_OF_LINE(SLegionHero)
ENGINE_JSON_OUT_OF_LINE(SLvHero)
ENGINE_JSON_OUT_OF_LINE(SMercenaryLend)
ENGINE_JSON_OUT_OF_LINE(SMercenaryLended)
ENGINE_JSON_OUT_OF_LINE(SResonanceSlot)
ENGINE_JSON_OUT_OF_LINE(SRunHero)
ENGINE_JSON_OUT_OF_LINE(SMateCandidate)
ENGINE_JSON_OUT_OF_LINE(SMate)
ENGINE_JSON_OUT_OF_LINE(SCondition)
ENGINE_JSON_OUT_OF_LINE(SHousingHero)

}  // namespace ZKShare::Define
