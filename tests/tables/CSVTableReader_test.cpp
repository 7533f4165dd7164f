/*
 * Drives the table reader from choosing a source, through splitting into header, second line and
 * data rows, to calling a row callback with five typed cell parsers. Text that begins with Index
 * is the table itself; otherwise the resources flag decides first, then the built-in balance mode,
 * then the bank. A failure inside the reader carries a message built from file, row and column,
 * which the tests compare with Trace. The path prefix and the first-failure trace are shared by
 * the whole process, so tests have to save the one and allow for an earlier value of the other.
 */
#include "tables/CSVTableReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/FakeCSVTableSource.h"

namespace {

using TableData::CSVTableReader;
using tables_test::ScopedFakeSource;
using tables_test::Trace;

using ParseString = CSVTableReader::ParseString;
using ParseInt = CSVTableReader::ParseInt;
using ParseBool = CSVTableReader::ParseBool;
using ParseLong = CSVTableReader::ParseLong;
using ParseFloat = CSVTableReader::ParseFloat;

// A callback that reads nothing and counts the rows.
CSVTableReader::RowCallback Counter(int& rows) {
  return [&rows](const ParseString&, const ParseInt&, const ParseBool&, const ParseLong&,
                 const ParseFloat&) -> engine::Result<void> {
    ++rows;
    return engine::ok();
  };
}

// Reads the column "V" of every row as text, recording each value.
CSVTableReader::RowCallback Texts(std::vector<std::string>& out, std::string column = "V") {
  return [&out, column](const ParseString& ps, const ParseInt&, const ParseBool&, const ParseLong&,
                        const ParseFloat&) -> engine::Result<void> {
    auto v = ps(column);
    if (!v) return v.error();
    out.push_back(*v);
    return engine::ok();
  };
}

enum class As { Text, Int, Long, Float, Bool };

struct CellCase {
  const char* cell;  // as written in the file
  As as;
  bool ok;
  // Has no meaning for Text or for a case that is expected to fail.
  double value;      // for numbers and bools (1 = true)
  const char* text;  // for Text
};

// The cell rules: an empty cell is 0 and the empty text and nothing else; numbers are
// culture-independent; bools are words only.
TEST(CSVTableReaderTest, CellTypes) {
  // The limits come in pairs: 2147483647 is the largest 32-bit integer, so one more fails as Int
  // but still fits Long, and 9223372036854775808 is one past the 64-bit range. Quotes keep
  // "1,000.5" in one cell, where the comma then counts as a thousands separator. Spaces around a
  // value are ignored, yet a cell of spaces alone is not an empty cell and fails as Int.
  const CellCase cases[] = {
      {"", As::Int, true, 0, nullptr},
      {"", As::Text, true, 0, ""},
      {"", As::Long, false, 0, nullptr},
      {"", As::Float, false, 0, nullptr},
      {"", As::Bool, false, 0, nullptr},
      {"7", As::Int, true, 7, nullptr},
      {"7", As::Long, true, 7, nullptr},
      {"7", As::Float, true, 7, nullptr},
      {"7", As::Text, true, 0, "7"},
      {"-12", As::Int, true, -12, nullptr},
      {" 42 ", As::Int, true, 42, nullptr},
      {"1.5", As::Int, false, 0, nullptr},
      {"1.5", As::Float, true, 1.5, nullptr},
      {"-0.25", As::Float, true, -0.25, nullptr},
      {"1e3", As::Float, true, 1000, nullptr},
      {"\"1,000.5\"", As::Float, true, 1000.5, nullptr},
      {"2147483647", As::Int, true, 2147483647.0, nullptr},
      {"2147483648", As::Int, false, 0, nullptr},
      {"2147483648", As::Long, true, 2147483648.0, nullptr},
      {"9223372036854775808", As::Long, false, 0, nullptr},
      {"1", As::Bool, false, 0, nullptr},
      {" TRUE ", As::Bool, true, 1, nullptr},
      {"false", As::Bool, true, 0, nullptr},
      {"true", As::Int, false, 0, nullptr},
      {"true", As::Float, false, 0, nullptr},
      {"abc", As::Int, false, 0, nullptr},
      {"  ", As::Int, false, 0, nullptr},
      {"\"say \"\"hi\"\", ok\"", As::Text, true, 0, "say \"hi\", ok"},
  };
  for (const CellCase& c : cases) {
    // Puts the cell into column V of a single data row, so a failure is expected at row 1. The
    // leading Index makes the reader take the string as the table and not as a file name.
    const std::string text = std::string("Index,V\nint,x\n1,") + c.cell + "\n";
    SCOPED_TRACE(text);
    // Optionals tell a callback that never ran from one that read 0.
    std::optional<double> number;
    std::optional<std::string> got_text;
    auto callback = [&](const ParseString& ps, const ParseInt& pi, const ParseBool& pb,
                        const ParseLong& pl, const ParseFloat& pf) -> engine::Result<void> {
      switch (c.as) {
        case As::Text: {
          auto v = ps("V");
          if (!v) return v.error();
          got_text = *v;
          break;
        }
        case As::Int: {
          auto v = pi("V");
          if (!v) return v.error();
          number = *v;
          break;
        }
        case As::Long: {
          auto v = pl("V");
          if (!v) return v.error();
          // All numbers are compared as double, which holds the Long values expected here exactly.
          number = static_cast<double>(*v);
          break;
        }
        case As::Float: {
          auto v = pf("V");
          if (!v) return v.error();
          number = *v;
          break;
        }
        case As::Bool: {
          auto v = pb("V");
          if (!v) return v.error();
          number = *v ? 1 : 0;
          break;
        }
      }
      return engine::ok();
    };
    engine::Result<void> read = CSVTableReader::Read(text, callback, false);
    // Stops the case on a mismatch, because the error is looked at below just for failed reads.
    ASSERT_EQ(read.ok(), c.ok);
    if (!c.ok) {
      // The file of a text given directly is the whole text.
      EXPECT_EQ(read.error().code, CSVTableReader::kBadCell);
      EXPECT_EQ(read.error().message, Trace(text, 1, "V"));
      continue;
    }
    if (c.as == As::Text) {
      ASSERT_TRUE(got_text.has_value());
      EXPECT_EQ(*got_text, c.text);
    } else {
      ASSERT_TRUE(number.has_value());
      EXPECT_DOUBLE_EQ(*number, c.value);
    }
  }
}

TEST(CSVTableReaderTest, RowsInFileOrderAndOnlyAfterTheSecondLine) {
  struct Case {
    const char* text;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"Index,V\nint,string\n", {}},                             // header and second line only
      {"Index,V\nint,string", {}},                               // no line break at the end
      {"Index,V\n", {}},                                         // no second line at all
      {"Index,V\n1,never data\n2,b\n3,c\n", {"b", "c"}},         // line 2 is never data
      {"Index,V\r\nx,x\r\n\r\n1,a\r\n\r\n2,b\r\n", {"a", "b"}},  // empty lines hold no row
      {"Index,V\nx,x\n1,a,extra,cells\n", {"a"}},                // cells beyond the header
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> got;
    // A missing second line is still a successful read without rows. Contrast the empty text in
    // the last test, which fails for want of a header.
    engine::Result<void> read = CSVTableReader::Read(c.text, Texts(got), false);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(got, c.values);
  }
}

TEST(CSVTableReaderTest, FailuresNameTheFileRowAndColumn) {
  // Each reads column A, then column B, of every row.
  auto callback = [](const ParseString&, const ParseInt& pi, const ParseBool&, const ParseLong&,
                     const ParseFloat&) -> engine::Result<void> {
    for (const char* column : {"A", "B"}) {
      auto v = pi(column);
      // Ends the row at the first bad column, so B is asked for only once A has parsed.
      if (!v) return v.error();
    }
    return engine::ok();
  };
  struct Case {
    const char* name;
    std::string text;
    int code;
    // Counts data rows from 1, leaving out the header and the second line.
    int row;
    // The last column asked for, which carries over from one row to the next. In "a short second
    // row" B was asked for in row 1, so it is still named although the callback never saw row 2;
    // in "a short first row" nothing was asked yet, so it is empty.
    const char* column;
  };
  // Cells are matched to the header from left to right, and whichever problem comes first gives
  // the code. Under Index,A,B,A,C the row 1,2,3,4 reaches the second A before it runs out, so it
  // is a repeated column; under Index,A,B,A the row 1,2 runs out first, so it is a short row.
  const Case cases[] = {
      {"a column missing from the header", "Index,A\nx,x\n1,2\n", CSVTableReader::kColumnMissing, 1,
       "B"},
      {"a bad cell in the third row", "Index,A,B\nx,x,x\n1,2,3\n2,4,5\n3,6,x\n",
       CSVTableReader::kBadCell, 3, "B"},
      // A short row fails before its callback; the column is still the last one asked for.
      {"a short second row", "Index,A,B\nx,x,x\n1,2,3\n2,4\n", CSVTableReader::kShortRow, 2, "B"},
      {"a short first row", "Index,A,B\nx,x,x\n1\n", CSVTableReader::kShortRow, 1, ""},
      // A header naming a column twice fails at the first data row, before anything is asked.
      {"a repeated column", "Index,A,B,A\nx,x,x,x\n1,2,3,4\n", CSVTableReader::kDuplicateColumn, 1,
       ""},
      // A short row that reaches the repeated name fails as a repeated column; one that ends
      // before it, as a short row.
      {"a repeated column in a short row", "Index,A,B,A,C\nx,x,x,x,x\n1,2,3,4\n",
       CSVTableReader::kDuplicateColumn, 1, ""},
      {"a short row ending before a repeated column", "Index,A,B,A\nx,x,x,x\n1,2\n",
       CSVTableReader::kShortRow, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Result<void> read = CSVTableReader::Read(c.text, callback, false);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, c.code);
    EXPECT_EQ(read.error().message, Trace(c.text, c.row, c.column));
  }

  // A repeated column does not fail a table without rows.
  int rows = 0;
  // The repeated name is noticed while a data row is being filled, so a table without rows
  // succeeds.
  EXPECT_TRUE(CSVTableReader::Read("Index,A,A\nx,x,x\n", Counter(rows), false).ok());
  EXPECT_EQ(rows, 0);
}

TEST(CSVTableReaderTest, DeclaredColumnsMustAllBeInTheHeader) {
  const std::vector<std::string> columns = {"Index", "A", "B"};
  int rows = 0;
  const std::string text = "Index,B\nx,x\n";  // no rows: only the header can fail it
  // The declared columns are checked against the header before any row is needed. Index is present
  // and A is the first one missing, so A is named, with row 1 although the table has no rows.
  engine::Result<void> read = CSVTableReader::Read(text, Counter(rows), false, columns);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().code, CSVTableReader::kColumnMissing);
  EXPECT_EQ(read.error().message, Trace(text, 1, "A"));

  // The header may list the declared columns in another order.
  EXPECT_TRUE(
      CSVTableReader::Read("Index,B,A\nx,x,x\n1,2,3\n", Counter(rows), false, columns).ok());
  EXPECT_EQ(rows, 1);
}

TEST(CSVTableReaderTest, CallbackFailurePassesUnchanged) {
  const std::string text = "Index,A\nx,x\n1,2\n2,3\n";
  int calls = 0;
  auto callback = [&calls](const ParseString&, const ParseInt& pi, const ParseBool&,
                           const ParseLong&, const ParseFloat&) -> engine::Result<void> {
    ++calls;
    auto v = pi("A");
    if (!v) return v.error();
    // Row 2 holds 3, so the callback fails for a reason of its own after its cell parsed well.
    // Code and message must reach the caller as they are, without being replaced by a trace.
    if (*v == 3) return engine::Error(77, "Reward Type Error");
    return engine::ok();
  };
  // A Reader has a trace of its own, so the exact position can be checked whatever has failed
  // earlier in the process.
  CSVTableReader::Reader reader;
  engine::Result<void> read = reader.Read(text, callback, false);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().code, 77);
  EXPECT_EQ(read.error().message, "Reward Type Error");
  EXPECT_EQ(calls, 2);
  // The position is still recorded for a failure the callback made up: row 2 and the last column
  // it asked for.
  EXPECT_EQ(reader.TraceMessage(), Trace(text, 2, "A"));
}

TEST(CSVTableReaderTest, ParseFailureEndsTheReadEvenWhenTheCallbackIgnoresIt) {
  const std::string text = "Index,A,B\nx,x,x\n1,bad,2\n2,3,4\n";
  int calls = 0;
  auto callback = [&calls](const ParseString& ps, const ParseInt& pi, const ParseBool&,
                           const ParseLong&, const ParseFloat&) -> engine::Result<void> {
    ++calls;
    (void)pi("A");  // fails, ignored
    (void)pi("B");
    (void)ps("Index");
    // Claims success although A failed, so the reader itself has to remember the failure and end
    // the read.
    return engine::ok();
  };
  CSVTableReader::Reader reader;
  engine::Result<void> read = reader.Read(text, callback, false);
  ASSERT_FALSE(read.ok());
  // The table has two rows, so a single call shows that the second was not reached. The later
  // requests for B and Index must not replace A in the trace.
  EXPECT_EQ(calls, 1);
  // The trace keeps naming the column that failed.
  EXPECT_EQ(read.error().message, Trace(text, 1, "A"));
  EXPECT_EQ(reader.TraceMessage(), Trace(text, 1, "A"));
}

TEST(CSVTableReaderTest, BankSourceIsReadOnceAndKeptOnFailure) {
  ScopedFakeSource source;
  // The bank is keyed by the full file name, extension included.
  source->AddToBank("Good.csv", "ID,V\nint,string\n1,a\n2,b\n");
  source->AddToBank("Bad.csv", "ID,V\nint,string\n1,a\n");

  std::vector<std::string> got;
  ASSERT_TRUE(CSVTableReader::Read("Good.csv", Texts(got), false).ok());
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b"}));
  // A successful read takes the entry out of the bank.
  EXPECT_FALSE(source->bank.count("Good.csv"));

  // Read again: the entry is gone, so the file is missing before any header.
  int rows = 0;
  engine::Result<void> again = CSVTableReader::Read("Good.csv", Counter(rows), false);
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().code, CSVTableReader::kSourceMissing);
  // Row -1 and an empty column mean that the read ended before any data row or cell request.
  EXPECT_EQ(again.error().message, Trace("Good.csv", -1, ""));

  // File names are compared case-sensitively.
  EXPECT_FALSE(CSVTableReader::Read("bad.csv", Counter(rows), false).ok());

  std::vector<std::string> other;
  // The header has no column W, so the first row fails.
  engine::Result<void> bad = CSVTableReader::Read("Bad.csv", Texts(other, "W"), false);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().message, Trace("Bad.csv", 1, "W"));
  // Removal happens on success alone, so the failed table can still be read later.
  EXPECT_TRUE(source->bank.count("Bad.csv"));

  // A bank row shorter than its header fails like a short line.
  source->bank["Short.csv"] = {{"ID", "V"}, {"1", "a"}, {"2"}};
  // Drops the values left from Good.csv, so that what follows comes from Short.csv alone.
  got.clear();
  engine::Result<void> shortRow = CSVTableReader::Read("Short.csv", Texts(got), false);
  ASSERT_FALSE(shortRow.ok());
  EXPECT_EQ(shortRow.error().code, CSVTableReader::kShortRow);
  EXPECT_EQ(shortRow.error().message, Trace("Short.csv", 2, "V"));
  EXPECT_EQ(got, (std::vector<std::string>{"a"}));
}

TEST(CSVTableReaderTest, BuiltinBalanceIsNamedWithoutExtension) {
  ScopedFakeSource source;
  source->builtin = true;
  // The same table exists in both sources with different values, so the value read shows which one
  // was used.
  source->balance["UnitBase"] = "ID,V\nint,string\n1,a\n";
  source->AddToBank("UnitBase.csv", "ID,V\nint,string\n1,from the bank\n");

  std::vector<std::string> got;
  ASSERT_TRUE(CSVTableReader::Read("UnitBase.csv", Texts(got), false).ok());
  EXPECT_EQ(got, (std::vector<std::string>{"a"}));
  // The balance is asked for the name without .csv, while the bank key keeps it.
  EXPECT_EQ(source->balanceAsked, (std::vector<std::string>{"UnitBase"}));
  EXPECT_TRUE(source->bank.count("UnitBase.csv"));  // the bank is not touched in this mode

  int rows = 0;
  engine::Result<void> missing = CSVTableReader::Read("Skill.csv", Counter(rows), false);
  ASSERT_FALSE(missing.ok());
  // The failure names the file as the caller gave it, extension included.
  EXPECT_EQ(missing.error().message, Trace("Skill.csv", -1, ""));
}

TEST(CSVTableReaderTest, ResourcesJoinThePathAndUnloadAfterASuccessfulRead) {
  ScopedFakeSource source;
  // The prefix is static and outlives this test, so it is put back at the end for the tests that
  // run after it.
  const std::optional<std::string> saved = CSVTableReader::mPath;
  source->resources["BalanceData/LangUI.csv"] = "key,V\nstring,string\nk,v\n";
  // Holds a different value from the table under BalanceData, so the value read shows which path
  // was used.
  source->resources["LangUI.csv"] = "key,V\nstring,string\nk,top\n";
  source->resources["BalanceData/Bad.csv"] = "key,V\nstring,string\nk,v\n";
  source->builtin = true;  // the resources flag comes first

  struct Case {
    std::optional<std::string> path;
    const char* joined;
    const char* value;
  };
  // A slash is added between prefix and name when the prefix lacks one, and an empty prefix leaves
  // the name alone.
  const Case cases[] = {
      {"BalanceData", "BalanceData/LangUI.csv", "v"},
      {"BalanceData/", "BalanceData/LangUI.csv", "v"},
      {"", "LangUI.csv", "top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.joined);
    CSVTableReader::SetPath(c.path);
    // The fake adds to these lists on every call, so they are emptied to show this case's paths
    // alone.
    source->loaded.clear();
    source->unloaded.clear();
    std::vector<std::string> got;
    ASSERT_TRUE(CSVTableReader::Read("LangUI.csv", Texts(got), true).ok());
    EXPECT_EQ(got, (std::vector<std::string>{c.value}));
    EXPECT_EQ(source->loaded, (std::vector<std::string>{c.joined}));
    // The asset is unloaded once, under the same joined path it was loaded by.
    EXPECT_EQ(source->unloaded, (std::vector<std::string>{c.joined}));
  }

  // A failed table keeps its asset.
  CSVTableReader::SetPath("BalanceData/");
  source->unloaded.clear();
  std::vector<std::string> got;
  // Column W does not exist, so the asset loads but the read fails.
  EXPECT_FALSE(CSVTableReader::Read("Bad.csv", Texts(got, "W"), true).ok());
  EXPECT_TRUE(source->unloaded.empty());

  // Without a prefix there is no resource to read.
  CSVTableReader::mPath.reset();
  int rows = 0;
  engine::Result<void> none = CSVTableReader::Read("LangUI.csv", Counter(rows), true);
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error().message, Trace("LangUI.csv", -1, ""));
  CSVTableReader::mPath = saved;
}

TEST(CSVTableReaderTest, TextBeginningWithIndexIsTheTableItself) {
  ScopedFakeSource source;
  source->builtin = true;
  std::vector<std::string> got;
  // Both the resources flag and the built-in mode are on, yet the text is used directly and
  // neither source is asked.
  ASSERT_TRUE(CSVTableReader::Read("Index,V\nint,string\n1,direct\n", Texts(got), true).ok());
  EXPECT_EQ(got, (std::vector<std::string>{"direct"}));
  EXPECT_TRUE(source->loaded.empty());
  EXPECT_TRUE(source->balanceAsked.empty());
}

TEST(CSVTableReaderTest, TraceKeepsTheFirstFailureOfTheProcess) {
  ScopedFakeSource source;
  const std::string before = CSVTableReader::TraceMessage();
  int rows = 0;
  ASSERT_FALSE(CSVTableReader::Read("First.csv", Counter(rows), false).ok());
  // When tests share a process, an earlier one may have failed a read already, and that older
  // trace is then the one to expect. Otherwise First.csv is the first failure and sets it.
  const std::string first = before.empty() ? Trace("First.csv", -1, "") : before;
  EXPECT_EQ(CSVTableReader::TraceMessage(), first);

  source->AddToBank("Second.csv", "ID,V\nint,int\n1,x\n");
  auto callback = [](const ParseString&, const ParseInt& pi, const ParseBool&, const ParseLong&,
                     const ParseFloat&) -> engine::Result<void> {
    auto v = pi("V");
    if (!v) return v.error();
    return engine::ok();
  };
  engine::Result<void> second = CSVTableReader::Read("Second.csv", callback, false);
  ASSERT_FALSE(second.ok());
  // The returned error describes this read, while the static trace stays with the first failure.
  // Code that wants the position of the latest failure has to take it from the result.
  EXPECT_EQ(second.error().message, Trace("Second.csv", 1, "V"));
  EXPECT_EQ(CSVTableReader::TraceMessage(), first);

  // A successful read leaves it too.
  EXPECT_TRUE(CSVTableReader::Read("Index,V\nx,x\n", Counter(rows), false).ok());
  EXPECT_EQ(CSVTableReader::TraceMessage(), first);
}

TEST(CSVTableReaderTest, AnEmptyTextHasNoHeader) {
  ScopedFakeSource source;
  source->builtin = true;
  // The entry exists, so the source is not missing; it just has no first line to serve as a
  // header. The code therefore is kNoHeader, though the trace has the same row -1 and empty column
  // as for a missing file.
  source->balance["Empty"] = "";
  int rows = 0;
  engine::Result<void> read = CSVTableReader::Read("Empty.csv", Counter(rows), false);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().code, CSVTableReader::kNoHeader);
  EXPECT_EQ(read.error().message, Trace("Empty.csv", -1, ""));
}

}  // namespace
