/*
 * Checks how grade texts are parsed and how many lives a runner's numeric grade gives.
 */
#include "tables/rows/RaceRelationRunTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(RaceRelationRunTablesTest, ZK_TABLES_RaceRelationRun)

TEST(RaceRelationRunTablesTest, RelationGradeTexts) {
  struct Case {
    const char* text;
    HEROGRADE grade;
  };
  // A trailing "+" stands for "_Plus", and the number of a grade works as well as its name. Names
  // are case-sensitive.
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

TEST(RaceRelationRunTablesTest, RunnerLivesByGrade) {
  TableData_Runlife lives;
  lives.A_Life = 1;
  lives.S_Life = 2;
  lives.SS_Life = 3;
  lives.SSS_Life = 4;
  struct Case {
    int32_t grade;
    int32_t lives;
  };
  // Grades 6 and 7 take S_Life, 8 and 9 SS_Life, 10 and above SSS_Life; lower ones, even negative,
  // take A_Life.
  const Case cases[] = {{-1, 1}, {0, 1}, {5, 1},  {6, 2},  {7, 2},
                        {8, 3},  {9, 3}, {10, 4}, {25, 4}, {99, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(RunLifeOfGrade(lives, c.grade), c.lives) << c.grade;
  }
}

}  // namespace
