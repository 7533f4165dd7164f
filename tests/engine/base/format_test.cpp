#include "engine/base/format.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

#define ZK_ENUM_FormatTestSide(X) X(Left, 1) X(Right, 2)
namespace fmtest {
ENGINE_ENUM(Side, int32_t, ZK_ENUM_FormatTestSide)
}  // namespace fmtest

namespace {

TEST(Format, ItemFormatsOfNumbers) {
  struct Case {
    const char* name;
    std::string got;
    const char* expected;
  };
  const Case cases[] = {
      {"D2", engine::format("{0:D2}", 7), "07"},
      {"D2 negative", engine::format("{0:D2}", -5), "-05"},
      {"D of a wide number", engine::format("{0:D3}", 12345), "12345"},
      {"N0 grouped", engine::format("{0:N0}", 1234567), "1,234,567"},
      {"N0 rounds halves away", engine::format("{0:N0}", 62.5), "63"},
      {"N1", engine::format("{0:N1}", 1234.56), "1,234.6"},
      {"N default decimals", engine::format("{0:N}", 3), "3.00"},
      {"F2 of a half", engine::format("{0:F2}", 0.125), "0.13"},
      {"F2 of 2.675", engine::format("{0:F2}", 2.675), "2.68"},
      {"F1 of a float", engine::format("{0:F1}", 33.333f), "33.3"},
      {"F0 of -0.4", engine::format("{0:F0}", -0.4), "0"},
      {"F0 of -2.5", engine::format("{0:F0}", -2.5), "-3"},
      {"X2", engine::format("{0:X2}", 10), "0A"},
      {"x4", engine::format("{0:x4}", 255), "00ff"},
      {"padded digits", engine::format("{0:0000}", 7), "0007"},
      {"fixed decimals", engine::format("{0:0.0}", 1.25), "1.3"},
      {"optional decimals", engine::format("{0:0.#}", 2), "2"},
      {"optional decimals used", engine::format("{0:0.##}", 2.5), "2.5"},
      {"grouped zero", engine::format("{0:#,0}", 0), "0"},
      {"grouped", engine::format("{0:#,##0}", 1234567), "1,234,567"},
      {"grouped without zero digit", engine::format("{0:##,###}", 0), ""},
      {"shortest float", engine::format("{0}", 100.0f / 3.0f), "33.33333"},
      {"float without trailing zeros", engine::format("{0}", 1.25f * 100.0f - 100.0f), "25"},
      {"large float", engine::format("{0}", 1.0e7f), "1E+07"},
      {"small double", engine::format("{0}", 0.000001), "1E-06"},
      {"double", engine::format("{0}", 0.1 + 0.2), "0.3"},
      {"64-bit", engine::format("{0}", int64_t{-9000000000}), "-9000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

TEST(Format, TextsBoolsEnumsAlignmentAndBraces) {
  EXPECT_EQ(engine::format("{0}/{1}/{2}", "a", std::string("b"), std::string_view("c")), "a/b/c");
  EXPECT_EQ(engine::format("{1} {0}", true, false), "False True");
  EXPECT_EQ(engine::format("{0}", fmtest::Side::Right), "Right");
  EXPECT_EQ(engine::format("[{0,5}][{0,-5}]", "ab"), "[   ab][ab   ]");
  EXPECT_EQ(engine::format("[{0,4:D2}]", 3), "[  03]");
  EXPECT_EQ(engine::format("{{{0}}}", 1), "{1}");
}

TEST(Format, AMissingArgumentOrMalformedItemStaysAsWritten) {
  engine::log::clear_recent();
  EXPECT_EQ(engine::format("{0} and {1}", "x"), "x and {1}");
  EXPECT_TRUE(engine::log::recent_contains("format:"));
  EXPECT_EQ(engine::format("{a} {0:Q} {0:D2}", "text"), "{a} {0:Q} {0:D2}");
  EXPECT_EQ(engine::format("open {0", 1), "open {0");
  EXPECT_EQ(engine::format("{0:F2}", true), "{0:F2}");
}

}  // namespace
