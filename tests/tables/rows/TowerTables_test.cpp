#include "tables/rows/TowerTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

constexpr const char* kFloorColumns = "FloorID:Int,BattleID:Int,Enable:Bool,Rewards:Text";

TEST(TowerTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<TowerTable>("Index:Int,TowerId:Text,EnterDay:Text,UseFaction:Int,"
                         "DailyChallengeFloor:Int,ContentId:Text"),
      Checks<TowerNormalTable>(kFloorColumns),
      Checks<TowerFireTable>(kFloorColumns),
      Checks<TowerWindTable>(kFloorColumns),
      Checks<TowerNaturalTable>(kFloorColumns),
      Checks<TowerWaterTable>(kFloorColumns),
  });
}

TEST(TowerTablesTest, TowerRowsReadTheirCells) {
  auto table = LoadCells<TowerTable>({
      {"1", "NORMALTOWER", "ALL", "0", "5", "StageTower"},
      {"3", "FIRETOWER", "[MON,THU]", "1", "", "StageTowerFire"},
  });
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->DailyChallengeFloor, 5);
  const TableData_Tower& fire = *list[1];
  EXPECT_EQ(fire.Index, 3);
  EXPECT_EQ(fire.TowerId, "FIRETOWER");
  EXPECT_EQ(fire.EnterDay, "[MON,THU]");
  EXPECT_EQ(fire.UseFaction, 1);
  EXPECT_EQ(fire.DailyChallengeFloor, 0);  // an empty int cell
  EXPECT_EQ(fire.ContentId, "StageTowerFire");
}

// The five floor tables share one layout; each reads it into its own row record.
template <class Table>
void CheckFloorTable() {
  SCOPED_TRACE(std::string(Table::TableName));
  auto table = LoadCells<Table>({
      {"1", "1001", "true", "CURRENCY,GOLD,100"},
      {"2", "", "FALSE", ""},
  });
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  const TableData_Towerfloor& first = *list[0];
  EXPECT_EQ(first.FloorID, 1);
  EXPECT_EQ(first.BattleID, 1001);
  EXPECT_TRUE(first.Enable);
  EXPECT_EQ(first.Rewards, "CURRENCY,GOLD,100");
  EXPECT_EQ(list[1]->FloorID, 2);
  EXPECT_EQ(list[1]->BattleID, 0);
  EXPECT_FALSE(list[1]->Enable);
  EXPECT_EQ(list[1]->Rewards, "");
}

TEST(TowerTablesTest, FloorTablesReadTheSharedLayout) {
  CheckFloorTable<TowerNormalTable>();
  CheckFloorTable<TowerFireTable>();
  CheckFloorTable<TowerWindTable>();
  CheckFloorTable<TowerNaturalTable>();
  CheckFloorTable<TowerWaterTable>();
}

TEST(TowerTablesTest, OpenDays) {
  constexpr int32_t kSun = 0, kMon = 1, kTue = 2, kWed = 3, kThu = 4, kSat = 6;
  struct Case {
    const char* enterDay;
    int32_t today;
    bool open;
  };
  const Case cases[] = {
      {"[MON,THU]", kMon, true},
      {"[MON,THU]", kThu, true},
      {"[MON,THU]", kTue, false},
      {"[MON,THU]", kSun, false},
      {"MON,WED", kWed, true},  // brackets are optional
      {"all", kSat, true},
      {"ALL", kTue, true},
      {"[ALL,MON]", kWed, true},
      {"[TUE,MON]", kMon, true},
      {"", kSun, false},  // never open, not even on the parser's fallback day
      {"  ", kSun, false},
      {"[]", kSun, true},  // one empty piece: no day name, so it reads as Sunday
      // Day names match exactly; anything else reads as Sunday.
      {"[mon]", kMon, false},
      {"[mon]", kSun, true},
      {"[MON, THU]", kThu, false},
      {"[MON, THU]", kSun, true},
      {"Monday", kMon, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUnlockDay(c.enterDay, c.today), c.open)
        << "\"" << c.enterDay << "\" on day " << c.today;
  }
}

TEST(TowerTablesTest, HighestEnabledFloor) {
  auto floor = [](int32_t id, bool enable) {
    auto row = std::make_shared<TableData_Towerfire>();
    row->FloorID = id;
    row->Enable = enable;
    return Shared<const TableData_Towerfire>(row);
  };
  struct Case {
    const char* name;
    std::vector<Shared<const TableData_Towerfire>> floors;
    int32_t highest;
  };
  const Case cases[] = {
      {"disabled floors at the end", {floor(1, true), floor(2, true), floor(3, false)}, 2},
      {"a disabled floor between", {floor(1, true), floor(2, false), floor(3, true)}, 3},
      {"out of order", {floor(5, true), floor(2, true), floor(9, false)}, 5},
      {"none enabled", {floor(1, false)}, 0},
      {"empty", {}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HighestEnabledFloor(c.floors), c.highest) << c.name;
  }
}

}  // namespace
