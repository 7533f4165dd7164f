/*
 * Drives the CSV reader over handwritten edge cases, random records, long cells and very wide
 * records, then checks a simpler splitter that only looks for commas outside quotes. A reader must
 * be advanced with next() before its size, cells and line describe a record. Several tests drain
 * it through parse(), which copies all it yields for comparison. The random tests use fixed seeds
 * and plain remainders of the generator's output, so a failing round comes back on the next run.
 */
#include "engine/io/csv.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::csv {
namespace {

using Records = std::vector<std::vector<std::string>>;

// The two lists run in step: lines[i] is the line, counted from 1, on which records[i] starts.
struct Parsed {
  Records records;
  std::vector<size_t> lines;
};

// Copies the cells into strings, so the result depends on neither the reader nor the text it was
// given.
Parsed parse(std::string_view text) {
  Parsed out;
  Reader r(text);
  while (r.next()) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < r.size(); ++i) {
      auto c = r.cell(i);
      EXPECT_TRUE(c.ok());
      // A failed cell is kept as a marker, so the remaining cells keep their places in the
      // comparison.
      cells.emplace_back(c.value_or("<fail>"));
    }
    out.records.push_back(std::move(cells));
    out.lines.push_back(r.line());
  }
  return out;
}

struct Case {
  const char* what;
  std::string text;
  Records records;
  std::vector<size_t> lines;
};

// The cases fix these rules: LF, CR, CR LF and LF CR each count as one break, and empty lines give
// no record but still count as lines. A quote has meaning only at the start of a cell, text after
// the closing quote is joined on, and a quote left open takes the rest of the text, commas and
// breaks included. A byte-order mark is dropped only at the very start.
TEST(CsvReader, TrickyInputs) {
  const Case cases[] = {
      {"plain", "a,b,c", {{"a", "b", "c"}}, {1}},
      {"LF with a final break", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"CRLF", "a\r\nb\r\n", {{"a"}, {"b"}}, {1, 2}},
      {"LFCR", "a\n\rb\n\r", {{"a"}, {"b"}}, {1, 2}},
      {"CR", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
      {"empty lines skipped", "\n\na\n\n\nb\n\n", {{"a"}, {"b"}}, {3, 6}},
      {"empty CRLF lines skipped", "a\r\n\r\n\r\nb", {{"a"}, {"b"}}, {1, 4}},
      {"nothing", "", {}, {}},
      {"only line breaks", "\r\n\n\r\r", {}, {}},
      {"byte-order mark", "\xEF\xBB\xBFid,name\n1,x", {{"id", "name"}, {"1", "x"}}, {1, 2}},
      {"byte-order mark only", "\xEF\xBB\xBF", {}, {}},
      {"byte-order mark later is text", "a\n\xEF\xBB\xBF", {{"a"}, {"\xEF\xBB\xBF"}}, {1, 2}},
      {"quoted comma", "\"a,b\",c", {{"a,b", "c"}}, {1}},
      {"doubled quotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}, {1}},
      {"only a doubled quote", "\"\"\"\"", {{"\""}}, {1}},
      {"empty quoted cell", "\"\",\"\"", {{"", ""}}, {1}},
      {"embedded LF", "\"line1\nline2\",x\ny", {{"line1\nline2", "x"}, {"y"}}, {1, 3}},
      {"embedded CRLF kept as written", "\"a\r\nb\"\r\nc", {{"a\r\nb"}, {"c"}}, {1, 3}},
      {"embedded break and doubled quote",
       "\"a\"\"\n\nb\",c\nd",
       {{"a\"\n\nb", "c"}, {"d"}},
       {1, 4}},
      {"quoted cell then CR", "\"a\"\rb", {{"a"}, {"b"}}, {1, 2}},
      {"trailing comma gives an empty last cell", "a,b,\nc", {{"a", "b", ""}, {"c"}}, {1, 2}},
      {"only a comma", ",", {{"", ""}}, {1}},
      {"blanks are kept", " a , b ", {{" a ", " b "}}, {1}},
      {"text after a closing quote is kept", "\"ab\"cd,e", {{"abcd", "e"}}, {1}},
      {"doubled quote then text after closing", "\"a\"\"b\"c", {{"a\"bc"}}, {1}},
      {"quote inside an unquoted cell", "ab\"c,d", {{"ab\"c", "d"}}, {1}},
      {"quote never closed", "\"abc\nd,e", {{"abc\nd,e"}}, {1}},
      {"quote never closed after doubled", "\"a\"\"b", {{"a\"b"}}, {1}},
      {"lone quote", "\"", {{""}}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Parsed got = parse(c.text);
    EXPECT_EQ(got.records, c.records);
    EXPECT_EQ(got.lines, c.lines);
  }
}

TEST(CsvReader, CellPastTheEndFailsNamingIndexAndLine) {
  Reader r("\nid,name\n1");
  // Before the first next() there is no record: the size is 0 and asking for a cell is an error.
  EXPECT_EQ(r.size(), 0u);
  EXPECT_FALSE(r.cell(0).ok());

  ASSERT_TRUE(r.next());
  ASSERT_EQ(r.size(), 2u);
  auto past = r.cell(2);
  ASSERT_FALSE(past.ok());
  EXPECT_EQ(past.error().message, "csv: cell 2 is past the end of the record at line 2 (2 cells)");

  ASSERT_TRUE(r.next());
  EXPECT_EQ(r.cell(0).value_or(""), "1");
  // A short record is not filled up to the width of the one before it.
  EXPECT_FALSE(r.cell(1).ok());
  EXPECT_EQ(r.line(), 3u);

  EXPECT_FALSE(r.next());
  // Reaching the end clears the last record, so its cells cannot be mistaken for a current one.
  EXPECT_EQ(r.size(), 0u);
  EXPECT_FALSE(r.next());  // stays at the end
}

TEST(CsvReader, PlainCellsAreViewsIntoTheText) {
  const std::string text = "abc,\"q,d\",\"x\"\"y\",\"p\"tail\n";
  Reader r(text);
  ASSERT_TRUE(r.next());
  ASSERT_EQ(r.size(), 4u);
  // Tells a view into the text from a copy by checking that both of its ends lie within the buffer
  // of text.
  auto inside = [&](std::string_view v) {
    return v.data() >= text.data() && v.data() + v.size() <= text.data() + text.size();
  };
  EXPECT_TRUE(inside(*r.cell(0)));
  EXPECT_TRUE(inside(*r.cell(1)));   // quoted without doubled quotes
  EXPECT_FALSE(inside(*r.cell(2)));  // unescaped copy
  // The closing quote stands between "p" and "tail", so the joined cell is nowhere in the text as
  // one piece.
  EXPECT_FALSE(inside(*r.cell(3)));
  EXPECT_EQ(*r.cell(1), "q,d");
  EXPECT_EQ(*r.cell(2), "x\"y");
  EXPECT_EQ(*r.cell(3), "ptail");
}

// Writes records the way a table tool would (every cell quoted when it needs to be, CRLF between
// records) and reads them back.
TEST(CsvReader, RandomRecordsRoundTrip) {
  std::mt19937 rng(12345);
  // The last two bytes form one UTF-8 letter but are drawn separately, so cells may hold half a
  // character and must still come back byte for byte.
  const std::string alphabet = "ab ,\"\r\n\xC3\xA9";
  for (int round = 0; round < 300; ++round) {
    Records records;
    // Odd rounds start with a byte-order mark, which must not end up in the first cell.
    std::string text = round % 2 ? "\xEF\xBB\xBF" : "";
    const int rows = 1 + static_cast<int>(rng() % 5);
    for (int row = 0; row < rows; ++row) {
      std::vector<std::string> cells;
      const int cols = 1 + static_cast<int>(rng() % 4);
      for (int col = 0; col < cols; ++col) {
        std::string cell;
        const int len = static_cast<int>(rng() % 6);
        for (int k = 0; k < len; ++k) cell.push_back(alphabet[rng() % alphabet.size()]);
        cells.push_back(cell);
        if (col) text += ',';
        // Empty cells are quoted as well: a record made of one bare empty cell would be an empty
        // line, which the reader skips.
        const bool quote = cell.empty() || cell.find_first_of(",\"\r\n") != std::string::npos;
        if (!quote) {
          text += cell;
          continue;
        }
        text += '"';
        // A quote inside a quoted cell is written twice, so a"b becomes "a""b".
        for (char ch : cell) text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        text += '"';
      }
      records.push_back(std::move(cells));
      text += "\r\n";
    }
    SCOPED_TRACE(text);
    EXPECT_EQ(parse(text).records, records);
  }
}

// Unquoted cells of every length up to a few words, ended by each separator or by the end of the
// text, with bytes of every range inside: each cell ends exactly at its separator.
TEST(CsvReader, LongPlainCellsEndAtTheirSeparator) {
  const std::string filler = "a\xC3\xA9\x01\x7F\xFF\x80 9";
  const std::string ends[] = {",x\n", "\r\nx\n", "\nx\n", "\n\rx\n", ""};
  for (size_t len = 1; len <= 25; ++len) {
    std::string cell;
    // Steps of 5 through 9 bytes reach each of them within nine characters, and adding the length
    // shifts where the pattern starts.
    for (size_t k = 0; k < len; ++k) cell.push_back(filler[(k * 5 + len) % filler.size()]);
    for (const std::string& end : ends) {
      // The optional "q," moves the cell two bytes along, so the same content is also read from
      // another offset.
      for (const std::string& before : {std::string(), std::string("q,")}) {
        const std::string text = before + cell + end;
        SCOPED_TRACE(text);
        Records expected;
        std::vector<std::string> first;
        if (!before.empty()) first.push_back("q");
        first.push_back(cell);
        // With nothing after it the cell ends the text. After a comma, x joins the same record;
        // after a break, x is a record of its own.
        if (end.empty()) {
          expected.push_back(first);
        } else if (end[0] == ',') {
          first.push_back("x");
          expected.push_back(first);
        } else {
          expected.push_back(first);
          expected.push_back({"x"});
        }
        EXPECT_EQ(parse(text).records, expected);
      }
    }
  }
}

// A line without quotes or carriage returns is read in one scan; ended by CR LF instead, the same
// line takes the general rules. Both read the same cells on the same lines, for lines longer and
// shorter than the scan's sixteen bytes, with a quoted line among them now and then.
TEST(CsvReader, PlainLinesReadAsTheGeneralRulesReadThem) {
  std::mt19937 rng(4242);
  // There is no quote or carriage return here, so the quotes come only from the line added below.
  // Bytes of the byte-order mark turn up loose anywhere in the text.
  const std::string alphabet = "ab,,\n\xEF\xBB\xBF";
  for (int round = 0; round < 3000; ++round) {
    std::string text = round % 7 ? "" : "\xEF\xBB\xBF";
    const int len = static_cast<int>(rng() % 80);
    for (int k = 0; k < len; ++k) {
      text.push_back(alphabet[rng() % alphabet.size()]);
      // This lands wherever the text stands, so its first quote may open a cell or fall inside
      // one. Either way no cell is left open at its break. A break inside quotes would be kept as
      // written, and the two versions would then differ.
      if (rng() % 40 == 0) text += "\"q,\"\"q\"\n";
    }
    std::string crlf;
    // Each LF becomes CR LF, still a single break, so the line numbers must agree as well as the
    // cells.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SCOPED_TRACE(testing::PrintToString(text));
    const Parsed plain = parse(text);
    const Parsed general = parse(crlf);
    ASSERT_EQ(plain.records, general.records);
    ASSERT_EQ(plain.lines, general.lines);
  }
}

// Records wider than the reader's first room for cells, read in one scan or by the general
// rules: plain cells, a quoted cell last (the scan gives the record up after it grew), every cell
// unescaped (their copies move as they are gathered), CR LF breaks. Each reads every cell, by
// index and in place, and the next record reads after it.
TEST(CsvReader, WideRecordsReadEveryCell) {
  for (const size_t width :
       {size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{130}, size_t{300}}) {
    for (const char* shape : {"plain", "quoted last", "all unescaped", "CR LF"}) {
      SCOPED_TRACE(std::string(shape) + ", " + std::to_string(width) + " cells");
      const std::string mode = shape;
      std::vector<std::string> expected;
      std::string text;
      for (size_t i = 0; i < width; ++i) {
        std::string cell = "c" + std::to_string(i);
        if (i) text += ',';
        // Cell 7 then reads c7"q and is written as "c7""q", a form the reader can only return as
        // an unescaped copy.
        if (mode == "all unescaped" || (mode == "quoted last" && i + 1 == width)) {
          cell += "\"q";
          text += "\"c" + std::to_string(i) + "\"\"q\"";
        } else {
          text += cell;
        }
        expected.push_back(cell);
      }
      text += mode == "CR LF" ? "\r\nend\r\n" : "\nend\n";
      Reader r(text);
      ASSERT_TRUE(r.next());
      ASSERT_EQ(r.size(), width);
      const std::span<const std::string_view> cells = r.cells();
      ASSERT_EQ(cells.size(), width);
      for (size_t i = 0; i < width; ++i) {
        // Both ways of reaching a cell are compared before next() moves the reader on.
        ASSERT_EQ(*r.cell(i), expected[i]) << i;
        ASSERT_EQ(cells[i], expected[i]) << i;
      }
      ASSERT_TRUE(r.next());
      // The size must drop to 1 here, not stay at the width of the record before.
      EXPECT_EQ(r.size(), 1u);
      EXPECT_EQ(r.cell_at(0), "end");
      EXPECT_EQ(r.line(), 2u);
      EXPECT_FALSE(r.next());
      EXPECT_EQ(r.size(), 0u);
    }
  }
}

TEST(CsvReader, ArbitraryBytesNeverFail) {
  std::mt19937 rng(777);
  const std::string alphabet = "a,\"\r\n\xEF\xBB\xBF";
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int len = static_cast<int>(rng() % 24);
    for (int k = 0; k < len; ++k) text.push_back(alphabet[rng() % alphabet.size()]);
    Reader r(text);
    size_t last_line = 0;
    int records = 0;
    while (r.next()) {
      // Empty lines are skipped, so a record has at least one cell, even if that cell is empty.
      ASSERT_GE(r.size(), 1u);
      ASSERT_GT(r.line(), last_line);
      last_line = r.line();
      for (size_t i = 0; i < r.size(); ++i) ASSERT_TRUE(r.cell(i).ok());
      // Text of len bytes cannot hold more than len + 1 records. The bound also ends the test if
      // the reader stops moving forward, which would otherwise loop without end.
      ASSERT_LE(++records, len + 1);
    }
  }
}

TEST(CsvSplitLineLegacy, CommasOutsideQuotesOnly) {
  struct Split {
    std::string line;
    std::vector<std::string> parts;
  };
  // Unlike the reader, this splitter leaves quotes and doubled quotes in the parts as written, and
  // an empty line gives one empty part. A quote left open hides the commas after it.
  const Split cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"", {""}},
      {"a,,", {"a", "", ""}},
      {"\"a,b\",c", {"\"a,b\"", "c"}},
      {"\"x\"\"y,z\",w", {"\"x\"\"y,z\"", "w"}},
      {"\"open,never closed", {"\"open,never closed"}},
      {" a , b ", {" a ", " b "}},
  };
  for (const Split& c : cases) {
    EXPECT_EQ(split_at_unquoted_commas(c.line), c.parts) << c.line;
  }
}

}  // namespace
}  // namespace engine::csv
