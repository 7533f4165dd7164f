/*
 * Checks the rules around item boxes and gacha prices: the chance of each box reward, whether the
 * player can pay a price, and the drop chance found by column name. For payment, the price texts
 * are parsed first and the result is then judged with two callbacks that look up made-up holdings.
 * The price check therefore needs no player data of its own, and the tests decide what is held.
 */
#include "tables/rows/ItemGachaTables.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using ZKShare::Define::Currency;

ZK_ROWS_TEST_EVERY_TABLE(ItemGachaTablesTest, ZK_TABLES_ItemGacha)

TEST(ItemGachaTablesTest, RandomBoxPercents) {
  struct Case {
    const char* randomPercent;
    int32_t rewards;
    std::vector<float> percents;
  };
  // The result has one entry per reward, whatever the length of the text: extra percentages are
  // cut off. Blank text gives each reward 100 / rewards in whole numbers, so 3 rewards get 33
  // each, 99 in sum, and 7 get 14 each, 98 in sum. Zero rewards must return before that division.
  const Case cases[] = {
      {"", 3, {33, 33, 33}},  // equal whole shares
      {"  ", 7, {14, 14, 14, 14, 14, 14, 14}},
      {"", 1, {100}},
      {"", 0, {}},
      {"50,30,20", 3, {50, 30, 20}},
      {"12.5, 87.5", 2, {12.5f, 87.5f}},
      {"60,40", 3, {60, 40, 0}},  // a short list reads 0 for the missing rewards
      {"60,x,", 3, {60, 0, 0}},
      {"10,20,30", 2, {10, 20}},
      {"10,20", -1, {}},
  };
  for (const Case& c : cases) {
    TableData_Item row;
    row.RandomPercent = c.randomPercent;
    EXPECT_EQ(ItemRandomPercents(row, c.rewards), c.percents)
        << '"' << c.randomPercent << "\" " << c.rewards;
  }
}

TEST(ItemGachaTablesTest, SummonPrices) {
  // The player holds 500 stars, 100 gold and ten of item 3001.
  const std::map<Currency, int32_t> currencies = {{Currency::STAR, 500}, {Currency::GOLD, 100}};
  const std::map<int32_t, int32_t> items = {{3001, 10}};
  // For a held currency this also says yes to an amount of 0 or less, so the cases with "0" and
  // "-5" GOLD pass only if IsPayableGachaPrice itself refuses such amounts.
  auto hasCurrency = [&](Currency c, int32_t amount) {
    auto it = currencies.find(c);
    return it != currencies.end() && it->second >= amount;
  };
  auto hasItem = [&](int32_t id, int32_t amount) {
    auto it = items.find(id);
    return it != items.end() && it->second >= amount;
  };
  // How each text reads is the price reader's test; here: what the player can pay.
  struct Case {
    const char* kind;
    const char* arg1;
    const char* arg2;
    bool payable;
  };
  // An unknown currency name is read as gold and an unknown kind as a currency price, so both can
  // be paid from the holdings. HERO is a known kind but can't be paid with.
  const Case cases[] = {
      {"item", "3001", "10", true},
      {"ITEM", "3001", "11", false},  // holds only ten
      {"ITEM", "x", "1", false},      // item 0
      {"CURRENCY", "star", "500", true},
      {"currency", "STAR", "501", false},
      {"CURRENCY", "nothing", "100", true},  // gold
      {"coins", "STAR", "100", true},        // a currency price
      {"", "", "", false},
      {"CURRENCY", "GOLD", "0", false},
      {"CURRENCY", "GOLD", "-5", false},
      {"CURRENCY", "GOLD", "1.5", false},
      {"HERO", "10021", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << "," << c.arg1 << "," << c.arg2);
    EXPECT_EQ(IsPayableGachaPrice(ParseGachaPrice(c.kind, c.arg1, c.arg2), hasCurrency, hasItem),
              c.payable);
  }

  // One row carries both prices: 2700 stars against 500 held fails, while ten of item 3001 are
  // exactly covered.
  TableData_Gacha row;
  row.PriceType = "CURRENCY";
  row.PriceArg1 = "STAR";
  row.PriceArg2 = "2700";
  row.SubPricetype = "item";
  row.SubPriceArg1 = "3001";
  row.SubPriceArg2 = "10";
  EXPECT_FALSE(IsPayableGachaPrice(GachaMainPrice(row), hasCurrency, hasItem));
  EXPECT_TRUE(IsPayableGachaPrice(GachaSubPrice(row), hasCurrency, hasItem));
  // Without a holdings check nothing can be paid.
  EXPECT_FALSE(IsPayableGachaPrice(GachaSubPrice(row), hasCurrency, nullptr));
}

TEST(ItemGachaTablesTest, UnitChanceByColumnName) {
  // Each column gets a different value, so reading the wrong one shows.
  TableData_Gachaunitpercent row;
  row.Index = 10021;
  row.UnitDropPercent1 = 1.5f;
  row.UnitDropPercent2 = 2.5f;
  row.UnitDropPercent3 = 3.5f;
  row.UnitDropPercent4 = 4.5f;
  // Index is a real column of the row but no chance, so it gives nullopt like an unknown name.
  // That keeps "no such chance" apart from a chance of 0.
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"UnitDropPercent1", 1.5f},
      {"UnitDropPercent2", 2.5f},
      {"UnitDropPercent3", 3.5f},
      {"UnitDropPercent4", 4.5f},
      {"UnitDropPercent9", std::nullopt},
      {"unitdroppercent1", std::nullopt},
      {"Index", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [column, chance] : cases) {
    EXPECT_EQ(GachaUnitDropPercent(row, column), chance) << column;
  }
}

}  // namespace
