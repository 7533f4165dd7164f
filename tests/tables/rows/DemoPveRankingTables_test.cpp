/*
 * Checks how a challenge row's comma-separated texts become a list of ten enemy places, and how
 * the next clear reward is picked. The two list parsers are tested by themselves first;
 * PveChallengeEnemies is then run on the row from ThreeEnemyChallenge, which the edge cases alter
 * one column at a time. Its second argument picks the entry of Enemy_LV_N and Enemy_Tier_N,
 * counted from 0.
 */
#include "tables/rows/DemoPveRankingTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(DemoPveRankingTablesTest, ZK_TABLES_DemoPveRanking)

TEST(DemoPveRankingTablesTest, ChallengeListTexts) {
  struct Case {
    const char* text;
    std::vector<int32_t> ints;
    std::vector<float> floats;
  };
  // A part that is no number is dropped rather than read as 0, so the 7 in the second text moves
  // up to index 1. The integer list rounds: 1.5 gives 2, while the float list keeps 1.5.
  const Case cases[] = {
      {"[101, 102]", {101, 102}, {101.0f, 102.0f}},
      {"\"5\",x,,7", {5, 7}, {5.0f, 7.0f}},
      {"1.5,2", {2}, {1.5f, 2.0f}},
      {"", {}, {}},
      {"[ ]", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PveChallengeIntList(c.text), c.ints);
    EXPECT_EQ(PveChallengeFloatList(c.text), c.floats);
  }
}

// Entry 2 of the level and tier columns is empty and entry 3 has three levels but one tier; the
// edge cases depend on both, so changing them here changes those results.
TableData_Pvechallenge ThreeEnemyChallenge() {
  TableData_Pvechallenge row;
  row.Challenge_ID = 7;
  row.Enemy_Formation = "9,2,5";
  row.Enemy_ID = "[101, 102, 103]";
  row.Enemy_Grade = "4,5,6";
  row.Enemy_Eq = "1,2,3,4,5,6,7,8,9";
  row.Enemy_AddHP = "0, 100.5, 0";
  row.Enemy_LV_N = {"1,1,1", "10,20,30", "", "5,5,5"};
  row.Enemy_Tier_N = {"0,0,0", "1,2,3", "", "1"};
  return row;
}

TEST(DemoPveRankingTablesTest, ChallengeEnemiesFillTheListedPlacesInOrder) {
  auto enemies = PveChallengeEnemies(ThreeEnemyChallenge(), 1);
  ASSERT_TRUE(enemies.has_value());
  ASSERT_EQ(enemies->size(), 10u);
  struct Expected {
    int32_t place;
    int32_t unit, level, grade, tier;
    float addHP;
    std::vector<int32_t> equips;
  };
  // Places are filled in ascending order, whatever the order of the formation text; the last
  // enemy has only one equipment id left.
  const Expected expected[] = {
      {2, 101, 10, 4, 1, 0.0f, {1, 2, 3, 4}},
      {5, 102, 20, 5, 2, 100.5f, {5, 6, 7, 8}},
      {9, 103, 30, 6, 3, 0.0f, {9}},
  };
  for (int32_t place = 1; place <= 10; ++place) {
    SCOPED_TRACE(place);
    // Places count from 1 and the list from 0, so place 2 is index 1.
    const PveChallengeEnemy& slot = (*enemies)[static_cast<size_t>(place - 1)];
    const Expected* e = nullptr;
    for (const Expected& x : expected) {
      if (x.place == place) e = &x;
    }
    if (!e) {
      EXPECT_EQ(slot.unitID, 0);
      EXPECT_TRUE(slot.equipIDs.empty());
      continue;
    }
    EXPECT_EQ(slot.unitID, e->unit);
    EXPECT_EQ(slot.level, e->level);
    EXPECT_EQ(slot.grade, e->grade);
    EXPECT_EQ(slot.tier, e->tier);
    EXPECT_EQ(slot.addHP, e->addHP);
    EXPECT_EQ(slot.equipIDs, e->equips);
  }
}

TEST(DemoPveRankingTablesTest, ChallengeEnemiesEdgeCases) {
  // An empty Enemy_ID builds no list at all; so does a difficulty beyond the four columns.
  TableData_Pvechallenge row = ThreeEnemyChallenge();
  EXPECT_TRUE(PveChallengeEnemies(row, 0).has_value());
  EXPECT_FALSE(PveChallengeEnemies(row, -1).has_value());
  EXPECT_FALSE(PveChallengeEnemies(row, 4).has_value());
  EXPECT_FALSE(PveChallengeEnemies(TableData_Pvechallenge{}, 0).has_value());
  row.Enemy_ID = "";
  EXPECT_FALSE(PveChallengeEnemies(row, 1).has_value());

  // Difficulty 2 has no levels and difficulty 3 one tier: the places without them stay empty.
  row = ThreeEnemyChallenge();
  auto noLevels = PveChallengeEnemies(row, 2);
  ASSERT_TRUE(noLevels.has_value());
  for (const PveChallengeEnemy& slot : *noLevels) EXPECT_EQ(slot.unitID, 0);
  // Entry 3 has levels 5,5,5 but the single tier 1, so enemy 101 alone is complete and stands at
  // index 1, place 2.
  auto oneTier = PveChallengeEnemies(row, 3);
  ASSERT_TRUE(oneTier.has_value());
  EXPECT_EQ((*oneTier)[1].unitID, 101);
  EXPECT_EQ((*oneTier)[4].unitID, 0);
  EXPECT_EQ((*oneTier)[8].unitID, 0);

  // Formation parts that are no place from 1 to 10 are skipped; brackets are not stripped there.
  row.Enemy_Formation = "0,11,x,[4, 3";
  // "[4" keeps its bracket and is no number, which leaves 3 as the sole place: enemy 101 takes
  // index 2, and the other two enemies have nowhere to go.
  auto one = PveChallengeEnemies(row, 1);
  ASSERT_TRUE(one.has_value());
  for (size_t i = 0; i < one->size(); ++i) {
    EXPECT_EQ((*one)[i].unitID, i == 2 ? 101 : 0) << i;
  }
}

TEST(DemoPveRankingTablesTest, NextClearReward) {
  std::vector<Shared<const TableData_Pveclearreward>> rows;
  for (int32_t count : {5, 10, 20}) {
    auto row = std::make_shared<TableData_Pveclearreward>();
    row->ClearCount = count;
    rows.push_back(row);
  }
  struct Case {
    int32_t clears;
    int32_t next;  // 0: none
  };
  // The next reward is the first row whose ClearCount lies above the clears, so 4 gives 5 but 5
  // gives 10. The rows are in ascending order here.
  const Case cases[] = {{0, 5}, {4, 5}, {5, 10}, {19, 20}, {20, 0}, {-3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clears);
    const TableData_Pveclearreward* next = NextPveClearReward(rows, c.clears);
    EXPECT_EQ(next ? next->ClearCount : 0, c.next);
  }
  EXPECT_EQ(NextPveClearReward({}, 0), nullptr);
}

}  // namespace
