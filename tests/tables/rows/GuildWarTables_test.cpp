/*
 * Checks how guild war table text becomes typed values: settings, positions, tier types, member
 * rewards and tactic places. Apart from the permission test, the tests walk a list of cases and
 * compare the reader's answer for each. The permission test loads rows as a table and feeds them
 * in order to a single status object, so each row acts on what the earlier ones left behind.
 * Unreadable text leads to a neutral answer or is left out, not to an error.
 */
#include "tables/rows/GuildWarTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/content/guild/GuildPositionStatus.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::LoadCells;
using ZKShare::Define::GuildWarPosition;

ZK_ROWS_TEST_EVERY_TABLE(GuildWarTablesTest, ZK_TABLES_GuildWar)

TEST(GuildWarTablesTest, IntegerSettings) {
  struct Case {
    const char* value;
    int32_t read;
  };
  // Spaces around the number are ignored, but the rest must be a whole 32-bit integer: "1.5" gives
  // 0, not 1, and 2147483648, one above the int32_t maximum, gives 0 instead of wrapping. A caller
  // therefore can't tell a setting of 0 from a missing or malformed one.
  const Case cases[] = {
      {"30", 30}, {" 7 ", 7}, {"-3", -3},        {"", 0},  // missing
      {"abc", 0}, {"1.5", 0}, {"2147483648", 0}, {"CURRENCY,STAR,50", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GuildWarSettingInt(c.value), c.read) << c.value;
}

TEST(GuildWarTablesTest, PositionOfAPermissionRow) {
  struct Case {
    const char* text;
    GuildWarPosition position;
  };
  // The whole name has to match: "Captain" gives None although "AttackCaptain" ends with it.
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
  // Each row is position, key, value. MaximumDispatch comes twice on purpose: the later,
  // unreadable value must leave the earlier 5 in place.
  auto table = LoadCells<GuildWarOrganizeTable>({
      {"AttackCaptain", "MaximumDispatch", "5"},
      {"AttackCaptain", "DispatchChar", " 3 "},
      {"AttackCaptain", "Combat", "True"},
      {"AttackCaptain", "AttackSetting", "true"},
      {"AttackCaptain", "DefenceSetting", "FALSE"},
      {"AttackCaptain", "DefencePickDispatch", "TRUE"},
      {"AttackCaptain", "Unknown", "True"},               // names no field
      {"AttackCaptain", "attackdispatch", "True"},        // field names are exact
      {"AttackCaptain", "Position", "General"},           // not a permission
      {"AttackCaptain", "AttackFormationSelect", "yes"},  // not a boolean
      {"AttackCaptain", "MaximumDispatch", "many"},       // not an integer: the 5 stays
  });
  ASSERT_TRUE(table.ok()) << table.error().message;

  GuildPositionStatus status;
  status.Position = GuildWarPosition::AttackCaptain;
  // Starts true so that the "FALSE" row has something to change; from false, a written false would
  // look the same as no write.
  status.DefenceSetting = true;
  std::vector<bool> set;
  // SetField tells whether it accepted the pair. The answers are kept in row order, so the first
  // six are true and the last five, which are refused, are false.
  for (const auto& row : (*table)->List) set.push_back(status.SetField(row->Key, row->Valuse));

  // The outer parentheses keep the commas of the braced list inside one macro argument.
  EXPECT_EQ(set, (std::vector<bool>{true, true, true, true, true, true, false, false, false, false,
                                    false}));
  EXPECT_EQ(status.Position, GuildWarPosition::AttackCaptain);
  EXPECT_EQ(status.MaximumDispatch, 5);
  EXPECT_EQ(status.DispatchChar, 3);
  EXPECT_TRUE(status.Combat);
  EXPECT_TRUE(status.AttackSetting);
  EXPECT_FALSE(status.AttackDispatch);
  EXPECT_FALSE(status.AttackFormationSelect);
  EXPECT_FALSE(status.DefenceSetting);
  EXPECT_TRUE(status.DefencePickDispatch);

  // Reset clears the position along with the permissions, so a reused status needs its Position
  // set again.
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
  // Rank k sits at index k - 1, so "r1" is element 0 and "r55" element 54.
  for (int k = 1; k <= 55; ++k) row.RankNReward.emplace_back("r" + std::to_string(k));
  struct Case {
    int32_t rank;
    const char* reward;  // nullptr: no reward
  };
  // Ranks outside 1 to 55 give a null pointer; they are not clamped to the nearest reward.
  const Case cases[] = {{1, "r1"},     {2, "r2"},    {55, "r55"},
                        {56, nullptr}, {0, nullptr}, {-1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    const TableData::TableText* reward = GuildWarRankMemberReward(row, c.rank);
    if (!c.reward) {
      EXPECT_EQ(reward, nullptr);
    } else {
      // An ASSERT, since the next line dereferences the pointer.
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
  // A part that is no integer is dropped, not read as 0, so "1,,x,3" yields two places and an
  // index in the result need not match the part's index in the text.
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
