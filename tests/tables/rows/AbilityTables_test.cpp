#include "tables/rows/AbilityTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(AbilityTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<AbilityPercentTable>("index:Int,AbilityOptionID:Text,AbilityName:Text,"
                                  "AbilityAGrade:Float,AbilitySGrade:Float,AbilitySSGrade:Float,"
                                  "AbilitySSSGrade:Float"),
      Checks<AbilityOptionValueTable>(
          "index:Int,AbilityValueType:Text,AbilityOptionID:Text,AbilityGrade:"
          "Text,"
          "ValueIndex:Int,AbilityValueCondition:Int,AbilityValue:Float,"
          "AbilityValuePercent:Float"),
      Checks<AbilityGradeTable>("AbilityGrade:Text,OptionGrade:Text,OptionSlot1:Float,"
                                "OptionSlot2:Float,OptionSlot3:Float"),
      Checks<AbilityResetTable>(
          "AbilityGrade:Text,GoldCost:Int,StarCost:Int,OptionLock:Bool,"
          "OptionLock1CostGold:Int,OptionLock1CostStar:Int,OptionLock2CostGold:"
          "Int,"
          "OptionLock2CostStar:Int,OptionUpgradePercent:Float"),
  });
}

TEST(AbilityTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<AbilityPercentTable>(
        {{"7", "hp_up", "ability_name_hp", "0.5", "0.25", "0", "1e-2"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Abilitypercent& row = *(*table)->List.at(0);
    EXPECT_EQ(row.index, 7);
    EXPECT_EQ(row.AbilityOptionID, "hp_up");
    EXPECT_EQ(row.AbilityName, "ability_name_hp");
    EXPECT_EQ(row.AbilityAGrade, 0.5f);
    EXPECT_EQ(row.AbilitySGrade, 0.25f);
    EXPECT_EQ(row.AbilitySSGrade, 0.0f);
    EXPECT_EQ(row.AbilitySSSGrade, 0.01f);
  }
  {
    auto table = LoadCells<AbilityOptionValueTable>(
        {{"1132", "STAT", "level_up_atk_up", "SS", "2", "", "1.5", "0.3"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Abilityoptionvalue& row = *(*table)->List.at(0);
    EXPECT_EQ(row.index, 1132);
    EXPECT_EQ(row.AbilityValueType, "STAT");
    EXPECT_EQ(row.AbilityOptionID, "level_up_atk_up");
    EXPECT_EQ(row.AbilityGrade, "SS");
    EXPECT_EQ(row.ValueIndex, 2);
    EXPECT_EQ(row.AbilityValueCondition, 0);  // an empty int cell
    EXPECT_EQ(row.AbilityValue, 1.5f);
    EXPECT_EQ(row.AbilityValuePercent, 0.3f);
  }
  {
    auto table = LoadCells<AbilityGradeTable>({{"SSS", "SS", "0.1", "0.2", "0.7"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Abilitygrade& row = *(*table)->List.at(0);
    EXPECT_EQ(row.AbilityGrade, "SSS");
    EXPECT_EQ(row.OptionGrade, "SS");
    EXPECT_EQ(row.OptionSlot1, 0.1f);
    EXPECT_EQ(row.OptionSlot2, 0.2f);
    EXPECT_EQ(row.OptionSlot3, 0.7f);
  }
  {
    auto table = LoadCells<AbilityResetTable>(
        {{"S", "5000", "50", "TRUE", "1000", "", "3000", "30", "0.05"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Abilityreset& row = *(*table)->List.at(0);
    EXPECT_EQ(row.AbilityGrade, "S");
    EXPECT_EQ(row.GoldCost, 5000);
    EXPECT_EQ(row.StarCost, 50);
    EXPECT_TRUE(row.OptionLock);
    EXPECT_EQ(row.OptionLock1CostGold, 1000);
    EXPECT_EQ(row.OptionLock1CostStar, 0);
    EXPECT_EQ(row.OptionLock2CostGold, 3000);
    EXPECT_EQ(row.OptionLock2CostStar, 30);
    EXPECT_EQ(row.OptionUpgradePercent, 0.05f);
  }
}

TEST(AbilityTablesTest, EmptyFloatAndBoolCellsFailTheLoad) {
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
  const Case cases[] = {{"A", 1},  {"S", 2}, {"SS", 3}, {"SSS", 4}, {"a", 0},   {"ss", 0},
                        {" S", 0}, {"", 0},  {"B", 0},  {"2", 0},   {"SSSS", 0}};
  for (const Case& c : cases) EXPECT_EQ(AbilityGradeNumber(c.text), c.number) << c.text;
}

TEST(AbilityTablesTest, OptionIndexSplits) {
  struct Case {
    int32_t index;
    AbilityOptionIndex parts;
  };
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
