#include "tables/rows/WorldArenaConfigBossTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(WorldArenaConfigBossTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<ArenaConfigTable>("Name:Text,Value:Text"),
      Checks<WorldArenaTier2Table>(
          "TierStep:Int,TierName:Text,TierGroupName:Text,RaisePoint:Int,RaiseRank:Int,"
          "BattleWinReward:Text,RaiseReward:Text,TierReward:Text,DailyReward:Text,"
          "SeasonReward:Text,NewseasonBasicPoint:Int,newseasonPlusPoint:Float,"
          "BestPointReward:Text"),
      Checks<WorldBossStepTable>("StepID:Int,GradeName:Text,BattleID:Int,WorldBossID:Int,"
                                 "WorldBossLevel:Int,WorldBossGrade:Int,StartBuff:Int,"
                                 "BasicReward:Text,StepReward:Text"),
      Checks<WorldBossMissionTable>("Index:Int,StepID:Int,WorldBossID:Int,MissionStep:Int,"
                                    "Trigger:Text,MissionReward:Text"),
  });
}

TEST(WorldArenaConfigBossTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<ArenaConfigTable>(
        {{"DailyFreeTicket", "5"}, {"dailyfreeticket", "6"}, {"WorldArenaSeasonStart", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name, "DailyFreeTicket");
    EXPECT_EQ(list[0]->Value, "5");
    EXPECT_EQ(list[1]->Name, "dailyfreeticket");  // letter case kept
    EXPECT_EQ(list[2]->Value, "");
  }
  {
    auto table = LoadCells<WorldArenaTier2Table>(
        {{"3", "tier_3", "silver", "", "50", "w", "r", "t", "d", "s", "1200", "0.5", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Worldarenatier2& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TierStep, 3);
    EXPECT_EQ(row.TierGroupName, "silver");
    EXPECT_EQ(row.RaisePoint, 0);  // an empty int cell
    EXPECT_EQ(row.RaiseRank, 50);
    EXPECT_EQ(row.BattleWinReward, "w");
    EXPECT_EQ(row.SeasonReward, "s");
    EXPECT_EQ(row.NewseasonBasicPoint, 1200);
    EXPECT_EQ(row.newseasonPlusPoint, 0.5f);
    EXPECT_EQ(row.BestPointReward, "");
  }
  {
    auto table = LoadCells<WorldBossStepTable>(
        {{"2", "grade_b", "90002", "5001", "120", "8", "", "CURRENCY,GOLD,1", "ITEM,1,1"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Worldbossstep& row = *(*table)->List.at(0);
    EXPECT_EQ(row.StepID, 2);
    EXPECT_EQ(row.GradeName, "grade_b");
    EXPECT_EQ(row.BattleID, 90002);
    EXPECT_EQ(row.WorldBossID, 5001);
    EXPECT_EQ(row.WorldBossLevel, 120);
    EXPECT_EQ(row.WorldBossGrade, 8);
    EXPECT_EQ(row.StartBuff, 0);
    EXPECT_EQ(row.BasicReward, "CURRENCY,GOLD,1");
    EXPECT_EQ(row.StepReward, "ITEM,1,1");
  }
  {
    auto table = LoadCells<WorldBossMissionTable>(
        {{"21", "2", "5001", "1", "WORLDBOSS_DAMAGE:1000", "CURRENCY,STAR,5"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Worldbossmission& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 21);
    EXPECT_EQ(row.StepID, 2);
    EXPECT_EQ(row.MissionStep, 1);
    EXPECT_EQ(row.Trigger, "WORLDBOSS_DAMAGE:1000");
    EXPECT_EQ(row.MissionReward, "CURRENCY,STAR,5");
  }
}

TEST(WorldArenaConfigBossTablesTest, AnEmptyFloatCellFailsTheTierTable) {
  auto table = LoadCells<WorldArenaTier2Table>(
      {{"1", "t", "g", "10", "1", "", "", "", "", "", "0", "", ""}});
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().message,
            tables_test::Trace("WorldArenaTier2.csv", 1, "newseasonPlusPoint"));
}

}  // namespace
