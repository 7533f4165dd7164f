#include "core/Utils_Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/utf16.h"

namespace {

TEST(UtilsText, DeleteEndWithSpaceDropsTrailingBlanksAndNoBreakSpaces) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"hello  ", "hello"},
      {"   ", ""},
      {"", ""},
      {"a b c", "a b c"},             // blanks inside stay
      {"  lead", "  lead"},           // only the end is trimmed
      {"hi\xC2\xA0 \xC2\xA0", "hi"},  // no-break spaces mixed with blanks
      {"hi\t", "hi\t"},               // a tab is not a blank here
      {"\xEC\x95\x88\xEB\x85\x95 ", "\xEC\x95\x88\xEB\x85\x95"},  // Korean text keeps its bytes
      {"x\xE3\x80\x80", "x\xE3\x80\x80"},                         // the ideographic space stays
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::DeleteEndWithSpace(c.in), c.out) << c.in;
}

TEST(UtilsText, TrimRemovesBlanksQuotesAndBracketsEverywhere) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {R"(["sword", "shield" ,"bow"])", "sword,shield,bow"},
      {"[ 101, 102 ]", "101,102"},
      {"a b", "ab"},
      {"", ""},
      {"{x}\t", "{x}\t"},  // other characters stay
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::Trim(c.in), c.out) << c.in;
}

TEST(UtilsText, SafeHttlStringTurnsItsCharactersFullWidth) {
  struct Case {
    std::string in;
    std::u16string out;
  };
  const Case cases[] = {
      {"&", u"\uFF06"},
      {"!", u"\uFF01"},
      {"a b", u"a b"},  // the blank is not in the list
      {"Tom&Jerry_01", u"Tom\uFF06Jerry\uFF3F01"},
      {"@#&=*+-_.,:!?()/~'%",
       u"\uFF20\uFF03\uFF06\uFF1D\uFF0A\uFF0B\uFF0D\uFF3F\uFF0E\uFF0C\uFF1A\uFF01\uFF1F\uFF08\uFF09"
       u"\uFF0F\uFF5E\uFF07\uFF05"},
      {"AZaz09", u"AZaz09"},                // letters and digits never change
      {"$^\"<>;[]{}|`", u"$^\"<>;[]{}|`"},  // characters off the list stay
      {"", u""},
      {"\xEA\xB0\x80?\xF0\x9F\x98\x80", u"\uAC00\uFF1F\U0001F600"},  // other scripts pass through
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::to_utf16(Utils::SafeHttlString(c.in)), c.out) << c.in;
  }
}

TEST(UtilsText, Half2FullConvertsOnlyTheListedCharacters) {
  struct Case {
    std::string in, list;
    std::u16string out;
  };
  const Case cases[] = {
      {"a b!", " ", u"a\u3000b!"},  // a listed blank becomes the ideographic space
      {"abc~", "a~", u"\uFF41bc\uFF5E"},
      {"x!", "", u"x!"},  // an empty list changes nothing
      {"", "!", u""},
      {"\xC3\xA9", "\xC3\xA9", u"\u00E9"},  // listed but outside "!".."~": stays
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::to_utf16(Utils::Half2Full(c.in, c.list)), c.out) << c.in;
  }
}

TEST(UtilsText, GetHtmlColorReadsCodesWithOrWithoutHash) {
  struct Case {
    std::string in;
    Utils::Color out;
  };
  const Utils::Color white{1, 1, 1, 1};
  const Case cases[] = {
      {"FF0000", {1, 0, 0, 1}},
      {"#FF0000", {1, 0, 0, 1}},
      {"12", white},  // too short
      {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
      {"#F00", {1, 0, 0, 1}},  // one digit per channel
      {"0F08", {0, 1, 0, 136 / 255.0f}},
      {"", white},
      {"#GG0000", white},  // not hexadecimal
      {"##FF0000", white},
      {"red", white},     // names are not codes
      {"#12345", white},  // five digits
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::GetHtmlColor(c.in), c.out) << c.in;
}

TEST(UtilsText, SplitJsonParamsReadsStringArrays) {
  using List = std::optional<std::vector<std::string>>;
  struct Case {
    std::string in;
    List out;
  };
  const Case cases[] = {
      {R"(["a","b c",""])", List{{"a", "b c", ""}}},
      {"[]", List{std::vector<std::string>{}}},
      {"", std::nullopt},
      {"not json", std::nullopt},
      {R"({"a":1})", std::nullopt},
      {"[1,2]", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::SplitJsonParams(c.in), c.out) << c.in;
}

TEST(UtilsText, ReturnParamsWritesPairsInInsertionOrder) {
  EXPECT_EQ(Utils::ReturnParams({{101, 2}, {205, 1}}, ','), "101,2,205,1");
  EXPECT_EQ(Utils::ReturnParams({{7, 3}}, ';'), "7;3");
  EXPECT_EQ(Utils::ReturnParams({{9, -1}, {3, 0}}, '|'), "9|-1|3|0");  // not sorted by key
  EXPECT_EQ(Utils::ReturnParams({}, ','), "");
}

TEST(UtilsText, ParseProfileIDsKeepsPositions) {
  struct Case {
    std::string in;
    char sep;
    std::vector<int32_t> out;
  };
  const Case cases[] = {
      {"1001;2001;3001", ';', {1001, 2001, 3001}},
      {"1;;3", ';', {1, 0, 3}},  // an empty piece reads as 0
      {"7,8", ',', {7, 8}},
      {"7,8", ';', {0}},  // not split: one piece that is no number
      {"1;x;-3", ';', {1, 0, -3}},
      {"99999999999;1", ';', {0, 1}},  // beyond 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(Utils::ParseProfileIDs(c.in, c.sep), c.out) << c.in;
  EXPECT_EQ(Utils::ParseProfileIDs("4;5;6"), (std::vector<int32_t>{4, 5, 6}));  // ";" by default
}

}  // namespace
