#include "engine/base/strings.h"

#include <gtest/gtest.h>

#include "engine/base/utf8.h"

namespace {

TEST(Strings, TrimRemovesAsciiAndUnicodeSpaces) {
  EXPECT_EQ(engine::trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(engine::trim("\xE3\x80\x80x\xC2\xA0"), "x");  // ideographic and no-break spaces
  EXPECT_EQ(engine::trim("   "), "");
  EXPECT_EQ(engine::trim("\xE3\x80\x81"), "\xE3\x80\x81");  // an ideographic comma stays
}

TEST(Strings, SplitKeepsEmptyPartsUnlessAsked) {
  EXPECT_EQ(engine::split("101;102;;;", ';'), (std::vector<std::string>{"101", "102", "", "", ""}));
  EXPECT_EQ(engine::split("101;102;;;", ';', true), (std::vector<std::string>{"101", "102"}));
  EXPECT_EQ(engine::split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(engine::split("a\r\nb", "\r\n"), (std::vector<std::string>{"a", "b"}));
  // Lines: an empty line between two is a part of its own.
  EXPECT_EQ(engine::split("a\n\nb", '\n'), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(engine::split("a\n\nb", '\n', true), (std::vector<std::string>{"a", "b"}));
}

TEST(Strings, NumbersParseCultureIndependently) {
  struct IntCase {
    const char* text;
    std::optional<int32_t> expected;
  };
  const IntCase ints[] = {{" 42 ", 42},
                          {"-7", -7},
                          {"+3", 3},
                          {"2147483647", 2147483647},
                          {"-2147483648", INT32_MIN},
                          {"2147483648", std::nullopt},
                          {"1.0", std::nullopt},
                          {"", std::nullopt},
                          {"-", std::nullopt},
                          {"1 2", std::nullopt}};
  for (const auto& c : ints) EXPECT_EQ(engine::parse_int32(c.text), c.expected) << c.text;

  struct FloatCase {
    const char* text;
    std::optional<double> expected;
  };
  const FloatCase floats[] = {{"1.5", 1.5},           {" -2e3 ", -2000.0},   {"1,5", 15.0},
                              {"+0.25", 0.25},        {"abc", std::nullopt}, {"", std::nullopt},
                              {"1.2.3", std::nullopt}};
  for (const auto& c : floats) EXPECT_EQ(engine::parse_double(c.text), c.expected) << c.text;

  EXPECT_EQ(engine::parse_bool(" TRUE "), true);
  EXPECT_EQ(engine::parse_bool("False"), false);
  EXPECT_EQ(engine::parse_bool("1"), std::nullopt);
}

TEST(Strings, CaseMappingIsAsciiOnly) {
  EXPECT_EQ(engine::to_upper_ascii("battlepass\xC3\xA9"), "BATTLEPASS\xC3\xA9");
  EXPECT_EQ(engine::to_lower_ascii("PveRank.SeasonDays"), "pverank.seasondays");
  EXPECT_TRUE(engine::iequals_ascii("ReqIdle", "reqidle"));
}

TEST(Strings, LinesSplitAtEachOfTheFourBreaks) {
  using V = std::vector<std::string_view>;
  struct Case {
    const char* text;
    V lines;
  };
  const Case cases[] = {
      {"a\r\nb\n\rc\nd\re", {"a", "b", "c", "d", "e"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n", {"a", ""}},
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::split_lines(c.text), c.lines) << c.text;
}

TEST(Utf8, RepairReplacesBadSequences) {
  EXPECT_TRUE(engine::is_valid_utf8("h\xC3\xA9"));
  EXPECT_FALSE(engine::is_valid_utf8("\xC3"));
  EXPECT_FALSE(engine::is_valid_utf8("\xED\xA0\x80"));  // a surrogate
  EXPECT_EQ(engine::repair_utf8("a\xC3"
                                "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(engine::repair_utf8("\xEF\xBB\xBFok"), "ok");
}

}  // namespace
