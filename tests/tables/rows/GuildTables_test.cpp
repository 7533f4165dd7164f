/*
 * Checks the helpers that interpret guild rows: crest id lists, boss types, hunting reward steps
 * and equipment chests. Rows are built in memory with just the fields a helper needs. The step
 * test also compares pointers, to tell a row taken from the table from one built on the fly.
 */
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

ZK_ROWS_TEST_EVERY_TABLE(GuildTablesTest, ZK_TABLES_Guild)

TEST(GuildTablesTest, CrestUnlockIds) {
  struct Case {
    const char* text;
    std::vector<int32_t> ids;
  };
  // Pieces that are empty or not a number are dropped without losing the rest, and the order is
  // kept: "1,,x,4" gives 1 and 4.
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
  // Text that names no type falls back to NULL_, and a number is taken as the enum's value, so "1"
  // reads as EPIC.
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
  // The enumerator needs its underscore because NULL is a macro, yet its printed name must be
  // without it.
  EXPECT_EQ(engine::enum_name(GUILD_BOSSTYPE::NULL_), "NULL");
}

Shared<const TableData_Guildhuntingreward> Step(int32_t index, int32_t step, int64_t damage) {
  auto row = std::make_shared<TableData_Guildhuntingreward>();
  row->index = index;
  row->HuntingRewardID = 40;
  row->HuntingRewardStep = step;
  row->StepUpDamage = damage;
  row->HuntingBasicReward = "CURRENCY,GOLD," + std::to_string(step);
  // A rate and an id give every step a chest to show, so the empty chest list expected for the
  // built step proves that rewards were not copied.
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
  // The match is the first row whose StepUpDamage is greater than the damage. 499 is below 500 and
  // stays in step 2, while 500 moves on to step 3.
  const Case cases[] = {
      {-5, 1},  {0, 1},   {99, 1},  {100, 2},  // a damage equal to StepUpDamage is the next step
      {499, 2}, {500, 3}, {999, 3}, {1000, 4}, {5000000000LL, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    Shared<const TableData_Guildhuntingreward> found = FindHuntingRewardStep(group, c.damage);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->HuntingRewardStep, c.step);
    if (c.step <= 3) {
      // Comparing pointers proves that the group's own row is returned, not a copy.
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
  // Chests follow their letters, and skipped ones leave no empty entry. The rate of -1 does not
  // skip G, and D keeps 301 after its unreadable "x" is dropped. E and F were never set and add
  // nothing.
  const std::vector<std::vector<int32_t>> expected = {{101, 102}, {301}, {701}};
  EXPECT_EQ(HuntingEquipChests(row), expected);
}

}  // namespace
