/*
 * Holds the table text splitter to the behaviour of the general CSV reader. Both are run over the
 * same text and their records are collected into the same nested vectors, so results compare
 * directly. Hand-written edge cases pin the expected records, then random texts check that the two
 * agree.
 */
#include "tables/RecordSplitter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/csv.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// Next refills the same vector of views for each record, so the cells are copied into strings
// before the following call.
Records BySplitter(std::string_view text) {
  Records out;
  TableData::RecordSplitter splitter(text);
  std::vector<std::string_view> cells;
  while (splitter.Next(cells)) out.emplace_back(cells.begin(), cells.end());
  return out;
}

Records ByCsvReader(std::string_view text) {
  Records out;
  engine::csv::Reader reader(text);
  while (reader.next()) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < reader.size(); ++i) cells.emplace_back(reader.cell_at(i));
    out.push_back(std::move(cells));
  }
  return out;
}

TEST(RecordSplitter, SplitsTheEdgesOfATableText) {
  struct Case {
    const char* what;
    std::string text;
    Records records;
  };
  const Case cases[] = {
      {"plain lines without a final break", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"a byte-order mark at the start only", "\xEF\xBB\xBFx\n\xEF\xBB\xBFy\n",
       {{"x"}, {"\xEF\xBB\xBFy"}}},
      {"the four line breaks and empty lines", "a\r\nb\n\rc\rd\n\n\r\ne,",
       {{"a"}, {"b"}, {"c"}, {"d"}, {"e", ""}}},
      {"a quoted cell over lines with doubled quotes", "\"x\ny\"\"z\",w\nq\n",
       {{"x\ny\"z", "w"}, {"q"}}},
      {"text after a closing quote and a quote never closed", "\"ab\"c,d\n\"open\nrest",
       {{"abc", "d"}, {"open\nrest"}}},
      {"a quote inside an unquoted cell", "a\"b,c\n", {{"a\"b", "c"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BySplitter(c.text), c.records);
    EXPECT_EQ(ByCsvReader(c.text), c.records);
  }
}

// Texts made of the bytes that matter to the rules (separators, quotes, both line-break bytes,
// the byte-order mark's bytes) split as the general CSV reader splits them.
TEST(RecordSplitter, SplitsEveryTextAsTheCsvReader) {
  // Comma and line feed are listed twice so that they are drawn twice as often, giving more cells
  // and records per text.
  const char alphabet[] = {'a', 'b', ',', ',', '"', '\r', '\n', '\n', '\xEF', '\xBB', '\xBF'};
  // The fixed seed yields the same texts on each run, so a failing one can be reproduced.
  std::mt19937 random(20241228);
  for (int i = 0; i < 30000; ++i) {
    std::string text;
    const size_t length = random() % 48;
    // About one text in eight starts with a whole byte-order mark, which single random bytes would
    // seldom spell out at the start.
    if (random() % 8 == 0) text = "\xEF\xBB\xBF";
    for (size_t k = 0; k < length; ++k) text.push_back(alphabet[random() % sizeof(alphabet)]);
    ASSERT_EQ(BySplitter(text), ByCsvReader(text)) << "text: " << testing::PrintToString(text);
  }
}

}  // namespace
