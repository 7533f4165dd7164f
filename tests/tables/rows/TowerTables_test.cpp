/*
 * Runs the generic checks over the tower tables and tests two helpers: one tells from a text of
 * day names whether a weekday is open, the other picks the highest enabled floor. Each helper runs
 * over a list of cases.
 */
#include "tables/rows/TowerTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(TowerTablesTest, ZK_TABLES_Tower)

TEST(TowerTablesTest, OpenDays) {
  // Days count from Sunday as 0, which is also the day an unknown name falls back to.
  constexpr int32_t kSun = 0, kMon = 1, kTue = 2, kWed = 3, kThu = 4, kSat = 6;
  struct Case {
    const char* enterDay;
    int32_t today;
    bool open;
  };
  // The blank after a comma belongs to its piece: in "[MON, THU]" the second piece is " THU",
  // which names no day and so opens Sunday instead of Thursday.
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
  // The highest ID counts, not the last place in the list: of 5, 2 and a disabled 9 the answer is
  // 5. Zero means that no floor is enabled.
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
