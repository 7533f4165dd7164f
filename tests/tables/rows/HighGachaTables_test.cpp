#include "tables/rows/HighGachaTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

ZK_ROWS_TEST_EVERY_TABLE(HighGachaTablesTest, ZK_TABLES_HighGacha)

// The main and the alternative price read their own three columns.
TEST(HighGachaTablesTest, PricesReadFromTheirColumns) {
  TableData_Highgacha row;
  row.PriceType = "CURRENCY";
  row.PriceArg1 = "STAR";
  row.PriceArg2 = "300";
  row.SubPricetype = "item";
  row.SubPriceArg1 = "60001";
  row.SubPriceArg2 = "1";
  EXPECT_EQ(HighGachaMainPrice(row).Currency, Currency::STAR);
  EXPECT_EQ(HighGachaMainPrice(row).Amount, 300);
  EXPECT_EQ(HighGachaSubPrice(row).Type, Wealth::ITEM);
  EXPECT_EQ(HighGachaSubPrice(row).ItemId, 60001);
}

TEST(HighGachaTablesTest, AlternativePriceIsOfferedFirstWhenPayable) {
  TableData_Highgacha row;
  row.PriceType = "CURRENCY";
  row.PriceArg1 = "STAR";
  row.PriceArg2 = "300";
  row.SubPricetype = "ITEM";
  row.SubPriceArg1 = "60001";

  std::vector<GachaPrice> asked;
  auto canPayAll = [&asked](const GachaPrice& price) {
    asked.push_back(price);
    return true;
  };
  auto canPayNone = [](const GachaPrice&) { return false; };

  struct Case {
    const char* subAmount;
    bool payable;  // what the player can pay
    int32_t priceId;
  };
  const Case cases[] = {
      {"1", true, 1},   // the alternative price
      {"1", false, 0},  // cannot pay it: the main price
      {"0", true, 0},   // an amount of 0 always offers the main price
      {"", true, 0},    // as does a missing amount
      {"-1", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subAmount);
    row.SubPriceArg2 = c.subAmount;
    asked.clear();
    std::function<bool(const GachaPrice&)> canPay = canPayNone;
    if (c.payable) canPay = canPayAll;
    EXPECT_EQ(HighGachaOfferedPriceId(row, canPay), c.priceId);
    for (const GachaPrice& price : asked) EXPECT_EQ(price.ItemId, 60001);  // the alternative
  }
  row.SubPriceArg2 = "1";
  EXPECT_EQ(HighGachaOfferedPriceId(row, nullptr), 0);
}

TEST(HighGachaTablesTest, LuckyHeroDrop) {
  struct Case {
    const char* reward;
    bool result;  // recognized in a purchase result
    bool rate;    // listed as the lucky hero in the rates popup
  };
  const Case cases[] = {
      {"HERO", true, true},
      {"hero", true, false},
      {"Hero", true, false},
      {"", false, false},
      {" HERO", false, false},
      {"HERO,1001,1", false, false},
      {"CURRENCY,GOLD,100", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLuckyHeroDropResult(c.reward), c.result) << c.reward;
    EXPECT_EQ(IsLuckyHeroDropRate(c.reward), c.rate) << c.reward;
  }
}

}  // namespace
