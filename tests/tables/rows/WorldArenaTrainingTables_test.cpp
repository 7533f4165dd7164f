#include "tables/rows/WorldArenaTrainingTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/content/pvp/TrainningStatusType.h"
#include "core/Utils.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(WorldArenaTrainingTablesTest, ColumnsAndGenericChecks) {
  // The unread world arena files must still carry every column, misspellings included.
  tables_test::RunTableChecks({
      Checks<WorldArenaTable>(
          "InterimDay:Int,InterimCalTime:Int,ArenaPreCalTime:Int,ResetPoint:Int,"
          "ArenaEntryItem:Int,DailyFreeTicket:Int,SearchAPtRange:Int,AddSearchAPtRange:Int,"
          "AddSearchAptRangeMax:Int,TrainingRoationMax:Int,ChannelCount:Int,"
          "WDCount_Asia1:Int,WDCount_Asia2:Int,WDCount_Europe:Int,WDCount_NorthAmerica:Int"),
      Checks<WorldArenaTierTable>(
          "index:Int,TierGrade:Int,TierName:Text,Open:Bool,GroupPeopleMin:Int,"
          "GroupPeopleMax:Int,Raise:Int,Drop:Int,BattleReward:Text,RaiseReward:Text,"
          "StayReward:Text,DropReward:Text,SeasonReward:Text"),
      Checks<WorldArenaMatchingPointTable>(
          "Index:Int,ListPosition:Int,MatchingAPt:Int,AttWinAPt:Int,AttLoseAPt:Int,"
          "DefWinAPt:Int,DefLoseAPt:Int"),
      Checks<WorldArenaChampRewardTable>(
          "Index:Int,RankType:Text,RankCount:Int,RankRange:Int,ClosingReward:Text"),
      Checks<TrainingRoomTable>("index:Int,StepType:Text,Contents:Text,RaiseCount:Float,"
                                "BasicCost:Text,RoationRaiseCost:Text"),
      Checks<RevertTable>(
          "index:Int,RevertHeroGrade:Text,RevertApCount:Int,RevertItemCount:Int,RevertUse:Bool"),
  });
}

TEST(WorldArenaTrainingTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<WorldArenaTable>(
        {{"3", "2", "30", "1000", "40002", "5", "100", "50", "300", "10", "4", "", "2", "3", "4"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Worldarena& row = *(*table)->List.at(0);
    EXPECT_EQ(row.InterimDay, 3);
    EXPECT_EQ(row.ResetPoint, 1000);
    EXPECT_EQ(row.ArenaEntryItem, 40002);
    EXPECT_EQ(row.AddSearchAPtRange, 50);
    EXPECT_EQ(row.AddSearchAptRangeMax, 300);
    EXPECT_EQ(row.TrainingRoationMax, 10);
    EXPECT_EQ(row.ChannelCount, 4);
    EXPECT_EQ(row.WDCount_Asia1, 0);  // an empty int cell
    EXPECT_EQ(row.WDCount_NorthAmerica, 4);
  }
  {
    auto table = LoadCells<WorldArenaTierTable>(
        {{"1", "5", "tier_gold", "true", "10", "50", "5", "", "b", "r", "s", "d", "season"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Worldarenatier& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TierGrade, 5);
    EXPECT_EQ(row.TierName, "tier_gold");
    EXPECT_TRUE(row.Open);
    EXPECT_EQ(row.GroupPeopleMax, 50);
    EXPECT_EQ(row.Raise, 5);
    EXPECT_EQ(row.Drop, 0);
    EXPECT_EQ(row.BattleReward, "b");
    EXPECT_EQ(row.RaiseReward, "r");
    EXPECT_EQ(row.StayReward, "s");
    EXPECT_EQ(row.DropReward, "d");
    EXPECT_EQ(row.SeasonReward, "season");
  }
  {
    auto table =
        LoadCells<WorldArenaMatchingPointTable>({{"1", "2", "300", "20", "-10", "", "-5"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Worldarenamatchingpoint& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ListPosition, 2);
    EXPECT_EQ(row.MatchingAPt, 300);
    EXPECT_EQ(row.AttWinAPt, 20);
    EXPECT_EQ(row.AttLoseAPt, -10);
    EXPECT_EQ(row.DefWinAPt, 0);
    EXPECT_EQ(row.DefLoseAPt, -5);
  }
  {
    auto table =
        LoadCells<WorldArenaChampRewardTable>({{"2", "Range", "", "10", "CURRENCY,STAR,5"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Worldarenachampreward& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 2);
    EXPECT_EQ(row.RankType, "Range");
    EXPECT_EQ(row.RankCount, 0);
    EXPECT_EQ(row.RankRange, 10);
    EXPECT_EQ(row.ClosingReward, "CURRENCY,STAR,5");
  }
  {
    auto table = LoadCells<TrainingRoomTable>({
        {"1", "Status", "ATK", "1.5", "CURRENCY,GOLD,100", "CURRENCY,GOLD,50"},
        {"2", "Auto", "gold", "0.25", "", ""},
        {"3", "Other", "HP", "2", "", ""},
    });
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->StepType, "Status");
    EXPECT_EQ(list[0]->Contents, "ATK");
    EXPECT_EQ(list[0]->RaiseCount, 1.5f);
    EXPECT_EQ(list[0]->BasicCost, "CURRENCY,GOLD,100");
    EXPECT_EQ(list[0]->RoationRaiseCost, "CURRENCY,GOLD,50");
    EXPECT_EQ(list[1]->RaiseCount, 0.25f);
    // The step kind: a text that names no kind reads as Status.
    const TrainningStatusType kinds[] = {TrainningStatusType::Status, TrainningStatusType::Auto,
                                         TrainningStatusType::Status};
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(
          Utils::ParseEnum<TrainningStatusType>(list[i]->StepType, TrainningStatusType::Status),
          kinds[i])
          << list[i]->StepType;
    }
  }
  {
    auto table = LoadCells<RevertTable>({{"1", "A+", "2", "", "true"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Revert& row = *(*table)->List.at(0);
    EXPECT_EQ(row.index, 1);
    EXPECT_EQ(row.RevertHeroGrade, "A+");
    EXPECT_EQ(row.RevertApCount, 2);
    EXPECT_EQ(row.RevertItemCount, 0);
    EXPECT_TRUE(row.RevertUse);
  }
}

TEST(WorldArenaTrainingTablesTest, TrainingLevels) {
  struct Case {
    int32_t level, steps;
    int32_t group, individual;
  };
  const Case cases[] = {
      {0, 4, 0, 0}, {3, 4, 0, 3},  {4, 4, 1, 0},
      {5, 4, 1, 1}, {11, 4, 2, 3}, {7, 0, 0, 0},  // no steps: nothing trained
  };
  for (const Case& c : cases) {
    const TrainingLevel split = SplitTrainingLevel(c.level, c.steps);
    EXPECT_EQ(split.group, c.group) << c.level << "/" << c.steps;
    EXPECT_EQ(split.individual, c.individual) << c.level << "/" << c.steps;
  }

  TableData_Trainingroom row;
  row.RaiseCount = 1.5f;
  struct BonusCase {
    int32_t position, level;
    float bonus;
  };
  // Four steps: level 4 gives every step one RaiseCount, level 5 one more to the first only.
  const BonusCase bonuses[] = {
      {0, 0, 0.0f}, {0, 1, 1.5f}, {1, 1, 0.0f},  {0, 4, 1.5f},  {3, 4, 1.5f},
      {0, 5, 3.0f}, {1, 5, 1.5f}, {3, 11, 3.0f}, {2, 11, 4.5f},
  };
  for (const BonusCase& c : bonuses) {
    EXPECT_EQ(TrainingStepBonus(row, c.position, c.level, 4), c.bonus)
        << "step " << c.position << " at level " << c.level;
  }
  EXPECT_EQ(TrainingStepBonus(row, 0, 9, 0), 0.0f);
}

TEST(WorldArenaTrainingTablesTest, RevertGrades) {
  struct Case {
    const char* written;
    HEROGRADE grade;
    bool matches;
  };
  const Case cases[] = {
      {"S+", HEROGRADE::S_Plus, true},
      {"S_Plus", HEROGRADE::S_Plus, true},  // only "+" is replaced
      {"A+", HEROGRADE::A_Plus, true},
      {"SS+", HEROGRADE::SS_Plus, true},
      {"SSS", HEROGRADE::SSS, true},
      {"S+", HEROGRADE::S, false},
      {"s+", HEROGRADE::S_Plus, false},  // compared exactly
      {"S+ ", HEROGRADE::S_Plus, false},
      {"", HEROGRADE::NONE, false},
  };
  for (const Case& c : cases) {
    TableData_Revert row;
    row.RevertHeroGrade = c.written;
    EXPECT_EQ(IsRevertGrade(row, c.grade), c.matches) << "\"" << c.written << "\"";
  }
  TableData_Revert row;
  row.RevertHeroGrade = "B+";
  EXPECT_EQ(RevertGradeName(row), "B_Plus");
}

}  // namespace
