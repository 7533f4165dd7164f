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
  mAbilityPercentList = Index::ListOf(group.AbilityPercentTable);
  auto percent = Index::RowsBy<int32_t>(*mAbilityPercentList, "AbilityPercent",
                                        "mAbilityPercentMap",
                                        [](const PercentRow& r) { return r.index; });
  if (!percent) return percent.error();
  mAbilityPercentMap = std::move(*percent);
  const Rows<ValueRow>& values = Index::RowsOf(group.AbilityOptionValueTable);
  mAbilityOptionValueMap =
      Index::GroupBy<std::string>(values, [](const ValueRow& r) { return r.AbilityOptionID; });
  auto valueByIndex = Index::RowsBy<int32_t>(values, "AbilityOptionValue",
                                             "mAbilityOptionValueMap2",
                                             [](const ValueRow& r) { return r.index; });
  if (!valueByIndex) return valueByIndex.error();
  mAbilityOptionValueMap2 = std::move(*valueByIndex);
  auto reset = Index::RowsBy<std::string>(Index::RowsOf(group.AbilityResetTable), "AbilityReset",
                                          "mAbilityResetMap",
                                          [](const ResetRow& r) { return r.AbilityGrade; });
  if (!reset) return reset.error();
  mAbilityResetMap = std::move(*reset);
  return engine::ok();
}

}  // namespace Build

namespace Ability {

namespace AbilityPercent {
const TableData::TableData_Abilitypercent* Find(int32_t index) {
  return Index::RowOrNull(mAbilityPercentMap, index);
}
const Rows<TableData::TableData_Abilitypercent>& FindMany() {
  return ListOrEmpty(mAbilityPercentList);
}
}  // namespace AbilityPercent

namespace AbilityOptionValue {
const TableData::TableData_Abilityoptionvalue* Find(int32_t index) {
  return Index::RowOrNull(mAbilityOptionValueMap2, index);
}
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
