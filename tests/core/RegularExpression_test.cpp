#include "core/RegularExpression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Cases, NameRules,
    ::testing::Values(
        NameCase{"empty", "", true},
        NameCase{"ascii letters and digits", "Hero09", true},
        NameCase{"hangul syllables", "\xEC\x98\x81\xEC\x9B\x85", true},            // U+C601 U+C6C5
        NameCase{"cjk ideographs", "\xE8\x8B\xB1\xE9\x9B\x84", true},              // U+82F1 U+96C4
        NameCase{"latin-1 letter U+00C0", "\xC3\x80", true},
        NameCase{"space", "a b", false},
        NameCase{"underscore", "a_b", false},
        NameCase{"exclamation", "a!", false},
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
