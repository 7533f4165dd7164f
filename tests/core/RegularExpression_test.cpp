/*
 * Checks the naming rule at two levels: whole UTF-8 strings through the nickname and guild checks,
 * and single UTF-16 units through IsRejectedUnit. The string cases sample characters in and around
 * the rejected ranges, and the range test then walks the edges of those ranges. A change to a
 * range may therefore need changes in both tables.
 */
#include "core/RegularExpression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One name and the verdict expected from both checks. The text is UTF-8, with characters beyond
// ASCII written as byte escapes.
struct NameCase {
  const char* name;
  std::string text;
  bool accepted;
};

class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, NickAndGuildNamesFollowOneRule) {
  const NameCase& c = GetParam();
  EXPECT_EQ(RegularExpression::CheckNickNAme(c.text), c.accepted) << c.name;
  EXPECT_EQ(RegularExpression::CheckGuildName(c.text), c.accepted) << c.name;
}

// The empty name is accepted, so a minimum length is not part of this rule. The emoji U+1F600
// becomes the units 0xD83D and 0xDE00, both inside the rejected range 0xD7B0 to 0xF8FF. Tests are
// named by index because the case names hold spaces and signs that a test name may not contain.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameRules,
    ::testing::Values(
        NameCase{"empty", "", true}, NameCase{"ascii letters and digits", "Hero09", true},
        NameCase{"hangul syllables", "\xEC\x98\x81\xEC\x9B\x85", true},  // U+C601 U+C6C5
        NameCase{"cjk ideographs", "\xE8\x8B\xB1\xE9\x9B\x84", true},    // U+82F1 U+96C4
        NameCase{"latin-1 letter U+00C0", "\xC3\x80", true}, NameCase{"space", "a b", false},
        NameCase{"underscore", "a_b", false}, NameCase{"exclamation", "a!", false},
        NameCase{"digit neighbours : and @", "a:", false},
        NameCase{"inverted question mark U+00BF", "\xC2\xBF", false},
        NameCase{"hangul letter U+3131", "\xE3\x84\xB1", false},
        NameCase{"hangul jamo U+11F9", "\xE1\x87\xB9", false},
        NameCase{"jamo just past U+11FA", "\xE1\x87\xBA", true},
        NameCase{"full-width exclamation U+FF01", "\xEF\xBC\x81", false},
        NameCase{"full-width letter U+FF21", "\xEF\xBC\xA1", true},
        NameCase{"emoji (surrogate pair)", "\xF0\x9F\x98\x80", false},
        NameCase{"last hangul syllable U+D7A3", "\xED\x9E\xA3", true},
        NameCase{"U+D7B0 begins the special class", "\xED\x9E\xB0", false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace

namespace {

// Both ends of every rejected range are rejected, the units just outside them are not.
TEST(NameRuleRanges, EveryRangeEdge) {
  struct Range {
    char16_t first, last;
  };
  // Both ends are inclusive. At least one accepted unit must lie between neighbouring ranges, or
  // the checks just outside an edge would fail: 0x0030 to 0x0039, the digits, separate the first
  // two.
  const Range ranges[] = {
      {0x0000, 0x002F}, {0x003A, 0x0040}, {0x005B, 0x0060}, {0x007B, 0x00BF},
      {0x1100, 0x11F9}, {0x3131, 0x318E}, {0x200C, 0x303F}, {0x3200, 0x33FF},
      {0xA4F8, 0xABFF}, {0xD7B0, 0xF8FF}, {0xFB00, 0xFB06}, {0xFEFF, 0xFF0F},
      {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFE2, 0xFFFF},
  };
  for (const Range& r : ranges) {
    SCOPED_TRACE(static_cast<int>(r.first));
    EXPECT_TRUE(RegularExpression::IsRejectedUnit(r.first));
    EXPECT_TRUE(RegularExpression::IsRejectedUnit(r.last));
    // The guards skip the ends of the 16-bit space, where the sum is done in int and would give -1
    // or 0x10000, neither of them a unit.
    if (r.first > 0) EXPECT_FALSE(RegularExpression::IsRejectedUnit(r.first - 1));
    if (r.last < 0xFFFF) EXPECT_FALSE(RegularExpression::IsRejectedUnit(r.last + 1));
  }
}

}  // namespace
