#include "engine/base/utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "engine/base/utf16.h"

namespace {

// n replacement characters (U+FFFD) in UTF-8.
std::string fffd(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\xEF\xBF\xBD";
  return out;
}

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

// Repair writes one U+FFFD for each maximal subpart of an ill-formed sequence: the lead byte and
// the continuation bytes that still fit it, or one byte where no sequence starts. The byte that
// breaks a sequence off is read again as the start of the next one. The UTF-16 views count the
// same replacements.
TEST(Utf8, RepairReplacesEachMaximalSubpartOnce) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string repaired;
  };
  const Case cases[] = {
      // The examples the Unicode standard gives for the practice.
      {"lead F1, E1 and C2 broken off, stray continuations",
       "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
       "a" + fffd(3) + "b" + fffd(1) + "c" + fffd(2) + "d"},
      {"overlong forms", "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41", fffd(8) + "A"},
      {"encoded surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41", fffd(8) + "A"},
      {"past U+10FFFF and FF", "\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42",
       fffd(5) + "A" + fffd(2) + "B"},
      {"truncated sequences", "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41", fffd(4) + "A"},
      // Sequences cut short at the end of the text: one U+FFFD each.
      {"two-byte lead at the end", "a\xC3", "a" + fffd(1)},
      {"three-byte lead at the end", "a\xE2", "a" + fffd(1)},
      {"three bytes, one missing", "a\xE2\x82", "a" + fffd(1)},
      {"four bytes, two missing", "a\xF0\x9F", "a" + fffd(1)},
      {"four bytes, one missing", "a\xF0\x9F\x98", "a" + fffd(1)},
      {"a cut sequence before a whole one", "\xE2\x82\xE2\x82\xAC", fffd(1) + "\xE2\x82\xAC"},
      // A second byte outside the lead's range: every byte is its own subpart.
      {"overlong two bytes", "\xC0\xAF", fffd(2)},
      {"overlong C1", "\xC1\xBF", fffd(2)},
      {"overlong three bytes", "\xE0\x80\xAF", fffd(3)},
      {"overlong four bytes", "\xF0\x80\x80\xAF", fffd(4)},
      {"high surrogate", "\xED\xA0\x80", fffd(3)},
      {"low surrogate", "\xED\xBF\xBF", fffd(3)},
      {"past U+10FFFF", "\xF4\x90\x80\x80", fffd(4)},
      {"F5 with continuations", "\xF5\x80\x80\x80", fffd(4)},
      {"F5 to FF", "\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF", fffd(11)},
      {"lone continuation bytes", "\x80\x61\x80\xBF\x62\xBF",
       fffd(1) + "a" + fffd(2) + "b" + fffd(1)},
      {"E0 A0 broken by ASCII", "\xE0\xA0\x41", fffd(1) + "A"},
      {"F0 90 80 broken by ASCII", "\xF0\x90\x80\x41", fffd(1) + "A"},
      {"ED 9F broken by ASCII", "\xED\x9F\x41", fffd(1) + "A"},
      {"F4 8F broken by ASCII", "\xF4\x8F\x41", fffd(1) + "A"},
      // Valid text, the edges of each range among it, is left alone.
      {"valid text", "a\xC3\xA9\xEA\xB0\x80\xF0\x9F\x98\x80",
       "a\xC3\xA9\xEA\xB0\x80\xF0\x9F\x98\x80"},
      {"range edges",
       "\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       "\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {"a replacement character written as such", fffd(1), fffd(1)},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::repair_utf8(c.bytes), c.repaired);
    EXPECT_EQ(engine::is_valid_utf8(c.bytes), c.bytes == c.repaired);
    EXPECT_EQ(engine::from_utf16(engine::to_utf16(c.bytes)), c.repaired);
    EXPECT_EQ(engine::length16(c.bytes), engine::length16(c.repaired));
  }
  // The step a repairing reader takes: the whole subpart at once, never past the end.
  const std::string text = "\xF0\x9F\x98\x61\xE2";
  const engine::Utf8Char cut = engine::decode_utf8_or_replacement(text, 0);
  EXPECT_EQ(cut.code_point, char32_t{0xFFFD});
  EXPECT_EQ(cut.length, 3u);
  EXPECT_EQ(engine::decode_utf8_or_replacement(text, 3).code_point, U'a');
  EXPECT_EQ(engine::decode_utf8_or_replacement(text, 4).length, 1u);
  EXPECT_EQ(engine::decode_utf8_or_replacement(text, 1).length, 1u);  // a stray continuation
}

}  // namespace
