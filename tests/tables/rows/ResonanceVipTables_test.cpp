#include "tables/rows/ResonanceVipTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(ResonanceVipTablesTest, ColumnsAndGenericChecks) {
  std::string dialog = "UnitID:Int,IdleDialogType:Text";
  for (int i = 1; i <= 17; ++i) dialog += ",DialogKey" + std::to_string(i) + ":Text";
  tables_test::RunTableChecks({
      Checks<HeroLvSyncTable>(
          "SyncSlotOpen:Int,SyncSlotUnlockCurrency:Text,SyncSlotUnlockCurrencyAdd:Int,"
          "SyncSlotUnlockPrice:Text,SyncSlotUnlockPriceAdd:Int,SlotCleanTime:Int,"
          "SlotCleanQuick:Text,SyncBaseHeroLvGap:Int,SyncBaseHeroLvGapUnlockUnit:Int,"
          "SyncSlotMax:Int,LevelUpStepCount:Int,AddMaxLevelGrade:Int,AddMaxLevel:Int,"
          "MaxLevel:Int"),
      Checks<IdleUnitTipDialogTable>(dialog),
      Checks<ProfileSkinTable>(
          "ProfileSkinType:Text,index:Int,Use:Bool,ProfileSkinName:Text,ProfileSkinDesc:Text,"
          "ProfileSkinImage:Text,IsFree:Bool,FrameDate:Int,ProfileSkinGetDesc:Text,"
          "ProfileEffectName:Text"),
      Checks<EmoticonTable>("index:Int,Chat:Text,Image:Text"),
      Checks<VipTable>(
          "VIPLevel:Int,VIPLevelUpPoint:Int,VIPReward:Text,StageIdleGold:Int,"
          "StageIdleHeroexp:Int,FastIdleCount:Int,ArenaDailyFree:Int,HeroSlotCount:Int,"
          "SoloBountyQty:Int,TeamBountyQty:Int,StageIdleTimeUp:Int,HuntingCountUp:Int,"
          "UnlockArenaBattleSkip:Bool,UnlockBountyAutofill:Bool,HuntingFast:Bool,"
          "UnlockBattleAccelx3:Bool,MazeBattleGold:Int,UnlockRaceSkip:Bool,"
          "ArenaWinRewardCount:Int,UnlockBattleAccelx4:Bool"),
  });
}

TEST(ResonanceVipTablesTest, RowsReadTheirCells) {
  {
    // Several rows load; the registry keeps the first as the resonance settings.
    auto table = LoadCells<HeroLvSyncTable>({
        {"5", "CURRENCY,CRYSTAL,100", "5", "CURRENCY,STAR,50", "10", "24", "CURRENCY,STAR,20", "10",
         "", "60", "4", "10", "5", "400"},
        {"9", "", "", "", "", "", "", "", "", "", "", "", "", ""},
    });
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    const TableData_Herolvsync& row = *list[0];
    EXPECT_EQ(row.SyncSlotOpen, 5);
    EXPECT_EQ(row.SyncSlotUnlockCurrency, "CURRENCY,CRYSTAL,100");
    EXPECT_EQ(row.SyncSlotUnlockCurrencyAdd, 5);
    EXPECT_EQ(row.SyncSlotUnlockPrice, "CURRENCY,STAR,50");
    EXPECT_EQ(row.SyncSlotUnlockPriceAdd, 10);
    EXPECT_EQ(row.SlotCleanTime, 24);
    EXPECT_EQ(row.SlotCleanQuick, "CURRENCY,STAR,20");
    EXPECT_EQ(row.SyncBaseHeroLvGap, 10);
    EXPECT_EQ(row.SyncBaseHeroLvGapUnlockUnit, 0);  // an empty int cell
    EXPECT_EQ(row.SyncSlotMax, 60);
    EXPECT_EQ(row.LevelUpStepCount, 4);
    EXPECT_EQ(row.AddMaxLevelGrade, 10);
    EXPECT_EQ(row.AddMaxLevel, 5);
    EXPECT_EQ(row.MaxLevel, 400);
    EXPECT_EQ(list[1]->SyncSlotOpen, 9);
  }
  {
    std::vector<std::string> cells = {"1001", "Idle"};
    for (int i = 1; i <= 17; ++i) cells.push_back(i == 4 ? "" : "idle_" + std::to_string(i));
    auto table = LoadCells<IdleUnitTipDialogTable>({cells});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Idleunittipdialog& row = *(*table)->List.at(0);
    EXPECT_EQ(row.UnitID, 1001);
    EXPECT_EQ(row.IdleDialogType, "Idle");
    EXPECT_EQ(row.DialogKey1, "idle_1");
    EXPECT_EQ(row.DialogKey4, "");
    EXPECT_EQ(row.DialogKey10, "idle_10");
    EXPECT_EQ(row.DialogKey17, "idle_17");
  }
  {
    auto table = LoadCells<ProfileSkinTable>({{"profile", "3", "true", "frame_3", "frame_3_desc",
                                               "Frame_03", "false", "", "frame_3_get", "shiny"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Profileskin& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ProfileSkinType, "profile");
    EXPECT_EQ(row.index, 3);
    EXPECT_TRUE(row.Use);
    EXPECT_EQ(row.ProfileSkinName, "frame_3");
    EXPECT_EQ(row.ProfileSkinDesc, "frame_3_desc");
    EXPECT_EQ(row.ProfileSkinImage, "Frame_03");
    EXPECT_FALSE(row.IsFree);
    EXPECT_EQ(row.FrameDate, 0);
    EXPECT_EQ(row.ProfileSkinGetDesc, "frame_3_get");
    EXPECT_EQ(row.ProfileEffectName, "shiny");
  }
  {
    auto table = LoadCells<EmoticonTable>({{"1", ":smile:", "Emo_01"}, {"", "", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->index, 1);
    EXPECT_EQ(list[0]->Chat, ":smile:");
    EXPECT_EQ(list[0]->Image, "Emo_01");
    EXPECT_EQ(list[1]->index, 0);
  }
  {
    auto table = LoadCells<VipTable>({{"2",     "300",   "CURRENCY,STAR,100",
                                       "10",    "20",    "1",
                                       "2",     "5",     "1",
                                       "",      "2",     "1",
                                       "true",  "false", "TRUE",
                                       "false", "15",    "true",
                                       "8",     "false"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Vip& row = *(*table)->List.at(0);
    EXPECT_EQ(row.VIPLevel, 2);
    EXPECT_EQ(row.VIPLevelUpPoint, 300);
    EXPECT_EQ(row.VIPReward, "CURRENCY,STAR,100");
    EXPECT_EQ(row.StageIdleGold, 10);
    EXPECT_EQ(row.StageIdleHeroexp, 20);
    EXPECT_EQ(row.FastIdleCount, 1);
    EXPECT_EQ(row.ArenaDailyFree, 2);
    EXPECT_EQ(row.HeroSlotCount, 5);
    EXPECT_EQ(row.SoloBountyQty, 1);
    EXPECT_EQ(row.TeamBountyQty, 0);
    EXPECT_EQ(row.StageIdleTimeUp, 2);
    EXPECT_EQ(row.HuntingCountUp, 1);
    EXPECT_TRUE(row.UnlockArenaBattleSkip);
    EXPECT_FALSE(row.UnlockBountyAutofill);
    EXPECT_TRUE(row.HuntingFast);
    EXPECT_FALSE(row.UnlockBattleAccelx3);
    EXPECT_EQ(row.MazeBattleGold, 15);
    EXPECT_TRUE(row.UnlockRaceSkip);
    EXPECT_EQ(row.ArenaWinRewardCount, 8);
    EXPECT_FALSE(row.UnlockBattleAccelx4);
  }
}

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
