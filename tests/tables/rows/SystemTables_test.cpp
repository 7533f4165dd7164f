#include "tables/rows/SystemTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(SystemTablesTest, ZK_TABLES_System)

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
