/*
 * Checks how furniture rows become discounted prices, sale windows, limits, sizes, experience and
 * fast-finish costs. One test feeds CSV text through a fake source and reads the parsed row back,
 * while the tests after it set fields on rows in memory and hand them straight to the functions
 * they check. Local arrays keep each input beside its expected result. The experience and upgrade
 * tests share the level rows built by Levels().
 */
#include "tables/rows/FurnitureTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(FurnitureTablesTest, ZK_TABLES_Furniture)

engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // The result is dereferenced unchecked, so the fields must form a real date and time.
  return *engine::DateTime::from_fields(year, month, day, hour, minute, second);
}

// Each run of numbered columns is read by its column names, here interleaved in the file.
TEST(FurnitureTablesTest, RunsAreReadByColumnName) {
  tables_test::ScopedFakeSource source;
  // The file must be in the fake source before Create() runs. The "types" line under the header is
  // not data: the first row in List is the one with id 7.
  source->AddToBank("FurnitureHeroEffect.csv",
                    "HeroEffectID,HeroEffectName,GroupType,ParamType1,ParamQty1,ParamType2,"
                    "ParamQty2,ParamType3,ParamQty3\ntypes\n7,might,,ATK_P,0.1,,0,HP,-2.5\n");
  auto table = FurnitureHeroEffectTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Furnitureheroeffect& row = *(*table)->List.at(0);
  EXPECT_EQ(row.HeroEffectID, 7);
  EXPECT_EQ(row.HeroEffectName, "might");
  EXPECT_EQ(row.GroupType, "");
  // The empty second type keeps its place, so the same index in ParamTypeN and ParamQtyN still
  // describes one parameter.
  EXPECT_EQ(row.ParamTypeN, (std::vector<TableData::TableText>{"ATK_P", "", "HP"}));
  EXPECT_EQ(row.ParamQtyN, (std::vector<float>{0.1f, 0.0f, -2.5f}));
}

TEST(FurnitureTablesTest, SaleDiscount) {
  struct Case {
    const char* text;
    int64_t amount;
    // Empty means that no discount applies, which differs from a discount of 0 percent: "SALE;0"
    // has a value, "NONE" has none.
    std::optional<FurnitureSaleDiscount> discount;
    int64_t discounted;
  };
  // The price is amount * (100 - percent) / 100, rounded down: 150 at 20 percent gives 120, and 10
  // at 30 percent gives 7. The five billion case needs 64-bit arithmetic. Blanks around the
  // percentage are dropped, while those around the kind stay in the result.
  const Case cases[] = {
      {"SALE;20", 150, FurnitureSaleDiscount{"SALE", 20}, 120},
      {"SALE;20", 1000, FurnitureSaleDiscount{"SALE", 20}, 800},
      {"NONE", 150, std::nullopt, 150},
      {"", 150, std::nullopt, 150},
      {"  ", 150, std::nullopt, 150},
      // The kind is read upper-cased and kept as written for the badge.
      {"sale;25", 150, FurnitureSaleDiscount{"sale", 25}, 112},  // 112.5 truncated
      {"SALE; 30 ", 10, FurnitureSaleDiscount{"SALE", 30}, 7},
      {" sale ;10", 150, FurnitureSaleDiscount{" sale ", 10}, 135},
      {"NONE;20", 150, std::nullopt, 150},
      {"HALF;50", 150, std::nullopt, 150},  // no sale kind
      {"SALE;0", 150, FurnitureSaleDiscount{"SALE", 0}, 150},
      {"SALE;100", 150, FurnitureSaleDiscount{"SALE", 100}, 0},
      {"SALE;20", 5000000000LL, FurnitureSaleDiscount{"SALE", 20}, 4000000000LL},
      // Malformed percentages sell at full price instead of failing the shop.
      {"SALE", 150, std::nullopt, 150},
      {"SALE;", 150, std::nullopt, 150},
      {"SALE;twenty", 150, std::nullopt, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TableData_Furnitureshoplist row;
    row.Furniture_SaleDiscount = c.text;
    const std::optional<FurnitureSaleDiscount> discount = GetFurnitureSaleDiscount(row);
    // Both sides must agree before the block below, which reads c.discount whenever the parsed
    // discount has a value.
    ASSERT_EQ(discount.has_value(), c.discount.has_value());
    if (discount) {
      EXPECT_EQ(discount->kind, c.discount->kind);
      EXPECT_EQ(discount->percent, c.discount->percent);
    }
    // Runs for rows without a discount too, where the amount must come back unchanged.
    EXPECT_EQ(GetFurnitureDiscountedAmount(row, c.amount), c.discounted);
  }
}

TEST(FurnitureTablesTest, SalePeriodsAndCountdowns) {
  // A fixed clock lets the cases sit exactly one second or one day either side of a boundary.
  const engine::DateTime now = At(2024, 5, 10, 12, 0, 0);
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    bool locateMain;
    bool onSale;
    bool countdown;
  };
  // Both bounds belong to the sale. The countdown follows its own rule: it needs a readable
  // period, PeriodLocateMain unset and an end less than 3600 days after now. It does not ask
  // whether the sale is running, so an offer that ended a second ago still shows one. From
  // 2024-05-10, 2034-03-18 is 3599 days away and passes, while the next day does not.
  const Case cases[] = {
      {"no bounds: always on sale, no countdown", "", "", false, true, false},
      {"blank bounds are white space too", " ", "\t", false, true, false},
      {"ends now: still on sale", "2024-05-01", "2024-05-10 12:00:00", false, true, true},
      {"starts now", "2024-05-10 12:00:00", "2024-06-01", false, true, true},
      {"starts a second later", "2024-05-10 12:00:01", "", false, false, false},
      {"ended a second ago", "", "2024-05-10 11:59:59", false, false, true},
      {"countdown on the main view only", "", "2024-06-01", true, true, false},
      {"ends 3599 days ahead", "", "2034-03-18 12:00:00", false, true, true},
      {"ends 3600 days ahead", "", "2034-03-19 12:00:00", false, true, false},
      {"unreadable start: never on sale", "soon", "2024-06-01", false, false, false},
      {"unreadable end: never on sale", "2024-05-01", "2024-13-01", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableData_Furnitureshop row;
    row.Furniture_GroupSalePeriodStart = c.start;
    row.Furniture_GroupSalePeriodEnd = c.end;
    row.PeriodLocateMain = c.locateMain;
    EXPECT_EQ(IsFurnitureShopOnSale(row, now), c.onSale);
    EXPECT_EQ(IsFurnitureOfferCountdownShown(&row, now), c.countdown);
  }
  EXPECT_FALSE(IsFurnitureOfferCountdownShown(nullptr, now));  // an offer without its group

  // The bounds a blank period stands for.
  const std::optional<FurnitureSalePeriod> open = GetFurnitureSalePeriod(TableData_Furnitureshop{});
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->start, At(1, 1, 1));
  // This far end lies well beyond the 3600-day limit, which is why a row with a blank end shows no
  // countdown.
  EXPECT_EQ(open->end, At(9999, 12, 1));
}

TEST(FurnitureTablesTest, PlaceAndBuyLimits) {
  struct Case {
    int32_t limit;
    int32_t count;
    bool reached;
  };
  // A positive limit is reached as soon as the count equals it, and stays reached above it: limit
  // 3 allows a count of 2 but not 4.
  const Case cases[] = {
      {0, 0, false}, {0, 50, false}, {-1, 3, false},  // no limit
      {1, 0, false}, {1, 1, true},   {3, 2, false},  {3, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", count " << c.count);
    // Placing and buying are checked against the same expectations, so a change to one rule alone
    // fails here.
    TableData_Furniture piece;
    piece.Furniture_PlaceLimit = c.limit;
    EXPECT_EQ(IsFurniturePlaceLimitReached(piece, c.count), c.reached);
    TableData_Furnitureshoplist offer;
    offer.Furniture_BuyLimit = c.limit;
    EXPECT_EQ(IsFurnitureBuyLimitReached(offer, c.count), c.reached);
  }
}

TEST(FurnitureTablesTest, Footprint) {
  struct Case {
    const char* prefab;
    const char* footprint;
  };
  // Each expected size is the last three characters of the prefab name. The shorter "x1" comes
  // back whole, and an empty name gives "---".
  const Case cases[] = {
      {"Base2x2", "2x2"}, {"Base1x1", "1x1"}, {"", "---"}, {"3x1", "3x1"}, {"x1", "x1"},
  };
  for (const Case& c : cases) {
    TableData_Furniture row;
    row.FurniturePrefab = c.prefab;
    EXPECT_EQ(GetFurnitureFootprint(row), c.footprint) << c.prefab;
  }
}

// Builds rows for levels 1 to 3 in order, so levels[1] is level 2. The amounts are multiples of
// the level, with a different power of ten per grade, so a sum shows which column and which levels
// went into it.
std::vector<Shared<const TableData_Furniturelevelup>> Levels() {
  std::vector<Shared<const TableData_Furniturelevelup>> levels;
  for (int32_t level = 1; level <= 3; ++level) {
    auto row = std::make_shared<TableData_Furniturelevelup>();
    row->FurnitrueLevel = level;
    row->GradeA = 10 * level;
    row->GradeS = 100 * level;
    row->GradeSS = 1000 * level;
    row->GradeSSS = 10000 * level;
    row->FurnitureEffect_UpgradeTime = 10 * level;     // 10, 20, 30 minutes
    row->FurnitureEffect_UpgradeFastCost = 6 * level;  // 6, 12, 18
    levels.push_back(std::move(row));
  }
  // The null entry makes the functions that walk this list prove that they skip missing rows.
  levels.push_back(nullptr);
  return levels;
}

TEST(FurnitureTablesTest, LevelExperience) {
  const auto levels = Levels();
  EXPECT_EQ(GetFurnitureLevelupGradeExp(*levels[1], "A"), 20);
  EXPECT_EQ(GetFurnitureLevelupGradeExp(*levels[1], "ss"), 2000);  // read upper-cased
  EXPECT_EQ(GetFurnitureLevelupGradeExp(*levels[1], "SSS"), 20000);
  EXPECT_EQ(GetFurnitureLevelupGradeExp(*levels[1], "B"), std::nullopt);  // no column for B
  EXPECT_EQ(GetFurnitureLevelupGradeExp(*levels[1], ""), std::nullopt);
  EXPECT_EQ(GetFurnitureLevelupGradeExp(*levels[1], "Level"), std::nullopt);

  TableData_Furnitureexp base;
  base.FurnitureExp = 5;
  struct Case {
    const char* grade;
    const TableData_Furnitureexp* base;
    int32_t level;
    int32_t exp;
  };
  // The result is the base plus the grade's column for every level up to the given one. Grade A at
  // level 2 gives 5 + 10 + 20 = 35. Level 9 stops at the rows that exist, 5 + 100 + 200 + 300 =
  // 605, and a null base counts as 0.
  const Case cases[] = {
      {"A", &base, 0, 5},
      {"A", &base, 1, 15},
      {"A", &base, 2, 35},
      {"a", &base, 3, 65},
      {"S", &base, 9, 605},
      {"S", nullptr, 2, 300},
      // A B piece carries its base experience only.
      {"B", &base, 3, 5},
      {"A", &base, -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grade << " level " << c.level);
    EXPECT_EQ(GetFurnitureExpOfLevel(c.base, levels, c.grade, c.level), c.exp);
  }
}

TEST(FurnitureTablesTest, UpgradeTimesAndFastPrice) {
  const auto levels = Levels();
  struct Case {
    // The range leaves out "from" and includes "to": going from 1 to 3 pays for levels 2 and 3.
    int32_t from;
    int32_t to;
    int64_t left;  // minutes
    int64_t minutes;
    int64_t cost;
    int32_t price;
  };
  // The price is the full cost scaled by the time left. From 1 to 3 takes 20 + 30 = 50 minutes and
  // costs 12 + 18 = 30, so 25 minutes left cost 30 * 25 / 50 = 15. An empty range has 0 total
  // minutes and must give 0 even with time left. The 270 seconds checked after the loop count as 5
  // minutes: 6 * 5 / 10 = 3.
  const Case cases[] = {
      {0, 1, 10, 10, 6, 6},                          // all the time left: the full price
      {0, 1, 5, 10, 6, 3},                           // half the time left
      {1, 3, 25, 50, 30, 15},                        // two levels: minutes and prices add up
      {0, 3, 60, 60, 36, 36}, {0, 3, 0, 60, 36, 0},  // finished: nothing to pay
      {2, 9, 30, 30, 18, 18},                        // only levels that have rows count
      {2, 2, 30, 0, 0, 0},                           // nothing to upgrade
      {3, 1, 30, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << ", " << c.left << " min left");
    const FurnitureUpgradeCost cost = GetFurnitureUpgradeCost(levels, c.from, c.to);
    EXPECT_EQ(cost.minutes, c.minutes);
    EXPECT_EQ(cost.fastCost, c.cost);
    EXPECT_EQ(
        GetFurnitureUpgradeFastPrice(levels, c.from, c.to, engine::TimeSpan::from_minutes(c.left)),
        c.price);
  }
  // A part of a minute left counts as a whole minute.
  EXPECT_EQ(GetFurnitureUpgradeFastPrice(levels, 0, 1, engine::TimeSpan::from_seconds(270)), 3);
}

}  // namespace
