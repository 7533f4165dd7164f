/*
 * Checks the housing rules computed from table rows: the price of finishing a job early, the limit
 * on effect furniture, the list of furniture that doesn't rotate, and the picture of a floor tile.
 * The price rule is tested directly with many times and costs, then through the two floor helpers
 * that feed it their own columns. The remaining tests build small rows in memory and compare the
 * answers, including those for malformed text, a null row and negative numbers.
 */
#include "tables/rows/HousingTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using engine::TimeSpan;
using TILE_PATTERN = HousingTileEnums::TILE_PATTERN;

ZK_ROWS_TEST_EVERY_TABLE(HousingTablesTest, ZK_TABLES_Housing)

TEST(HousingTablesTest, HeadersMustBeSpeltAsTheFilesSpellThem) {
  // The floor columns mix the "Floor_" and "FloorWaste_" prefixes.
  tables_test::ExpectMisspeltColumnFails<TableData::HousingFloorTable>("FloorWaste_ClearTime",
                                                                       "Floor_ClearTime");
  tables_test::ExpectMisspeltColumnFails<TableData::HousingFloorTable>("Floor_OpenFastCost",
                                                                       "FloorOpenFastCost");
}

// The price is worked out in two truncating steps. The minutes left, rounded up, become a whole
// percentage of the total, at most 100, and the price is that percentage of the fast cost. One
// second of 60 minutes counts as 1 minute, 1 * 100 / 60 = 1 percent, and 1 percent of 600 is 6;
// without the first truncation it would be 10.
TEST(HousingTablesTest, FastFinishPrice) {
  struct Case {
    const char* name;
    TimeSpan left;
    int32_t totalMinutes;
    int32_t fastCost;
    int32_t price;
  };
  // A total of 0 minutes gives price 0, so it must be caught before the division. The
  // 2'000'000'000 cases need arithmetic wider than 32 bits, because the cost times the percentage
  // overflows int32_t before the division by 100.
  const Case cases[] = {
      {"half the time left", TimeSpan::from_minutes(30), 60, 90, 45},
      {"the whole time left", TimeSpan::from_minutes(60), 60, 90, 90},
      {"a started minute counts whole", TimeSpan::from_seconds(30.2 * 60), 100, 50, 15},
      {"one second counts a minute", TimeSpan::from_seconds(1), 60, 600, 6},
      {"the percentage is truncated", TimeSpan::from_minutes(1), 3, 100, 33},
      {"the price is truncated", TimeSpan::from_minutes(1), 3, 10, 3},
      {"more time left than the job takes", TimeSpan::from_minutes(200), 60, 90, 90},
      {"the job is over", TimeSpan::from_minutes(-5), 60, 90, 0},
      {"exactly over", TimeSpan(), 60, 90, 0},
      {"no total time, time left", TimeSpan::from_minutes(5), 0, 90, 0},
      {"no total time, none left", TimeSpan(), 0, 90, 0},
      {"a large fast cost", TimeSpan::from_minutes(60), 60, 2'000'000'000, 2'000'000'000},
      {"a large fast cost, half", TimeSpan::from_minutes(30), 60, 2'000'000'000, 1'000'000'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableData::GetHousingFastFinishPrice(c.left, c.totalMinutes, c.fastCost), c.price);
  }

  // Opening and waste clearing each have their own time and cost. With 30 minutes left, opening is
  // 50 percent of 90 = 45 and clearing is 30 percent of 50 = 15; mixing up the columns would give
  // 27 or 25.
  TableData::TableData_Housingfloor floor;
  floor.OpenTimeUnlock = 60;
  floor.Floor_OpenFastCost = 90;
  floor.FloorWaste_ClearTime = 100;
  floor.FloorWaste_FastCost = 50;
  EXPECT_EQ(TableData::GetFloorOpenFastPrice(floor, TimeSpan::from_minutes(30)), 45);
  EXPECT_EQ(TableData::GetWasteClearFastPrice(floor, TimeSpan::from_minutes(30)), 15);
}

TEST(HousingTablesTest, NonrotatingFurniture) {
  struct Case {
    const char* value;
    std::vector<int32_t> ids;
  };
  // A part counts only if all of it is an integer that fits int32_t: "12x" is dropped instead of
  // being read as 12, and 99999999999 is dropped as too large, while -5 is kept.
  const Case cases[] = {
      {"", {}},
      {"1001", {1001}},
      {"1001,1002, 1003", {1001, 1002, 1003}},
      {"1001,,abc,12x,1004", {1001, 1004}},
      {"99999999999,-5", {-5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TableData::ParseNonrotatingFurniture(c.value), c.ids) << c.value;
  }
}

// Builds a floor row with just the two fields that the furniture limit depends on.
Shared<const TableData::TableData_Housingfloor> Floor(int32_t floor, int32_t effectUse) {
  auto row = std::make_shared<TableData::TableData_Housingfloor>();
  row->Floor = floor;
  row->FurnitureEffectUseValue = effectUse;
  return row;
}

// The limit is the sum of the effect use values of floors 0 up to the highest open one: 2, then 2
// + 1 = 3, 6 and 11. It stays 11 for floor 9, which has no row. The null row is skipped, and the
// 100 of floor -1 is never added, not even when the highest open floor is -1.
TEST(HousingTablesTest, EffectFurnitureLimit) {
  const std::vector<Shared<const TableData::TableData_Housingfloor>> floors = {
      Floor(0, 2), Floor(1, 1), Floor(2, 3), nullptr, Floor(3, 5), Floor(-1, 100)};
  struct Case {
    int32_t highestOpen;
    int64_t limit;
  };
  for (const Case& c :
       {Case{0, 2}, Case{1, 3}, Case{2, 6}, Case{3, 11}, Case{9, 11}, Case{-1, 0}}) {
    EXPECT_EQ(TableData::GetEffectFurnitureLimit(floors, c.highestOpen), c.limit)
        << "up to floor " << c.highestOpen;
  }
}

TEST(HousingTablesTest, FloorPatterns) {
  struct Case {
    const char* pattern;
    const char* image;
    TILE_PATTERN parsed;
    const char* even;  // the tile of an even second coordinate
    const char* odd;
  };
  // With ONE, the whole Image text is a single picture name, commas included; CHECK splits it at
  // the comma. An empty or unknown pattern falls back to ONE, which is why the empty pattern
  // returns "tile_a,tile_b" unsplit.
  const Case cases[] = {
      {"ONE", "tile_a", TILE_PATTERN::ONE, "tile_a", "tile_a"},
      {"CHECK", "tile_a,tile_b", TILE_PATTERN::CHECK, "tile_a", "tile_b"},
      {"check", "tile_a,tile_b", TILE_PATTERN::CHECK, "tile_a", "tile_b"},
      {"", "tile_a,tile_b", TILE_PATTERN::ONE, "tile_a,tile_b", "tile_a,tile_b"},
      {"STRIPE", "tile_a", TILE_PATTERN::ONE, "tile_a", "tile_a"},
      // A checkerboard with one picture: the odd tiles have none.
      {"CHECK", "tile_a", TILE_PATTERN::CHECK, "tile_a", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.image);
    TableData::TableData_Housingfloorpattern row;
    row.Pattern = c.pattern;
    row.Image = c.image;
    EXPECT_EQ(TableData::GetFloorPattern(row), c.parsed);
    EXPECT_EQ(TableData::GetFloorTileImage(row, 0), c.even);
    EXPECT_EQ(TableData::GetFloorTileImage(row, 4), c.even);
    EXPECT_EQ(TableData::GetFloorTileImage(row, 7), c.odd);
    // In C++ -3 % 2 is -1, so a parity check that compares with 1 would take this odd coordinate
    // for an even one.
    EXPECT_EQ(TableData::GetFloorTileImage(row, -3), c.odd);
  }
  EXPECT_EQ(engine::enum_name(TILE_PATTERN::CHECK), "CHECK");
}

}  // namespace
