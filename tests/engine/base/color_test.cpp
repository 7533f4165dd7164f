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

}  // namespace
