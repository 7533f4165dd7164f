#pragma once
// The ability indexes: option chances, option values by option and by index, reset costs by
// ability grade.

#include <cstdint>
#include <string>

#include "tables/registry/Index.h"
#include "tables/rows/AbilityTables.h"

namespace TableManager {

inline ListRef<TableData::TableData_Abilitypercent> mAbilityPercentList;
inline RowMap<int32_t, TableData::TableData_Abilitypercent> mAbilityPercentMap;
// AbilityOptionValue.csv: the value rows of each option id (text, as written), and every row by
// index.
inline GroupMap<std::string, TableData::TableData_Abilityoptionvalue> mAbilityOptionValueMap;
inline RowMap<int32_t, TableData::TableData_Abilityoptionvalue> mAbilityOptionValueMap2;
// AbilityReset.csv by AbilityGrade (text, as written).
inline RowMap<std::string, TableData::TableData_Abilityreset> mAbilityResetMap;

}  // namespace TableManager
