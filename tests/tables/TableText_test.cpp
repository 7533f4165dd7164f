#include "tables/TableText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tables/FakeCSVTableSource.h"
#include "tables/TableLoaderImpl.h"

#define ZK_TABLE_SampleNote(C, A) C(Int, Index) C(Text, Note) A(Text, LineN, "Line{}", 1, 2)

namespace TableData {
ZK_TABLE(SampleNote, Samplenote, ZK_TABLE_SampleNote)
ZK_TABLE_DEFINE(SampleNote)
}  // namespace TableData

namespace {

using TableData::SampleNoteTable;
using TableData::TableText;
using TableData::TextStore;

// A row copied out of its table keeps its texts when the table and its text store are gone (the
// address sanitizer reads the copies after the release).
TEST(TableTextTest, ARowCopiedOutOfItsTableKeepsItsTexts) {
  const std::string longNote(100, 'n');
  TableData::TableData_Samplenote copy;
  std::vector<TableText> lines;
  {
    tables_test::ScopedFakeSource source;
    source->AddToBank("SampleNote.csv",
                      SampleNoteTable::FixtureCells({{"1", longNote, "first line", "short"}}));
    auto table = SampleNoteTable::Create();
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Note, longNote);
    copy = row;
    lines = row.LineN;
  }
  EXPECT_EQ(copy.Index, 1);
  EXPECT_EQ(copy.Note, longNote);
  EXPECT_STREQ(copy.Note.c_str(), longNote.c_str());
  EXPECT_EQ(lines, (std::vector<TableText>{"first line", "short"}));
  // And so does a text moved out of such a copy.
  const TableText moved = std::move(copy.Note);
  EXPECT_EQ(moved, longNote);
  EXPECT_TRUE(copy.Note.empty());
}

// Owned texts, made from every kind of text and assigned in every way, read as their characters,
// end in a zero byte and compare and join as texts.
TEST(TableTextTest, TextsReadCompareAndJoinAsTheirCharacters) {
  const std::string word = "a text longer than a short string's room";
  TableText fromString(word);
  TableText fromView(std::string_view(word).substr(2, 4));
  TableText fromLiteral = "HP";
  TableText empty;
  EXPECT_EQ(fromString, word);
  EXPECT_EQ(fromView, "text");
  EXPECT_EQ("HP", fromLiteral);
  EXPECT_TRUE(empty.empty());
  EXPECT_STREQ(empty.c_str(), "");
  EXPECT_STREQ(fromView.c_str(), "text");
  EXPECT_LT(fromLiteral, fromView);
  EXPECT_NE(fromLiteral, std::string("HP_P"));
  EXPECT_EQ(fromLiteral + "_P", "HP_P");
  EXPECT_EQ("x" + fromView + std::string("y") + fromLiteral, "xtextyHP");
  EXPECT_EQ(std::string(fromView), "text");
  EXPECT_EQ(fromString.substr(2, 4), "text");
  EXPECT_EQ(fromString.find("longer"), 7u);
  EXPECT_TRUE(fromString.starts_with("a text"));

  // Assignment copies, also from the text itself; a move leaves the source empty.
  TableText assigned = fromLiteral;
  const TableText& itself = assigned;
  assigned = itself;
  EXPECT_EQ(assigned, "HP");
  assigned = word;
  EXPECT_EQ(assigned, word);
  assigned = std::string_view("view");
  EXPECT_EQ(assigned, "view");
  TableText taken = std::move(assigned);
  EXPECT_EQ(taken, "view");
  EXPECT_TRUE(assigned.empty());
  taken.clear();
  EXPECT_TRUE(taken.empty());

  // A choice between a text and a std::string is a std::string.
  const bool pick = true;
  const auto chosen = pick ? fromLiteral : std::string("other");
  static_assert(std::is_same_v<std::decay_t<decltype(chosen)>, std::string>);
  EXPECT_EQ(chosen, "HP");
}

// A store keeps every text intact and zero-ended across its chunks, one larger than a chunk too.
TEST(TableTextTest, AStoreKeepsEveryTextAcrossItsChunks) {
  TextStore store;
  std::vector<std::string> written;
  std::vector<TableText> kept;
  for (int i = 0; i < 3000; ++i) {
    written.push_back(std::string(static_cast<size_t>(i % 300), static_cast<char>('a' + i % 26)));
    if (i == 1500) written.back() = std::string(40000, 'z');
    kept.push_back(store.Keep(written.back()));
  }
  for (size_t i = 0; i < written.size(); ++i) {
    ASSERT_EQ(kept[i], written[i]) << i;
    ASSERT_EQ(std::strlen(kept[i].c_str()), written[i].size()) << i;
  }
}

// Texts of every length a copy treats apart (none, a few bytes, one or two words, longer), each
// kept from a buffer of exactly its size, so that a read past its end is caught, and with every
// byte different, so that a byte put in the wrong place is.
TEST(TableTextTest, AStoreKeepsTextsOfEveryLengthByteForByte) {
  TextStore store;
  std::vector<std::string> written;
  std::vector<TableText> kept;
  for (size_t round = 0; round < 3; ++round) {
    for (size_t n = 0; n <= 40; ++n) {
      std::string text;
      for (size_t k = 0; k < n; ++k)
        text.push_back(static_cast<char>('!' + (k * 7 + n + round) % 90));
      const std::unique_ptr<char[]> exact = std::make_unique<char[]>(n);
      std::copy(text.begin(), text.end(), exact.get());
      kept.push_back(store.Keep(std::string_view(exact.get(), n)));
      written.push_back(std::move(text));
    }
  }
  for (size_t i = 0; i < written.size(); ++i) {
    ASSERT_EQ(kept[i], written[i]) << i;
    ASSERT_EQ(std::strlen(kept[i].c_str()), written[i].size()) << i;
  }
}

}  // namespace
