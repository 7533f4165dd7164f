#include "tables/rows/GuildTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using GuildDefine::GUILD_BOSSTYPE;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(GuildTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<GuildTable>(
          "GuildSignupLvMin:Int,GuildSignupLvMax:Int,GuildSignupLvExt:Int,"
          "GuildReSignUpTime:Int,GuildSameReSignUpTime:Int,GuildListMax:Int,HuntingTime:Int,"
          "HuntingCount:Int,HuntingRecordListCount:Int,GuildBDDayilyLimit:Int,"
          "GuildWasteTime:Text,GuildWasteCount:Text,GuildRoomPeopleCount:Int,"
          "GuildRoadPeopleCount:Int,GuildCreateCost:Text,GuildNameChange:Text,"
          "GuildGeneralTime:Int,GuildMasterChangeDay:Int,ChangeGuildMasterRequireDay:Int"),
      Checks<GuildLevelTable>(
          "index:Int,GuildLV:Int,GuildPointLvUp:Int,GuildMemberCount:Int,"
          "GuildPointHoldLimit:Int,GuildPointPersonalLimit:Int,GuildSubMasterCount:Int,"
          "GuildGneralCount:Int,GuildCrestUnlock:Text,GuildMapExtend:Int,GuildMapMember:Int"),
      Checks<GuildWasteTable>("GuildLv:Int,Percent:Int,Reward:Text"),
      Checks<GuildBossTable>(
          "index:Int,BossType:Text,ChallengeTimes:Int,BattleID:Int,BossID:Int,"
          "HuntingRewardID:Int,RequireContribution:Int,RemainTime:Int,TryTime:Int"),
      Checks<GuildHuntingRewardTable>(
          "index:Int,HuntingRewardID:Int,HuntingRewardStep:Int,StepUpDamage:Long,"
          "HuntingBasicReward:Text,DailyBestReward:Text,HuntingItem:Text,"
          "HuntingItemDropPercent:Float,HuntingChestARate:Int,HuntingEquipA:Text,"
          "HuntingChestBRate:Int,HuntingEquipB:Text,HuntingChestCRate:Int,HuntingEquipC:Text,"
          "HuntingChestDRate:Int,HuntingEquipD:Text,HuntingChestERate:Int,HuntingEquipE:Text,"
          "HuntingChestFRate:Int,HuntingEquipF:Text,HuntingChestGRate:Int,HuntingEquipG:Text,"
          "EqiupRewardView:Text"),
  });
}

TEST(GuildTablesTest, RowsReadTheirCells) {
  {
    // Every row loads; the registry keeps only the first as the settings row.
    std::vector<std::string> first = {"10", "80", "5", "24", "48", "30", "22", "2", "50", "",
                                      "1;2", "3;4", "12", "8", "CURRENCY,STAR,500",
                                      "CURRENCY,STAR,200", "7", "14", "21"};
    std::vector<std::string> second(first.size(), "1");
    auto table = LoadCells<GuildTable>({first, second});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    const TableData_Guild& row = *list[0];
    EXPECT_EQ(row.GuildSignupLvMin, 10);
    EXPECT_EQ(row.GuildSignupLvExt, 5);
    EXPECT_EQ(row.HuntingTime, 22);
    EXPECT_EQ(row.GuildBDDayilyLimit, 0);  // an empty int cell
    EXPECT_EQ(row.GuildWasteCount, "3;4");
    EXPECT_EQ(row.GuildRoadPeopleCount, 8);
    EXPECT_EQ(row.GuildCreateCost, "CURRENCY,STAR,500");
    EXPECT_EQ(row.GuildNameChange, "CURRENCY,STAR,200");
    EXPECT_EQ(row.ChangeGuildMasterRequireDay, 21);
    EXPECT_EQ(list[1]->GuildSignupLvMin, 1);
  }
  {
    auto table = LoadCells<GuildLevelTable>(
        {{"1", "3", "5000", "25", "9000", "700", "2", "4", "101,102", "6", "15"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildlevel& row = *(*table)->List.at(0);
    EXPECT_EQ(row.GuildLV, 3);
    EXPECT_EQ(row.GuildPointPersonalLimit, 700);
    EXPECT_EQ(row.GuildGneralCount, 4);
    EXPECT_EQ(row.GuildCrestUnlock, "101,102");
    EXPECT_EQ(row.GuildMapMember, 15);
  }
  {
    auto table = LoadCells<GuildWasteTable>({{"2", "35", "ITEM,40001,1"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildwaste& row = *(*table)->List.at(0);
    EXPECT_EQ(row.GuildLv, 2);
    EXPECT_EQ(row.Percent, 35);
    EXPECT_EQ(row.Reward, "ITEM,40001,1");
  }
  {
    auto table =
        LoadCells<GuildBossTable>({{"4", "common", "3", "90004", "5004", "40", "800", "", "12"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildboss& row = *(*table)->List.at(0);
    EXPECT_EQ(row.index, 4);
    EXPECT_EQ(row.BossType, "common");
    EXPECT_EQ(row.BattleID, 90004);
    EXPECT_EQ(row.HuntingRewardID, 40);
    EXPECT_EQ(row.RemainTime, 0);
    EXPECT_EQ(row.TryTime, 12);
  }
  {
    auto table = LoadCells<GuildHuntingRewardTable>(
        {{"7", "40", "3", "5000000000", "CURRENCY,GOLD,1", "CURRENCY,GUILDCOIN,2",
          "ITEM,30001,1", "12.5", "10", "101,102", "0", "", "", "", "", "", "", "", "", "",
          "4", "701", "view"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildhuntingreward& row = *(*table)->List.at(0);
    EXPECT_EQ(row.HuntingRewardStep, 3);
    EXPECT_EQ(row.StepUpDamage, 5000000000LL);
    EXPECT_EQ(row.DailyBestReward, "CURRENCY,GUILDCOIN,2");
    EXPECT_EQ(row.HuntingItemDropPercent, 12.5f);
    EXPECT_EQ(row.HuntingChestARate, 10);
    EXPECT_EQ(row.HuntingEquipA, "101,102");
    EXPECT_EQ(row.HuntingChestCRate, 0);
    EXPECT_EQ(row.HuntingChestGRate, 4);
    EXPECT_EQ(row.HuntingEquipG, "701");
    EXPECT_EQ(row.EqiupRewardView, "view");
  }
}

TEST(GuildTablesTest, CrestUnlockIds) {
  struct Case {
    const char* text;
    std::vector<int32_t> ids;
  };
  const Case cases[] = {
      {"101,102,103", {101, 102, 103}},
      {"", {}},
      {"7", {7}},
      {"1,,x,4", {1, 4}},
      {" 5 , 6 ", {5, 6}},
  };
  for (const Case& c : cases) {
    TableData_Guildlevel row;
    row.GuildCrestUnlock = c.text;
    EXPECT_EQ(GuildCrestUnlockIds(row), c.ids) << c.text;
  }
}

TEST(GuildTablesTest, BossTypeIsReadUpperCased) {
  struct Case {
    const char* text;
    GUILD_BOSSTYPE type;
  };
  const Case cases[] = {
      {"COMMON", GUILD_BOSSTYPE::COMMON}, {"common", GUILD_BOSSTYPE::COMMON},
      {"Epic", GUILD_BOSSTYPE::EPIC},     {"EPIC", GUILD_BOSSTYPE::EPIC},
      {"", GUILD_BOSSTYPE::NULL_},        {"RAID", GUILD_BOSSTYPE::NULL_},
      {"null", GUILD_BOSSTYPE::NULL_},    {"1", GUILD_BOSSTYPE::EPIC},
  };
  for (const Case& c : cases) {
    TableData_Guildboss row;
    row.BossType = c.text;
    EXPECT_EQ(GuildBossType(row), c.type) << c.text;
  }
  EXPECT_EQ(engine::enum_name(GUILD_BOSSTYPE::NULL_), "NULL");
}

Shared<const TableData_Guildhuntingreward> Step(int32_t index, int32_t step, int64_t damage) {
  auto row = std::make_shared<TableData_Guildhuntingreward>();
  row->index = index;
  row->HuntingRewardID = 40;
  row->HuntingRewardStep = step;
  row->StepUpDamage = damage;
  row->HuntingBasicReward = "CURRENCY,GOLD," + std::to_string(step);
  row->HuntingChestARate = 1;
  row->HuntingEquipA = "101";
  return row;
}

TEST(GuildTablesTest, HuntingStepOfADamage) {
  const std::vector<Shared<const TableData_Guildhuntingreward>> group = {
      Step(11, 1, 100), Step(12, 2, 500), Step(13, 3, 1000)};
  struct Case {
    int64_t damage;
    int32_t step;  // the matching row's step; 4 is the built step beyond the last
  };
  const Case cases[] = {
      {-5, 1}, {0, 1}, {99, 1}, {100, 2},  // a damage equal to StepUpDamage is the next step
      {499, 2}, {500, 3}, {999, 3}, {1000, 4}, {5000000000LL, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    Shared<const TableData_Guildhuntingreward> found = FindHuntingRewardStep(group, c.damage);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->HuntingRewardStep, c.step);
    if (c.step <= 3) {
      EXPECT_EQ(found, group[static_cast<size_t>(c.step) - 1]);
    }
  }

  // The step beyond the last is a new row: the last row's keys, one step more, no rewards.
  Shared<const TableData_Guildhuntingreward> beyond = FindHuntingRewardStep(group, 1000);
  ASSERT_TRUE(beyond);
  EXPECT_NE(beyond, group.back());
  EXPECT_EQ(beyond->index, 13);
  EXPECT_EQ(beyond->HuntingRewardID, 40);
  EXPECT_EQ(beyond->StepUpDamage, 1000);
  EXPECT_EQ(beyond->HuntingBasicReward, "");
  EXPECT_EQ(beyond->HuntingChestARate, 0);
  EXPECT_TRUE(HuntingEquipChests(*beyond).empty());
  EXPECT_EQ(group.back()->HuntingRewardStep, 3);  // the table row is untouched

  // A group without rows has no step at all.
  EXPECT_FALSE(FindHuntingRewardStep({}, 0));
}

TEST(GuildTablesTest, EquipmentChestsWithARate) {
  TableData_Guildhuntingreward row;
  row.HuntingChestARate = 10;
  row.HuntingEquipA = "101,102";
  row.HuntingChestBRate = 0;  // a rate of 0 skips the chest
  row.HuntingEquipB = "201";
  row.HuntingChestCRate = 5;  // a chest without ids has nothing to show
  row.HuntingEquipC = "";
  row.HuntingChestDRate = 3;
  row.HuntingEquipD = "x,301";
  row.HuntingChestGRate = -1;
  row.HuntingEquipG = "701";
  const std::vector<std::vector<int32_t>> expected = {{101, 102}, {301}, {701}};
  EXPECT_EQ(HuntingEquipChests(row), expected);
}

}  // namespace
