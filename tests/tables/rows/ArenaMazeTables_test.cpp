#include "tables/rows/ArenaMazeTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utils.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(ArenaMazeTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<ArenaTable>(
          "Index:Int,ArenaType:Text,SeasonTerm:Int,SeasonStartPoint:Int,DailyFreeTicket:Int,"
          "GroupCountMax:Int,GroupPeopleMin:Int,SearchAPtRange:Int,AddSearchAPtRange:Int,"
          "AddSearchAPtRangeMax:Int,ArenaBattleReward:Text,ArenaEntryItem:Int,"
          "ArenaCalculationTime:Int,ArenaPreCalculationTime:Int"),
      Checks<ArenaRankTable>("Index:Int,ArenaType:Text,RankType:Text,RankCount:Int,"
                             "DailyReward:Text,SeasonReward:Text"),
      Checks<MazeCourseTable>("index:Int,MazeID:Int,CourseType:Text,CourseCount:Int"),
      Checks<MazeBattleTable>(
          "Index:Int,Chapter:Int,Floor:Int,Type:Text,Level:Int,Grade:Int,EquipGrade:Int,"
          "AddHp:Int,AddDMG:Int,KnightLimit:Int,WarriorLimit:Int,SupporterLimit:Int,"
          "RangerLimit:Int,MageLimit:Int,Reward:Text,CorrectionApply:Bool,View_Cp:Int,"
          "ViewEnemy1_LV:Int,ViewEnemy2_LV:Int,ViewEnemy3_LV:Int,ViewEnemy4_LV:Int,"
          "ViewEnemy5_LV:Int"),
  });
}

TEST(ArenaMazeTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<ArenaTable>({{"1", "Normal", "14", "1000", "5", "", "10", "100", "50",
                                         "500", "CURRENCY,ARENACOIN,10", "40001", "2", "30"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Arena& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ArenaType, "Normal");
    EXPECT_EQ(row.SeasonTerm, 14);
    EXPECT_EQ(row.SeasonStartPoint, 1000);
    EXPECT_EQ(row.GroupCountMax, 0);  // an empty int cell
    EXPECT_EQ(row.AddSearchAPtRangeMax, 500);
    EXPECT_EQ(row.ArenaBattleReward, "CURRENCY,ARENACOIN,10");
    EXPECT_EQ(row.ArenaEntryItem, 40001);
    EXPECT_EQ(row.ArenaCalculationTime, 2);
    EXPECT_EQ(row.ArenaPreCalculationTime, 30);
  }
  {
    auto table = LoadCells<ArenaRankTable>(
        {{"3", "Normal", "Range", "", "CURRENCY,STAR,50", "CURRENCY,STAR,500"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Arenarank& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 3);
    EXPECT_EQ(row.RankType, "Range");
    EXPECT_EQ(row.RankCount, 0);
    // The reward popup reads these two by field name.
    EXPECT_EQ(Utils::GetReflection<std::string>(row, "DailyReward"), "CURRENCY,STAR,50");
    EXPECT_EQ(Utils::GetReflection<std::string>(row, "SeasonReward"), "CURRENCY,STAR,500");
  }
  {
    auto table = LoadCells<MazeCourseTable>({{"1", "2", "up", "3"}, {"2", "2", "RIGHT", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->MazeID, 2);
    EXPECT_EQ(list[0]->CourseType, "up");
    EXPECT_EQ(list[0]->CourseCount, 3);
    EXPECT_EQ(list[1]->CourseCount, 0);
  }
  {
    auto table = LoadCells<MazeBattleTable>(
        {{"7", "1", "3", "boss", "50",   "6",          "4",  "1000", "200", "1",  "2",
          "",  "4", "5", "",     "true", "2147483647", "50", "51",   "",    "53", "54"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Mazebattle& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 7);
    EXPECT_EQ(row.Chapter, 1);
    EXPECT_EQ(row.Floor, 3);
    EXPECT_EQ(row.Type, "boss");
    EXPECT_EQ(row.EquipGrade, 4);
    EXPECT_EQ(row.AddHp, 1000);
    EXPECT_EQ(row.AddDMG, 200);
    EXPECT_EQ(row.SupporterLimit, 0);
    EXPECT_EQ(row.MageLimit, 5);
    EXPECT_EQ(row.Reward, "");
    EXPECT_TRUE(row.CorrectionApply);
    EXPECT_EQ(row.View_Cp, 2147483647);
    EXPECT_EQ(row.ViewEnemyN_LV, (std::vector<int32_t>{50, 51, 0, 53, 54}));
  }
}

TEST(ArenaMazeTablesTest, MazeBattleCombatPowerIsA32BitCell) {
  // An empty View_Cp reads 0 here; a value beyond 32 bits fails the load naming the column.
  std::vector<std::string> cells = {"7", "1", "3", "NONE", "",      "", "", "", "", "", "",
                                    "",  "",  "",  "",     "false", "", "", "", "", "", ""};
  auto empty = LoadCells<MazeBattleTable>({cells});
  ASSERT_TRUE(empty.ok()) << empty.error().message;
  EXPECT_EQ((*empty)->List.at(0)->View_Cp, 0);

  cells[16] = "2147483648";
  auto wide = LoadCells<MazeBattleTable>({cells});
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.error().message, tables_test::Trace("MazeBattle.csv", 1, "View_Cp"));
}

}  // namespace
