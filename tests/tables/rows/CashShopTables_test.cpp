/*
 * Checks the cash shop from file to sale decision: which window texts a frame row yields, which
 * window a limited package gets from its time rows, and whether a package is on sale at a given
 * moment. The frame and beginner tests load CSV text, while the window tests build rows in memory
 * and pass the current time in, so the clock plays no part. LimitedPackageSaleWindow returns texts
 * in the same PackageSaleWindow form that IsPackageOnSale takes. The last test covers the
 * arrangement and reset type texts.
 */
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
using tables_test::LoadCells;
using tables_test::RowCells;

ZK_ROWS_TEST_EVERY_TABLE(CashShopTablesTest, ZK_TABLES_CashShop)

// The sale window a frame row read from its file gives: its four window texts.
template <class Table>
void CheckFrameWindow() {
  SCOPED_TRACE(std::string(Table::TableName));
  // EndTime is not named here, so RowCells leaves it empty and the expected window ends in an
  // empty text. That shows a missing end time is passed on as it is.
  auto table = LoadCells<Table>({RowCells<Table>({
      {"Index", "11"},
      {"StartDate", "2024-05-01"},
      {"StartTime", "10:00:00"},
      {"EndDate", "2024-05-31"},
      {"PackageId", "pkg_11"},
  })});
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_EQ(PackageSaleWindow::Of(*(*table)->List.at(0)),
            (PackageSaleWindow{"2024-05-01", "10:00:00", "2024-05-31", ""}));
}

TEST(CashShopTablesTest, EveryFrameTableGivesItsSaleWindow) {
  CheckFrameWindow<CashShopDailyTable>();
  CheckFrameWindow<CashShopWeeklyTable>();
  CheckFrameWindow<CashShopMonthlyTable>();
  CheckFrameWindow<CashShopSkinPieceTable>();
  CheckFrameWindow<CashShopStarTable>();
  CheckFrameWindow<CashShopHeroTable>();
  CheckFrameWindow<CashShopSkinTable>();
  CheckFrameWindow<CashShopSubscriptionTable>();
}

TEST(CashShopTablesTest, BeginnerTableIgnoresDateColumns) {
  // The beginner file may carry the frame's date columns; its loader never asks for them.
  std::string header = "Index,StartDate,StartTime,EndDate,EndTime";
  std::string types = "int,string,string,string,string";
  std::string data = "7,2020-01-01,00:00:00,2020-01-02,00:00:00";
  for (const TableColumn& column : CashShopBeginnerTable::Columns()) {
    // Index already opens the three lines above, and a second one would repeat the column.
    if (column.name == "Index") continue;
    // Each pass adds exactly one comma and one cell to all three lines, which keeps names, types
    // and data aligned whatever columns the table declares.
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

// Dereferences the result of from_fields unchecked, so pass only real calendar dates and times.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::from_fields(y, mo, d, h, mi, s);
}

// Builds a time row from texts, which may be empty for an open side or unreadable on purpose. A
// repeatDay of 0 makes a plain window; another value is the number of days the window moves at
// each repeat.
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
  // This fixed window from 2020 stands for "not on sale": it is returned when rows exist but none
  // of them gives a window holding now.
  const PackageSaleWindow placeholder = kLimitedPlaceholderWindow;
  EXPECT_EQ(placeholder, (PackageSaleWindow{"2020-01-01", "00:00:00", "2020-12-31", "00:00:00"}));

  // Two days long and moved by seven: the windows start on 2, 9 and 16 January. On 17 January the
  // second move holds, while 14 January falls between 11 and 16 and gets the placeholder.
  const Rows weekly = {Window("2023-01-02 00:00:00", "2023-01-04 00:00:00", 7)};
  const Rows thirdToFifth = {Window("2023-03-01", "2023-03-03", 7)};
  // A window of one day that moves a day at a time: after 198 moves it ends on 2000-07-18.
  const Rows daily = {Window("2000-01-01", "2000-01-02", 1)};
  // The second and third windows overlap from 5 to 10 February, so the case on 6 February shows
  // that list order decides.
  const Rows plain = {Window("2024-01-01", "2024-01-10"), Window("2024-02-01", "2024-02-10"),
                      Window("2024-02-05 12:00:00", "2024-02-28")};
  // An empty start comes back as 0001-01-01 and an empty end as 9999-12-01, so the result has a
  // date on both sides.
  const Rows openEnded = {Window("", "2024-01-10"), Window("2024-02-01", "")};
  // The first repeating row is used alone, even where another row would hold now.
  const Rows mixed = {Window("2024-01-01", "2024-12-31"), Window("2024-06-01", "2024-06-02", 30),
                      Window("2024-01-01", "2024-12-31", 1)};
  // "soon" is no date, so the first row is skipped although its end would still admit 5 January;
  // the second row is used.
  const Rows unreadable = {Window("soon", "2024-01-10"), Window("2024-01-01", "2024-01-31")};

  struct Case {
    const char* name;
    // Points at the lists above, which therefore must outlive the case table.
    const Rows* rows;
    DateTime now;
    PackageSaleWindow expected;
  };
  // Both ends of a window count as inside. The daily list shows the limit on repeats: the window
  // as written and 198 moves make 199 checks, and one second past the last end gives the
  // placeholder.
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
  // A list holding only a null row counts as having no rows, and the null is not dereferenced.
  EXPECT_EQ(LimitedPackageSaleWindow({nullptr}, At(2024, 1, 1)), PackageSaleWindow{});
  // A window that moves backwards never comes round; the checks still end.
  EXPECT_EQ(LimitedPackageSaleWindow({Window("2024-01-01", "2024-01-02", -1)}, At(2024, 6, 1)),
            placeholder);
  // Month 13 makes the end unreadable, so a repeating row is not moved along either and the
  // placeholder comes back.
  EXPECT_EQ(LimitedPackageSaleWindow({Window("2024-01-01", "2024-13-02", 3)}, At(2024, 6, 1)),
            placeholder);
}

TEST(CashShopTablesTest, PackageOnSale) {
  // With no end time the window closes at the very start of 2 January: midnight is still on sale,
  // one second later is not.
  const PackageSaleWindow may{"2023-01-01", "10:00:00", "2023-01-02", ""};
  struct Case {
    const char* name;
    PackageSaleWindow window;
    DateTime now;
    bool onSale;
  };
  // A text that is present but unreadable takes the package off sale, whereas an empty date leaves
  // that side open. A time inside the date text is dropped, so "2023-01-01 18:00:00" already
  // admits 01:00 that day.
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
  // Letter case is ignored, but the whole text must be one known arrangement. Spaces, a prefix as
  // in "Grow1N" or a comma list give Null.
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
  // Case is ignored here as well, but spaces are not trimmed.
  EXPECT_FALSE(IsFadeResetType("FADE "));
  EXPECT_FALSE(IsFadeResetType(""));
  EXPECT_FALSE(IsFadeResetType("DAILY"));
}

}  // namespace
