#pragma once
// The finders over the ability indexes: option chances, option values by option and by index,
// reset costs by ability grade.

#include <cstdint>
#include <string>

#include "tables/registry/Index.h"
#include "tables/rows/AbilityTables.h"

namespace TableManager::Ability {

namespace AbilityPercent {
const TableData::TableData_Abilitypercent* Find(int32_t index);
const Rows<TableData::TableData_Abilitypercent>& FindMany();
}  // namespace AbilityPercent

namespace AbilityOptionValue {
const TableData::TableData_Abilityoptionvalue* Find(int32_t index);
// The value rows of an option id, matched exactly; none when absent.
const Rows<TableData::TableData_Abilityoptionvalue>* FindMany(const std::string& abilityOptionId);
}  // namespace AbilityOptionValue

namespace AbilityReset {
// The reset cost of an ability grade, matched exactly; none when absent.
const TableData::TableData_Abilityreset* Find(const std::string& abilityGrade);
}  // namespace AbilityReset

}  // namespace TableManager::Ability
