#include "engine/base/color.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlColor, HashFormsAndNamesParseAndOtherTextsDoNot) {
  struct Case {
    const char* text;
    std::optional<engine::Color> expected;
  };
  const engine::Color red{1, 0, 0, 1};
  const Case cases[] = {
      {"#FF0000", red},
      {"#ff0000ff", red},
      {"#F00", red},
      {"#F008", engine::Color{1, 0, 0, 0x88 / 255.0f}},
      {"#00000080", engine::Color{0, 0, 0, 128 / 255.0f}},
      {"red", red},
      {"RED", red},
      {"grey", engine::Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
      {"FF0000", std::nullopt},  // hex needs its "#"
      {"#FF00", engine::Color{1, 1, 0, 0}},
      {"#FF000", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#", std::nullopt},
      {"", std::nullopt},
      {"reddish", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::parse_html_color(c.text), c.expected) << c.text;
}

TEST(HtmlColor, RgbDigitsAreUpperCaseRoundedAndClampedWithoutAlpha) {
  struct Case {
    engine::Color color;
    const char* hex;
  } cases[] = {
      {{1, 0, 0, 0.5f}, "FF0000"},
      {{0.5f, 0.25f, 1, 1}, "8040FF"},  // 127.5 rounds up, 63.75 to 64
      {{-1, 2, 171 / 255.0f, 1}, "00FFAB"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::html_rgb(c.color), c.hex) << c.hex;
  EXPECT_EQ(engine::html_rgb(*engine::parse_html_color("#1a2B3c")), "1A2B3C");
}

}  // namespace
