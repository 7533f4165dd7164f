#include "tables/rows/RaceRelationRunTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utils.h"
#include "tables/rows/BalanceRowCells.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;
using tables_test::RowCells;

std::string RelationColumns() {
  std::string out =
      "Relation_Idx:Int,Enable:Bool,Relation_Name:Text,Total_Hero:Int,LV1_Grade1:Text,"
      "LV1_Qty1:Int,LV1_Grade2:Text,LV1_Qty2:Int,LV1_StatType1:Text,LV1_StatQty1:Float,"
      "LV1_StatType2:Text,LV1_StatQty2:Float,";
  for (int n = 2; n <= 8; ++n) {
    const std::string lv = "LV" + std::to_string(n);
    out += lv + "_Grade1:Text," + lv + "_Qty1:Int," + lv + "_Grade2:Text," + lv + "_Qty2:Int," +
           lv + "_StatType1:Text," + lv + "_StatQty1:Float,";
  }
  return out + "Hero1_ID:Int,Hero2_ID:Int,Hero3_ID:Int";
}

TEST(RaceRelationRunTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<RaceTileTable>(
          "Index:Int,TileType:Text,TileSpriteName:Text,Percent:Float,Limit:Int,Interval:Int,"
          "AnimType:Text,StartOffset:Int,BeginTileTime:Float,BeginSpeedValue:Float,"
          "FinishTileTime:Float,FinishSpeedValue:Float,EnableObject:Bool,ObjectSpriteName:Text,"
          "ObjectOffsetX:Float,ObjectOffsetY:Float"),
      Checks<RaceAccelTable>("Index:Int,Speed:Float,Percent:Float,Limit:Int"),
      Checks<RaceRewardTable>(
          "Reward_IDX:Int,Race_Reward1:Text,Race_Reward2:Text,Race_Reward3:Text"),
      Checks<RelationTable>(RelationColumns()),
      Checks<RunRewardTable>(
          "Reward_IDX:Int,UserLV:Int,Reward1_Max:Int,Reward2_Max:Int,Reward3_Max:Int,"
          "Reward4_Max:Int,Reward1_One:Text,Reward2_One:Text,Reward3_One:Text,Reward4_One:Text"),
      Checks<RunLifeTable>("Unit_ID:Int,A_Life:Int,S_Life:Int,SS_Life:Int,SSS_Life:Int,"
                           "Mov_Spd:Float,MovAni_Spd:Float,JumpAni_Spd:Float,Inv_Time:Float"),
  });
}

TEST(RaceRelationRunTablesTest, RaceRowsReadTheirCells) {
  {
    auto table =
        LoadCells<RaceTileTable>({{"2", "ICE", "tile_ice", "12.5", "3", "", "slide", "1", "0.5",
                                   "2", "0.25", "1.5", "true", "obj_ice", "0.1", "-0.2"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Racetile& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TileType, "ICE");
    EXPECT_EQ(row.Percent, 12.5f);
    EXPECT_EQ(row.Limit, 3);
    EXPECT_EQ(row.Interval, 0);
    EXPECT_EQ(row.AnimType, "slide");
    EXPECT_EQ(row.BeginSpeedValue, 2.0f);
    EXPECT_EQ(row.FinishSpeedValue, 1.5f);
    EXPECT_TRUE(row.EnableObject);
    EXPECT_EQ(row.ObjectSpriteName, "obj_ice");
    EXPECT_EQ(row.ObjectOffsetY, -0.2f);
  }
  {
    auto table = LoadCells<RaceAccelTable>({{"1", "1.25", "30", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Raceaccel& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Speed, 1.25f);
    EXPECT_EQ(row.Percent, 30.0f);
    EXPECT_EQ(row.Limit, 0);
  }
  {
    auto table = LoadCells<RaceRewardTable>({{"1", "a", "", "c"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Racereward& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Reward_IDX, 1);
    EXPECT_EQ(row.Race_Reward1, "a");
    EXPECT_EQ(row.Race_Reward2, "");
    EXPECT_EQ(row.Race_Reward3, "c");
  }
}

TEST(RaceRelationRunTablesTest, RelationLevelsReadByLevelNumber) {
  // Level n writes grade "G<n>", counts n and 10 + n, stat "ST<n>" and n / 2; level 1 also
  // its second stat. A disabled relation is still in the loaded list.
  std::vector<std::pair<std::string, std::string>> named = {
      {"Relation_Idx", "9"}, {"Enable", "false"},         {"Relation_Name", "rel_9"},
      {"Total_Hero", ""},    {"LV1_StatType2", "CRIDMG"}, {"LV1_StatQty2", "0.5"},
      {"Hero1_ID", "101"},   {"Hero2_ID", "0"},           {"Hero3_ID", "103"}};
  for (int n = 1; n <= 8; ++n) {
    const std::string lv = "LV" + std::to_string(n);
    named.push_back({lv + "_Grade1", "G" + std::to_string(n)});
    named.push_back({lv + "_Qty1", std::to_string(n)});
    named.push_back({lv + "_Grade2", n == 8 ? "SS+" : ""});
    named.push_back({lv + "_Qty2", std::to_string(10 + n)});
    named.push_back({lv + "_StatType1", "ST" + std::to_string(n)});
    named.push_back({lv + "_StatQty1", std::to_string(n) + ".5"});
  }
  std::vector<std::string> cells;
  for (const TableColumn& column : RelationTable::Columns()) {
    std::string cell;
    for (const auto& [name, value] : named) {
      if (name == column.name) cell = value;
    }
    cells.push_back(cell);
  }
  auto table = LoadCells<RelationTable>({cells});
  ASSERT_TRUE(table.ok()) << table.error().message;
  ASSERT_EQ((*table)->List.size(), 1u);
  const TableData_Relation& row = *(*table)->List[0];
  EXPECT_EQ(row.Relation_Idx, 9);
  EXPECT_FALSE(row.Enable);
  EXPECT_EQ(row.Total_Hero, 0);
  EXPECT_EQ(row.LV1_StatType2, "CRIDMG");
  EXPECT_EQ(row.LV1_StatQty2, 0.5f);
  EXPECT_EQ(row.HeroN_ID, (std::vector<int32_t>{101, 0, 103}));
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const std::string lv = "LV" + std::to_string(n);
    EXPECT_EQ(Utils::GetReflection<std::string>(row, lv + "_Grade1"), "G" + std::to_string(n));
    EXPECT_EQ(Utils::GetReflection<int32_t>(row, lv + "_Qty1"), n);
    EXPECT_EQ(Utils::GetReflection<int32_t>(row, lv + "_Qty2"), 10 + n);
    EXPECT_EQ(Utils::GetReflection<std::string>(row, lv + "_StatType1"), "ST" + std::to_string(n));
    EXPECT_EQ(Utils::GetReflection<float>(row, lv + "_StatQty1"), static_cast<float>(n) + 0.5f);
  }
  EXPECT_EQ(RelationGrade(row.LV8_Grade2), HEROGRADE::SS_Plus);
  EXPECT_FALSE(Utils::GetReflection<std::string>(row, "LV2_StatType2").has_value());
}

TEST(RaceRelationRunTablesTest, RelationGradeTexts) {
  struct Case {
    const char* text;
    HEROGRADE grade;
  };
  const Case cases[] = {
      {"SS+", HEROGRADE::SS_Plus}, {"A+", HEROGRADE::A_Plus}, {"S_Plus", HEROGRADE::S_Plus},
      {"SSS", HEROGRADE::SSS},     {"B", HEROGRADE::B},       {"6", HEROGRADE::S},
      {"", HEROGRADE::NONE},       {"ss+", HEROGRADE::NONE},  {"Z", HEROGRADE::NONE},
      {"+", HEROGRADE::NONE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RelationGrade(c.text), c.grade) << c.text;
  }
}

TEST(RaceRelationRunTablesTest, RunnerRows) {
  {
    auto table = LoadCells<RunRewardTable>(
        {{"1", "30", "5", "", "7", "8", "CURRENCY,GOLD,10", "", "ITEM,1001,1", "x"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Runreward& row = *(*table)->List.at(0);
    EXPECT_EQ(row.UserLV, 30);
    EXPECT_EQ(row.RewardN_Max, (std::vector<int32_t>{5, 0, 7, 8}));
    EXPECT_EQ(row.RewardN_One,
              (std::vector<std::string>{"CURRENCY,GOLD,10", "", "ITEM,1001,1", "x"}));
  }
  auto table = LoadCells<RunLifeTable>({{"1001", "1", "2", "3", "", "4.5", "1", "1.25", "0.8"}});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Runlife& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Unit_ID, 1001);
  EXPECT_EQ(row.SSS_Life, 0);
  EXPECT_EQ(row.Mov_Spd, 4.5f);
  EXPECT_EQ(row.JumpAni_Spd, 1.25f);
  EXPECT_EQ(row.Inv_Time, 0.8f);

  TableData_Runlife lives;
  lives.A_Life = 1;
  lives.S_Life = 2;
  lives.SS_Life = 3;
  lives.SSS_Life = 4;
  struct Case {
    int32_t grade;
    int32_t lives;
  };
  const Case cases[] = {{-1, 1}, {0, 1}, {5, 1},  {6, 2},  {7, 2},
                        {8, 3},  {9, 3}, {10, 4}, {25, 4}, {99, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(RunLifeOfGrade(lives, c.grade), c.lives) << c.grade;
  }
}

}  // namespace
