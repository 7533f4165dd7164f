/*
 * Turns the loaded unit, skin, voice, faction, revert and relation tables into the registry's
 * global indexes and answers lookups from them. The steps in Build drop unwanted rows from the
 * loaders' lists first and then fill the globals; the finders in Unit and Skin just read those
 * globals. Order matters: Units has to run before Skins, which looks units up through
 * Unit::Base::Find, and before HeroRevert, which reads mUnitGradeLv. What a miss gives depends on
 * the table: null, a default row, an empty list or a fallback kind.
 */
#include "tables/registry/Unit.h"

#include <utility>

#include "core/Utils.h"
#include "tables/registry/Build.h"
#include "tables/registry/UnitFields.h"

namespace TableManager {

ListRef<TableData::TableData_Unitbase> mUnitbaseOri;
RowMap<int32_t, TableData::TableData_Unitbase> mUnitbase;
Map<int32_t, Battle::ColliderType> mUnitbaseColliderType;
Map<int32_t, Battle::AttackType> mUnitbaseAttackType;
Map<int32_t, UnitClassType> mUnitbaseUnitClassType;
GroupMap<int32_t, TableData::TableData_Unitbase> mUnitbaseMaxGrade;
// Separate from the loader's list, though its handles point at the same row objects; Units
// replaces it as a whole.
Rows<TableData::TableData_Unitbase> mUnitbase2;
GroupMap<int32_t, TableData::TableData_Unitbase> mUnitOriginalList;
GroupMap<int32_t, TableData::TableData_Unitgrade> mUnitgrade;
Map<int32_t, RowMap<int32_t, TableData::TableData_Unitgrade>> mUnitgradeIdGrade;
RowMap<int32_t, TableData::TableData_Unitgradelv> mUnitGradeLv;
ListRef<TableData::TableData_Unitlv> mUnitLvList;
RowMap<int32_t, TableData::TableData_Unitlv> mUnitLv;
Map<int32_t, RowMap<int32_t, TableData::TableData_Unittier>> mUnitTier;
RowMap<int32_t, TableData::TableData_Unittierlv> mUnitTierLV;
ListRef<TableData::TableData_Skinbasic> mSkinBasic;
RowMap<VoiceKey, TableData::TableData_Voice> mSkinVoice;
ListRef<TableData::TableData_Factionbuff> mFactionBuff;
ListRef<TableData::TableData_Revert> mHeroRevert;
// Filled by HeroRevert, not by Units, so it stays empty until that later step has run.
Map<int32_t, int32_t> mMaxUnitLV;
ListRef<TableData::TableData_Relation> mRelation;

namespace {

using UnitRow = TableData::TableData_Unitbase;
using GradeRow = TableData::TableData_Unitgrade;
using GradeLvRow = TableData::TableData_Unitgradelv;
using LvRow = TableData::TableData_Unitlv;
using TierRow = TableData::TableData_Unittier;
using TierLvRow = TableData::TableData_Unittierlv;
using SkinRow = TableData::TableData_Skinbasic;
using VoiceRow = TableData::TableData_Voice;

}  // namespace

using Index::EmptyRows;
using Index::RowOrDefault;
using Index::RowOrNull;
using Index::ValueOr;

namespace Build {

engine::Result<void> Units(Group& group) {
  // The list is the loader's own: removing disabled heroes and hero skins here hides them from
  // every later index and every reader of the table group.
  mUnitbaseOri = Index::ListOf(group.UnitBaseTable);
  // The flag counts for these two types alone: a HERO row with Enable false goes, while a row of
  // another UnitType with Enable false stays.
  Index::RemoveWhere(group.UnitBaseTable, [](const UnitRow& r) {
    return (r.UnitType == "HERO" || r.UnitType == "HERO_SKIN") && !r.Enable;
  });
  // Bound to the filtered list, so every UnitBase index built below leaves the removed rows out.
  const Rows<UnitRow>& units = *mUnitbaseOri;
  ZK_BUILD(
      Index::RowsBy(units, "UnitBase", ZK_FIELD(mUnitbase), [](const UnitRow& r) { return r.ID; }));
  // One key function for the three kind maps, the same key as in mUnitbase, so an id found there
  // has its kinds here as well.
  auto unitId = [](const UnitRow& r) { return r.ID; };
  ZK_BUILD(Index::MapOf(units, "UnitBase", ZK_FIELD(mUnitbaseColliderType), unitId,
                        [](const Shared<const UnitRow>& r) {
                          // CIRCLE is also what FindColliderType answers for an absent unit, so a
                          // caller cannot tell an unreadable text from a missing unit. The two
                          // maps below pair up with their finders in the same way; change a
                          // fallback in both places.
                          return Utils::ParseEnum(r->ColliderType, Battle::ColliderType::CIRCLE);
                        }));
  ZK_BUILD(Index::MapOf(units, "UnitBase", ZK_FIELD(mUnitbaseAttackType), unitId,
                        [](const Shared<const UnitRow>& r) {
                          return Utils::ParseEnum(r->AttackType, Battle::AttackType::PHYSICAL);
                        }));
  ZK_BUILD(Index::MapOf(units, "UnitBase", ZK_FIELD(mUnitbaseUnitClassType), unitId,
                        [](const Shared<const UnitRow>& r) {
                          return Utils::ParseEnum(r->Class, UnitClassType::NONE);
                        }));
  // Many units share a maximum grade, so this is a grouping and not a one-row-per-key index.
  mUnitbaseMaxGrade = Index::GroupBy<int32_t>(units, [](const UnitRow& r) { return r.MaxGrade; });
  Rows<UnitRow> heroes;
  for (const Shared<const UnitRow>& row : units) {
    // The exact comparison keeps HERO_SKIN rows out of the hero list.
    if (row && row->UnitType == "HERO") heroes.push_back(row);
  }
  mUnitbase2 = std::move(heroes);
  // With rows 201 and 301 both carrying OriginUnitID 101, the key 101 holds both of them, and
  // FindOriginalList(101) gives the two.
  mUnitOriginalList =
      Index::GroupBy<int32_t>(units, [](const UnitRow& r) { return r.OriginUnitID; });

  const Rows<GradeRow>& grades = Index::RowsOf(group.UnitGradeTable);
  mUnitgrade = Index::GroupBy<int32_t>(grades, [](const GradeRow& r) { return r.ID; });
  // Two levels, unit and then grade: the row of unit 101 at grade 5 sits under 101, then 5. The
  // same grade number can therefore appear under many units.
  ZK_BUILD(Index::NestedRowsBy(
      grades, "UnitGrade", ZK_FIELD(mUnitgradeIdGrade), [](const GradeRow& r) { return r.ID; },
      [](const GradeRow& r) { return r.Grade; }));
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.UnitGradeLVTable), "UnitGradeLV",
                         ZK_FIELD(mUnitGradeLv), [](const GradeLvRow& r) { return r.Grade; }));
  mUnitLvList = Index::ListOf(group.UnitLVTable);
  ZK_BUILD(Index::RowsBy(*mUnitLvList, "UnitLV", ZK_FIELD(mUnitLv),
                         [](const LvRow& r) { return r.LV; }));
  ZK_BUILD(Index::NestedRowsBy(
      Index::RowsOf(group.UnitTierTable), "UnitTier", ZK_FIELD(mUnitTier),
      [](const TierRow& r) { return r.ID; }, [](const TierRow& r) { return r.Tier; }));
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.UnitTierLVTable), "UnitTierLV", ZK_FIELD(mUnitTierLV),
                         [](const TierLvRow& r) { return r.Tier; }));
  return engine::ok();
}

// Must follow Units: with mUnitbase still empty, Find would answer null for each skin and the
// removal would empty the whole list.
engine::Result<void> Skins(Group& group) {
  // A skin of a unit that is absent, or that was just removed as a disabled hero, goes too.
  Index::RemoveWhere(group.SkinBasicTable,
                     [](const SkinRow& r) { return Unit::Base::Find(r.UnitID) == nullptr; });
  mSkinBasic = Index::ListOf(group.SkinBasicTable);
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.VoiceTable), "Voice", ZK_FIELD(mSkinVoice),
                         [](const VoiceRow& r) { return VoiceKey(r.UnitID, r.Key); }));
  return engine::ok();
}

engine::Result<void> FactionBuff(Group& group) {
  mFactionBuff = Index::ListOf(group.FactionBuffTable);
  return engine::ok();
}

// Must follow Units, which removes the disabled heroes from UnitBaseTable and fills mUnitGradeLv.
engine::Result<void> HeroRevert(Group& group) {
  mHeroRevert = Index::ListOf(group.RevertTable);
  // The MaxLV of the grade row of the unit's maximum grade (grades are unique in mUnitGradeLv,
  // built from the same list). A unit whose maximum grade has no grade row gets the highest
  // level 1, so one incomplete unit row leaves the hero screens a cap instead of stopping every
  // start. A repeated unit id fails, as in mUnitbase.
  auto maxLevel = Index::MapOf<int32_t>(
      Index::RowsOf(group.UnitBaseTable), "UnitBase", "mMaxUnitLV",
      [](const UnitRow& r) { return r.ID; },
      [](const Shared<const UnitRow>& r) {
        // RowOrNull is needed to notice a missing grade row; GradeLevel::Find would hand back a
        // default row, whose MaxLV of 0 would replace the intended 1. A unit with MaxGrade 6 whose
        // grade row says MaxLV 100 gets 100.
        const GradeLvRow* grade = Index::RowOrNull(mUnitGradeLv, r->MaxGrade);
        return grade != nullptr ? grade->MaxLV : int32_t{1};
      });
  // The global is assigned after this check, so a failed build leaves the earlier map as it was.
  if (!maxLevel) return maxLevel.error();
  mMaxUnitLV = std::move(*maxLevel);
  return engine::ok();
}

// No index by Relation_Idx is built; Relation::Find scans the list kept here.
engine::Result<void> Relations(Group& group) {
  Index::RemoveWhere(group.RelationTable,
                     [](const TableData::TableData_Relation& r) { return !r.Enable; });
  mRelation = Index::ListOf(group.RelationTable);
  return engine::ok();
}

}  // namespace Build

namespace Unit {

namespace Base {

const Rows<UnitRow>& FindAll() { return ListOrEmpty(mUnitbaseOri); }

const UnitRow* Find(int32_t tableid) { return RowOrNull(mUnitbase, tableid); }

Battle::ColliderType FindColliderType(int32_t tableid) {
  return ValueOr(mUnitbaseColliderType, tableid, Battle::ColliderType::CIRCLE);
}
Battle::AttackType FindAttackType(int32_t tableid) {
  return ValueOr(mUnitbaseAttackType, tableid, Battle::AttackType::PHYSICAL);
}
UnitClassType FindUnitClassType(int32_t tableid) {
  return ValueOr(mUnitbaseUnitClassType, tableid, UnitClassType::NONE);
}

// The pointer leads into the index itself, so it must not be kept across another run of Units,
// which assigns a new grouping.
const Rows<UnitRow>* FindMany(int32_t maxGrade) {
  const Rows<UnitRow>* list = mUnitbaseMaxGrade.find(maxGrade);
  return list ? list : EmptyRows<UnitRow>();
}

// The address of a global, hence never null; before Units has run the list is simply empty.
const Rows<UnitRow>* FindMany() { return &mUnitbase2; }

const Rows<UnitRow>* FindOriginalList(int32_t tableid) {
  const Rows<UnitRow>* list = mUnitOriginalList.find(tableid);
  return list ? list : EmptyRows<UnitRow>();
}

}  // namespace Base

namespace Grade {

const Rows<GradeRow>* FindMany(int32_t tableid) {
  const Rows<GradeRow>* list = mUnitgrade.find(tableid);
  return list ? list : EmptyRows<GradeRow>();
}

// An unknown unit stops at the outer map, and an unknown grade of a known unit at the inner one;
// both come back as null.
const GradeRow* Find(int32_t tableid, int32_t grade) {
  const RowMap<int32_t, GradeRow>* grades = mUnitgradeIdGrade.find(tableid);
  return grades ? RowOrNull(*grades, grade) : nullptr;
}

}  // namespace Grade

namespace GradeLevel {

const GradeLvRow* Find(int32_t grade) { return RowOrDefault(mUnitGradeLv, grade); }

}  // namespace GradeLevel

namespace Level {

const Rows<LvRow>& FindAll() { return ListOrEmpty(mUnitLvList); }

const LvRow* Find(int32_t level) { return RowOrDefault(mUnitLv, level); }

}  // namespace Level

namespace Tier {

const TierRow* Find(int32_t tableid, int32_t tier) {
  const RowMap<int32_t, TierRow>* tiers = mUnitTier.find(tableid);
  return tiers ? RowOrNull(*tiers, tier) : nullptr;
}

}  // namespace Tier

namespace TierLevel {

const TierLvRow* Find(int32_t tier) { return RowOrDefault(mUnitTierLV, tier); }

}  // namespace TierLevel

}  // namespace Unit

namespace Skin {

// The row stays owned by the skin list, so the returned pointer is borrowed. A miss costs a scan
// of the full list.
const SkinRow* FindSkin(int32_t unitID) {
  for (const Shared<const SkinRow>& row : FindSkinAll()) {
    if (row && row->UnitID == unitID) return row.get();
  }
  return nullptr;
}

const Rows<SkinRow>& FindSkinAll() { return ListOrEmpty(mSkinBasic); }

// Copies the handles, not the rows, so the result stays usable even if mSkinBasic is replaced
// later.
Rows<SkinRow> FindSkinAll(int32_t unitID) {
  Rows<SkinRow> out;
  for (const Shared<const SkinRow>& row : FindSkinAll()) {
    if (row && row->UnitID == unitID) out.push_back(row);
  }
  return out;
}

const VoiceRow* FindVoice(int32_t unitID, const std::string& key) {
  return RowOrNull(mSkinVoice, VoiceKey(unitID, key));
}

}  // namespace Skin

}  // namespace TableManager
