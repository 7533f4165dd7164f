/*
 * Turns the loaded housing and furniture tables into lookup indexes held in namespace-level
 * variables, and answers queries from them. Build::Housing fills the variables in one pass, and
 * the finders below only read them. Before that pass keyed finders miss, list finders give an
 * empty list and both maxima are 0. Maps of rows, groups and lists share the loaders' row objects,
 * so a row reached by two routes is the same object. The effect level lookup by hero effect skips
 * the indexes and scans the loaded table group itself.
 */
#include "tables/registry/Housing.h"

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"
#include "tables/TableManager.h"
#include "tables/registry/Build.h"
#include "tables/registry/HousingFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

Map<std::string, std::string> mHousing;
RowMap<int32_t, TableData::TableData_Housingfloor> mHousingFloor;
int32_t mHousingMaxFloor = 0;
GroupMap<int32_t, TableData::TableData_Housinggacha> mHousingGacha;
int32_t mHousingGachaMaxGroup = 0;
RowMap<int32_t, TableData::TableData_Furniture> mFurnitureMap;
// Points at the loader's own list and shares ownership with the loader, so the list stays alive as
// long as this field holds it. Removing rows from the loader's list after the build would show
// here but not in mFurnitureMap. The other ListRef fields behave the same way.
ListRef<TableData::TableData_Furniture> mFurniture;
GroupMap<std::string, TableData::TableData_Furnitureleveltypelist> mFurnitureleveltypelistMap;
GroupMap<std::string, TableData::TableData_Furnitureleveltypelist> mFurnitureleveltypelistMap2;
RowMap<std::string, TableData::TableData_Furnitureeffecttype> mFurnitureeffecttypeMap;
ListRef<TableData::TableData_Furnitureeffecttype> mFurnitureeffecttype;
ListRef<TableData::TableData_Furnitureshop> mFurnitureshop;
GroupMap<int32_t, TableData::TableData_Furnitureshoplist> mFurnitureshoplist;
RowMap<int32_t, TableData::TableData_Furnitureshoplist> mFurnitureshopMap;
RowMap<std::string, TableData::TableData_Housingfloorpattern> mFloorPattern;
ListRef<TableData::TableData_Housingdismiss> mHousingDismiss;
ListRef<TableData::TableData_Furnitureset> mFurnitureSet;
RowMap<int32_t, TableData::TableData_Furniturecontentseffect> mContentEffect;
RowMap<int32_t, TableData::TableData_Furnitureheroeffect> mFurnitureUnitStatEffect;
RowMap<int32_t, TableData::TableData_Furniturelevelup> mFurnitureLevelUp;
ListRef<TableData::TableData_Furniturelevelup> mFurnitureLevelUpList;
RowMap<std::string, TableData::TableData_Furnitureexp> mFurnitureExp;

namespace Build {

// A step wrapped in ZK_BUILD can fail, on a repeated key or on a maximum over no rows; the plain
// assignments are groupings and shared lists, which accept repeated keys and empty tables. A
// failing step leaves its own field as it was.
engine::Result<void> Housing(Group& group) {
  using namespace TableData;
  // Names are folded before they become keys, so two rows whose names differ only in ASCII letter
  // case, such as "Abc" and "ABC", count as a repeated key and fail the build. Housing::Find must
  // fold the same way or its lookups would miss.
  ZK_BUILD(
      Index::NameValueMap(Index::RowsOf(group.HousingTable), "Housing", ZK_FIELD(mHousing),
                          [](const std::string& name) { return engine::to_lower_ascii(name); }));

  const Rows<TableData_Housingfloor>& floors = Index::RowsOf(group.HousingFloorTable);
  ZK_BUILD(Index::RowsBy(floors, "HousingFloor", ZK_FIELD(mHousingFloor),
                         [](const TableData_Housingfloor& row) { return row.Floor; }));
  // Unlike the map above, which accepts an empty table, this fails when there are no rows, so
  // HousingFloor needs at least one.
  ZK_BUILD(Index::MaxOf(floors, "HousingFloor", ZK_FIELD(mHousingMaxFloor),
                        [](const TableData_Housingfloor& row) { return row.Floor; }));

  const Rows<TableData_Housinggacha>& gacha = Index::RowsOf(group.HousingGachaTable);
  // Rows sharing a GachaListGroup are expected, so they are collected in table order instead of
  // being refused. The maximum that follows makes at least one row mandatory here too.
  mHousingGacha = Index::GroupBy<int32_t>(
      gacha, [](const TableData_Housinggacha& r) { return r.GachaListGroup; });
  ZK_BUILD(Index::MaxOf(gacha, "HousingGacha", ZK_FIELD(mHousingGachaMaxGroup),
                        [](const TableData_Housinggacha& row) { return row.GachaListGroup; }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.FurnitureTable), "Furniture", ZK_FIELD(mFurnitureMap),
                         [](const TableData_Furniture& row) { return row.FurnitureID; }));
  mFurniture = Index::ListOf(group.FurnitureTable);

  const Rows<TableData_Furnitureleveltypelist>& levelTypes =
      Index::RowsOf(group.FurnitureLevelTypeListTable);
  // The same rows are grouped twice, by level-up type here and by effect type below. FindLevelType
  // depends on this first grouping keeping table order, since it returns the first match.
  mFurnitureleveltypelistMap = Index::GroupBy<std::string>(
      levelTypes,
      [](const TableData_Furnitureleveltypelist& r) { return r.Furniture_LevelUpType; });
  mFurnitureleveltypelistMap2 = Index::GroupBy<std::string>(
      levelTypes, [](const TableData_Furnitureleveltypelist& r) { return r.Furniture_EffectType; });

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.FurnitureEffectTypeTable), "FurnitureEffectType",
                         ZK_FIELD(mFurnitureeffecttypeMap),
                         [](const TableData_Furnitureeffecttype& row) { return row.Type; }));
  mFurnitureeffecttype = Index::ListOf(group.FurnitureEffectTypeTable);
  mFurnitureshop = Index::ListOf(group.FurnitureShopTable);

  const Rows<TableData_Furnitureshoplist>& offers = Index::RowsOf(group.FurnitureShopListTable);
  mFurnitureshoplist = Index::GroupBy<int32_t>(
      offers, [](const TableData_Furnitureshoplist& r) { return r.FurnitureShopGroup; });
  // The index column must be unique across the whole table, not just inside one shop group: two
  // groups that both use index 1 fail the build.
  ZK_BUILD(Index::RowsBy(offers, "FurnitureShopList", ZK_FIELD(mFurnitureshopMap),
                         [](const TableData_Furnitureshoplist& row) { return row.index; }));
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.HousingFloorPatternTable), "HousingFloorPattern",
                         ZK_FIELD(mFloorPattern),
                         [](const TableData_Housingfloorpattern& row) { return row.PatternID; }));
  mHousingDismiss = Index::ListOf(group.HousingDismissTable);
  mFurnitureSet = Index::ListOf(group.FurnitureSetTable);
  ZK_BUILD(Index::RowsBy(
      Index::RowsOf(group.FurnitureContentsEffectTable), "FurnitureContentsEffect",
      ZK_FIELD(mContentEffect),
      [](const TableData_Furniturecontentseffect& row) { return row.ContentsEffectID; }));
  ZK_BUILD(
      Index::RowsBy(Index::RowsOf(group.FurnitureHeroEffectTable), "FurnitureHeroEffect",
                    ZK_FIELD(mFurnitureUnitStatEffect),
                    [](const TableData_Furnitureheroeffect& row) { return row.HeroEffectID; }));
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.FurnitureLevelupTable), "FurnitureLevelup",
                         ZK_FIELD(mFurnitureLevelUp),
                         [](const TableData_Furniturelevelup& row) { return row.FurnitrueLevel; }));
  // Keeps the table's full list beside the map by level, so callers can walk the levels in table
  // order as well as look one up.
  mFurnitureLevelUpList = Index::ListOf(group.FurnitureLevelupTable);
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.FurnitureExpTable), "FurnitureExp",
                         ZK_FIELD(mFurnitureExp),
                         [](const TableData_Furnitureexp& row) { return row.FurnitureGrade; }));
  return engine::ok();
}

}  // namespace Build

namespace Housing {

// Returns a copy of the value, so the result does not depend on the index staying unchanged. A
// setting that is present but empty gives an empty string, not nullopt.
std::optional<std::string> Find(std::string_view name) {
  if (const std::string* value = mHousing.find(engine::to_lower_ascii(name))) return *value;
  return std::nullopt;
}

namespace Floor {
const TableData::TableData_Housingfloor* Find(int32_t floor) {
  return Index::RowOrNull(mHousingFloor, floor);
}
int32_t MaxFloor() { return mHousingMaxFloor; }
}  // namespace Floor

namespace Gacha {
// Gives null, not an empty list, for an unknown group, so callers must check before walking the
// rows.
const Rows<TableData::TableData_Housinggacha>* FindGachaMany(int32_t gachaGroup) {
  return mHousingGacha.find(gachaGroup);
}
std::vector<int32_t> Keys() { return Lookup::KeysOf(mHousingGacha); }
// The highest group number, not a count: groups 1, 2 and 7 give 7, and FindGachaMany(5) is then
// null. Use Keys() to walk the groups that exist.
int32_t MaxGroup() { return mHousingGachaMaxGroup; }
}  // namespace Gacha

namespace Effect {

const TableData::TableData_Furniturecontentseffect* FindContentEffect(int32_t contentsEffectId) {
  return Index::RowOrNull(mContentEffect, contentsEffectId);
}

const TableData::TableData_Furnitureheroeffect* FindHeroEffect(int32_t heroEffectId) {
  return Index::RowOrNull(mFurnitureUnitStatEffect, heroEffectId);
}

// The reference is to the loader's list itself, unfiltered: a null entry, which the map builders
// skip, would still appear in it.
const Rows<TableData::TableData_Furnitureeffecttype>& FindEffectTypeAll() {
  return ListOrEmpty(mFurnitureeffecttype);
}

const TableData::TableData_Furnitureeffecttype* FindEffectType(const std::string& type) {
  return Index::RowOrNull(mFurnitureeffecttypeMap, type);
}

const Rows<TableData::TableData_Furnitureleveltypelist>* FindLevelTypeMany_EffectType(
    const std::string& effectType) {
  return mFurnitureleveltypelistMap2.find(effectType);
}

const Rows<TableData::TableData_Furnitureleveltypelist>* FindLevelTypeMany_LevelupType(
    const std::string& levelUpType) {
  return mFurnitureleveltypelistMap.find(levelUpType);
}

// Looks for exactly one level above the current one. With levels 1, 2 and 4, a currentLevel of 1
// finds level 2, but 2 finds nothing because level 3 is absent; it does not jump to 4. A
// currentLevel of 0 finds level 1.
const TableData::TableData_Furnitureleveltypelist* FindLevelType(const std::string& levelUpType,
                                                                 int32_t currentLevel) {
  const auto* levels = FindLevelTypeMany_LevelupType(levelUpType);
  // The highest integer level has no next level.
  if (!levels || currentLevel == std::numeric_limits<int32_t>::max()) return nullptr;
  for (const auto& row : *levels) {
    if (row && row->FurnitureEffect_Level == currentLevel + 1) return row.get();
  }
  return nullptr;
}

// No index exists by hero effect, so each call walks the table from the start and costs time in
// proportion to its rows. Repeated ids are allowed, and the earliest row wins.
const TableData::TableData_Furnitureleveltypelist* FindLevelType(int32_t heroEffectId) {
  const Shared<TableData::TableGroup>& group = Group();
  // No table group means nothing to scan, so the lookup misses instead of dereferencing null.
  if (!group) return nullptr;
  for (const auto& row : Index::RowsOf(group->FurnitureLevelTypeListTable)) {
    if (row && row->HeroEffectID == heroEffectId) return row.get();
  }
  return nullptr;
}

}  // namespace Effect

namespace Furniture {
const Rows<TableData::TableData_Furnitureset>& FindSetAll() { return ListOrEmpty(mFurnitureSet); }
const TableData::TableData_Furniture* Find(int32_t furnitureId) {
  return Index::RowOrNull(mFurnitureMap, furnitureId);
}
const Rows<TableData::TableData_Furniture>& FindAll() { return ListOrEmpty(mFurniture); }
const Rows<TableData::TableData_Furnitureshop>& FindShopAll() {
  return ListOrEmpty(mFurnitureshop);
}
const Rows<TableData::TableData_Furnitureshoplist>* FindShopListMany(int32_t shopGroup) {
  return mFurnitureshoplist.find(shopGroup);
}
// Takes the offer's own index, not a shop group; FindShopListMany takes the group. Both read the
// same FurnitureShopList rows.
const TableData::TableData_Furnitureshoplist* FindShop(int32_t index) {
  return Index::RowOrNull(mFurnitureshopMap, index);
}
const TableData::TableData_Housingfloorpattern* FindPattern(const std::string& patternId) {
  return Index::RowOrNull(mFloorPattern, patternId);
}
namespace LevelUp {
const Rows<TableData::TableData_Furniturelevelup>& FindAll() {
  return ListOrEmpty(mFurnitureLevelUpList);
}
const TableData::TableData_Furniturelevelup* Find(int32_t furnitureLevel) {
  return Index::RowOrNull(mFurnitureLevelUp, furnitureLevel);
}
// Keyed by grade text, matched with its letter case, while the Find above is keyed by level
// number; the two read different tables.
const TableData::TableData_Furnitureexp* FindExp(const std::string& furnitureGrade) {
  return Index::RowOrNull(mFurnitureExp, furnitureGrade);
}
}  // namespace LevelUp
}  // namespace Furniture

namespace Dismiss {
const Rows<TableData::TableData_Housingdismiss>& FindAll() { return ListOrEmpty(mHousingDismiss); }
}  // namespace Dismiss

}  // namespace Housing

}  // namespace TableManager
