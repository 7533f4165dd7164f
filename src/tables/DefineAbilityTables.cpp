/*
 * Answers questions about ability options from table rows, with the enumerator's name as the link
 * between option ids in the data and the registry's key.
 */
#include "tables/DefineAbilityTables.h"

#include <limits>

#include "engine/base/enum.h"
#include "tables/registry/Ability.h"

namespace DefineAbility {

float GetAbilityOptionPercent(const TableData::TableData_Abilitypercent& row, int32_t grade) {
  switch (grade) {
    case 1:
      return row.AbilityAGrade;
    case 2:
      return row.AbilitySGrade;
    case 3:
      return row.AbilitySSGrade;
    case 4:
      return row.AbilitySSSGrade;
    default:
      return 0.0f;
  }
}

bool IsActiveAbilityOption(const TableData::TableData_Abilitypercent& row, int32_t grade) {
  if (grade < ABILITYMINGRADE || grade > ABILITYMAXGRADE) return false;
  // A percentage of 0 fails this strict comparison, so the option counts as inactive at that
  // grade.
  return GetAbilityOptionPercent(row, grade) > std::numeric_limits<float>::denorm_min();
}

ZKShare::Define::AbilityOptionType ParseOptionType(const std::string& abilityOptionId) {
  const auto* type = engine::enum_table<ZKShare::Define::AbilityOptionType>().find(abilityOptionId);
  return type ? *type : ZKShare::Define::AbilityOptionType::hp_up;
}

const TableData::TableData_Abilityoptionvalue* FindOptionValue(
    ZKShare::Define::AbilityOptionType type, int32_t valueIndex) {
  const auto* rows = TableManager::Ability::AbilityOptionValue::FindMany(engine::enum_name(type));
  if (!rows) return nullptr;
  for (const auto& row : *rows) {
    // Empty entries are skipped and the first match wins. The pointer is borrowed from the shared
    // row, so the caller must not free it.
    if (row && row->ValueIndex == valueIndex) return row.get();
  }
  return nullptr;
}

}  // namespace DefineAbility
