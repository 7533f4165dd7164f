/*
 * Holds the ability indexes, fills them from the loaded tables and answers lookups on them.
 * Build::Abilities must run first; the finders then only read the maps and the list, so they can
 * be called in any order. Option values are indexed twice from the same rows, once grouped by
 * option id and once by their own index.
 */
#include "tables/registry/Ability.h"

#include <utility>

#include "tables/registry/AbilityFields.h"
#include "tables/registry/Build.h"

namespace TableManager {

ListRef<TableData::TableData_Abilitypercent> mAbilityPercentList;
RowMap<int32_t, TableData::TableData_Abilitypercent> mAbilityPercentMap;
GroupMap<std::string, TableData::TableData_Abilityoptionvalue> mAbilityOptionValueMap;
RowMap<int32_t, TableData::TableData_Abilityoptionvalue> mAbilityOptionValueMap2;
RowMap<std::string, TableData::TableData_Abilityreset> mAbilityResetMap;

namespace Build {

engine::Result<void> Abilities(Group& group) {
  using PercentRow = TableData::TableData_Abilitypercent;
  using ValueRow = TableData::TableData_Abilityoptionvalue;
  using ResetRow = TableData::TableData_Abilityreset;
  // Set before the next step, which dereferences this list to build the map by index.
  mAbilityPercentList = Index::ListOf(group.AbilityPercentTable);
  ZK_BUILD(Index::RowsBy(*mAbilityPercentList, "AbilityPercent", ZK_FIELD(mAbilityPercentMap),
                         [](const PercentRow& r) { return r.index; }));
  const Rows<ValueRow>& values = Index::RowsOf(group.AbilityOptionValueTable);
  // An option id can span several rows, so this index groups them: rows 1 and 2 with the same
  // AbilityOptionID form one group of two here and two separate entries in
  // mAbilityOptionValueMap2.
  mAbilityOptionValueMap =
      Index::GroupBy<std::string>(values, [](const ValueRow& r) { return r.AbilityOptionID; });
  ZK_BUILD(Index::RowsBy(values, "AbilityOptionValue", ZK_FIELD(mAbilityOptionValueMap2),
                         [](const ValueRow& r) { return r.index; }));
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.AbilityResetTable), "AbilityReset",
                         ZK_FIELD(mAbilityResetMap),
                         [](const ResetRow& r) { return r.AbilityGrade; }));
  return engine::ok();
}

}  // namespace Build

namespace Ability {

namespace AbilityPercent {
const TableData::TableData_Abilitypercent* Find(int32_t index) {
  return Index::RowOrNull(mAbilityPercentMap, index);
}
// Returns a reference, so callers can loop without a null check.
const Rows<TableData::TableData_Abilitypercent>& FindMany() {
  return ListOrEmpty(mAbilityPercentList);
}
}  // namespace AbilityPercent

namespace AbilityOptionValue {
const TableData::TableData_Abilityoptionvalue* Find(int32_t index) {
  return Index::RowOrNull(mAbilityOptionValueMap2, index);
}
// Unlike the percent list, this is a pointer and must be tested before use.
const Rows<TableData::TableData_Abilityoptionvalue>* FindMany(const std::string& abilityOptionId) {
  return mAbilityOptionValueMap.find(abilityOptionId);
}
}  // namespace AbilityOptionValue

namespace AbilityReset {
const TableData::TableData_Abilityreset* Find(const std::string& abilityGrade) {
  return Index::RowOrNull(mAbilityResetMap, abilityGrade);
}
}  // namespace AbilityReset

}  // namespace Ability

}  // namespace TableManager
