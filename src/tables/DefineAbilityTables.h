#pragma once
// The rules of hero abilities that read the ability tables: an option's chance at an ability
// grade, whether it can be drawn there, the option type a value row names, and the value row of
// an option by its value index.

#include <cstdint>

#include "model/DefineAbility.h"
#include "model/define/ServerEnums.h"
#include "tables/rows/AbilityTables.h"

namespace DefineAbility {

// The percentage row's chance at grade 1 to 4 (its A, S, SS or SSS column); 0 for another grade.
float GetAbilityOptionPercent(const TableData::TableData_Abilitypercent& row, int32_t grade);
// Whether the option can be drawn at the grade: its chance there is above the smallest positive
// float; false for a grade outside 1 to 4.
bool IsActiveAbilityOption(const TableData::TableData_Abilitypercent& row, int32_t grade);
// The option type an option id names; hp_up for a name that is no type.
ZKShare::Define::AbilityOptionType ParseOptionType(const std::string& abilityOptionId);
// The value row of the option (by its type's name) whose ValueIndex is the one given; none when
// there is no such row.
const TableData::TableData_Abilityoptionvalue* FindOptionValue(
    ZKShare::Define::AbilityOptionType type, int32_t valueIndex);

}  // namespace DefineAbility
