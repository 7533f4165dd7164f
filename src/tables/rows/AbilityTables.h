#pragma once
// The ability tables: the random options a hero rolls in its ability slots, each at one of the
// grades "A", "S", "SS" and "SSS" (numbered 1 to 4). AbilityPercent lists the options with their
// chance per grade, AbilityOptionValue the values of each option at each grade, AbilityGrade the
// option grades per ability grade, and AbilityReset the cost of a new roll per grade with the
// option locks.

#include <cstdint>
#include <string_view>

#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_AbilityPercent(C, A)                                                 \
  C(Int, index) C(Text, AbilityOptionID) C(Text, AbilityName) C(Float, AbilityAGrade) \
  C(Float, AbilitySGrade) C(Float, AbilitySSGrade) C(Float, AbilitySSSGrade)
// clang-format on
// clang-format off
#define ZK_TABLE_AbilityOptionValue(C, A)                                                \
  C(Int, index) C(Text, AbilityValueType) C(Text, AbilityOptionID) C(Text, AbilityGrade) \
  C(Int, ValueIndex) C(Int, AbilityValueCondition) C(Float, AbilityValue)                \
  C(Float, AbilityValuePercent)
// clang-format on
// clang-format off
#define ZK_TABLE_AbilityGrade(C, A)                                                      \
  C(Text, AbilityGrade) C(Text, OptionGrade) C(Float, OptionSlot1) C(Float, OptionSlot2) \
  C(Float, OptionSlot3)
// clang-format on
// clang-format off
#define ZK_TABLE_AbilityReset(C, A)                                                   \
  C(Text, AbilityGrade) C(Int, GoldCost) C(Int, StarCost) C(Bool, OptionLock)         \
  C(Int, OptionLock1CostGold) C(Int, OptionLock1CostStar) C(Int, OptionLock2CostGold) \
  C(Int, OptionLock2CostStar) C(Float, OptionUpgradePercent)
// clang-format on

namespace TableData {

ZK_TABLE(AbilityPercent, Abilitypercent, ZK_TABLE_AbilityPercent)
ZK_TABLE(AbilityOptionValue, Abilityoptionvalue, ZK_TABLE_AbilityOptionValue)
ZK_TABLE(AbilityGrade, Abilitygrade, ZK_TABLE_AbilityGrade)
ZK_TABLE(AbilityReset, Abilityreset, ZK_TABLE_AbilityReset)

// The number of an ability grade text: "A" 1, "S" 2, "SS" 3, "SSS" 4, matched exactly; 0 for
// any other text.
int32_t AbilityGradeNumber(std::string_view grade);

// What an ability option number (the index of its AbilityOptionValue row, the number a hero's
// ability stores) encodes: 100 x option + 10 x grade + value index.
struct AbilityOptionIndex {
  int32_t Option = 0;      // index / 100
  int32_t Grade = 0;       // (index mod 100) / 10, 1 to 4
  int32_t ValueIndex = 0;  // index mod 10
};
AbilityOptionIndex SplitAbilityOptionIndex(int32_t index);

// How often a level-grown option's value counts at `level`: once per `condition` levels
// (integer division); no times at all when the condition is 0.
int32_t AbilityValueSteps(int32_t level, int32_t condition);
// The value of an option row at `level`: AbilityValue times its steps.
float AbilityLevelValue(const TableData_Abilityoptionvalue& row, int32_t level);

// The cost of a new roll with `lockedOptions` options locked: GoldCost and StarCost, plus the
// one-lock costs with one locked option and the two-lock costs with two; nothing extra for any
// other count.
struct AbilityRollCost {
  int64_t Gold = 0;
  int64_t Star = 0;
};
AbilityRollCost AbilityResetCost(const TableData_Abilityreset& row, int32_t lockedOptions);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Ability(X) \
  X(AbilityPercent) X(AbilityOptionValue) X(AbilityGrade) X(AbilityReset)
// clang-format on
