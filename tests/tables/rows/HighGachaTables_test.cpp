#include "tables/rows/HighGachaTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;
using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

TEST(HighGachaTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<HighGachaTable>("Index:Int,Name:Text,GachaCount:Int,PriceType:Text,PriceArg1:Text,"
                             "PriceArg2:Text,SubPricetype:Text,SubPriceArg1:Text,"
                             "SubPriceArg2:Text,LogID:Text"),
      Checks<HighDropRateTable>("index:Int,DropPercent:Float,DropReward:Text,DropLimit:Int"),
  });
}

TEST(HighGachaTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<HighGachaTable>(
        {{"1", "attic_1", "1", "CURRENCY", "STAR", "300", "ITEM", "60001", "1", "log_1"},
         {"2", "", "10", "", "", "", "", "", "", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    const TableData_Highgacha& row = *list[0];
    EXPECT_EQ(row.Name, "attic_1");
    EXPECT_EQ(row.GachaCount, 1);
    EXPECT_EQ(row.PriceArg1, "STAR");
    EXPECT_EQ(row.PriceArg2, "300");
    EXPECT_EQ(row.SubPricetype, "ITEM");
    EXPECT_EQ(row.SubPriceArg1, "60001");
    EXPECT_EQ(row.SubPriceArg2, "1");
    EXPECT_EQ(row.LogID, "log_1");
    EXPECT_EQ(list[1]->GachaCount, 10);
  }
  {
    auto table = LoadCells<HighDropRateTable>({{"9", "0.25", "HERO", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Highdroprate& row = *(*table)->List.at(0);
    EXPECT_EQ(row.index, 9);
    EXPECT_EQ(row.DropPercent, 0.25f);
    EXPECT_EQ(row.DropReward, "HERO");
    EXPECT_EQ(row.DropLimit, 0);
  }
}

TEST(HighGachaTablesTest, PricesReadFromTheirTexts) {
  struct Case {
    const char* kind;
    const char* arg1;
    const char* arg2;
    Wealth readKind;
    Currency currency;
    int32_t itemId;
    int32_t amount;
    bool payable;
  };
  const Case cases[] = {
      {"CURRENCY", "STAR", "300", Wealth::CURRENCY, Currency::STAR, 0, 300, true},
      {"currency", "star", "300", Wealth::CURRENCY, Currency::STAR, 0, 300, true},
      {"ITEM", "60001", "2", Wealth::ITEM, Currency::GOLD, 60001, 2, true},
      {"item", "60001", "2", Wealth::ITEM, Currency::GOLD, 60001, 2, true},  // upper-cased
      {"ITEM", "abc", "2", Wealth::ITEM, Currency::GOLD, 0, 2, true},  // item 0: never held
      // A kind that names nothing counts as CURRENCY, an unknown currency as GOLD.
      {"", "", "10", Wealth::CURRENCY, Currency::GOLD, 0, 10, true},
      {"COIN", "DIAMOND", "10", Wealth::CURRENCY, Currency::GOLD, 0, 10, true},
      {"CURRENCY", "guildcoin", "5", Wealth::CURRENCY, Currency::GUILDCOIN, 0, 5, true},
      // Only currency and item prices can be paid, and only a positive amount.
      {"HERO", "1001", "1", Wealth::HERO, Currency::GOLD, 0, 1, false},
      {"CURRENCY", "STAR", "0", Wealth::CURRENCY, Currency::STAR, 0, 0, false},
      {"CURRENCY", "STAR", "-5", Wealth::CURRENCY, Currency::STAR, 0, -5, false},
      {"CURRENCY", "STAR", "", Wealth::CURRENCY, Currency::STAR, 0, 0, false},
      {"ITEM", "60001", "many", Wealth::ITEM, Currency::GOLD, 60001, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + "/" + c.arg1 + "/" + c.arg2);
    const HighGachaPrice price = ReadHighGachaPrice(c.kind, c.arg1, c.arg2);
    EXPECT_EQ(price.Kind, c.readKind);
    EXPECT_EQ(price.CurrencyType, c.currency);
    EXPECT_EQ(price.ItemId, c.itemId);
    EXPECT_EQ(price.Amount, c.amount);
    EXPECT_EQ(price.IsPayableKind(), c.payable);
  }

  TableData_Highgacha row;
  row.PriceType = "CURRENCY";
  row.PriceArg1 = "STAR";
  row.PriceArg2 = "300";
  row.SubPricetype = "item";
  row.SubPriceArg1 = "60001";
  row.SubPriceArg2 = "1";
  EXPECT_EQ(HighGachaMainPrice(row).CurrencyType, Currency::STAR);
  EXPECT_EQ(HighGachaMainPrice(row).Amount, 300);
  EXPECT_EQ(HighGachaSubPrice(row).Kind, Wealth::ITEM);
  EXPECT_EQ(HighGachaSubPrice(row).ItemId, 60001);
}

TEST(HighGachaTablesTest, AlternativePriceIsOfferedFirstWhenPayable) {
  TableData_Highgacha row;
  row.PriceType = "CURRENCY";
  row.PriceArg1 = "STAR";
  row.PriceArg2 = "300";
  row.SubPricetype = "ITEM";
  row.SubPriceArg1 = "60001";

  std::vector<HighGachaPrice> asked;
  auto canPayAll = [&asked](const HighGachaPrice& price) {
    asked.push_back(price);
    return true;
  };
  auto canPayNone = [](const HighGachaPrice&) { return false; };

  struct Case {
    const char* subAmount;
    bool payable;  // what the player can pay
    int32_t priceId;
  };
  const Case cases[] = {
      {"1", true, 1},    // the alternative price
      {"1", false, 0},   // cannot pay it: the main price
      {"0", true, 0},    // an amount of 0 always offers the main price
      {"", true, 0},     // as does a missing amount
      {"-1", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subAmount);
    row.SubPriceArg2 = c.subAmount;
    asked.clear();
    std::function<bool(const HighGachaPrice&)> canPay = canPayNone;
    if (c.payable) canPay = canPayAll;
    EXPECT_EQ(HighGachaOfferedPriceId(row, canPay), c.priceId);
    for (const HighGachaPrice& price : asked) EXPECT_EQ(price.ItemId, 60001);  // the alternative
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
      {"HERO", true, true},         {"hero", true, false},   {"Hero", true, false},
      {"", false, false},           {" HERO", false, false}, {"HERO,1001,1", false, false},
      {"CURRENCY,GOLD,100", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLuckyHeroDropResult(c.reward), c.result) << c.reward;
    EXPECT_EQ(IsLuckyHeroDropRate(c.reward), c.rate) << c.reward;
  }
}

}  // namespace
