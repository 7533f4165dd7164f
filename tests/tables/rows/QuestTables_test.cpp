#include "tables/rows/QuestTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::LoadCells;

ZK_ROWS_TEST_EVERY_TABLE(QuestTablesTest, ZK_TABLES_Quest)

TEST(QuestTablesTest, CountTypesDifferByTable) {
  // The same count that the item quests load fails the 32-bit gacha count, naming it.
  auto gacha = LoadCells<QuestGachaTable>({{"1", "Q", "ALL", "0", "5000000000", "n"}});
  ASSERT_FALSE(gacha.ok());
  EXPECT_EQ(gacha.error().message, tables_test::Trace("QuestGacha.csv", 1, "Count"));
  // An empty 64-bit count fails as well, where an empty 32-bit count reads 0.
  auto item = LoadCells<QuestGetItemTable>({{"1", "Q", "All", "ITEM", "1001", "", "n"}});
  ASSERT_FALSE(item.ok());
  EXPECT_EQ(item.error().message, tables_test::Trace("QuestGetItem.csv", 1, "Count"));
  auto level = LoadCells<QuestLevelTable>({{"1", "Q", "Account", "", "n"}});
  ASSERT_TRUE(level.ok()) << level.error().message;
  EXPECT_EQ((*level)->List.at(0)->Count, 0);
}

}  // namespace
