#include "engine/base/utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// "😀" is U+1F600, a surrogate pair D83D DE00; "가" is U+AC00; "\xFF" is no UTF-8.
constexpr const char* kSmile = "\xF0\x9F\x98\x80";

TEST(Utf16, LengthCountsCodeUnits) {
  struct Case {
    std::string text;
    size_t units;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xEA\xB0\x80\xEB\x82\x98", 2},  // two Hangul syllables, six bytes
      {kSmile, 2},                      // one character outside the BMP
      {std::string("a") + kSmile + "b", 4},
      {"\xC2\xA0", 1},  // no-break space
      {"a\xFF"
       "b",
       3},                  // an invalid byte counts as one U+FFFD
      {"\xE2\x82", 1},      // a cut sequence is one U+FFFD
      {"\xC0\xAF", 2},      // C0 starts no sequence: two U+FFFD
      {"\xED\xA0\x80", 3},  // an encoded surrogate is no character
  };
  for (const auto& c : cases) EXPECT_EQ(engine::length16(c.text), c.units) << c.text;
}

TEST(Utf16, IndexingSeesSurrogateHalves) {
  const std::string s = std::string("a") + kSmile + "\xEA\xB0\x80";
  EXPECT_EQ(engine::at16(s, 0), u'a');
  EXPECT_EQ(engine::at16(s, 1), char16_t{0xD83D});
  EXPECT_EQ(engine::at16(s, 2), char16_t{0xDE00});
  EXPECT_EQ(engine::at16(s, 3), char16_t{0xAC00});
  EXPECT_EQ(engine::at16(s, 4), std::nullopt);
  EXPECT_EQ(engine::at16("", 0), std::nullopt);
  EXPECT_EQ(engine::at16("\xFF", 0), char16_t{0xFFFD});
}

TEST(Utf16, SubstringClampsAndCutsPairsIntoReplacement) {
  const std::string s = std::string("ab") + kSmile + "cd";  // units: a b D83D DE00 c d
  struct Case {
    size_t start, length;
    std::string expected;
  };
  const Case cases[] = {
      {0, 2, "ab"},
      {2, 2, kSmile},
      {1, engine::npos16, std::string("b") + kSmile + "cd"},
      {4, 100, "cd"},            // length past the end is clamped
      {6, 1, ""},                // start at the end
      {99, 1, ""},               // start past the end
      {0, 3, "ab\xEF\xBF\xBD"},  // the high half alone
      {3, 2,
       "\xEF\xBF\xBD"
       "c"},  // the low half alone
      {1, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::substring16(s, c.start, c.length), c.expected) << c.start << "," << c.length;
  }
}

TEST(Utf16, IndexOfIsOrdinalInUnits) {
  const std::string s = std::string(kSmile) + "a-b-\xEA\xB0\x80";  // D83D DE00 a - b - AC00
  struct Case {
    std::string needle;
    size_t start;
    std::optional<size_t> expected;
  };
  const Case cases[] = {
      {"a", 0, 2}, {"-", 0, 3}, {"-", 4, 5},  {"\xEA\xB0\x80", 0, 6}, {"A", 0, {}}, {"-b-", 0, 3},
      {"", 3, 3},  {"", 7, 7},  {"a", 8, {}}, {kSmile, 0, 0},         {"x", 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::index_of16(s, c.needle, c.start), c.expected) << c.needle << "@" << c.start;
  }
  EXPECT_EQ(engine::index_of16(s, char16_t{0xDE00}), 1u);
  EXPECT_EQ(engine::index_of16(s, u'-', 4), 5u);
  EXPECT_EQ(engine::index_of16(s, u'z'), std::nullopt);
}

TEST(Utf16, OrdinalOrderFollowsCodeUnitsNotBytes) {
  struct Case {
    std::string a, b;
    int sign;
  };
  const Case cases[] = {
      {"abc", "abd", -1},
      {"abc", "abc", 0},
      {"ab", "abc", -1},
      {"b", "abc", 1},
      {"", "", 0},
      {"B", "a", -1},  // ordinal: upper case first
      // U+FF5E is above the high surrogates: in UTF-16 the pair sorts first, in UTF-8 bytes last.
      {kSmile, "\xEF\xBD\x9E", -1},
      {"\xEF\xBD\x9E", kSmile, 1},
      {std::string("x") + kSmile, std::string("x") + kSmile, 0},
  };
  for (const auto& c : cases) {
    const int r = engine::compare_ordinal16(c.a, c.b);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

TEST(Utf16, ConversionsRoundTripAndReplaceLoneSurrogates) {
  const std::string s = std::string("a\xC2\xA0\xEA\xB0\x80") + kSmile;
  const std::u16string units = engine::to_utf16(s);
  EXPECT_EQ(units, (std::u16string{u'a', 0x00A0, 0xAC00, 0xD83D, 0xDE00}));
  EXPECT_EQ(engine::from_utf16(units), s);
  EXPECT_EQ(engine::from_utf16(std::u16string{0xDE00, u'x', 0xD83D}), "\xEF\xBF\xBDx\xEF\xBF\xBD");

  std::vector<char16_t> seen;
  engine::for_each_unit16(s, [&](char16_t u) {
    seen.push_back(u);
    return u != 0xD83D;  // stops after the high half
  });
  EXPECT_EQ(seen, (std::vector<char16_t>{u'a', 0x00A0, 0xAC00, 0xD83D}));
}

}  // namespace
