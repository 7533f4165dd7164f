#include "tables/rows/HousingTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/FakeCSVTableSource.h"
#include "tables/rows/EventHousingRowChecks.h"

namespace {

using engine::TimeSpan;
using rows_test::Signature;
using TILE_PATTERN = HousingTile::TILE_PATTERN;

TEST(HousingTablesTest, ColumnsAsTheFilesWriteThem) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {Signature<TableData::HousingTable>(), "Text Name, Text Value"},
      {Signature<TableData::HousingDismissTable>(),
       "Int index, Text FurnitureGrade, Text DismissReward"},
      {Signature<TableData::HousingFloorTable>(),
       "Int Floor, Text Floor_OpenCost, Int Floor_OpenFastCost, Int Floor_HeroCountMax, "
       "Int FloorWaste_Count, Text FloorWaste_ClearCost, Int FloorWaste_HeroCount, "
       "Int FloorWaste_ClearTime, Int FloorWaste_FastCost, Int FurnitureEffectUseValue, "
       "Int OpenTimeUnlock"},
      {Signature<TableData::HousingGachaTable>(),
       "Int GachaListGroup, Int FurnitureID, Float Furniture_GachaPercent"},
      {Signature<TableData::HousingFloorPatternTable>(),
       "Text PatternID, Text Pattern, Text StairImage, Text Image"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(HousingTablesTest, EveryTableLoadsFromAFixture){ZK_ROWS_TEST_LOAD_ALL(ZK_TABLES_Housing)}

TEST(HousingTablesTest, ReadsFloorsFromTheirFile) {
  tables_test::ScopedFakeSource source;
  source->AddToBank("HousingFloor.csv", TableData::HousingFloorTable::FixtureCells({
                                            {"0", "", "", "3", "", "", "", "", "", "2", ""},
                                            {"2", "CURRENCY,gold,5000", "90", "4", "6",
                                             "CURRENCY,gold,100", "2", "120", "30", "1", "60"},
                                        }));
  auto table = TableData::HousingFloorTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->Floor, 0);
  EXPECT_EQ(list[0]->Floor_OpenFastCost, 0);  // empty int cell
  EXPECT_EQ(list[0]->Floor_HeroCountMax, 3);
  EXPECT_EQ(list[1]->Floor_OpenCost, "CURRENCY,gold,5000");
  EXPECT_EQ(list[1]->Floor_OpenFastCost, 90);
  EXPECT_EQ(list[1]->FloorWaste_Count, 6);
  EXPECT_EQ(list[1]->FloorWaste_ClearCost, "CURRENCY,gold,100");
  EXPECT_EQ(list[1]->FloorWaste_HeroCount, 2);
  EXPECT_EQ(list[1]->FloorWaste_ClearTime, 120);
  EXPECT_EQ(list[1]->FloorWaste_FastCost, 30);
  EXPECT_EQ(list[1]->FurnitureEffectUseValue, 1);
  EXPECT_EQ(list[1]->OpenTimeUnlock, 60);
}

TEST(HousingTablesTest, HeadersMustBeSpeltAsTheFilesSpellThem) {
  // The floor columns mix the "Floor_" and "FloorWaste_" prefixes.
  rows_test::ExpectMisspeltColumnFails<TableData::HousingFloorTable>("FloorWaste_ClearTime",
                                                                     "Floor_ClearTime");
  rows_test::ExpectMisspeltColumnFails<TableData::HousingFloorTable>("Floor_OpenFastCost",
                                                                     "FloorOpenFastCost");
}

TEST(HousingTablesTest, FastFinishPrice) {
  struct Case {
    const char* name;
    TimeSpan left;
    int32_t totalMinutes;
    int32_t fastCost;
    int32_t price;
  };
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

Shared<const TableData::TableData_Housingfloor> Floor(int32_t floor, int32_t effectUse) {
  auto row = std::make_shared<TableData::TableData_Housingfloor>();
  row->Floor = floor;
  row->FurnitureEffectUseValue = effectUse;
  return row;
}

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
    EXPECT_EQ(TableData::GetFloorTileImage(row, -3), c.odd);
  }
  EXPECT_EQ(engine::enum_name(TILE_PATTERN::CHECK), "CHECK");
}

}  // namespace
