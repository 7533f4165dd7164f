/*
 * Small calculations on ability rows, followed by the loaders of the group's tables. The functions
 * keep no state, and AbilityLevelValue relies on AbilityValueSteps for its whole step count.
 */
#include "tables/rows/AbilityTables.h"

#include <limits>

#include "model/define/ServerEnums.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

int32_t AbilityGradeNumber(std::string_view grade) {
  const auto* value = engine::enum_table<ZKShare::Define::AbilityGrade>().find(grade);
  return value ? static_cast<int32_t>(*value) : 0;
}

// Index 1234 splits into option 12, grade 3 and value index 4.
AbilityOptionIndex SplitAbilityOptionIndex(int32_t index) {
  return {index / 100, (index % 100) / 10, index % 10};
}

int32_t AbilityValueSteps(int32_t level, int32_t condition) {
  if (condition == 0) return 0;
  // The one quotient that leaves the 32-bit range.
  if (condition == -1 && level == std::numeric_limits<int32_t>::min()) {
    return std::numeric_limits<int32_t>::max();
  }
  // Division drops the remainder: level 59 with condition 20 gives 2 steps, and level 19 gives
  // none.
  return level / condition;
}

float AbilityLevelValue(const TableData_Abilityoptionvalue& row, int32_t level) {
  return row.AbilityValue * static_cast<float>(AbilityValueSteps(level, row.AbilityValueCondition));
}

AbilityRollCost AbilityResetCost(const TableData_Abilityreset& row, int32_t lockedOptions) {
  AbilityRollCost cost{row.GoldCost, row.StarCost};
  // The two-lock costs are not added on top of the one-lock costs; only one pair joins the base
  // cost.
  if (lockedOptions == 1) {
    cost.Gold += row.OptionLock1CostGold;
    cost.Star += row.OptionLock1CostStar;
  } else if (lockedOptions == 2) {
    cost.Gold += row.OptionLock2CostGold;
    cost.Star += row.OptionLock2CostStar;
  }
  return cost;
}

// The loaders of this group's tables.
ZK_TABLES_Ability(ZK_TABLE_DEFINE)

}  // namespace TableData
