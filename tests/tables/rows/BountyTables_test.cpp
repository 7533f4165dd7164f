#include "tables/rows/BountyTables.h"

#include <gtest/gtest.h>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(BountyTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<BountyLVTable>("LV:Int,Quest_STAR6:Int,Quest_STAR5:Int,Quest_"
                            "STAR4:Int,Quest_STAR3:Int,"
                            "Quest_STAR2:Int,Quest_STAR1:Int,C_RewardDust:Int,"
                            "C_RewardGold:Int,C_RewardSoul:Int,"
                            "C_RewardStar:Int,Lvup_SoloStar:Int,Lvup_SoloQty:"
                            "Int,Lvup_TeamStar:Int,"
                            "Lvup_TeamQty:Int,Lvup_Desc:Text,Lvup_SoloCond:"
                            "Text,Lvup_TeamCond:Text"),
      Checks<BountyQuestTable>("Index:Int,BountyType:Text,Star:Int,Reward:Text,SpendTime:Int,"
                               "StarUnitQty:Int,Faction1Qty:Int,Faction2Qty:Int"),
  });
}

TEST(BountyTablesTest, RowsReadTheirCells) {
  {
    auto table =
        LoadCells<BountyLVTable>({{"3", "6", "5", "4", "3", "2", "1", "10", "20", "30", "40", "5",
                                   "10", "6", "", "bounty_lv_desc_3", "bounty_solo_cond", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Bountylv& row = *(*table)->List.at(0);
    EXPECT_EQ(row.LV, 3);
    EXPECT_EQ(row.Quest_STAR6, 6);
    EXPECT_EQ(row.Quest_STAR5, 5);
    EXPECT_EQ(row.Quest_STAR4, 4);
    EXPECT_EQ(row.Quest_STAR3, 3);
    EXPECT_EQ(row.Quest_STAR2, 2);
    EXPECT_EQ(row.Quest_STAR1, 1);
    EXPECT_EQ(row.C_RewardDust, 10);
    EXPECT_EQ(row.C_RewardGold, 20);
    EXPECT_EQ(row.C_RewardSoul, 30);
    EXPECT_EQ(row.C_RewardStar, 40);
    EXPECT_EQ(row.Lvup_SoloStar, 5);
    EXPECT_EQ(row.Lvup_SoloQty, 10);
    EXPECT_EQ(row.Lvup_TeamStar, 6);
    EXPECT_EQ(row.Lvup_TeamQty, 0);  // an empty int cell
    EXPECT_EQ(row.Lvup_Desc, "bounty_lv_desc_3");
    EXPECT_EQ(row.Lvup_SoloCond, "bounty_solo_cond");
    EXPECT_EQ(row.Lvup_TeamCond, "");
  }
  {
    auto table = LoadCells<BountyQuestTable>(
        {{"501", "team", "4", "CURRENCY,GOLD,1000", "8", "2", "2", "1"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Bountyquest& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 501);
    EXPECT_EQ(row.BountyType, "team");  // compared in upper case by its readers
    EXPECT_EQ(row.Star, 4);
    EXPECT_EQ(row.Reward, "CURRENCY,GOLD,1000");
    EXPECT_EQ(row.SpendTime, 8);
    EXPECT_EQ(row.StarUnitQty, 2);
    EXPECT_EQ(row.Faction1Qty, 2);
    EXPECT_EQ(row.Faction2Qty, 1);
  }
}

}  // namespace
