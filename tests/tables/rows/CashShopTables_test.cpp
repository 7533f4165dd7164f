#include "tables/rows/CashShopTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/rows/BalanceRowCells.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using DefineCashShop::CashShopDrawType;
using engine::DateTime;
using tables_test::Checks;
using tables_test::LoadCells;
using tables_test::RowCells;

constexpr const char* kFrame =
    "Index:Int,StartDate:Text,StartTime:Text,EndDate:Text,EndTime:Text,PackageId:Text,"
    "PackageName:Text,PackageArrangement:Text,ResetType:Text,PurchaseCount:Int,PackagePrice:Int,"
    "PackageBadge:Text,BadgePercent:Int,FirstPackageProduct:Text,PackageProduct:Text,"
    "BonusPackageProduct:Text,PackageDesc:Text,PackageImg:Text,VipPoint:Int";

TEST(CashShopTablesTest, ColumnsAndGenericChecks) {
  const std::string frame = kFrame;
  tables_test::RunTableChecks({
      Checks<CashShopDailyTable>(frame),
      Checks<CashShopWeeklyTable>(frame),
      Checks<CashShopMonthlyTable>(frame),
      Checks<CashShopSkinPieceTable>(frame),
      Checks<CashShopStarTable>(
          "Index:Int,StartDate:Text,StartTime:Text,EndDate:Text,EndTime:Text,PackageId:Text,"
          "PackageName:Text,PackageArrangement:Text,ResetType:Text,FirstReset:Text,"
          "PurchaseCount:Int,PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,"
          "FirstPackageProduct:Text,FirstBonusPackageProduct:Text,PackageProduct:Text,"
          "BonusPackageProduct:Text,PackageDesc:Text,PackageImg:Text,VipPoint:Int"),
      Checks<CashShopHeroTable>(frame + ",TitleInlineColor:Text,TitleOutlineColor:Text,"
                                        "DescInlineColor:Text,DescOutlineColor:Text"),
      Checks<CashShopSkinTable>(
          frame + ",PackageSubDesc:Text,TitleInlineColor:Text,TitleOutlineColor:Text"),
      Checks<CashShopSubscriptionTable>(
          "Index:Int,StartDate:Text,StartTime:Text,EndDate:Text,EndTime:Text,PackageId:Text,"
          "PackageName:Text,PackageArrangement:Text,ResetType:Text,PurchaseCount:Int,"
          "PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,PackageKind:Text,"
          "FirstPackageProduct:Text,PackageProduct:Text,BonusPackageProduct:Text,"
          "SubscriptionDay:Int,SubscriptionProduct:Text,PackageDesc:Text,PackageImg:Text,"
          "VipPoint:Int"),
      Checks<CashShopBeginnerTable>(
          "Index:Int,PackageId:Text,PackageName:Text,PackageArrangement:Text,ResetType:Text,"
          "PurchaseCount:Int,PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,"
          "FirstPackageProduct:Text,PackageProduct:Text,BonusPackageProduct:Text,"
          "SubscriptionDay:Int,SubscriptionProduct:Text,PackageDesc:Text,PackageImg:Text,"
          "VipPoint:Int"),
      Checks<CashShopLimitTable>(
          "Index:Int,TimeKey:Text,PackageId:Text,PackageName:Text,PackageArrangement:Text,"
          "ResetType:Text,PurchaseCount:Int,PackagePrice:Int,PackageBadge:Text,BadgePercent:Int,"
          "FirstPackageProduct:Text,ProductType:Text,PackageProduct:Text,"
          "BonusPackageProduct:Text,PackageDesc:Text,PackageImg:Text,BannerBGImageEnable:Text,"
          "BannerBGImageDisable:Text,VipPoint:Int,Location:Text,PackageSubDesc:Text"),
      Checks<PackageTimeTable>("TimeKey:Text,StartDate:Text,EndDate:Text,RepeatDay:Int"),
      Checks<CashShopInstantTable>(
          "Index:Int,RequireTrigger:Text,RequireTriggerRate:Text,Type:Text,RemainTimeKind:Text,"
          "RemainTimeCount:Int,PackageId:Text,PackageName:Text,PackagePrice:Int,"
          "PackageBadge:Text,BadgePercent:Int,PackageDesc:Text,PackageImg:Text,VipPoint:Int,"
          "PackageSubDesc:Text,SubMenuKey:Text,Priority:Int"),
      Checks<PackageProductGroupTable>("PackageId:Text,Group:Int,Product:Text"),
      Checks<CashShopQuestTable>(
          "Index:Int,PackageId:Text,PackageName:Text,PackageArrangement:Text,PackagePrice:Int,"
          "PackageBadge:Text,BadgePercent:Int,PackageDesc:Text,PackageImg:Text,VipPoint:Int"),
      Checks<CashShopQuestRewardTable>("index:Int,ShopId:Text,Trigger:Text,Reward:Text"),
      Checks<CashShopIndexTable>("PackageId:Text,IOS:Text,Android:Text,Onestore:Text"),
  });
}

// A frame row read back: the window texts, the package and an empty int cell.
template <class Table>
void CheckFrameRow() {
  SCOPED_TRACE(std::string(Table::TableName));
  auto table = LoadCells<Table>({RowCells<Table>({
      {"Index", "11"},
      {"StartDate", "2024-05-01"},
      {"StartTime", "10:00:00"},
      {"EndDate", "2024-05-31"},
      {"PackageId", "pkg_11"},
      {"PackageArrangement", "3N"},
      {"ResetType", "DAILY"},
      {"PurchaseCount", "-1"},
      {"PackagePrice", ""},
      {"BonusPackageProduct", "CURRENCY,STAR,5"},
      {"VipPoint", "30"},
  })});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 11);
  EXPECT_EQ(PackageSaleWindow::Of(row),
            (PackageSaleWindow{"2024-05-01", "10:00:00", "2024-05-31", ""}));
  EXPECT_EQ(row.PackageId, "pkg_11");
  EXPECT_EQ(row.PackageArrangement, "3N");
  EXPECT_EQ(row.PurchaseCount, -1);
  EXPECT_EQ(row.PackagePrice, 0);
  EXPECT_EQ(row.BonusPackageProduct, "CURRENCY,STAR,5");
  EXPECT_EQ(row.VipPoint, 30);
}

TEST(CashShopTablesTest, PackageRowsReadTheirCells) {
  CheckFrameRow<CashShopDailyTable>();
  CheckFrameRow<CashShopWeeklyTable>();
  CheckFrameRow<CashShopMonthlyTable>();
  CheckFrameRow<CashShopSkinPieceTable>();
  CheckFrameRow<CashShopStarTable>();
  CheckFrameRow<CashShopHeroTable>();
  CheckFrameRow<CashShopSkinTable>();
  CheckFrameRow<CashShopSubscriptionTable>();

  {
    auto table = LoadCells<CashShopStarTable>({RowCells<CashShopStarTable>(
        {{"FirstReset", "ONCE"}, {"FirstBonusPackageProduct", "CURRENCY,STAR,100"}})});
    ASSERT_TRUE(table.ok()) << table.error().message;
    EXPECT_EQ((*table)->List.at(0)->FirstReset, "ONCE");
    EXPECT_EQ((*table)->List.at(0)->FirstBonusPackageProduct, "CURRENCY,STAR,100");
  }
  {
    auto table = LoadCells<CashShopHeroTable>(
        {RowCells<CashShopHeroTable>({{"TitleInlineColor", "FFEE00"}, {"DescOutlineColor", "1"}})});
    ASSERT_TRUE(table.ok()) << table.error().message;
    EXPECT_EQ((*table)->List.at(0)->TitleInlineColor, "FFEE00");
    EXPECT_EQ((*table)->List.at(0)->DescOutlineColor, "1");
  }
  {
    auto table = LoadCells<CashShopSkinTable>({RowCells<CashShopSkinTable>(
        {{"PackageSubDesc", "sub"}, {"TitleOutlineColor", "000000"}})});
    ASSERT_TRUE(table.ok()) << table.error().message;
    EXPECT_EQ((*table)->List.at(0)->PackageSubDesc, "sub");
    EXPECT_EQ((*table)->List.at(0)->TitleOutlineColor, "000000");
  }
  {
    auto table = LoadCells<CashShopSubscriptionTable>(
        {RowCells<CashShopSubscriptionTable>({{"PackageKind", "premium"},
                                              {"SubscriptionDay", "30"},
                                              {"SubscriptionProduct", "CURRENCY,STAR,10"}})});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Cashshopsubscription& row = *(*table)->List.at(0);
    EXPECT_EQ(row.PackageKind, "premium");
    EXPECT_EQ(row.SubscriptionDay, 30);
    EXPECT_EQ(row.SubscriptionProduct, "CURRENCY,STAR,10");
  }
}

TEST(CashShopTablesTest, BeginnerTableIgnoresDateColumns) {
  // The beginner file may carry the frame's date columns; its loader never asks for them.
  std::string header = "Index,StartDate,StartTime,EndDate,EndTime";
  std::string types = "int,string,string,string,string";
  std::string data = "7,2020-01-01,00:00:00,2020-01-02,00:00:00";
  for (const TableColumn& column : CashShopBeginnerTable::Columns()) {
    if (column.name == "Index") continue;
    header += "," + column.name;
    types += ",x";
    data += column.name == "PackageId"         ? ",begin_7"
            : column.name == "SubscriptionDay" ? ",7"
            : column.type == CellType::Text    ? ","
                                               : ",0";
  }
  tables_test::ScopedFakeSource source;
  source->AddToBank("CashShopBeginner.csv", header + "\n" + types + "\n" + data + "\n");
  auto table = CashShopBeginnerTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Cashshopbeginner& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 7);
  EXPECT_EQ(row.PackageId, "begin_7");
  EXPECT_EQ(row.SubscriptionDay, 7);
}

TEST(CashShopTablesTest, OtherRowsReadTheirCells) {
  {
    auto table = LoadCells<CashShopLimitTable>({RowCells<CashShopLimitTable>({
        {"Index", "5"},
        {"TimeKey", "summer"},
        {"ProductType", "furniture"},
        {"BannerBGImageEnable", "bg_on"},
        {"Location", "10,-20"},
        {"PackageSubDesc", "sd"},
        {"BadgePercent", ""},
    })});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Cashshoplimit& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TimeKey, "summer");
    EXPECT_EQ(row.ProductType, "furniture");
    EXPECT_EQ(row.BannerBGImageEnable, "bg_on");
    EXPECT_EQ(row.BannerBGImageDisable, "");
    EXPECT_EQ(row.Location, "10,-20");
    EXPECT_EQ(row.PackageSubDesc, "sd");
    EXPECT_EQ(row.BadgePercent, 0);
  }
  {
    auto table = LoadCells<PackageTimeTable>({{"summer", "2024-07-01 00:00:00", "", "7"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Packagetime& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TimeKey, "summer");
    EXPECT_EQ(row.StartDate, "2024-07-01 00:00:00");
    EXPECT_EQ(row.EndDate, "");
    EXPECT_EQ(row.RepeatDay, 7);
  }
  {
    auto table = LoadCells<CashShopInstantTable>({RowCells<CashShopInstantTable>({
        {"Index", "3"},
        {"RequireTrigger", "STAGE_CLEAR:10,LEVEL:20"},
        {"Type", "select"},
        {"RemainTimeKind", "HOUR"},
        {"RemainTimeCount", "24"},
        {"SubMenuKey", "special_seller"},
        {"Priority", "-2"},
    })});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Cashshopinstant& row = *(*table)->List.at(0);
    EXPECT_EQ(row.RequireTrigger, "STAGE_CLEAR:10,LEVEL:20");
    EXPECT_EQ(row.Type, "select");
    EXPECT_EQ(row.RemainTimeCount, 24);
    EXPECT_EQ(row.SubMenuKey, "special_seller");
    EXPECT_EQ(row.Priority, -2);
  }
  {
    auto table = LoadCells<PackageProductGroupTable>({{"pkg_1", "2", "ITEM,1001,1"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    EXPECT_EQ((*table)->List.at(0)->Group, 2);
    EXPECT_EQ((*table)->List.at(0)->Product, "ITEM,1001,1");
  }
  {
    auto table = LoadCells<CashShopQuestTable>({RowCells<CashShopQuestTable>(
        {{"Index", "8"}, {"PackageId", "grow_8"}, {"PackagePrice", "4900"}})});
    ASSERT_TRUE(table.ok()) << table.error().message;
    EXPECT_EQ((*table)->List.at(0)->PackageId, "grow_8");
    EXPECT_EQ((*table)->List.at(0)->PackagePrice, 4900);
  }
  {
    auto table =
        LoadCells<CashShopQuestRewardTable>({{"81", "grow_8", "LEVEL:10", "CURRENCY,STAR,1"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Cashshopquestreward& row = *(*table)->List.at(0);
    EXPECT_EQ(row.index, 81);
    EXPECT_EQ(row.ShopId, "grow_8");
    EXPECT_EQ(row.Trigger, "LEVEL:10");
    EXPECT_EQ(row.Reward, "CURRENCY,STAR,1");
  }
  {
    auto table = LoadCells<CashShopIndexTable>({{"pkg_1", "ios.pkg1", "and.pkg1", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Cashshopindex& row = *(*table)->List.at(0);
    EXPECT_EQ(row.IOS, "ios.pkg1");
    EXPECT_EQ(row.Android, "and.pkg1");
    EXPECT_EQ(row.Onestore, "");
  }
}

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::from_fields(y, mo, d, h, mi, s);
}

Shared<const TableData_Packagetime> Window(const char* start, const char* end,
                                           int32_t repeatDay = 0) {
  auto row = std::make_shared<TableData_Packagetime>();
  row->TimeKey = "key";
  row->StartDate = start;
  row->EndDate = end;
  row->RepeatDay = repeatDay;
  return row;
}

TEST(CashShopTablesTest, LimitedSaleWindows) {
  using Rows = std::vector<Shared<const TableData_Packagetime>>;
  const PackageSaleWindow placeholder = kLimitedPlaceholderWindow;
  EXPECT_EQ(placeholder, (PackageSaleWindow{"2020-01-01", "00:00:00", "2020-12-31", "00:00:00"}));

  const Rows weekly = {Window("2023-01-02 00:00:00", "2023-01-04 00:00:00", 7)};
  const Rows thirdToFifth = {Window("2023-03-01", "2023-03-03", 7)};
  // A window of one day that moves a day at a time: after 198 moves it ends on 2000-07-18.
  const Rows daily = {Window("2000-01-01", "2000-01-02", 1)};
  const Rows plain = {Window("2024-01-01", "2024-01-10"), Window("2024-02-01", "2024-02-10"),
                      Window("2024-02-05 12:00:00", "2024-02-28")};
  const Rows openEnded = {Window("", "2024-01-10"), Window("2024-02-01", "")};
  // The first repeating row is used alone, even where another row would hold now.
  const Rows mixed = {Window("2024-01-01", "2024-12-31"), Window("2024-06-01", "2024-06-02", 30),
                      Window("2024-01-01", "2024-12-31", 1)};
  const Rows unreadable = {Window("soon", "2024-01-10"), Window("2024-01-01", "2024-01-31")};

  struct Case {
    const char* name;
    const Rows* rows;
    DateTime now;
    PackageSaleWindow expected;
  };
  const Case cases[] = {
      {"repeated into the current week",
       &weekly,
       At(2023, 1, 17, 12),
       {"2023-01-16", "00:00:00", "2023-01-18", "00:00:00"}},
      {"the next repeat lies ahead", &weekly, At(2023, 1, 14, 12), placeholder},
      {"before the first window", &weekly, At(2023, 1, 1), placeholder},
      {"the window as written",
       &weekly,
       At(2023, 1, 3),
       {"2023-01-02", "00:00:00", "2023-01-04", "00:00:00"}},
      {"day 9 of days 1 to 3 every 7",
       &thirdToFifth,
       At(2023, 3, 9),
       {"2023-03-08", "00:00:00", "2023-03-10", "00:00:00"}},
      {"the end itself is inside",
       &weekly,
       At(2023, 1, 18),
       {"2023-01-16", "00:00:00", "2023-01-18", "00:00:00"}},
      {"the 199th check",
       &daily,
       At(2000, 7, 18),
       {"2000-07-17", "00:00:00", "2000-07-18", "00:00:00"}},
      {"past the 199th check", &daily, At(2000, 7, 18, 0, 0, 1), placeholder},
      {"the first plain window holding now",
       &plain,
       At(2024, 2, 6),
       {"2024-02-01", "00:00:00", "2024-02-10", "00:00:00"}},
      {"the later window",
       &plain,
       At(2024, 2, 20),
       {"2024-02-05", "12:00:00", "2024-02-28", "00:00:00"}},
      {"between plain windows", &plain, At(2024, 1, 15), placeholder},
      {"no start",
       &openEnded,
       At(2024, 1, 9),
       {"0001-01-01", "00:00:00", "2024-01-10", "00:00:00"}},
      {"no end", &openEnded, At(2030, 1, 1), {"2024-02-01", "00:00:00", "9999-12-01", "00:00:00"}},
      {"the first repeating row alone", &mixed, At(2024, 3, 15), placeholder},
      {"the first repeating row, moved",
       &mixed,
       At(2024, 7, 1, 12),
       {"2024-07-01", "00:00:00", "2024-07-02", "00:00:00"}},
      {"an unreadable row is never taken",
       &unreadable,
       At(2024, 1, 5),
       {"2024-01-01", "00:00:00", "2024-01-31", "00:00:00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LimitedPackageSaleWindow(*c.rows, c.now), c.expected);
  }

  // Without rows for the key the package is always on sale.
  EXPECT_EQ(LimitedPackageSaleWindow({}, At(2024, 1, 1)), PackageSaleWindow{});
  EXPECT_EQ(LimitedPackageSaleWindow({nullptr}, At(2024, 1, 1)), PackageSaleWindow{});
  // A window that moves backwards never comes round; the checks still end.
  EXPECT_EQ(LimitedPackageSaleWindow({Window("2024-01-01", "2024-01-02", -1)}, At(2024, 6, 1)),
            placeholder);
  EXPECT_EQ(LimitedPackageSaleWindow({Window("2024-01-01", "2024-13-02", 3)}, At(2024, 6, 1)),
            placeholder);
}

TEST(CashShopTablesTest, PackageOnSale) {
  const PackageSaleWindow may{"2023-01-01", "10:00:00", "2023-01-02", ""};
  struct Case {
    const char* name;
    PackageSaleWindow window;
    DateTime now;
    bool onSale;
  };
  const Case cases[] = {
      {"before the start time", may, At(2023, 1, 1, 9, 59, 59), false},
      {"at the start", may, At(2023, 1, 1, 10), true},
      {"an empty end time adds nothing", may, At(2023, 1, 2), true},
      {"after the end", may, At(2023, 1, 2, 0, 0, 1), false},
      {"always on sale", {}, At(2024, 5, 5), true},
      {"no start", {"", "10:00:00", "2023-01-02", "12:30:00"}, At(2023, 1, 2, 12, 30), true},
      {"no end", {"2023-01-01", "", "", ""}, At(9999, 11, 30), true},
      {"the placeholder window", kLimitedPlaceholderWindow, At(2024, 1, 1), false},
      {"a date with a time is read as its day",
       {"2023-01-01 18:00:00", "", "", ""},
       At(2023, 1, 1, 1),
       true},
      {"an unreadable date", {"someday", "", "", ""}, At(2024, 1, 1), false},
      {"an unreadable time", {"2023-01-01", "", "2023-12-31", "25:00"}, At(2023, 6, 1), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPackageOnSale(c.window, c.now), c.onSale) << c.name;
  }
}

TEST(CashShopTablesTest, DrawTypeAndFadeReset) {
  struct Case {
    const char* arrangement;
    CashShopDrawType type;
  };
  const Case cases[] = {
      {"2l", CashShopDrawType::Draw2L},   {"2L", CashShopDrawType::Draw2L},
      {"1hn", CashShopDrawType::Draw1HN}, {"1Hn", CashShopDrawType::Draw1HN},
      {"1N", CashShopDrawType::Draw1N},   {"2n", CashShopDrawType::Draw2N},
      {"3N", CashShopDrawType::Draw3N},   {"3l", CashShopDrawType::Draw3L},
      {"4N", CashShopDrawType::Null},     {"", CashShopDrawType::Null},
      {"N2", CashShopDrawType::Null},     {"2", CashShopDrawType::Null},
      {"2L ", CashShopDrawType::Null},    {" 2L", CashShopDrawType::Null},
      {"Grow1N", CashShopDrawType::Null}, {"1N,Draw2N", CashShopDrawType::Null},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PackageDrawType(c.arrangement), c.type) << '"' << c.arrangement << '"';
  }

  EXPECT_TRUE(IsFadeResetType("FADE"));
  EXPECT_TRUE(IsFadeResetType("fade"));
  EXPECT_TRUE(IsFadeResetType("Fade"));
  EXPECT_FALSE(IsFadeResetType("FADE "));
  EXPECT_FALSE(IsFadeResetType(""));
  EXPECT_FALSE(IsFadeResetType("DAILY"));
}

}  // namespace
