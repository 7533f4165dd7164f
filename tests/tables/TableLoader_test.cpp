#include "tables/TableLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/TableGroup.h"
#include "tables/TableLoaderImpl.h"

// Sample tables: a numbered array run, an enumeration cell with every other cell type, and a
// table whose row record derives from a shared base.
// clang-format off
#define ZK_TABLE_SampleEnhance(C, A) \
  C(Int, Index) C(Int, MaxGrade) A(Int, GradeExpN, "GradeExp{}", 1, 5)
// clang-format on
// clang-format off
#define ZK_TABLE_SampleOption(C, A)                                                 \
  C(Int, index) C(Text, OptionKind) C(Float, Chance) C(Bool, Enable) C(Long, Power) \
  A(Text, NameN_Key, "Name{}_Key", 1, 2)
// clang-format on
#define ZK_TABLE_Samplefloor(C, A) C(Int, FloorID) C(Bool, Enable) C(Long, Power)
// The fire floors write Power as a 32-bit number, read into the base's 64-bit field.
#define ZK_TABLE_SampleFloorFire(C, A) C(Int, FloorID) C(Bool, Enable) C(Int, Power)

namespace TableData {
ZK_TABLE(SampleEnhance, Sampleenhance, ZK_TABLE_SampleEnhance)
ZK_TABLE(SampleOption, Sampleoption, ZK_TABLE_SampleOption)
ZK_TABLE_ROW(Samplefloor, ZK_TABLE_Samplefloor)
ZK_TABLE_DERIVED(SampleFloorFire, Samplefloorfire, Samplefloor, ZK_TABLE_SampleFloorFire)

#define ZK_SAMPLE_TABLE_LIST(X) X(SampleEnhance) X(SampleOption) X(SampleFloorFire)
ZK_SAMPLE_TABLE_LIST(ZK_TABLE_DEFINE)
ZK_TABLE_GROUP(SampleGroup, ZK_SAMPLE_TABLE_LIST)
ZK_TABLE_GROUP_CREATE(SampleGroup, ZK_SAMPLE_TABLE_LIST)
}  // namespace TableData

namespace {

#define ZK_ENUM_SampleKind(X) X(NONE, 0) X(FIRE, 1) X(WATER, 2)
ENGINE_ENUM(SampleKind, int32_t, ZK_ENUM_SampleKind)

using TableData::CSVTableReader;
using TableData::SampleEnhanceTable;
using TableData::SampleFloorFireTable;
using TableData::SampleOptionTable;
using tables_test::ScopedFakeSource;
using tables_test::ScopedLoadThreads;
using tables_test::Trace;

static_assert(TableData::IsRowName("WorldArenaTier2", "Worldarenatier2"));
static_assert(TableData::IsRowName("FBEventLog", "Fbeventlog"));
static_assert(!TableData::IsRowName("FBEventLog", "FBeventlog"));
static_assert(!TableData::IsRowName("UnitBase", "Unitbases"));

TEST(TableLoaderTest, ColumnsExpandArrayRunsInOrder) {
  std::vector<std::string> expected = {"Index",     "MaxGrade",  "GradeExp1", "GradeExp2",
                                       "GradeExp3", "GradeExp4", "GradeExp5"};
  EXPECT_EQ(SampleEnhanceTable::ColumnNames(), expected);
  expected = {"index", "OptionKind", "Chance", "Enable", "Power", "Name1_Key", "Name2_Key"};
  EXPECT_EQ(SampleOptionTable::ColumnNames(), expected);
  EXPECT_EQ(SampleEnhanceTable::FileName(), "SampleEnhance.csv");
  EXPECT_EQ(TableData::NumberedColumns("ViewEnemy{}_LV", 1, 3),
            (std::vector<std::string>{"ViewEnemy1_LV", "ViewEnemy2_LV", "ViewEnemy3_LV"}));
}

TEST(TableLoaderTest, RowMadeOutsideALoaderIsEmpty) {
  const TableData::TableData_Sampleoption row;
  EXPECT_EQ(row.index, 0);
  EXPECT_EQ(row.OptionKind, "");
  EXPECT_EQ(row.Chance, 0.0f);
  EXPECT_FALSE(row.Enable);
  EXPECT_EQ(row.Power, 0);
  EXPECT_TRUE(row.NameN_Key.empty());
  EXPECT_TRUE(TableData::TableData_Sampleenhance{}.GradeExpN.empty());
}

TEST(TableLoaderTest, LoadsRowsInFileOrderWithArrayRuns) {
  ScopedFakeSource source;
  source->AddToBank("SampleEnhance.csv", SampleEnhanceTable::FixtureCells({
                                             {"1", "3", "10", "20", "30", "40", "50"},
                                             {"2", "", "", "5", "", "", "-1"},
                                         }));
  auto table = SampleEnhanceTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->Index, 1);
  EXPECT_EQ(list[0]->MaxGrade, 3);
  EXPECT_EQ(list[0]->GradeExpN, (std::vector<int32_t>{10, 20, 30, 40, 50}));
  EXPECT_EQ(list[1]->Index, 2);
  EXPECT_EQ(list[1]->MaxGrade, 0);  // an empty int cell
  EXPECT_EQ(list[1]->GradeExpN, (std::vector<int32_t>{0, 5, 0, 0, -1}));
  // The bank entry was consumed.
  EXPECT_FALSE(source->bank.count("SampleEnhance.csv"));
}

TEST(TableLoaderTest, EveryCellTypeAndAnEnumerationCell) {
  ScopedFakeSource source;
  source->AddToBank("SampleOption.csv", SampleOptionTable::FixtureCells({
                                            {"1", "FIRE", "0.5", "true", "5000000000", "a", ""},
                                            {"2", "", "1e-3", "FALSE", "-7", "", "b, \"c\""},
                                            {"3", "2", "3", "True", "0", "x", "y"},
                                            {"4", "fire", "0", "false", "1", "", ""},
                                        }));
  auto table = SampleOptionTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0]->Chance, 0.5f);
  EXPECT_TRUE(list[0]->Enable);
  EXPECT_EQ(list[0]->Power, 5000000000LL);
  EXPECT_EQ(list[0]->NameN_Key, (std::vector<TableData::TableText>{"a", ""}));
  EXPECT_EQ(list[1]->Chance, 0.001f);
  EXPECT_FALSE(list[1]->Enable);
  EXPECT_EQ(list[1]->Power, -7);
  EXPECT_EQ(list[1]->NameN_Key, (std::vector<TableData::TableText>{"", "b, \"c\""}));

  // Enumeration cells stay text in the row; their readers parse them with a default.
  const SampleKind expected[] = {SampleKind::FIRE, SampleKind::NONE, SampleKind::WATER,
                                 SampleKind::NONE};
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(Utils::ParseEnum<SampleKind>(list[i]->OptionKind, SampleKind::NONE), expected[i])
        << list[i]->OptionKind;
  }
  EXPECT_EQ(Utils::ParseEnum_Upper<SampleKind>(list[3]->OptionKind, SampleKind::NONE),
            SampleKind::FIRE);
}

TEST(TableLoaderTest, FieldsReadByColumnName) {
  TableData::TableData_Sampleenhance row;
  row.MaxGrade = 4;
  row.GradeExpN = {1, 2, 3, 4, 5};
  EXPECT_EQ(Utils::GetReflection<int32_t>(row, "MaxGrade"), 4);
  EXPECT_EQ(Utils::GetReflection<std::vector<int32_t>>(row, "GradeExpN"), row.GradeExpN);
  EXPECT_FALSE(Utils::GetReflection<int32_t>(row, "GradeExp1").has_value());     // no such field
  EXPECT_FALSE(Utils::GetReflection<std::string>(row, "MaxGrade").has_value());  // other type

  TableData::TableData_Samplefloorfire floor;
  floor.Power = 9;
  EXPECT_EQ(Utils::GetReflection<int64_t>(floor, "Power"), 9);  // a base field
}

TEST(TableLoaderTest, BadCellsFailWithTheTrace) {
  struct Case {
    const char* name;
    std::vector<std::string> bad;  // the second row
    int row;
    const char* column;
  };
  const Case cases[] = {
      {"empty float", {"2", "FIRE", "", "true", "1", "a", "b"}, 2, "Chance"},
      {"empty bool", {"2", "FIRE", "1", "", "1", "a", "b"}, 2, "Enable"},
      {"empty long", {"2", "FIRE", "1", "true", "", "a", "b"}, 2, "Power"},
      {"decimal comma", {"2", "FIRE", "0.5.1", "true", "1", "a", "b"}, 2, "Chance"},
      {"int out of range", {"2147483648", "FIRE", "1", "true", "1", "a", "b"}, 2, "index"},
      {"bool as a digit", {"2", "FIRE", "1", "1", "1", "a", "b"}, 2, "Enable"},
      {"short row", {"2", "FIRE", "1", "true", "1", "a"}, 2, "Name2_Key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedFakeSource source;
    source->AddToBank(
        "SampleOption.csv",
        SampleOptionTable::FixtureCells({{"1", "FIRE", "1", "true", "1", "a", "b"}, c.bad, {"3"}}));
    auto table = SampleOptionTable::Create();
    ASSERT_FALSE(table.ok());
    EXPECT_EQ(table.error().message, Trace("SampleOption.csv", c.row, c.column));
    EXPECT_TRUE(source->bank.count("SampleOption.csv"));  // a failed table stays in the bank
  }
}

TEST(TableLoaderTest, EveryDeclaredColumnMustBeInTheHeader) {
  ScopedFakeSource source;
  source->builtin = true;
  // GradeExp3 is missing; the table has no rows, so only the header check can find it.
  source->balance["SampleEnhance"] =
      "Index,MaxGrade,GradeExp1,GradeExp2,GradeExp4,GradeExp5,Extra\nx,x,x,x,x,x,x\n";
  auto table = SampleEnhanceTable::Create();
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().code, CSVTableReader::kColumnMissing);
  EXPECT_EQ(table.error().message, Trace("SampleEnhance.csv", 1, "GradeExp3"));

  // Columns in another order, and extra columns, are fine; an empty table has no rows.
  source->balance["SampleEnhance"] =
      "Extra,GradeExp5,GradeExp4,GradeExp3,GradeExp2,GradeExp1,MaxGrade,Index\nx\n";
  auto empty = SampleEnhanceTable::Create();
  ASSERT_TRUE(empty.ok()) << empty.error().message;
  EXPECT_TRUE((*empty)->List.empty());
}

// The loader reads each declared column from wherever the header puts it, a run's elements
// included; a bad cell names its own column, and a short row the column the row before it read
// last.
TEST(TableLoaderTest, ColumnsInAnyOrderReadIntoTheirFieldsAndFailuresNameTheirColumn) {
  const std::string header =
      "Extra,GradeExp5,GradeExp4,GradeExp3,GradeExp2,GradeExp1,MaxGrade,Index\nx\n";
  const std::string good = header + "q,50,40,30,20,10,3,1\nq,5,4,,2,-1,,2\n";
  ScopedFakeSource source;
  source->builtin = true;
  source->balance["SampleEnhance"] = good;
  auto table = SampleEnhanceTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  // The rows as the cells of the declared columns, in declared order.
  EXPECT_EQ((*table)->FixtureList(), SampleEnhanceTable::FixtureCells({
                                         {"1", "3", "10", "20", "30", "40", "50"},
                                         {"2", "0", "-1", "2", "0", "4", "5"},
                                     }));

  struct Case {
    const char* name;
    std::string text;
    std::string trace;
  };
  const Case cases[] = {
      {"a bad element in the middle of the run", good + "q,5,4,x,2,1,0,3\n",
       Trace("SampleEnhance.csv", 3, "GradeExp3")},
      {"a bad first element", header + "q,5,4,3,2,1.5,0,1\n",
       Trace("SampleEnhance.csv", 1, "GradeExp1")},
      {"a bad cell before the run", header + "q,5,4,3,2,1,0,one\n",
       Trace("SampleEnhance.csv", 1, "Index")},
      {"a short row after a full one", good + "q,5,4\n",
       Trace("SampleEnhance.csv", 3, "GradeExp5")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    source->balance["SampleEnhance"] = c.text;
    auto failed = SampleEnhanceTable::Create();
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message, c.trace);
  }
}

TEST(TableLoaderTest, DerivedRowsReadTheBaseFields) {
  ScopedFakeSource source;
  source->AddToBank("SampleFloorFire.csv",
                    SampleFloorFireTable::FixtureCells({{"1", "true", ""}, {"2", "false", "70"}}));
  auto table = SampleFloorFireTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  const TableData::TableData_Samplefloor& base = *list[1];
  EXPECT_EQ(base.FloorID, 2);
  EXPECT_FALSE(base.Enable);
  EXPECT_EQ(base.Power, 70);
  EXPECT_EQ(list[0]->Power, 0);  // read as int here: an empty cell is 0

  // Beyond the 32-bit range the int column fails, though the field is 64-bit.
  source->AddToBank("SampleFloorFire.csv",
                    SampleFloorFireTable::FixtureCells({{"1", "true", "2147483648"}}));
  auto wide = SampleFloorFireTable::Create();
  ASSERT_FALSE(wide.ok());
  EXPECT_EQ(wide.error().message, Trace("SampleFloorFire.csv", 1, "Power"));
}

TEST(TableLoaderTest, FixtureRowsReadBackAsTheSameRows) {
  TableData::TableData_Sampleoption a;
  a.index = -3;
  a.OptionKind = "WATER";
  a.Chance = 0.1f;
  a.Enable = true;
  a.Power = -9000000000LL;
  a.NameN_Key = {"quote \" and, comma", "line\nbreak"};
  TableData::TableData_Sampleoption b;  // a default row: no array elements, empty cells
  b.Chance = 3.4028235e38f;
  b.Power = 1;

  ScopedFakeSource source;
  source->AddToBank("SampleOption.csv", SampleOptionTable::FixtureRows({a, b}));
  auto table = SampleOptionTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->index, a.index);
  EXPECT_EQ(list[0]->OptionKind, a.OptionKind);
  EXPECT_EQ(list[0]->Chance, a.Chance);
  EXPECT_EQ(list[0]->Enable, a.Enable);
  EXPECT_EQ(list[0]->Power, a.Power);
  EXPECT_EQ(list[0]->NameN_Key, a.NameN_Key);
  EXPECT_EQ(list[1]->Chance, b.Chance);
  EXPECT_EQ(list[1]->NameN_Key, (std::vector<TableData::TableText>{"", ""}));
}

TEST(TableGroupTest, LoadsEveryTableInOrder) {
  ScopedFakeSource source;
  source->AddToBank("SampleEnhance.csv",
                    SampleEnhanceTable::FixtureCells({{"1", "3", "1", "2", "3", "4", "5"}}));
  source->AddToBank("SampleOption.csv", SampleOptionTable::FixtureCells({}));
  source->AddToBank("SampleFloorFire.csv",
                    SampleFloorFireTable::FixtureCells({{"1", "true", "5"}, {"2", "true", "6"}}));
  source->AddToBank("Unread.csv", "ID\nint\n1\n");

  auto group = TableData::SampleGroup::Create();
  ASSERT_TRUE(group.ok()) << group.error().message;
  ASSERT_TRUE((*group)->SampleEnhanceTable && (*group)->SampleOptionTable &&
              (*group)->SampleFloorFireTable);
  EXPECT_EQ((*group)->SampleEnhanceTable->List.size(), 1u);
  EXPECT_TRUE((*group)->SampleOptionTable->List.empty());
  EXPECT_EQ((*group)->SampleFloorFireTable->List.size(), 2u);
  // Every table's entry was read once; files without a loader stay.
  EXPECT_EQ(source->bank.size(), 1u);
  EXPECT_TRUE(source->bank.count("Unread.csv"));

  // Loading again finds the bank consumed and fails at the first loader.
  auto again = TableData::SampleGroup::Create();
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().message, Trace("SampleEnhance.csv", -1, ""));
}

TEST(TableGroupTest, StopsAtTheFirstFailingTable) {
  struct Case {
    const char* name;
    bool optionPresent;
    std::string optionText;
    std::string trace;
  };
  const Case cases[] = {
      {"missing file", false, "", Trace("SampleOption.csv", -1, "")},
      {"bad cell", true,
       SampleOptionTable::FixtureCells({{"1", "FIRE", "1", "yes", "1", "a", "b"}}),
       Trace("SampleOption.csv", 1, "Enable")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedFakeSource source;
    source->AddToBank("SampleEnhance.csv", SampleEnhanceTable::FixtureCells({}));
    if (c.optionPresent) source->AddToBank("SampleOption.csv", c.optionText);
    source->AddToBank("SampleFloorFire.csv", SampleFloorFireTable::FixtureCells({}));

    auto group = TableData::SampleGroup::Create();
    ASSERT_FALSE(group.ok());
    EXPECT_EQ(group.error().message, c.trace);
    // The loader before it read its file; the one after it was never created.
    EXPECT_FALSE(source->bank.count("SampleEnhance.csv"));
    EXPECT_TRUE(source->bank.count("SampleFloorFire.csv"));
  }
}

// The ends of a file and cells over several lines, read by the loaders' positional path.
TEST(TableLoaderTest, TextEdgesReadByPosition) {
  const std::string header =
      "index,OptionKind,Chance,Enable,Power,Name1_Key,Name2_Key\nx,x,x,x,x,x,x\n";
  struct Case {
    const char* name;
    std::string text;
    size_t rows;                       // rows read when ok
    std::string lastName2;             // Name2_Key of the last row when ok
    std::optional<std::string> trace;  // the failure's trace, or none
  };
  const Case cases[] = {
      {"no final line break", header + "1,A,1,true,1,a,b\n2,B,2,false,2,c,d", 2, "d", {}},
      {"byte-order mark", "\xEF\xBB\xBF" + header + "1,A,1,true,1,a,b\n", 1, "b", {}},
      {"CR LF breaks",
       "index,OptionKind,Chance,Enable,Power,Name1_Key,Name2_Key\r\nx\r\n"
       "1,A,1,true,1,a,b\r\n2,B,2,true,2,c,e\r\n",
       2,
       "e",
       {}},
      {"quoted cell over lines",
       header + "1,A,1,true,1,\"a\nb\",\"x\"\"y\"\n2,B,2,true,2,c,d\n",
       2,
       "d",
       {}},
      // More rows than line feeds: the rows are made in blocks sized by the line count.
      {"lone carriage returns among line feeds",
       header + "1,A,1,true,1,a,b\r2,B,2,true,2,c,d\r3,C,3,true,3,e,f\n",
       3,
       "f",
       {}},
      {"carriage returns only",
       "index,OptionKind,Chance,Enable,Power,Name1_Key,Name2_Key\rx\r"
       "1,A,1,true,1,a,b\r2,B,2,true,2,c,g\r",
       2,
       "g",
       {}},
      {"empty lines between rows",
       header + "\n\n1,A,1,true,1,a,b\n\n\n2,B,2,true,2,c,h\n",
       2,
       "h",
       {}},
      {"bad last cell without a line break", header + "1,A,1,true,1,a,b\n2,B,2,maybe,2,c,d", 0, "",
       Trace("SampleOption.csv", 2, "Enable")},
      {"row after a quoted cell over lines",
       header + "1,A,1,true,1,\"a\n\nb\",c\n2,B,x,true,2,c,d\n", 0, "",
       Trace("SampleOption.csv", 2, "Chance")},
      {"short last row without a line break", header + "1,A,1,true,1,a,b\n2,B", 0, "",
       Trace("SampleOption.csv", 2, "Name2_Key")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedFakeSource source;
    source->builtin = true;
    source->balance["SampleOption"] = c.text;
    auto table = SampleOptionTable::Create();
    if (c.trace) {
      ASSERT_FALSE(table.ok());
      EXPECT_EQ(table.error().message, *c.trace);
      continue;
    }
    ASSERT_TRUE(table.ok()) << table.error().message;
    ASSERT_EQ((*table)->List.size(), c.rows);
    EXPECT_EQ((*table)->List.back()->NameN_Key.at(1), c.lastName2);
    for (size_t i = 0; i < c.rows; ++i)
      EXPECT_EQ((*table)->List[i]->index, static_cast<int32_t>(i + 1));
  }
  // Inside quotes, line breaks and doubled quotes are kept as the cell's text.
  ScopedFakeSource source;
  source->builtin = true;
  source->balance["SampleOption"] = header + "1,A,1,true,1,\"a\r\nb\",\"x\"\"y\"\n";
  auto table = SampleOptionTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_EQ((*table)->List[0]->NameN_Key, (std::vector<TableData::TableText>{"a\r\nb", "x\"y"}));
}

// A float cell read by position comes out bit for bit as the general parser reads it, whether it
// is a short decimal read directly or a cell the general parser decides.
TEST(TableLoaderTest, FloatCellsByPositionReadAsTheGeneralParser) {
  const char* const cells[] = {"1.5",
                               "0.1",
                               "-0.25",
                               "1234567",
                               "9999999",
                               "0.000001",
                               "0.0000001",
                               "9.999999",
                               "3.1415927",
                               "16777217",
                               "0",
                               "-0",
                               "-0.0",
                               "007",
                               "0.3",
                               "2.675",
                               "1e3",
                               "+2.5",
                               ".5",
                               "5.",
                               "1.2345678",
                               "-7654321",
                               "340282350000000000000000000000000000000"};
  for (const char* cell : cells) {
    SCOPED_TRACE(cell);
    ScopedFakeSource source;
    source->AddToBank("SampleOption.csv", SampleOptionTable::FixtureCells(
                                              {{"1", "FIRE", cell, "true", "1", "a", "b"}}));
    auto table = SampleOptionTable::Create();
    ASSERT_TRUE(table.ok()) << table.error().message;
    const std::optional<float> general = engine::parse_float(cell);
    ASSERT_TRUE(general.has_value());
    const float read = (*table)->List.at(0)->Chance;
    EXPECT_EQ(std::memcmp(&read, &*general, sizeof read), 0) << read << " against " << *general;
  }
}

// A bool cell read by position reads as the general parser reads it, or fails where it fails:
// the two words with each letter in either case or swapped for a byte one bit away from it, and
// the words with blanks around, which the general parser decides.
TEST(TableLoaderTest, BoolCellsByPositionReadAsTheGeneralParser) {
  std::vector<std::string> cells = {" true", "true ", "\tfalse", "false\r", "tru",  "falsee",
                                    "1",     "",      "ture",    "fals",    "truee"};
  for (const std::string word : {"true", "false"}) {
    // Each letter in its lower and upper case, or with bit 6 or bit 7 turned over.
    const char flips[] = {0, 0x20, 0x40, static_cast<char>(0x80)};
    size_t combinations = 1;
    for (size_t i = 0; i < word.size(); ++i) combinations *= std::size(flips);
    for (size_t pick = 0; pick < combinations; ++pick) {
      std::string cell = word;
      for (size_t i = 0, rest = pick; i < cell.size(); ++i, rest /= std::size(flips)) {
        cell[i] = static_cast<char>(cell[i] ^ flips[rest % std::size(flips)]);
      }
      cells.push_back(cell);
    }
  }
  for (const std::string& cell : cells) {
    SCOPED_TRACE(testing::PrintToString(cell));
    ScopedFakeSource source;
    source->AddToBank("SampleOption.csv",
                      SampleOptionTable::FixtureCells({{"1", "FIRE", "1", cell, "1", "a", "b"}}));
    auto table = SampleOptionTable::Create();
    const std::optional<bool> general = engine::parse_bool(cell);
    ASSERT_EQ(table.ok(), general.has_value());
    if (general) EXPECT_EQ((*table)->List.at(0)->Enable, *general);
  }
}

// The rows of a table are made in one block sized by the text's line count, however long the
// text and whichever line break it uses: all of them share the block's ownership.
TEST(TableLoaderTest, ALongTableCountsItsLinesForOneBlock) {
  for (const char* lineBreak : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineBreak)));
    std::string text = "index,OptionKind,Chance,Enable,Power,Name1_Key,Name2_Key";
    text += lineBreak;
    text += "x";
    text += lineBreak;
    constexpr int32_t kRows = 5000;
    for (int32_t i = 1; i <= kRows; ++i) {
      text += std::to_string(i) + ",K,0.5,true,1,name,other";
      text += lineBreak;
    }
    ScopedFakeSource source;
    source->builtin = true;
    source->balance["SampleOption"] = text;
    auto table = SampleOptionTable::Create();
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(list.back()->index, kRows);
    const auto sameOwner = [&](size_t i) {
      return !list[i].owner_before(list[0]) && !list[0].owner_before(list[i]);
    };
    EXPECT_TRUE(sameOwner(kRows / 2));
    EXPECT_TRUE(sameOwner(kRows - 1));
  }
}

// Built-in tables load on a pool of threads with the outcome of the load one after another: the
// same rows, the same first failure in list order with its trace, the texts asked for in list
// order (the parallel load asks at most a window of tables past the failing one).
TEST(TableGroupTest, ParallelLoadGivesTheSequentialOutcome) {
  const std::string enhance = SampleEnhanceTable::FixtureCells(
      {{"1", "3", "1", "2", "3", "4", "5"}, {"2", "4", "6", "7", "8", "9", "10"}});
  const std::string option =
      SampleOptionTable::FixtureCells({{"1", "FIRE", "0.5", "true", "9", "a", "b"}});
  const std::string floors = SampleFloorFireTable::FixtureCells({{"1", "true", "5"}});
  const std::string badOption =
      SampleOptionTable::FixtureCells({{"1", "FIRE", "0.5", "true", "9", "a", "b"}, {"2", "W"}});
  const std::string badFloors = SampleFloorFireTable::FixtureCells({{"1", "yes", "5"}});
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
  };
  const Case cases[] = {
      {"every table loads",
       {{"SampleEnhance", enhance}, {"SampleOption", option}, {"SampleFloorFire", floors}}},
      {"the middle table fails, the last too",
       {{"SampleEnhance", enhance}, {"SampleOption", badOption}, {"SampleFloorFire", badFloors}}},
      {"the first is missing, the last fails",
       {{"SampleOption", option}, {"SampleFloorFire", badFloors}}},
      {"the last fails",
       {{"SampleEnhance", enhance}, {"SampleOption", option}, {"SampleFloorFire", badFloors}}},
  };
  const std::vector<std::string> order = {"SampleEnhance", "SampleOption", "SampleFloorFire"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct Outcome {
      engine::Result<Shared<TableData::SampleGroup>> group = engine::Error("not run");
      std::vector<std::string> asked;
    };
    auto load = [&](size_t threads) {
      ScopedLoadThreads pool(threads);
      ScopedFakeSource source;
      source->builtin = true;
      source->balance = c.files;
      Outcome out;
      out.group = TableData::SampleGroup::Create();
      out.asked = source->balanceAsked;
      return out;
    };
    const Outcome sequential = load(1);
    for (int run = 0; run < 20; ++run) {
      const Outcome parallel = load(4);
      ASSERT_EQ(parallel.group.ok(), sequential.group.ok());
      if (!sequential.group.ok()) {
        EXPECT_EQ(parallel.group.error().code, sequential.group.error().code);
        EXPECT_EQ(parallel.group.error().message, sequential.group.error().message);
      } else {
        const TableData::SampleGroup& a = **sequential.group;
        const TableData::SampleGroup& b = **parallel.group;
        EXPECT_EQ(a.SampleEnhanceTable->FixtureList(), b.SampleEnhanceTable->FixtureList());
        EXPECT_EQ(a.SampleOptionTable->FixtureList(), b.SampleOptionTable->FixtureList());
        EXPECT_EQ(a.SampleFloorFireTable->FixtureList(), b.SampleFloorFireTable->FixtureList());
      }
      ASSERT_GE(parallel.asked.size(), sequential.asked.size());
      EXPECT_TRUE(std::equal(parallel.asked.begin(), parallel.asked.end(), order.begin()));
    }
  }
}

}  // namespace
