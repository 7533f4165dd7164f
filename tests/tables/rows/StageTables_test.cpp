#include "tables/rows/StageTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

std::string ColumnRun(const std::string& before, const std::string& after, int n,
                      const char* type) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    if (!out.empty()) out += ",";
    out += before + std::to_string(i) + after + ":" + type;
  }
  return out;
}

constexpr const char* kStageColumns =
    "Index:Int,ChapterID:Int,StageID:Int,MappiontName:Text,ChallengeTimes:Int,"
    "UserExp:Int,"
    "Rewards:Text,Type:Text,Desctription:Text,InfoView:Bool";
constexpr const char* kChapterColumns =
    "Index:Int,ChapterName:Text,ChapterDesc:Text,ChapterImage:Text,Enable:Bool,"
    "GetEnableEquip:Text,GetEnableItem:Text";

TEST(StageTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<StageTable>(kStageColumns),
      Checks<HardStageTable>(kStageColumns),
      Checks<StageIdleTable>(
          "Index:Int,StageBattle:Int,BasicRewardCD:Int,BasicReward:Text,"
          "UserExp:Int,CurrencyReward1:Text," +
          ColumnRun("ItemID", "", 5, "Int") + "," + ColumnRun("ChestID", "", 10, "Int") + "," +
          ColumnRun("ItemCD", "", 5, "Int") + "," + ColumnRun("ChestCD", "", 10, "Int") + "," +
          ColumnRun("RandomItem", "CD", 6, "Text")),
      Checks<ChestTable>("Index:Int,ChestPercent:Float," + ColumnRun("ChestItem", "", 12, "Int")),
      Checks<FastIdleTable>("Index:Int,FastIdleCash:Int"),
      Checks<ChapterTable>(kChapterColumns),
      Checks<HardChapterTable>(kChapterColumns),
  });
}

template <class Table>
void CheckStageTable() {
  SCOPED_TRACE(std::string(Table::TableName));
  auto table = LoadCells<Table>({{"10105", "1", "5", "1-5", "", "120", "CURRENCY,GOLD,300", "BOSS",
                                  "stage_desc_1_5", "true"}});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 10105);
  EXPECT_EQ(row.ChapterID, 1);
  EXPECT_EQ(row.StageID, 5);
  EXPECT_EQ(row.MappiontName, "1-5");
  EXPECT_EQ(row.ChallengeTimes, 0);  // an empty int cell
  EXPECT_EQ(row.UserExp, 120);
  EXPECT_EQ(row.Rewards, "CURRENCY,GOLD,300");
  EXPECT_EQ(row.Type, "BOSS");
  EXPECT_EQ(row.Desctription, "stage_desc_1_5");
  EXPECT_TRUE(row.InfoView);
}

template <class Table>
void CheckChapterTable() {
  SCOPED_TRACE(std::string(Table::TableName));
  auto table = LoadCells<Table>(
      {{"2", "chapter_2", "chapter_desc_2", "chapter_img_2", "false", "[3,4]", "101,102"}});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 2);
  EXPECT_EQ(row.ChapterName, "chapter_2");
  EXPECT_EQ(row.ChapterDesc, "chapter_desc_2");
  EXPECT_EQ(row.ChapterImage, "chapter_img_2");
  EXPECT_FALSE(row.Enable);
  EXPECT_EQ(row.GetEnableEquip, "[3,4]");
  EXPECT_EQ(row.GetEnableItem, "101,102");
}

TEST(StageTablesTest, RowsReadTheirCells) {
  CheckStageTable<StageTable>();
  CheckStageTable<HardStageTable>();
  CheckChapterTable<ChapterTable>();
  CheckChapterTable<HardChapterTable>();
  {
    tables_test::Cells cells = {
        {"10105", "90001", "7", "CURRENCY,GOLD,2;CURRENCY,HERO_EXP,3", "", "CURRENCY,GOLD,1"}};
    for (int i = 1; i <= 5; ++i) cells[0].push_back(std::to_string(100 + i));   // ItemID
    for (int i = 1; i <= 10; ++i) cells[0].push_back(std::to_string(200 + i));  // ChestID
    for (int i = 1; i <= 5; ++i) cells[0].push_back(std::to_string(300 + i));   // ItemCD
    for (int i = 1; i <= 10; ++i) cells[0].push_back(i == 10 ? "" : std::to_string(400 + i));
    for (int i = 1; i <= 6; ++i) cells[0].push_back("r" + std::to_string(i));  // RandomItemNCD
    auto table = LoadCells<StageIdleTable>(cells);
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Stageidle& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 10105);
    EXPECT_EQ(row.StageBattle, 90001);
    EXPECT_EQ(row.BasicRewardCD, 7);
    EXPECT_EQ(row.BasicReward, "CURRENCY,GOLD,2;CURRENCY,HERO_EXP,3");
    EXPECT_EQ(row.UserExp, 0);
    EXPECT_EQ(row.CurrencyReward1, "CURRENCY,GOLD,1");
    EXPECT_EQ(row.ItemIDN, (std::vector<int32_t>{101, 102, 103, 104, 105}));
    EXPECT_EQ(row.ChestIDN,
              (std::vector<int32_t>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210}));
    EXPECT_EQ(row.ItemCDN, (std::vector<int32_t>{301, 302, 303, 304, 305}));
    EXPECT_EQ(row.ChestCDN, (std::vector<int32_t>{401, 402, 403, 404, 405, 406, 407, 408, 409, 0}));
    EXPECT_EQ(row.RandomItemNCD, (std::vector<std::string>{"r1", "r2", "r3", "r4", "r5", "r6"}));
  }
  {
    auto table = LoadCells<ChestTable>(
        {{"7", "0.25", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Chest& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 7);
    EXPECT_EQ(row.ChestPercent, 0.25f);
    const int32_t items[] = {row.ChestItem1, row.ChestItem2,  row.ChestItem3,  row.ChestItem4,
                             row.ChestItem5, row.ChestItem6,  row.ChestItem7,  row.ChestItem8,
                             row.ChestItem9, row.ChestItem10, row.ChestItem11, row.ChestItem12};
    for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(items[i], i + 1);
    EXPECT_EQ(row.ChestItem12, 0);
  }
  {
    auto table = LoadCells<FastIdleTable>({{"3", "150"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Fastidle& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 3);
    EXPECT_EQ(row.FastIdleCash, 150);
  }
}

TEST(StageTablesTest, IdleRewardsPerMinute) {
  struct Case {
    int32_t cd;
    int32_t perMinute;
  };
  const Case cases[] = {{0, 0}, {7, 8}, {10, 6}, {1, 60}, {60, 1}, {61, 0}, {-7, 0}};
  for (const Case& c : cases) {
    TableData_Stageidle row;
    row.BasicRewardCD = c.cd;
    EXPECT_EQ(IdleRewardsPerMinute(row), c.perMinute) << c.cd;
  }
}

TEST(StageTablesTest, ChapterIdLists) {
  struct Case {
    const char* text;
    std::vector<int32_t> ids;
  };
  const Case cases[] = {
      {"[3,4]", {3, 4}},
      {"3,4", {3, 4}},
      {"\"[3,4]\"", {3, 4}},
      {"[\"3\",\"4\"]", {3, 4}},
      {"[101, x, 102]", {101, 102}},  // parts that are no integer are skipped
      {"101,,102,", {101, 102}},
      {"\"101\",x", {101}},
      {"", {}},
      {"[]", {}},
      {"1.5,2", {2}},
      {"-1,99999999999", {-1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ChapterIdList(c.text), c.ids) << c.text;
}

}  // namespace
