/*
 * Runs the generic table checks and shows that an empty float cell fails the tier table.
 */
#include "tables/rows/WorldArenaConfigBossTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::LoadCells;

ZK_ROWS_TEST_EVERY_TABLE(WorldArenaConfigBossTablesTest, ZK_TABLES_WorldArenaConfigBoss)

TEST(WorldArenaConfigBossTablesTest, AnEmptyFloatCellFailsTheTierTable) {
  // Several cells are empty, and the error names newseasonPlusPoint, a float column, which takes
  // none.
  auto table = LoadCells<WorldArenaTier2Table>(
      {{"1", "t", "g", "10", "1", "", "", "", "", "", "0", "", ""}});
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().message,
            tables_test::Trace("WorldArenaTier2.csv", 1, "newseasonPlusPoint"));
}

}  // namespace
