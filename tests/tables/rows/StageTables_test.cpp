/*
 * Checks two stage table readers: the idle reward rate and the chapter id lists, which come in
 * several notations.
 */
#include "tables/rows/StageTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(StageTablesTest, ZK_TABLES_Stage)

TEST(StageTablesTest, IdleRewardsPerMinute) {
  struct Case {
    int32_t cd;
    int32_t perMinute;
  };
  // The rate is 60 / cd, truncated: 60 / 7 = 8, and 61 gives 0. Zero and negative values give 0
  // without dividing.
  const Case cases[] = {{0, 0}, {7, 8}, {10, 6}, {1, 60}, {60, 1}, {61, 0}, {-7, 0}};
  for (const Case& c : cases) {
    TableData_Stageidle row;
    row.BasicRewardCD = c.cd;
    EXPECT_EQ(IdleRewardsPerMinute(row), c.perMinute) << c.cd;
  }
}

TEST(StageTablesTest, ChapterIdLists) {
  struct Case {
    const char* text;
    std::vector<int32_t> ids;
  };
  // Brackets and quotes are optional, and 99999999999 is skipped because it doesn't fit int32_t.
  const Case cases[] = {
      {"[3,4]", {3, 4}},
      {"3,4", {3, 4}},
      {"\"[3,4]\"", {3, 4}},
      {"[\"3\",\"4\"]", {3, 4}},
      {"[101, x, 102]", {101, 102}},  // parts that are no integer are skipped
      {"101,,102,", {101, 102}},
      {"\"101\",x", {101}},
      {"", {}},
      {"[]", {}},
      {"1.5,2", {2}},
      {"-1,99999999999", {-1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChapterIdList(c.text), c.ids) << c.text;
}

}  // namespace
