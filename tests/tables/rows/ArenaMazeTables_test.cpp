/*
 * Checks the maze tables, above all the width of the View_Cp cell in the battle file, by loading
 * the same row twice with only that cell changed.
 */
#include "tables/rows/ArenaMazeTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::LoadCells;

ZK_ROWS_TEST_EVERY_TABLE(ArenaMazeTablesTest, ZK_TABLES_ArenaMaze)

TEST(ArenaMazeTablesTest, MazeBattleCombatPowerIsA32BitCell) {
  // An empty View_Cp reads 0 here; a value beyond 32 bits fails the load naming the column.
  std::vector<std::string> cells = {"7", "1", "3", "NONE", "",      "", "", "", "", "", "",
                                    "",  "",  "",  "",     "false", "", "", "", "", "", ""};
  auto empty = LoadCells<MazeBattleTable>({cells});
  ASSERT_TRUE(empty.ok()) << empty.error().message;
  EXPECT_EQ((*empty)->List.at(0)->View_Cp, 0);

  // Index 16 is the View_Cp cell, right after the bool. The value is one above the int32 maximum,
  // the smallest positive one that must fail.
  cells[16] = "2147483648";
  auto wide = LoadCells<MazeBattleTable>({cells});
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.error().message, tables_test::Trace("MazeBattle.csv", 1, "View_Cp"));
}

}  // namespace
