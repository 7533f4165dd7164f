#include "tables/registry/Ability.h"

#include <utility>

#include "tables/registry/Build.h"

namespace TableManager::Build {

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

}  // namespace TableManager::Build
