#include "engine/base/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace {

// The decoder that validation, repair and the UTF-16 views share: one table of well-formed and
// malformed sequences, each decoded at the start of its text.
TEST(Utf8, DecodesOneCharacterOrNothing) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<char32_t> code_point;  // nothing: not valid UTF-8 at position 0
    size_t length;
  };
  const Case cases[] = {
      {"ASCII", "A", U'A', 1},
      {"NUL", std::string(1, '\0'), U'\0', 1},
      {"two bytes", "\xC3\xA9", 0xE9, 2},
      {"lowest two-byte", "\xC2\x80", 0x80, 2},
      {"three bytes", "\xEA\xB0\x80", 0xAC00, 3},
      {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
      {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
      {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
      {"highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"only the first character", "ab", U'a', 1},
      {"stray continuation byte", "\x80", std::nullopt, 0},
      {"overlong lead C0", "\xC0\xAF", std::nullopt, 0},
      {"overlong lead C1", "\xC1\xBF", std::nullopt, 0},
      {"overlong three bytes", "\xE0\x80\xAF", std::nullopt, 0},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", std::nullopt, 0},
      {"high surrogate", "\xED\xA0\x80", std::nullopt, 0},
      {"low surrogate", "\xED\xBF\xBF", std::nullopt, 0},
      {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, 0},
      {"lead F5", "\xF5\x80\x80\x80", std::nullopt, 0},
      {"byte FF", "\xFF", std::nullopt, 0},
      {"cut short", "\xE2\x82", std::nullopt, 0},
      {"broken by ASCII", "\xE2\x41\x82", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<engine::Utf8Char> decoded = engine::decode_utf8(c.bytes, 0);
    ASSERT_EQ(decoded.has_value(), c.code_point.has_value());
    if (!decoded) continue;
    EXPECT_EQ(decoded->code_point, *c.code_point);
    EXPECT_EQ(decoded->length, c.length);
  }
  // Decoding starts at the given position and never reads past the end.
  const std::string text = "a\xC3\xA9\xE2\x82";
  ASSERT_TRUE(engine::decode_utf8(text, 1).has_value());
  EXPECT_EQ(engine::decode_utf8(text, 1)->code_point, char32_t{0xE9});
  EXPECT_FALSE(engine::decode_utf8(text, 3).has_value());
  EXPECT_FALSE(engine::decode_utf8(text, 4).has_value());
}

}  // namespace
