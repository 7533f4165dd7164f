/*
 * Checks the training room and revert tables: how a step's kind is parsed, how one training level
 * is spread over the steps, and how a written grade is matched to an enumeration name. The bonus
 * of a step is checked against the same split into group and individual levels that
 * SplitTrainingLevel gives.
 */
#include "tables/rows/WorldArenaTrainingTables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utils.h"
#include "model/content/pvp/TrainningStatusType.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::LoadCells;

ZK_ROWS_TEST_EVERY_TABLE(WorldArenaTrainingTablesTest, ZK_TABLES_WorldArenaTraining)

// The step kind: a text that names no kind reads as Status.
TEST(WorldArenaTrainingTablesTest, TrainingStepKinds) {
  auto table = LoadCells<TrainingRoomTable>({
      {"1", "Status", "ATK", "1.5", "CURRENCY,GOLD,100", "CURRENCY,GOLD,50"},
      {"2", "Auto", "gold", "0.25", "", ""},
      {"3", "Other", "HP", "2", "", ""},
  });
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  // Stops the test on a wrong count, as the loop below indexes kinds by the list's size.
  ASSERT_EQ(list.size(), 3u);
  const TrainningStatusType kinds[] = {TrainningStatusType::Status, TrainningStatusType::Auto,
                                       TrainningStatusType::Status};
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(Utils::ParseEnum<TrainningStatusType>(list[i]->StepType, TrainningStatusType::Status),
              kinds[i])
        << list[i]->StepType;
  }
}

TEST(WorldArenaTrainingTablesTest, TrainingLevels) {
  struct Case {
    int32_t level, steps;
    int32_t group, individual;
  };
  // group is the level divided by the steps and individual the remainder: 11 over 4 steps gives 2
  // and 3.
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
  // At level 11 step 2 has three RaiseCounts, 4.5, and step 3 has two, 3.0. Multiples of 1.5 this
  // small are exact in a float, so plain equality holds.
  for (const BonusCase& c : bonuses) {
    EXPECT_EQ(TrainingStepBonus(row, c.position, c.level, 4), c.bonus)
        << "step " << c.position << " at level " << c.level;
  }
  // Zero steps give no bonus instead of a division by zero.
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
  // The match is on the enumerator's name after "+" becomes "_Plus", so "S+ " turns into "S_Plus "
  // and its last blank makes it differ. An empty cell does not match NONE either.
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
