/*
 * Answers ability lookups by reading the registry's indexes, without changing them, so the build
 * step has to fill them beforehand. Single rows come back as pointers that can be null.
 */
#include "tables/registry/AbilityLookup.h"

#include "tables/registry/Lookup.h"

namespace TableManager::Ability {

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
// The pointer is null for an unknown option id, whereas the percent FindMany gives a reference
// that needs no test.
const Rows<TableData::TableData_Abilityoptionvalue>* FindMany(const std::string& abilityOptionId) {
  return mAbilityOptionValueMap.find(abilityOptionId);
}
}  // namespace AbilityOptionValue

namespace AbilityReset {
const TableData::TableData_Abilityreset* Find(const std::string& abilityGrade) {
  return Index::RowOrNull(mAbilityResetMap, abilityGrade);
}
}  // namespace AbilityReset

}  // namespace TableManager::Ability
