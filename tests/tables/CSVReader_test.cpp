/*
 * Checks how CSV text becomes rows keyed by the header's names, and how a simpler key and value
 * form becomes a dictionary. The splitting of lines and cells is also tested directly, since
 * quotes make it the delicate part. Text comes from string literals, from a fake asset source that
 * stays in place while its scope lasts, or from files in a temporary folder. Absent input gives an
 * empty optional, while malformed dictionaries and column files give a failed result.
 */
#include "tables/CSVReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/fs.h"
#include "tables/FakeCSVTableSource.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps the row's own iteration order, so comparisons check the order of entries as well as their
// contents.
Pairs PairsOf(const CSVReader::Row& row) { return Pairs(row.begin(), row.end()); }

std::vector<Pairs> RowsOf(const std::vector<CSVReader::Row>& rows) {
  std::vector<Pairs> out;
  for (const CSVReader::Row& row : rows) out.push_back(PairsOf(row));
  return out;
}

TEST(CSVReaderTest, ReadStringRows) {
  struct Case {
    const char* name;
    const char* text;
    bool useType;
    std::vector<Pairs> rows;
  };
  const Case cases[] = {
      {"one line only", "name,size", false, {}},
      {"header and a break", "name,size\n", false, {}},
      {"rows from line 1",
       "name,size\nArial,12\nMono,10",
       false,
       {{{"name", "Arial"}, {"size", "12"}}, {{"name", "Mono"}, {"size", "10"}}}},
      {"line 1 holds types",
       "name,size\nstring,int\nArial,12\n",
       true,
       {{{"name", "Arial"}, {"size", "12"}}}},
      {"a trailing break adds no row", "name\r\nArial\r\n", false, {{{"name", "Arial"}}}},
      {"LF CR is one break",
       "name\n\rArial\n\rMono",
       false,
       {{{"name", "Arial"}}, {{"name", "Mono"}}}},
      {"CR alone breaks", "name\rArial", false, {{{"name", "Arial"}}}},
      {"quoted comma and doubled quotes",
       "name,size\n\"Big, \"\"Bold\"\"\",14\n",
       false,
       {{{"name", "Big, \"Bold\""}, {"size", "14"}}}},
      {"all-empty lines are skipped", "name,size\n,\n\nArial,\n", false, {{{"name", "Arial"}}}},
      {"empty cells are left out", "name,size,style\n,12,\n", false, {{{"size", "12"}}}},
      {"a later column of the same name wins", "name,name\nA,B\n", false, {{{"name", "B"}}}},
      {"cells beyond the header are ignored", "name\nA,B,C\n", false, {{{"name", "A"}}}},
      {"short lines give short rows", "name,size\nA\n", false, {{{"name", "A"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rows = CSVReader::ReadString(std::string_view(c.text), c.useType);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(RowsOf(*rows), c.rows);
  }
  // Absent text gives no list at all, whereas a header without rows gives an empty one.
  EXPECT_FALSE(CSVReader::ReadString(std::nullopt, false).has_value());
}

// A comma splits when the quotes after it on the line are even in number. In a,"b,c one quote
// follows the first comma and none follows the second, so the cut falls at the second. The outer
// quotes stay in the cells at this stage.
TEST(CSVReaderTest, CommasSplitWhenAnEvenNumberOfQuotesFollows) {
  using Cells = std::vector<std::string>;
  EXPECT_EQ(CSVReader::SplitCells("a,,b,"), (Cells{"a", "", "b", ""}));
  EXPECT_EQ(CSVReader::SplitCells("\"a,b\",c"), (Cells{"\"a,b\"", "c"}));
  // With an odd number of quotes the parity is counted towards the end of the line.
  EXPECT_EQ(CSVReader::SplitCells("a,\"b,c"), (Cells{"a,\"b", "c"}));
  // CR LF is one break, and the final break leaves an empty last line, which ReadString turns into
  // no row.
  EXPECT_EQ(CSVReader::SplitLines("a\r\n\r\nb\n"), (Cells{"a", "", "b", ""}));
}

TEST(CSVReaderTest, ALoneQuoteCellRestartsAndKeepsTheRowsBefore) {
  int restarts = 0;
  // The hook is static and the lambda refers to a local counter, so it must be cleared before the
  // test returns.
  CSVReader::OnSplitFailure = [&restarts] { ++restarts; };
  // No quote follows the comma in the third line, so it splits into a lone quote and x. The lone
  // quote stops the reading there: row A is kept and row C is never reached.
  auto rows = CSVReader::ReadString(std::string_view("name,size\nA,1\n\",x\nC,3\n"), false);
  CSVReader::OnSplitFailure = nullptr;
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(RowsOf(*rows), (std::vector<Pairs>{{{"name", "A"}, {"size", "1"}}}));
  EXPECT_EQ(restarts, 1);
}

TEST(CSVReaderTest, ReadUsesTheBuiltInTextAsset) {
  tables_test::ScopedFakeSource source;
  source->resources["Config/FontList"] = "name\nArial\n";
  auto rows = CSVReader::Read("Config/FontList", false);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(RowsOf(*rows), (std::vector<Pairs>{{{"name", "Arial"}}}));
  EXPECT_FALSE(CSVReader::Read("Config/Missing", false).has_value());
}

TEST(CSVReaderTest, IsEmptyValues) {
  EXPECT_TRUE(CSVReader::IsEmptyValues({}));
  const std::vector<std::string> empty = {"", ""};
  // A space is content; cells are not trimmed before the check.
  const std::vector<std::string> some = {"", " "};
  EXPECT_TRUE(CSVReader::IsEmptyValues(empty));
  EXPECT_FALSE(CSVReader::IsEmptyValues(some));
}

TEST(CSVReaderTest, ReadDic) {
  // The result tells whether the text was well formed, and the optional inside it whether there
  // was a text.
  auto absent = CSVReader::ReadDic(std::nullopt);
  ASSERT_TRUE(absent.ok());
  EXPECT_FALSE(absent->has_value());

  auto single = CSVReader::ReadDic(std::string_view("a,1"));
  ASSERT_TRUE(single.ok());
  ASSERT_TRUE(single->has_value());
  EXPECT_TRUE((*single)->empty());  // one line gives no entries, not even that one

  // There is no header, so the first line is already an entry. The line with an empty key is
  // skipped, the third cell is ignored, and the value keeps its quotes, unlike in ReadString.
  auto dic = CSVReader::ReadDic(std::string_view("a,1\n,skipped\nb,\"2,3\",x\n"));
  ASSERT_TRUE(dic.ok()) << dic.error().message;
  EXPECT_EQ(PairsOf(**dic), (Pairs{{"a", "1"}, {"b", "\"2,3\""}}));

  // A repeated key fails instead of replacing the earlier value, and so does a key without a value
  // cell.
  EXPECT_FALSE(CSVReader::ReadDic(std::string_view("a,1\na,2\n")).ok());
  EXPECT_FALSE(CSVReader::ReadDic(std::string_view("a,1\nb\n")).ok());
}

TEST(CSVReaderTest, ReadColumnWithType) {
  // The process id keeps runs at the same time out of each other's folder.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("csvreader_test_" + std::to_string(::getpid()));
  ASSERT_TRUE(engine::fs::write_all(dir / "t.csv", "ID,Name\nint,string\n1,a\n").ok());
  ASSERT_TRUE(engine::fs::write_all(dir / "one.csv", "ID,Name\n").ok());

  auto both = CSVReader::ReadColumnWithType(dir / "t.csv");
  ASSERT_TRUE(both.ok()) << both.error().message;
  EXPECT_EQ(both->first, (std::vector<std::string>{"ID", "Name"}));
  EXPECT_EQ(both->second, (std::vector<std::string>{"int", "string"}));
  // Names without a line of types are a failure, as is a missing file.
  EXPECT_FALSE(CSVReader::ReadColumnWithType(dir / "one.csv").ok());
  EXPECT_FALSE(CSVReader::ReadColumnWithType(dir / "missing.csv").ok());
  std::filesystem::remove_all(dir);
}

}  // namespace
