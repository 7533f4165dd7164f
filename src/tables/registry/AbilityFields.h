#pragma once
// The ability indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Ability.h read them; tests reach them here. Each is defined
// once, in tables/registry/Ability.cpp.

#include "tables/registry/Ability.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern ListRef<TableData::TableData_Abilitypercent> mAbilityPercentList;
extern RowMap<int32_t, TableData::TableData_Abilitypercent> mAbilityPercentMap;
// AbilityOptionValue.csv: the value rows of each option id (text, as written), and every row by
// index.
extern GroupMap<std::string, TableData::TableData_Abilityoptionvalue> mAbilityOptionValueMap;
extern RowMap<int32_t, TableData::TableData_Abilityoptionvalue> mAbilityOptionValueMap2;
// AbilityReset.csv by AbilityGrade (text, as written).
extern RowMap<std::string, TableData::TableData_Abilityreset> mAbilityResetMap;

}  // namespace TableManager
