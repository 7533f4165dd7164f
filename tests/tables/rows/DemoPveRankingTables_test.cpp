#include "tables/rows/DemoPveRankingTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/rows/BalanceRowCells.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(DemoPveRankingTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<DemoDataTable>(
          "Index:Int,Hero_Buff:Int,Ally1_ID:Int,Ally2_ID:Int,Ally_Grade:Int,Ally_Tier:Int,"
          "Ally_LV:Int,Ally_Time:Float,Ally_Qty:Int,Enemy1_ID:Int,Enemy2_ID:Int,Enemy_Grade:Int,"
          "Enemy_Tier:Int,Enemy_LV:Int,Enemy_Time:Float,Enemy_Qty:Int"),
      Checks<PveNoblityTable>(
          "idx:Int,Noblity:Text,Challenge1_ID:Int,Challenge2_ID:Int,Challenge3_ID:Int,"
          "AccountReward_T1:Text,AccountReward_T2:Text,AccountReward_T3:Text,"
          "AccountReward_T4:Text,AccountReward_T5:Text,AccountReward_T6:Text,"
          "AccountReward_T7:Text"),
      Checks<PveChallengeTable>(
          "Challenge_ID:Int,Challenge_Name:Text,Challenge_Lv:Int,Clear_Reward:Text,"
          "Clear_UserExp:Int,Ally_Formation:Text,Enemy_Formation:Text,Enemy_ID:Text,"
          "Enemy_Grade:Text,Enemy_Eq:Text,Enemy_AddHP:Text,Bg_Map:Int,Enemy_LV_1:Text,"
          "Enemy_LV_2:Text,Enemy_LV_3:Text,Enemy_LV_4:Text,Enemy_Tier_1:Text,Enemy_Tier_2:Text,"
          "Enemy_Tier_3:Text,Enemy_Tier_4:Text"),
      Checks<PveClearRewardTable>("ClearCount:Int,Reward:Text"),
  });
}

TEST(DemoPveRankingTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<DemoDataTable>({{"1001", "700", "2001", "2002", "4", "", "30", "2.5",
                                            "3", "3001", "3002", "5", "1", "40", "1.5", "4"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Demodata& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 1001);
    EXPECT_EQ(row.Hero_Buff, 700);
    EXPECT_EQ(row.Ally2_ID, 2002);
    EXPECT_EQ(row.Ally_Tier, 0);  // an empty int cell
    EXPECT_EQ(row.Ally_Time, 2.5f);
    EXPECT_EQ(row.Ally_Qty, 3);
    EXPECT_EQ(row.Enemy1_ID, 3001);
    EXPECT_EQ(row.Enemy_LV, 40);
    EXPECT_EQ(row.Enemy_Time, 1.5f);
    EXPECT_EQ(row.Enemy_Qty, 4);
  }
  {
    auto table = LoadCells<PveNoblityTable>(
        {{"2", "Count", "11", "12", "", "r1", "r2", "r3", "r4", "r5", "", "r7"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Pvenoblity& row = *(*table)->List.at(0);
    EXPECT_EQ(row.idx, 2);
    EXPECT_EQ(row.Noblity, "Count");  // kept as written; readers upper-case it
    EXPECT_EQ(row.Challenge2_ID, 12);
    EXPECT_EQ(row.Challenge3_ID, 0);
    EXPECT_EQ(row.AccountReward_TN,
              (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5", "", "r7"}));
  }
  {
    auto table = LoadCells<PveChallengeTable>({{"7", "pve_name_7", "3", "CURRENCY,GOLD,10",
                                                "",  "1,2",        "4", "[101]",
                                                "5", "1,2,3,4",    "0", "12",
                                                "1", "2",          "3", "4",
                                                "a", "b",          "c", "d"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Pvechallenge& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Challenge_ID, 7);
    EXPECT_EQ(row.Challenge_Lv, 3);
    EXPECT_EQ(row.Clear_UserExp, 0);
    EXPECT_EQ(row.Enemy_ID, "[101]");
    EXPECT_EQ(row.Bg_Map, 12);
    EXPECT_EQ(row.Enemy_LV_N, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(row.Enemy_Tier_N, (std::vector<std::string>{"a", "b", "c", "d"}));
  }
  {
    auto table = LoadCells<PveClearRewardTable>({{"5", "CURRENCY,STAR,100"}, {"", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    ASSERT_EQ((*table)->List.size(), 2u);
    EXPECT_EQ((*table)->List[0]->ClearCount, 5);
    EXPECT_EQ((*table)->List[0]->Reward, "CURRENCY,STAR,100");
    EXPECT_EQ((*table)->List[1]->ClearCount, 0);
  }
}

TEST(DemoPveRankingTablesTest, ChallengeListTexts) {
  struct Case {
    const char* text;
    std::vector<int32_t> ints;
    std::vector<float> floats;
  };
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
  auto oneTier = PveChallengeEnemies(row, 3);
  ASSERT_TRUE(oneTier.has_value());
  EXPECT_EQ((*oneTier)[1].unitID, 101);
  EXPECT_EQ((*oneTier)[4].unitID, 0);
  EXPECT_EQ((*oneTier)[8].unitID, 0);

  // Formation parts that are no place from 1 to 10 are skipped; brackets are not stripped there.
  row.Enemy_Formation = "0,11,x,[4, 3";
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
  const Case cases[] = {{0, 5}, {4, 5}, {5, 10}, {19, 20}, {20, 0}, {-3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clears);
    const TableData_Pveclearreward* next = NextPveClearReward(rows, c.clears);
    EXPECT_EQ(next ? next->ClearCount : 0, c.next);
  }
  EXPECT_EQ(NextPveClearReward({}, 0), nullptr);
}

}  // namespace
