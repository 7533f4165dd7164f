#include "tables/rows/SystemTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(SystemTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<SystemBasicTable>(
          "UNIT_SLOT_MAX:Int,UNIT_SLOT_DEF:Int,UNIT_SLOT_DIA:Int,UNIT_SLOT_CNT:Int,"
          "UNIT_SLOT_EXT_DIA:Int,UNIT_SLOT_EXT:Int,NICK_EDIT_DIA:Int,BUY_PROPERTY_PRICE:Int,"
          "BUY_PROPERTY_LIMIT:Int,BUY_GACHA_LIMIT:Int,FirstCharGet:Text,BasicCurrency:Text,"
          "EnhanceGold:Int,StageIdleTime:Int,SignatureGet:Text,Wishlist:Float,"
          "MazeResetTime:Int,MazeDecideMove:Text,MazeDecideMoveIncrease:Int,"
          "MazeDecideMoveLimit:Int,MazeHealItem:Int,MazeHealItemLv:Int,HeroResetCost:Int,"
          "NormalShopRefresh:Int,NormalShopRefresh_EXT_DIA:Int,NormalShopRefresh_MAX_DIA:Int,"
          "LabyrinthShopRefresh:Int,LeaveGameDelayDay:Int,GuildShopRefresh:Int,"
          "GuildShopRefresh_EXT_DIA:Int,GuildShopRefresh_MAX_DIA:Int,ArenaShopRefresh:Int,"
          "DismissShopRefresh:Int,PveRankingShopRefresh:Int,PveRankingShopRefresh_EXT_DIA:Int,"
          "PveRankingShopRefresh_MAX_DIA:Int,MazeMateListReset:Int,TiersReviverCount:Int,"
          "TiersHpRecover:Int"),
      Checks<ContentHelpTable>("Index:Int,ContentId:Text,HelpId:Text,StoryId:Text,RoleId:Text,"
                               "helponoff:Bool,Storyonoff:Bool,Roleonoff:Bool,Priority:Text"),
      Checks<FriendTable>("MaxFriendCount:Int,DailyFshipGive:Int,DailyFshipTake:Int,"
                          "MaxFriendApply:Int,SupplyMercenaryCount:Int,RequestMercenaryCount:Int,"
                          "RequestMercenaryGrade:Int,OfflineTime:Int"),
      Checks<UserLvExpTable>("index:Int,NextLvExp:Int,LvUpReward:Text"),
      Checks<ContentUnlockTable>("Index:Int,ContentId:Text,ViewType:Bool,QuestGroupId:Text,"
                                 "ContentTitle:Text,ContentDescription:Text"),
  });
}

TEST(SystemTablesTest, RowsReadTheirCells) {
  {
    // Two data rows load; the registry uses only the first.
    // In column order: the ten slot and purchase columns, FirstCharGet to MazeDecideMove, then
    // MazeDecideMoveIncrease to NormalShopRefresh_MAX_DIA, then LabyrinthShopRefresh to the end.
    std::vector<std::string> first = {
        "200", "100", "100", "2", "50", "5", "300", "400", "3600", "600",
        "HERO,1001,1", "", "7", "12", "", "0.5", "24", "CURRENCY,STAR,10",
        "", "100", "50001", "30", "500", "10", "10", "30",
        "20", "7", "11", "12", "13", "21", "22", "31", "32", "33", "40", "3", "50"};
    std::vector<std::string> second(first.size(), "1");
    second[15] = "2.25";
    auto table = LoadCells<SystemBasicTable>({first, second});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    const TableData_Systembasic& row = *list[0];
    EXPECT_EQ(row.UNIT_SLOT_MAX, 200);
    EXPECT_EQ(row.BUY_GACHA_LIMIT, 600);
    EXPECT_EQ(row.FirstCharGet, "HERO,1001,1");
    EXPECT_EQ(row.BasicCurrency, "");
    EXPECT_EQ(row.Wishlist, 0.5f);
    EXPECT_EQ(row.MazeDecideMove, "CURRENCY,STAR,10");
    EXPECT_EQ(row.MazeDecideMoveIncrease, 0);  // an empty int cell
    EXPECT_EQ(row.MazeHealItem, 50001);
    EXPECT_EQ(row.NormalShopRefresh_MAX_DIA, 30);
    EXPECT_EQ(row.LabyrinthShopRefresh, 20);
    EXPECT_EQ(row.GuildShopRefresh_MAX_DIA, 13);
    EXPECT_EQ(row.PveRankingShopRefresh_MAX_DIA, 33);
    EXPECT_EQ(row.MazeMateListReset, 40);
    EXPECT_EQ(row.TiersHpRecover, 50);
    EXPECT_EQ(list[1]->Wishlist, 2.25f);
  }
  {
    auto table = LoadCells<ContentHelpTable>(
        {{"1", "Maze", "help_maze", "", "role_maze", "true", "false", "TRUE", "Story,Help"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Contenthelp& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ContentId, "Maze");
    EXPECT_EQ(row.HelpId, "help_maze");
    EXPECT_EQ(row.StoryId, "");
    EXPECT_EQ(row.RoleId, "role_maze");
    EXPECT_TRUE(row.helponoff);
    EXPECT_FALSE(row.Storyonoff);
    EXPECT_TRUE(row.Roleonoff);
    EXPECT_EQ(row.Priority, "Story,Help");
  }
  {
    auto table = LoadCells<FriendTable>({{"30", "20", "25", "", "2", "3", "5", "10"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Friend& row = *(*table)->List.at(0);
    EXPECT_EQ(row.MaxFriendCount, 30);
    EXPECT_EQ(row.DailyFshipTake, 25);
    EXPECT_EQ(row.MaxFriendApply, 0);
    EXPECT_EQ(row.RequestMercenaryGrade, 5);
    EXPECT_EQ(row.OfflineTime, 10);
  }
  {
    auto table = LoadCells<UserLvExpTable>({{"1", "120", "CURRENCY,GOLD,500"}, {"2", "", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->NextLvExp, 120);
    EXPECT_EQ(list[0]->LvUpReward, "CURRENCY,GOLD,500");
    EXPECT_EQ(list[1]->index, 2);
    EXPECT_EQ(list[1]->NextLvExp, 0);
  }
  {
    auto table = LoadCells<ContentUnlockTable>(
        {{"4", "Maze", "false", "Q100", "content_maze", "content_maze_desc"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Contentunlock& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 4);
    EXPECT_EQ(row.ContentId, "Maze");
    EXPECT_FALSE(row.ViewType);
    EXPECT_EQ(row.QuestGroupId, "Q100");
    EXPECT_EQ(row.ContentTitle, "content_maze");
    EXPECT_EQ(row.ContentDescription, "content_maze_desc");
  }
}

TEST(SystemTablesTest, ShopRefreshPrice) {
  struct Case {
    int32_t first, ext, max, done;
    int32_t price;
  };
  const Case cases[] = {
      // The refreshes of a day cost 10, 20, 30, 30.
      {10, 10, 30, 0, 10},
      {10, 10, 30, 1, 20},
      {10, 10, 30, 2, 30},
      {10, 10, 30, 3, 30},
      {50, 0, 100, 9, 50},  // a flat price
      {10, 10, 5, 0, 5},    // the highest price caps even the first
      // Many refreshes with a large step stay at the highest price instead of wrapping.
      {10, 2000000000, 30, 2000000000, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShopRefreshPrice(c.first, c.ext, c.max, c.done), c.price)
        << c.first << "+" << c.ext << "x" << c.done << " max " << c.max;
  }

  TableData_Systembasic row;
  row.NormalShopRefresh = 10;
  row.NormalShopRefresh_EXT_DIA = 10;
  row.NormalShopRefresh_MAX_DIA = 30;
  row.GuildShopRefresh = 1;
  row.GuildShopRefresh_EXT_DIA = 2;
  row.GuildShopRefresh_MAX_DIA = 4;
  row.PveRankingShopRefresh = 100;
  row.PveRankingShopRefresh_EXT_DIA = 50;
  row.PveRankingShopRefresh_MAX_DIA = 300;
  EXPECT_EQ(NormalShopRefreshPrice(row, 1), 20);
  EXPECT_EQ(GuildShopRefreshPrice(row, 1), 3);
  EXPECT_EQ(GuildShopRefreshPrice(row, 5), 4);
  EXPECT_EQ(PveRankingShopRefreshPrice(row, 3), 250);
}

TEST(SystemTablesTest, HeroSlotExpansionPrice) {
  TableData_Systembasic row;
  row.UNIT_SLOT_DIA = 100;
  row.UNIT_SLOT_EXT_DIA = 50;
  row.UNIT_SLOT_EXT = 5;
  row.UNIT_SLOT_CNT = 2;
  row.UNIT_SLOT_DEF = 100;
  struct Case {
    int32_t slots, vip, housing;
    int64_t price;
  };
  const Case cases[] = {
      {100, 0, 0, 100},  {105, 0, 0, 100}, {110, 0, 0, 150},
      {120, 0, 0, 200},  {119, 0, 0, 150},  // a step not yet full
      {125, 10, 5, 150},                    // bonus slots are not bought slots
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeroSlotExpansionPrice(row, c.slots, c.vip, c.housing), c.price) << c.slots;
  }

  // Without a step size the price never grows.
  row.UNIT_SLOT_CNT = 0;
  EXPECT_EQ(HeroSlotExpansionPrice(row, 500, 0, 0), 100);
  row.UNIT_SLOT_CNT = 2;
  row.UNIT_SLOT_EXT = 0;
  EXPECT_EQ(HeroSlotExpansionPrice(row, 500, 0, 0), 100);
}

}  // namespace
