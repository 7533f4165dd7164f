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
using tables_test::Checks;
using tables_test::LoadCells;
using ZKShare::Define::Currency;

TEST(ItemGachaTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<ItemTable>("Index:Int,Name:Text,Description:Text,Type:Text,"
                        "Quality:Int,BuyPriceDiamond:Int,"
                        "RandomPercent:Text,Containments:Text,RewardTime:Int,"
                        "Count:Int,SoulStoneGrade:Int,"
                        "UseLevelLimit:Int,HPCharge:Int,MPCharge:Int,UIIcon:"
                        "Text,UISmallIcon:Text,"
                        "FactionID:Int,EquipExp:Int"),
      Checks<GachaTable>("Index:Int,Category:Int,Name:Text,GachaCount:Int,"
                         "PriceType:Text,PriceArg1:Text,"
                         "PriceArg2:Text,SubPricetype:Text,SubPriceArg1:Text,"
                         "SubPriceArg2:Text,"
                         "FactionType:Text,DropPattern:Int,GachaProgressPt:Int,"
                         "TitleColor:Text,"
                         "TitleOutColor:Text,UnitDropPercent:Text,Background:"
                         "Text,Background_Small:Text,"
                         "LogID:Text"),
      Checks<GachaBonusTable>("Index:Int,UpgradePt:Int,Count:Int,Rewards:Text"),
      Checks<GachaDropPatternTable>("index:Int,DropGrade:Text,DropPercent:Text,"
                                    "NewGrade:Text,NewPercent:Text"),
      Checks<GachaUnitPercentTable>("Index:Int,UnitDropPercent1:Float,UnitDropPercent2:Float,"
                                    "UnitDropPercent3:Float,UnitDropPercent4:Float"),
  });
}

TEST(ItemGachaTablesTest, RowsReadTheirCells) {
  {
    auto table =
        LoadCells<ItemTable>({{"3001", "item_name_3001", "item_desc_3001", "Random", "4", "50",
                               "50,30,20", "[\"ITEM,1,1\",\"ITEM,2,1\",\"ITEM,3,1\"]", "8", "1", "",
                               "10", "0", "0", "icon_3001", "sicon_3001", "2", "120"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Item& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 3001);
    EXPECT_EQ(row.Name, "item_name_3001");
    EXPECT_EQ(row.Description, "item_desc_3001");
    EXPECT_EQ(row.Type, "Random");
    EXPECT_EQ(row.Quality, 4);
    EXPECT_EQ(row.BuyPriceDiamond, 50);
    EXPECT_EQ(row.RandomPercent, "50,30,20");
    EXPECT_EQ(row.Containments, "[\"ITEM,1,1\",\"ITEM,2,1\",\"ITEM,3,1\"]");
    EXPECT_EQ(row.RewardTime, 8);
    EXPECT_EQ(row.Count, 1);
    EXPECT_EQ(row.SoulStoneGrade, 0);  // an empty int cell
    EXPECT_EQ(row.UseLevelLimit, 10);
    EXPECT_EQ(row.HPCharge, 0);
    EXPECT_EQ(row.MPCharge, 0);
    EXPECT_EQ(row.UIIcon, "icon_3001");
    EXPECT_EQ(row.UISmallIcon, "sicon_3001");
    EXPECT_EQ(row.FactionID, 2);
    EXPECT_EQ(row.EquipExp, 120);
  }
  {
    auto table =
        LoadCells<GachaTable>({{"11", "1", "gacha_normal", "10", "CURRENCY", "STAR", "2700", "item",
                                "3001", "10", "Rotation", "5", "", "#FFEE00", "#201000",
                                "UnitDropPercent9", "bg_normal", "bg_normal_s", "log_11"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Gacha& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 11);
    EXPECT_EQ(row.Category, 1);
    EXPECT_EQ(row.Name, "gacha_normal");
    EXPECT_EQ(row.GachaCount, 10);
    EXPECT_EQ(row.PriceType, "CURRENCY");
    EXPECT_EQ(row.PriceArg1, "STAR");
    EXPECT_EQ(row.PriceArg2, "2700");
    EXPECT_EQ(row.SubPricetype, "item");
    EXPECT_EQ(row.SubPriceArg1, "3001");
    EXPECT_EQ(row.SubPriceArg2, "10");
    EXPECT_EQ(row.FactionType, "Rotation");
    EXPECT_EQ(row.DropPattern, 5);
    EXPECT_EQ(row.GachaProgressPt, 0);  // an empty int cell
    EXPECT_EQ(row.TitleColor, "#FFEE00");
    EXPECT_EQ(row.TitleOutColor, "#201000");
    // A column name that GachaUnitPercent lacks still loads; only the chances are unreadable.
    EXPECT_EQ(row.UnitDropPercent, "UnitDropPercent9");
    EXPECT_EQ(row.Background, "bg_normal");
    EXPECT_EQ(row.Background_Small, "bg_normal_s");
    EXPECT_EQ(row.LogID, "log_11");
  }
  {
    auto table = LoadCells<GachaBonusTable>({{"", "2", "30", "ITEM,3001,1"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Gachabonus& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 0);
    EXPECT_EQ(row.UpgradePt, 2);
    EXPECT_EQ(row.Count, 30);
    EXPECT_EQ(row.Rewards, "ITEM,3001,1");
  }
  {
    auto table = LoadCells<GachaDropPatternTable>({{"5", "3,4,5", "80.5,17,2.5", "5", "1"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Gachadroppattern& row = *(*table)->List.at(0);
    EXPECT_EQ(row.index, 5);
    EXPECT_EQ(row.DropGrade, "3,4,5");
    EXPECT_EQ(row.DropPercent, "80.5,17,2.5");
    EXPECT_EQ(row.NewGrade, "5");
    EXPECT_EQ(row.NewPercent, "1");
  }
  {
    auto table = LoadCells<GachaUnitPercentTable>({{"10021", "1.25", "0", "0.5", "2"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Gachaunitpercent& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 10021);
    EXPECT_EQ(row.UnitDropPercent1, 1.25f);
    EXPECT_EQ(row.UnitDropPercent2, 0.0f);
    EXPECT_EQ(row.UnitDropPercent3, 0.5f);
    EXPECT_EQ(row.UnitDropPercent4, 2.0f);
  }
}

TEST(ItemGachaTablesTest, RandomBoxPercents) {
  struct Case {
    const char* randomPercent;
    int32_t rewards;
    std::vector<float> percents;
  };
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
  TableData_Gachaunitpercent row;
  row.Index = 10021;
  row.UnitDropPercent1 = 1.5f;
  row.UnitDropPercent2 = 2.5f;
  row.UnitDropPercent3 = 3.5f;
  row.UnitDropPercent4 = 4.5f;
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
