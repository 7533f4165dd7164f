#include "tables/rows/ResonanceVipTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(ResonanceVipTablesTest, ZK_TABLES_ResonanceVip)

TEST(ResonanceVipTablesTest, SyncSlotPricesAndLevelLimit) {
  TableData_Herolvsync row;
  row.SyncSlotOpen = 5;
  row.SyncSlotUnlockCurrencyAdd = 5;
  row.SyncSlotUnlockPriceAdd = 10;
  row.SyncBaseHeroLvGap = 10;
  row.SyncBaseHeroLvGapUnlockUnit = 10;

  struct PriceCase {
    int32_t slots;
    int32_t currency;  // base 1000
    int32_t price;     // base 50
  };
  const PriceCase prices[] = {
      {5, 1000, 50},  // no slot bought yet: the base prices
      {6, 1002, 60},  // 1 x 1 x 5 / 2 = 2
      {8, 1022, 80},  // 3 x 3 x 5 / 2 = 22, the half truncated
      {4, 1002, 40},  // fewer slots than the open ones: the square still grows
  };
  for (const PriceCase& c : prices) {
    EXPECT_EQ(SyncSlotUnlockCurrencyAmount(row, 1000, c.slots), c.currency) << c.slots;
    EXPECT_EQ(SyncSlotUnlockPriceAmount(row, 50, c.slots), c.price) << c.slots;
  }

  struct LimitCase {
    int32_t unit;
    int32_t minLevel;
    int32_t limit;
  };
  const LimitCase limits[] = {
      // 110 is a multiple already: the limit is the next one above it.
      {10, 100, 120},
      {10, 101, 120},
      {10, 99, 110},
      {7, 0, 14},
      // No step: no limit level.
      {0, 100, 0},
  };
  for (const LimitCase& c : limits) {
    row.SyncBaseHeroLvGapUnlockUnit = c.unit;
    EXPECT_EQ(SyncLimitLevel(row, c.minLevel), c.limit) << c.unit << " " << c.minLevel;
  }
}

TEST(ResonanceVipTablesTest, IdleDialogKey) {
  TableData_Idleunittipdialog row;
  row.IdleDialogType = "Idle";
  row.DialogKey1 = "first";
  row.DialogKey9 = "ninth";
  row.DialogKey17 = "last";
  struct Case {
    int32_t drawn;
    const char* key;
  };
  const Case cases[] = {{0, "first"}, {8, "ninth"}, {16, "last"}, {1, ""},
                        {-1, ""},     {17, ""},     {1000, ""}};
  for (const Case& c : cases) EXPECT_EQ(IdleDialogKey(row, c.drawn), c.key) << c.drawn;

  // A row without a dialogue type says nothing, whatever is drawn; so does an empty row.
  row.IdleDialogType.clear();
  EXPECT_EQ(IdleDialogKey(row, 0), "");
  EXPECT_EQ(IdleDialogKey(TableData_Idleunittipdialog{}, 0), "");
}

TEST(ResonanceVipTablesTest, ProfileSkinUseAndExpiry) {
  const engine::DateTime now = engine::DateTime(0).add_days(738000);
  const engine::DateTime later = now.add_days(3);
  const engine::DateTime earlier = now.add_days(-3);
  struct Case {
    const char* name;
    bool isFree;
    int32_t frameDate;
    bool owned;
    engine::DateTime expire;
    bool usable;
  };
  const Case cases[] = {
      {"free, not owned", true, 7, false, earlier, true},
      {"not owned", false, 0, false, later, false},
      {"owned, permanent", false, 0, true, earlier, true},
      {"owned, permanent (negative days)", false, -1, true, earlier, true},
      {"owned, still valid", false, 7, true, later, true},
      {"owned, expired", false, 7, true, earlier, false},
      {"owned, expiring right now", false, 7, true, now, false},
  };
  for (const Case& c : cases) {
    TableData_Profileskin row;
    row.IsFree = c.isFree;
    row.FrameDate = c.frameDate;
    EXPECT_EQ(IsUsableProfileSkin(row, c.owned, c.expire, now), c.usable) << c.name;
  }

  TableData_Profileskin row;
  row.FrameDate = 7;
  // Granted again while valid: extended from the old expiry; once expired: from now.
  EXPECT_EQ(ExtendProfileSkinExpiry(row, later, now), later.add_days(7));
  EXPECT_EQ(ExtendProfileSkinExpiry(row, earlier, now), now.add_days(7));
  row.FrameDate = 0;
  EXPECT_EQ(ExtendProfileSkinExpiry(row, earlier, now), earlier);
}

TEST(ResonanceVipTablesTest, VipLevelFromPoints) {
  auto vip = [](int32_t level, int32_t upPoint) {
    auto row = std::make_shared<TableData_Vip>();
    row->VIPLevel = level;
    row->VIPLevelUpPoint = upPoint;
    return Shared<const TableData_Vip>(row);
  };
  const std::vector<Shared<const TableData_Vip>> rows = {vip(0, 100), vip(1, 200), vip(2, 300)};
  struct Case {
    int32_t points;
    int32_t level;
  };
  const Case cases[] = {
      {0, 0},   {99, 0},  {100, 1},  // a threshold belongs to the higher level
      {299, 1}, {300, 2}, {599, 2}, {600, 2}, {100000, 2}, {-5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VipLevelOfPoints(rows, c.points), c.level) << c.points;
    EXPECT_EQ(VipRowOfPoints(rows, c.points), rows[static_cast<size_t>(c.level)].get());
  }
  EXPECT_EQ(VipRowOfPoints({}, 10), nullptr);
  EXPECT_EQ(VipLevelOfPoints({}, 10), 0);

  // The row of a level is the row at that position, clamped into the table.
  EXPECT_EQ(VipRowOfLevel(rows, 1), rows[1].get());
  EXPECT_EQ(VipRowOfLevel(rows, 7), rows[2].get());
  EXPECT_EQ(VipRowOfLevel(rows, -1), rows[0].get());
  EXPECT_EQ(VipRowOfLevel({}, 0), nullptr);
}

}  // namespace
