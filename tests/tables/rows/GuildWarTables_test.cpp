#include "tables/rows/GuildWarTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/content/guild/GuildPositionStatus.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;
using ZKShare::Define::GuildWarPosition;

std::string RankRewardColumns() {
  std::string out;
  for (int k = 1; k <= 55; ++k) out += ",Rank" + std::to_string(k) + "Reward:Text";
  return out;
}

TEST(GuildWarTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<GuildWarTable>("Name:Text,Value:Text"),
      Checks<GuildWarPointTable>("Index:Int,ListPosition:Int,MatchingAPt:Int,AtkWinAPt:Int,"
                                 "AtkLoseAPt:Int,DefWinAPt:Int,DefLoseAPt:Int"),
      Checks<GuildWarOrganizeTable>("Position:Text,Key:Text,Valuse:Text"),
      Checks<GuildWarRankTable>("Index:Int,RewardGroupKey:Int,RankType:Text,RankCount:Int,"
                                "GuildPointReward:Int,GuildArenaRankRewardGroup:Text"),
      Checks<GuildWarRankRewardTable>("Index:Int,GuildArenaRankRewardGroup:Text" +
                                      RankRewardColumns()),
      Checks<GuildWarRankGroupTable>("Index:Int,Season:Int,RewardGroupKey:Int"),
      Checks<GuildWarTacticTable>("TacticID:Int,Class:Text,Position:Text"),
  });
}

TEST(GuildWarTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<GuildWarTable>(
        {{"ArenaEntryItemPrice", "CURRENCY,STAR,50"}, {"AttackerCpataincorrection", "110"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Name, "ArenaEntryItemPrice");
    EXPECT_EQ(list[0]->Value, "CURRENCY,STAR,50");
    EXPECT_EQ(list[1]->Name, "AttackerCpataincorrection");
  }
  {
    auto table = LoadCells<GuildWarPointTable>({{"1", "2", "1000", "30", "-10", "", "-5"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildwarpoint& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ListPosition, 2);
    EXPECT_EQ(row.MatchingAPt, 1000);
    EXPECT_EQ(row.AtkLoseAPt, -10);
    EXPECT_EQ(row.DefWinAPt, 0);
    EXPECT_EQ(row.DefLoseAPt, -5);
  }
  {
    auto table = LoadCells<GuildWarOrganizeTable>({{"AttackCaptain", "AttackSetting", "True"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildwarorganize& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Position, "AttackCaptain");
    EXPECT_EQ(row.Key, "AttackSetting");
    EXPECT_EQ(row.Valuse, "True");
  }
  {
    auto table = LoadCells<GuildWarRankTable>({{"3", "1", "Range", "10", "", "G_10"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildwarrank& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 3);
    EXPECT_EQ(row.RewardGroupKey, 1);
    EXPECT_EQ(row.RankType, "Range");
    EXPECT_EQ(row.RankCount, 10);
    EXPECT_EQ(row.GuildPointReward, 0);
    EXPECT_EQ(row.GuildArenaRankRewardGroup, "G_10");
  }
  {
    std::vector<std::string> cells = {"5", "G_10"};
    for (int k = 1; k <= 55; ++k) cells.push_back(k == 30 ? "" : "ITEM,1," + std::to_string(k));
    auto table = LoadCells<GuildWarRankRewardTable>({cells});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildwarrankreward& row = *(*table)->List.at(0);
    EXPECT_EQ(row.GuildArenaRankRewardGroup, "G_10");
    ASSERT_EQ(row.RankNReward.size(), 55u);
    EXPECT_EQ(row.RankNReward[0], "ITEM,1,1");
    EXPECT_EQ(row.RankNReward[6], "ITEM,1,7");
    EXPECT_EQ(row.RankNReward[29], "");
    EXPECT_EQ(row.RankNReward[54], "ITEM,1,55");
  }
  {
    auto table = LoadCells<GuildWarRankGroupTable>({{"1", "12", "3"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildwarrankgroup& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Season, 12);
    EXPECT_EQ(row.RewardGroupKey, 3);
  }
  {
    auto table = LoadCells<GuildWarTacticTable>({{"2", "1,2,3", "4,13,22"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Guildwartactic& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TacticID, 2);
    EXPECT_EQ(row.Class, "1,2,3");
    EXPECT_EQ(row.Position, "4,13,22");
  }
}

TEST(GuildWarTablesTest, IntegerSettings) {
  struct Case {
    const char* value;
    int32_t read;
  };
  const Case cases[] = {
      {"30", 30}, {" 7 ", 7},      {"-3", -3},          {"", 0},  // missing
      {"abc", 0}, {"1.5", 0},      {"2147483648", 0},   {"CURRENCY,STAR,50", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GuildWarSettingInt(c.value), c.read) << c.value;
}

TEST(GuildWarTablesTest, PositionOfAPermissionRow) {
  struct Case {
    const char* text;
    GuildWarPosition position;
  };
  const Case cases[] = {
      {"General", GuildWarPosition::General},
      {"AttackCaptain", GuildWarPosition::AttackCaptain},
      {"Defender", GuildWarPosition::Defender},
      {"attackcaptain", GuildWarPosition::None},  // names are matched exactly
      {"", GuildWarPosition::None},
      {"Captain", GuildWarPosition::None},
  };
  for (const Case& c : cases) {
    TableData_Guildwarorganize row;
    row.Position = c.text;
    EXPECT_EQ(GuildWarOrganizePosition(row), c.position) << c.text;
  }
}

TEST(GuildWarTablesTest, PermissionRowsSetThePositionStatus) {
  auto table = LoadCells<GuildWarOrganizeTable>({
      {"AttackCaptain", "MaximumDispatch", "5"},
      {"AttackCaptain", "DispatchChar", " 3 "},
      {"AttackCaptain", "Combat", "True"},
      {"AttackCaptain", "AttackSetting", "true"},
      {"AttackCaptain", "DefenceSetting", "FALSE"},
      {"AttackCaptain", "DefencePickDispatch", "TRUE"},
      {"AttackCaptain", "Unknown", "True"},          // names no field
      {"AttackCaptain", "attackdispatch", "True"},   // field names are exact
      {"AttackCaptain", "Position", "General"},      // not a permission
      {"AttackCaptain", "AttackFormationSelect", "yes"},  // not a boolean
      {"AttackCaptain", "MaximumDispatch", "many"},  // not an integer: the 5 stays
  });
  ASSERT_TRUE(table.ok()) << table.error().message;

  GuildPositionStatus status;
  status.Position = GuildWarPosition::AttackCaptain;
  status.DefenceSetting = true;
  std::vector<bool> set;
  for (const auto& row : (*table)->List) set.push_back(status.SetField(row->Key, row->Valuse));

  EXPECT_EQ(set, (std::vector<bool>{true, true, true, true, true, true, false, false, false,
                                    false, false}));
  EXPECT_EQ(status.Position, GuildWarPosition::AttackCaptain);
  EXPECT_EQ(status.MaximumDispatch, 5);
  EXPECT_EQ(status.DispatchChar, 3);
  EXPECT_TRUE(status.Combat);
  EXPECT_TRUE(status.AttackSetting);
  EXPECT_FALSE(status.AttackDispatch);
  EXPECT_FALSE(status.AttackFormationSelect);
  EXPECT_FALSE(status.DefenceSetting);
  EXPECT_TRUE(status.DefencePickDispatch);

  status.Reset();
  EXPECT_EQ(status.Position, GuildWarPosition::None);
  EXPECT_EQ(status.MaximumDispatch, 0);
  EXPECT_FALSE(status.Combat);
  EXPECT_FALSE(status.DefencePickDispatch);
}

TEST(GuildWarTablesTest, TierTypeIsNamedExactly) {
  struct Case {
    const char* text;
    ArenaRankType type;
  };
  const Case cases[] = {{"Rank", ArenaRankType::Rank},  {"Range", ArenaRankType::Range},
                        {"range", ArenaRankType::None}, {"RANK", ArenaRankType::None},
                        {"", ArenaRankType::None},      {"Top", ArenaRankType::None}};
  for (const Case& c : cases) {
    TableData_Guildwarrank row;
    row.RankType = c.text;
    EXPECT_EQ(GuildWarRankTierType(row), c.type) << c.text;
  }
}

TEST(GuildWarTablesTest, MemberRewardByRank) {
  TableData_Guildwarrankreward row;
  for (int k = 1; k <= 55; ++k) row.RankNReward.push_back("r" + std::to_string(k));
  struct Case {
    int32_t rank;
    const char* reward;  // nullptr: no reward
  };
  const Case cases[] = {{1, "r1"}, {2, "r2"}, {55, "r55"}, {56, nullptr}, {0, nullptr},
                        {-1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    const std::string* reward = GuildWarRankMemberReward(row, c.rank);
    if (!c.reward) {
      EXPECT_EQ(reward, nullptr);
    } else {
      ASSERT_NE(reward, nullptr);
      EXPECT_EQ(*reward, c.reward);
    }
  }
  // A row made outside a loader has no ranks at all.
  EXPECT_EQ(GuildWarRankMemberReward(TableData_Guildwarrankreward{}, 1), nullptr);
}

TEST(GuildWarTablesTest, TacticPlaces) {
  struct Case {
    const char* text;
    std::vector<int32_t> places;
  };
  const Case cases[] = {
      {"4,13,22", {4, 13, 22}},
      {"", {}},
      {"1,,x,3", {1, 3}},
      {" 2 ,5", {2, 5}},
  };
  for (const Case& c : cases) {
    TableData_Guildwartactic row;
    row.Position = c.text;
    EXPECT_EQ(GuildWarTacticPositions(row), c.places) << c.text;
  }
}

}  // namespace
