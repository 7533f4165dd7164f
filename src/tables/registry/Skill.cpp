/*
 * Turns the buff and skill tables into lookup maps and answers queries from them. The functions in
 * Build read the rows of a table group and fill the file-level maps, and the finders below mostly
 * just look a key up there, so an index answers properly only after its build step has run. Kind
 * cells are parsed during the build, with a default for text that names no member, and the finders
 * give the same default for an unknown id. Skills depends on an order inside itself: the active
 * kinds must be mapped before the caster lists are split. FindWithEffectType is the exception that
 * scans the table rows directly.
 */
#include "tables/registry/Skill.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Utils.h"
#include "tables/TableManager.h"
#include "tables/registry/Build.h"
#include "tables/registry/SkillFields.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Buff> mBuffMap;
// The three effect cells of a buff row go into three separate maps, all keyed by the buff id.
Map<int32_t, Battle::BuffEffectType> mBuffEffectType1;
Map<int32_t, Battle::BuffEffectType> mBuffEffectType2;
Map<int32_t, Battle::BuffEffectType> mBuffEffectType3;
Map<int32_t, Battle::BuffOriginType> mBuffOriginType;
Map<int32_t, Battle::BuffType> mBuffType;
Map<int32_t, Battle::ShieldType> mShieldType;
Map<int32_t, Battle::CharacterStatEnums::StatType> mShieldStatType;
RowMap<int32_t, TableData::TableData_Skillbase> mSkillTableData;
Map<int32_t, Battle::SkillType> mSkillType;
Map<int32_t, Battle::ActiveType> mActiveType;
Map<int32_t, Battle::ColliderType> mSightColliderType;
Map<int32_t, Battle::ColliderType> mFindColliderType;
Map<int32_t, Battle::AttackType> mAttackType;
Map<int32_t, Battle::PassiveConditionType> mPassiveConditionType;
GroupMap<int32_t, TableData::TableData_Skillbase> mActiveSkillTableDataList;
GroupMap<int32_t, TableData::TableData_Skillbase> mPassiveSkillTableDataList;
// Holds the caster's rows whose SkillType text is not DEFAULT; mSkillBaseCasterId below holds the
// same groups unfiltered.
GroupMap<int32_t, TableData::TableData_Skillbase> mSkillBaseCasterIdIgnoreDefault;
GroupMap<int32_t, TableData::TableData_Skillbase> mSkillBaseCasterId;
// Outer key CasterID, inner key SkillSlot.
Map<int32_t, GroupMap<int32_t, TableData::TableData_Skillbase>> mSkillBaseCasterIDSlot;
// Keyed by SkillBaseID, the skill that owns the effect, unlike the two maps below, which use the
// effect's own ID together with a level. Levels filled in by the build are not added here.
GroupMap<int32_t, TableData::TableData_Skillfx> mSkillFX;
RowMap<SkillLevelKey, TableData::TableData_Skillfx> mSkillFXIDSkillLv;
// Runs parallel to mSkillFXIDSkillLv: both are built from the same rows under the same key, and
// the level filling extends both together.
Map<SkillLevelKey, Shared<const Battle::SkillEnumGroup>> mSkillFXEnum;
RowMap<Battle::SkillExtraID, TableData::TableData_Skillextra> mSkillExtra;
// Outer key MaxGrade, inner key SkillSlot.
Map<int32_t, RowMap<int32_t, TableData::TableData_Skilllv>> mSkillLv;
// Outer key is the skill level reached; the inner pair is (threshold tier, MaxGrade), not the
// (effect id, skill level) that the key alias is described with.
Map<UnitSkillLevel, RowMap<SkillLevelKey, TableData::TableData_Skilllv>> mSkillLvTierMaxGrade;
// The pair here is (CasterID, SkillSlot).
GroupMap<SkillLevelKey, TableData::TableData_Skilldesc> mSkillDesc;

namespace {

using BuffRow = TableData::TableData_Buff;
using SkillRow = TableData::TableData_Skillbase;
using FxRow = TableData::TableData_Skillfx;
using ExtraRow = TableData::TableData_Skillextra;
using LevelRow = TableData::TableData_Skilllv;
using DescRow = TableData::TableData_Skilldesc;

// One entry per row by its ID, built into `field`: the kind parsed from one text cell, `def` when
// it names no member.
template <class E, class Row, class CellFn>
engine::Result<void> ParsedById(const Rows<Row>& rows, std::string_view table,
                                Index::Field<Map<int32_t, E>> field, CellFn cell, E def) {
  // `cell` is captured by reference, which is enough as long as the map is built within this call.
  // `def` should stay equal to the fallback in the matching finder, so that an unreadable cell and
  // an unknown id give the same answer.
  return Index::MapOf(
      rows, table, field, [](const Row& r) { return r.ID; },
      [&cell, def](const Shared<const Row>& r) { return Utils::ParseEnum<E>(cell(*r), def); });
}

}  // namespace

using Index::EmptyRows;
using Index::RowOrNull;
using Index::ValueOr;

namespace Build {

engine::Result<void> Buffs(Group& group) {
  const Rows<BuffRow>& rows = Index::RowsOf(group.BuffTable);
  ZK_BUILD(Index::RowsBy(rows, "Buff", ZK_FIELD(mBuffMap), [](const BuffRow& r) { return r.ID; }));

  using Battle::BuffEffectType;
  // The accessors spell out a reference return type so that the text cell is handed to the parser
  // without being copied out of the row.
  ZK_BUILD(ParsedById(
      rows, "Buff", ZK_FIELD(mBuffEffectType1),
      [](const BuffRow& r) -> const auto& { return r.Effect1; }, BuffEffectType::NONE));
  ZK_BUILD(ParsedById(
      rows, "Buff", ZK_FIELD(mBuffEffectType2),
      [](const BuffRow& r) -> const auto& { return r.Effect2; }, BuffEffectType::NONE));
  ZK_BUILD(ParsedById(
      rows, "Buff", ZK_FIELD(mBuffEffectType3),
      [](const BuffRow& r) -> const auto& { return r.Effect3; }, BuffEffectType::NONE));
  ZK_BUILD(ParsedById(
      rows, "Buff", ZK_FIELD(mBuffOriginType),
      [](const BuffRow& r) -> const auto& { return r.Origin; }, Battle::BuffOriginType::OWNER));
  ZK_BUILD(ParsedById(
      rows, "Buff", ZK_FIELD(mBuffType), [](const BuffRow& r) -> const auto& { return r.BuffType; },
      Battle::BuffType::NONE));
  ZK_BUILD(ParsedById(
      rows, "Buff", ZK_FIELD(mShieldType),
      [](const BuffRow& r) -> const auto& { return r.ShieldType; }, Battle::ShieldType::NONE));
  // The ShieldHP_B cell holds the name of a stat, not an amount, so it is parsed as a StatType
  // like the other kind cells.
  ZK_BUILD(ParsedById(
      rows, "Buff", ZK_FIELD(mShieldStatType),
      [](const BuffRow& r) -> const auto& { return r.ShieldHP_B; },
      Battle::CharacterStatEnums::StatType::NONE));
  return engine::ok();
}

engine::Result<void> Skills(Group& group) {
  const Rows<SkillRow>& rows = Index::RowsOf(group.SkillBaseTable);
  ZK_BUILD(Index::RowsBy(rows, "SkillBase", ZK_FIELD(mSkillTableData),
                         [](const SkillRow& r) { return r.ID; }));
  ZK_BUILD(ParsedById(
      rows, "SkillBase", ZK_FIELD(mSkillType),
      [](const SkillRow& r) -> const auto& { return r.SkillType; }, Battle::SkillType::NORMAL));
  // Has to be filled before the caster lists are split below, because that split asks
  // FindActiveType for every row.
  ZK_BUILD(ParsedById(
      rows, "SkillBase", ZK_FIELD(mActiveType),
      [](const SkillRow& r) -> const auto& { return r.ActiveType; }, Battle::ActiveType::ACTIVE));
  ZK_BUILD(ParsedById(
      rows, "SkillBase", ZK_FIELD(mSightColliderType),
      [](const SkillRow& r) -> const auto& { return r.SightColliderType; },
      Battle::ColliderType::CIRCLE));
  ZK_BUILD(ParsedById(
      rows, "SkillBase", ZK_FIELD(mFindColliderType),
      [](const SkillRow& r) -> const auto& { return r.FindColliderType; },
      Battle::ColliderType::CIRCLE));
  ZK_BUILD(ParsedById(
      rows, "SkillBase", ZK_FIELD(mAttackType),
      [](const SkillRow& r) -> const auto& { return r.AttackType; }, Battle::AttackType::PHYSICAL));
  ZK_BUILD(ParsedById(
      rows, "SkillBase", ZK_FIELD(mPassiveConditionType),
      [](const SkillRow& r) -> const auto& { return r.PasvCOND; },
      Battle::PassiveConditionType::NONE));

  // Grouped by caster first, filtered inside each group afterwards: a caster whose skills are
  // all passive still has an (empty) list of active skills. The active kind is read from the
  // map just built.
  GroupMap<int32_t, SkillRow> byCaster =
      Index::GroupBy<int32_t>(rows, [](const SkillRow& r) { return r.CasterID; });
  // FindActiveType answers ACTIVE for an id it does not know. If mActiveType were still empty
  // here, every skill would land in the active list and the passive lists would all be empty.
  mActiveSkillTableDataList = Index::FilterGroups(byCaster, [](const SkillRow& r) {
    return Skill::Base::FindActiveType(r.ID) == Battle::ActiveType::ACTIVE;
  });
  mPassiveSkillTableDataList = Index::FilterGroups(byCaster, [](const SkillRow& r) {
    return Skill::Base::FindActiveType(r.ID) == Battle::ActiveType::PASSIVE;
  });
  // Compares the raw cell text rather than the parsed kind, so a cell that could not be parsed,
  // and therefore counts as NORMAL in mSkillType, stays in this list.
  mSkillBaseCasterIdIgnoreDefault =
      Index::FilterGroups(byCaster, [](const SkillRow& r) { return r.SkillType != "DEFAULT"; });
  // Moved last, since the three filters above still read the groups and byCaster must not be used
  // after this.
  mSkillBaseCasterId = std::move(byCaster);
  mSkillBaseCasterIDSlot = Index::NestedGroupBy<int32_t, int32_t>(
      rows, [](const SkillRow& r) { return r.CasterID; },
      [](const SkillRow& r) { return r.SkillSlot; });
  return engine::ok();
}

engine::Result<void> SkillEffects(Group& group) {
  const Rows<FxRow>& rows = Index::RowsOf(group.SkillFXTable);
  mSkillFX = Index::GroupBy<int32_t>(rows, [](const FxRow& r) { return r.SkillBaseID; });
  ZK_BUILD(Index::RowsBy(rows, "SkillFX", ZK_FIELD(mSkillFXIDSkillLv),
                         [](const FxRow& r) { return SkillLevelKey(r.ID, r.SkillLV); }));
  ZK_BUILD(Index::MapOf(
      rows, "SkillFX", ZK_FIELD(mSkillFXEnum),
      [](const FxRow& r) { return SkillLevelKey(r.ID, r.SkillLV); },
      [](const Shared<const FxRow>& r) -> Shared<const Battle::SkillEnumGroup> {
        using namespace Battle;
        // The arguments are positional and must follow the parameter order of SkillEnumGroup. Each
        // default applies to its own cell only, so one unreadable cell leaves the other kinds of
        // the effect intact.
        return std::make_shared<const SkillEnumGroup>(
            Utils::ParseEnum(r->RangePOSType, RangePositionType::SELF),
            Utils::ParseEnum(r->RangeDIRType, RangeDirectionType::ALL),
            Utils::ParseEnum(r->COEFType, CharacterStatEnums::StatType::ATK),
            Utils::ParseEnum(r->TargetType1, TargetType1::NONE),
            Utils::ParseEnum(r->TargetType2, TargetType2::NULL_),
            Utils::ParseEnum(r->TargetType3, TargetType3::NONE),
            Utils::ParseEnum(r->Hit_WpnType, Hit_WpnType::NONE),
            Utils::ParseEnum(r->RangeColliderType, ColliderType::CIRCLE),
            Utils::ParseEnum(r->SkillFXType, SkillFXType::ATTACK),
            Utils::ParseEnum(r->BuffCOND, BuffConditionType::NONE),
            Utils::ParseEnum(r->BuffTargetType, BuffTargetType::NONE));
      }));

  // An effect authored only up to some level answers the levels above it, up to 4, with its
  // nearest level below: walk the ids ascending and fill each missing level 1 to 4 from the
  // level under it, which may itself have just been filled. The filled entries share the rows
  // and kind groups they were copied from, and come after the table's own entries.
  Rows<FxRow> sorted;
  // Null rows are dropped first because the comparator and the loop below dereference every entry.
  for (const Shared<const FxRow>& row : rows) {
    if (row) sorted.push_back(row);
  }
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const Shared<const FxRow>& a, const Shared<const FxRow>& b) { return a->ID < b->ID; });
  // Since the ids ascend, the test against lastId handles each id once however many levels it has:
  // ids 5, 5, 9 are processed as 5 and 9. Starting from 0 also leaves out ids of zero or below.
  int32_t lastId = 0;
  for (const Shared<const FxRow>& row : sorted) {
    if (row->ID <= lastId) continue;
    lastId = row->ID;
    // Ascending order is what lets a filled level feed the next one. With rows for levels 1 and 2,
    // level 3 copies 2 and level 4 then copies 3. With rows for 1 and 3, level 2 takes 1 and level
    // 4 takes 3. With a row for level 3 only, levels 1 and 2 stay absent, as nothing lies below
    // them, and 4 takes 3.
    for (int32_t level = 0; level <= 3; ++level) {
      const SkillLevelKey next(lastId, level + 1);
      // Authored levels are never overwritten. Testing the row map alone suffices, as the kind map
      // has the same keys.
      if (mSkillFXIDSkillLv.contains(next)) continue;
      const SkillLevelKey below(lastId, level);
      if (const Shared<const FxRow>* found = mSkillFXIDSkillLv.find(below)) {
        // `found` points into the very map that try_add is about to grow, so the shared pointer is
        // copied out before the insertion.
        Shared<const FxRow> copy = *found;
        mSkillFXIDSkillLv.try_add(next, std::move(copy));
      }
      if (const Shared<const Battle::SkillEnumGroup>* found = mSkillFXEnum.find(below)) {
        Shared<const Battle::SkillEnumGroup> copy = *found;
        mSkillFXEnum.try_add(next, std::move(copy));
      }
    }
  }

  // The integer ID is cast straight to SkillExtraID, so a row is found only through the enumerator
  // whose value equals its ID.
  ZK_BUILD(
      Index::RowsBy(Index::RowsOf(group.SkillExtraTable), "SkillExtra", ZK_FIELD(mSkillExtra),
                    [](const ExtraRow& r) { return static_cast<Battle::SkillExtraID>(r.ID); }));
  return engine::ok();
}

engine::Result<void> SkillLevels(Group& group) {
  const Rows<LevelRow>& rows = Index::RowsOf(group.SkillLVTable);
  ZK_BUILD(Index::NestedRowsBy(
      rows, "SkillLV", ZK_FIELD(mSkillLv), [](const LevelRow& r) { return r.MaxGrade; },
      [](const LevelRow& r) { return r.SkillSlot; }));

  // One map per level n, of the rows whose threshold for level n is set.
  Map<UnitSkillLevel, RowMap<SkillLevelKey, LevelRow>> tiers;
  // Pointers to the four threshold columns, in level order, so that level n reads entry n - 1.
  constexpr int32_t LevelRow::*kThresholds[] = {&LevelRow::SkillLV1, &LevelRow::SkillLV2,
                                                &LevelRow::SkillLV3, &LevelRow::SkillLV4};
  for (int32_t n = 1; n <= 4; ++n) {
    const auto column = kThresholds[n - 1];
    // A threshold of 0 means the level is not set, and the row is left out of that level's map.
    // For example, a row with MaxGrade 5 and thresholds 1, 3, 0, 0 is stored under (1, 5) for
    // level 1 and (3, 5) for level 2, and appears in neither of the other two maps.
    auto map = Index::MapWhere<SkillLevelKey>(
        rows, "SkillLV", "mSkillLvTierMaxGrade",
        [column](const LevelRow& r) { return SkillLevelKey(r.*column, r.MaxGrade); },
        [](const Shared<const LevelRow>& r) { return r; },
        [column](const LevelRow& r) { return r.*column != 0; });
    // Returning here leaves mSkillLvTierMaxGrade as it was, because the levels are collected in a
    // local map and moved over only when all four have succeeded.
    if (!map) return map.error();
    // The cast relies on the UnitSkillLevel members for levels one to four having the values 1 to
    // 4. A level gets its entry even when no row sets it, with an empty inner map.
    tiers.insert_or_assign(static_cast<UnitSkillLevel>(n), std::move(*map));
  }
  mSkillLvTierMaxGrade = std::move(tiers);

  GroupMap<SkillLevelKey, DescRow> desc = Index::GroupBy<SkillLevelKey>(
      Index::RowsOf(group.SkillDescTable),
      [](const DescRow& r) { return SkillLevelKey(r.CasterID, r.SkillSlot); });
  for (auto& [key, list] : desc) {
    // Callers receive the list in this order, so sorting once here spares every lookup. The stable
    // sort keeps rows of equal level in the order they were grouped in.
    std::stable_sort(list.begin(), list.end(),
                     [](const Shared<const DescRow>& a, const Shared<const DescRow>& b) {
                       return a->SkillLV < b->SkillLV;
                     });
  }
  mSkillDesc = std::move(desc);
  return engine::ok();
}

}  // namespace Build

namespace Buff {

const TableData::TableData_Buff* Find(int32_t id) { return RowOrNull(mBuffMap, id); }

// A linear scan over the current table group, so it costs more than the id lookups; it gives null
// when no group is present. The cells are compared as text with the member's name, so asking for
// NONE finds only a row that literally says NONE, not one whose cell is empty or failed to parse.
const TableData::TableData_Buff* FindWithEffectType(Battle::BuffEffectType type) {
  const Shared<TableData::TableGroup>& group = Group();
  if (!group) return nullptr;
  const std::string name = engine::enum_name(type);
  for (const Shared<const BuffRow>& row : Index::RowsOf(group->BuffTable)) {
    if (row && (row->Effect1 == name || row->Effect2 == name || row->Effect3 == name)) {
      return row.get();
    }
  }
  return nullptr;
}

// NONE can mean an unknown id, an unreadable cell or a cell that says NONE; use Find to tell a
// missing buff apart.
Battle::BuffEffectType FindEffectType1(int32_t id) {
  return ValueOr(mBuffEffectType1, id, Battle::BuffEffectType::NONE);
}
Battle::BuffEffectType FindEffectType2(int32_t id) {
  return ValueOr(mBuffEffectType2, id, Battle::BuffEffectType::NONE);
}
Battle::BuffEffectType FindEffectType3(int32_t id) {
  return ValueOr(mBuffEffectType3, id, Battle::BuffEffectType::NONE);
}
Battle::BuffOriginType FindOriginType(int32_t id) {
  return ValueOr(mBuffOriginType, id, Battle::BuffOriginType::OWNER);
}
Battle::BuffType FindBuffType(int32_t id) { return ValueOr(mBuffType, id, Battle::BuffType::NONE); }
Battle::ShieldType FindShieldType(int32_t id) {
  return ValueOr(mShieldType, id, Battle::ShieldType::NONE);
}
Battle::CharacterStatEnums::StatType FindShieldStatType(int32_t id) {
  return ValueOr(mShieldStatType, id, Battle::CharacterStatEnums::StatType::NONE);
}

}  // namespace Buff

namespace Skill {

namespace Base {

const TableData::TableData_Skillbase* Find(int32_t nSkillID) {
  return RowOrNull(mSkillTableData, nSkillID);
}
Battle::SkillType FindSkillType(int32_t nSkillID) {
  return ValueOr(mSkillType, nSkillID, Battle::SkillType::NORMAL);
}
// Also called by Build::Skills while the registry is being built, so it must keep reading only
// mActiveType, which is ready by then.
Battle::ActiveType FindActiveType(int32_t nSkillID) {
  return ValueOr(mActiveType, nSkillID, Battle::ActiveType::ACTIVE);
}
Battle::ColliderType FindSightColliderType(int32_t nSkillID) {
  return ValueOr(mSightColliderType, nSkillID, Battle::ColliderType::CIRCLE);
}
Battle::ColliderType FindFindColliderType(int32_t nSkillID) {
  return ValueOr(mFindColliderType, nSkillID, Battle::ColliderType::CIRCLE);
}
Battle::AttackType FindAttackType(int32_t nSkillID) {
  return ValueOr(mAttackType, nSkillID, Battle::AttackType::PHYSICAL);
}
Battle::PassiveConditionType FindPCType(int32_t nSkillID) {
  return ValueOr(mPassiveConditionType, nSkillID, Battle::PassiveConditionType::NONE);
}

int32_t FindSkillSlot(int32_t nSkillID) {
  const SkillRow* row = Find(nSkillID);
  return row ? row->SkillSlot : 0;
}

// An unknown caster gets the shared empty list instead of null, so the result can be iterated
// without a check. FindManyIgnoreDefault and the one-argument FindMany pass the null through, and
// their callers have to test for it.
const Rows<SkillRow>* FindManyActiveSkill(int32_t nUnitID) {
  const Rows<SkillRow>* list = mActiveSkillTableDataList.find(nUnitID);
  return list ? list : EmptyRows<SkillRow>();
}
const Rows<SkillRow>* FindManyPassiveSkill(int32_t nUnitID) {
  const Rows<SkillRow>* list = mPassiveSkillTableDataList.find(nUnitID);
  return list ? list : EmptyRows<SkillRow>();
}
const Rows<SkillRow>* FindManyIgnoreDefault(int32_t nCasterID) {
  return mSkillBaseCasterIdIgnoreDefault.find(nCasterID);
}
const Rows<SkillRow>* FindMany(int32_t nCasterID) { return mSkillBaseCasterId.find(nCasterID); }

const Rows<SkillRow>* FindMany(int32_t nUnitID, int32_t nSkillSlot) {
  const GroupMap<int32_t, SkillRow>* slots = mSkillBaseCasterIDSlot.find(nUnitID);
  if (!slots) return EmptyRows<SkillRow>();
  // Null for a known caster without this slot, so callers must check the result even though an
  // unknown caster yields a list.
  return slots->find(nSkillSlot);
}

}  // namespace Base

namespace FX {

// Levels are filled only up to 4, so a higher level is found only if the table has a row for it. A
// filled level returns the row it was copied from, whose SkillLV is therefore lower than the level
// asked for.
const TableData::TableData_Skillfx* Find(int32_t nSkillFXID, int32_t nSkillLV) {
  return RowOrNull(mSkillFXIDSkillLv, SkillLevelKey(nSkillFXID, nSkillLV));
}

const Rows<FxRow>* FindMany(int32_t nSkillID) {
  const Rows<FxRow>* list = mSkillFX.find(nSkillID);
  return list ? list : EmptyRows<FxRow>();
}

const Battle::SkillEnumGroup* FindEnum(int32_t nSkillFXID, int32_t nSkillLV) {
  return Index::RowOrNull(mSkillFXEnum, SkillLevelKey(nSkillFXID, nSkillLV));
}

}  // namespace FX

namespace Extra {

const TableData::TableData_Skillextra* Find(Battle::SkillExtraID id) {
  return RowOrNull(mSkillExtra, id);
}

}  // namespace Extra

namespace Level {

// Matches a threshold exactly instead of testing whether it has been reached: with thresholds 1,
// 3, 5 and 7, tier 3 gives true and tier 4 gives false. An unknown grade gives false.
bool IsUseSkillTier(int32_t nTier, int32_t nMaxGrade) {
  const RowMap<int32_t, LevelRow>* slots = mSkillLv.find(nMaxGrade);
  if (!slots) return false;
  for (const auto& [slot, row] : *slots) {
    if (row->SkillLV1 == nTier || row->SkillLV2 == nTier || row->SkillLV3 == nTier ||
        row->SkillLV4 == nTier) {
      return true;
    }
  }
  return false;
}

const TableData::TableData_Skilllv* Find(int32_t nMaxGrade, int32_t nSkillSlot) {
  const RowMap<int32_t, LevelRow>* slots = mSkillLv.find(nMaxGrade);
  return slots ? RowOrNull(*slots, nSkillSlot) : nullptr;
}

const TableData::TableData_Skilllv* FindByTypeTierGrade(UnitSkillLevel type, int32_t nTier,
                                                        int32_t nMaxGrade) {
  // Only levels 1 to 4 have an entry in the outer map, so other values of `type` end in null here.
  // The inner key must keep the build's order, tier first and then grade; both are plain integers,
  // so swapping them would still compile.
  const RowMap<SkillLevelKey, LevelRow>* tiers = mSkillLvTierMaxGrade.find(type);
  return tiers ? RowOrNull(*tiers, SkillLevelKey(nTier, nMaxGrade)) : nullptr;
}

}  // namespace Level

namespace Desc {

const Rows<DescRow>* FindMany(int32_t nCasterID, int32_t nSkillSlot) {
  return mSkillDesc.find(SkillLevelKey(nCasterID, nSkillSlot));
}

}  // namespace Desc

}  // namespace Skill

}  // namespace TableManager
