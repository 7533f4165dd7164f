/*
 * Checks how ability rows load and what the helper functions compute from them. The load test
 * feeds raw text cells through LoadCells and compares the exact error message. The other tests
 * skip loading: they call the helpers on plain values or on rows filled in by hand, working
 * through a local case table so that a failure prints its input.
 */
#include "tables/rows/AbilityTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::LoadCells;

ZK_ROWS_TEST_EVERY_TABLE(AbilityTablesTest, ZK_TABLES_Ability)

TEST(AbilityTablesTest, EmptyFloatAndBoolCellsFailTheLoad) {
  // The single empty cell sits under AbilityAGrade; the expected message names the file, data row
  // 1 and that column.
  auto percent = LoadCells<AbilityPercentTable>({{"1", "hp_up", "n", "", "0", "0", "0"}});
  ASSERT_FALSE(percent.ok());
  EXPECT_EQ(percent.error().message, tables_test::Trace("AbilityPercent.csv", 1, "AbilityAGrade"));
  auto reset = LoadCells<AbilityResetTable>({{"A", "1", "1", "", "1", "1", "1", "1", "0"}});
  ASSERT_FALSE(reset.ok());
  EXPECT_EQ(reset.error().message, tables_test::Trace("AbilityReset.csv", 1, "OptionLock"));
}

TEST(AbilityTablesTest, GradeNumbers) {
  struct Case {
    const char* text;
    int32_t number;
  };
  // Grades match exactly and case-sensitively. Anything else gives 0, including " S" with its
  // leading space and the digit "2", which is not read as a grade number.
  const Case cases[] = {{"A", 1},  {"S", 2}, {"SS", 3}, {"SSS", 4}, {"a", 0},   {"ss", 0},
                        {" S", 0}, {"", 0},  {"B", 0},  {"2", 0},   {"SSSS", 0}};
  for (const Case& c : cases) EXPECT_EQ(AbilityGradeNumber(c.text), c.number) << c.text;
}

TEST(AbilityTablesTest, OptionIndexSplits) {
  struct Case {
    int32_t index;
    AbilityOptionIndex parts;
  };
  // The last digit is ValueIndex, the tens digit is Grade and everything above is Option: 1132
  // gives 11, 3 and 2, while 9 has only a ValueIndex.
  const Case cases[] = {
      {1132, {11, 3, 2}}, {241, {2, 4, 1}}, {110, {1, 1, 0}}, {9, {0, 0, 9}}, {0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const AbilityOptionIndex got = SplitAbilityOptionIndex(c.index);
    EXPECT_EQ(got.Option, c.parts.Option) << c.index;
    EXPECT_EQ(got.Grade, c.parts.Grade) << c.index;
    EXPECT_EQ(got.ValueIndex, c.parts.ValueIndex) << c.index;
  }
}

TEST(AbilityTablesTest, LevelGrownValues) {
  struct Case {
    int32_t level;
    int32_t condition;
    float value;
    int32_t steps;
    float levelValue;
  };
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // The last case divides the smallest int32 by -1. The true quotient 2147483648 does not fit, so
  // the steps stop at 2147483647, which as a float rounds up to 2147483648.
  const Case cases[] = {
      {100, 10, 2.5f, 10, 25.0f},
      {109, 10, 2.5f, 10, 25.0f},  // whole steps only
      {9, 10, 2.5f, 0, 0.0f},
      {60, 1, 0.5f, 60, 30.0f},
      {100, 0, 2.5f, 0, 0.0f},  // a condition of 0 gives no value
      {kMin, -1, 1.0f, std::numeric_limits<int32_t>::max(), 2147483648.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " / " << c.condition);
    EXPECT_EQ(AbilityValueSteps(c.level, c.condition), c.steps);
    TableData_Abilityoptionvalue row;
    row.AbilityValueCondition = c.condition;
    row.AbilityValue = c.value;
    EXPECT_EQ(AbilityLevelValue(row, c.level), c.levelValue);
  }
}

TEST(AbilityTablesTest, RollCostWithLocks) {
  TableData_Abilityreset row;
  row.GoldCost = 5000;
  row.StarCost = 50;
  row.OptionLock1CostGold = 1000;
  row.OptionLock1CostStar = 10;
  row.OptionLock2CostGold = std::numeric_limits<int32_t>::max();
  row.OptionLock2CostStar = 30;
  struct Case {
    int32_t locked;
    int64_t gold;
    int64_t star;
  };
  // A lock count picks one surcharge, it does not add them up: two locks cost 50 + 30 = 80 stars,
  // not 90. Counts other than 1 and 2 cost the base price.
  const Case cases[] = {
      {0, 5000, 50},
      {1, 6000, 60},
      {2, 5000 + int64_t{std::numeric_limits<int32_t>::max()}, 80},  // no 32-bit overflow
      {3, 5000, 50},
      {-1, 5000, 50},
  };
  for (const Case& c : cases) {
    const AbilityRollCost cost = AbilityResetCost(row, c.locked);
    EXPECT_EQ(cost.Gold, c.gold) << c.locked;
    EXPECT_EQ(cost.Star, c.star) << c.locked;
  }
}

}  // namespace
