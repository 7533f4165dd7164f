/*
 * Answers UTF-16 questions by decoding the UTF-8 text from its start on each call, so reaching an
 * index costs more the further in it lies. The readers of UTF-8 go through next_code_point, mostly
 * by way of for_each_unit16, whose callbacks return false to stop early. The search for a string
 * converts both texts first, and substring16 turns the units it collected back with from_utf16.
 */
#include "engine/base/utf16.h"

#include <cstdint>
#include <utility>

#include "engine/base/utf8.h"

namespace engine {

char32_t detail::next_code_point(std::string_view s, size_t& pos) {
  const Utf8Char c = decode_utf8_or_replacement(s, pos);
  // The length is at least 1 even for broken bytes, so callers that loop on pos reach the end.
  pos += c.length;
  return c.code_point;
}

namespace {

// Writes cp in its shortest UTF-8 form: U+20AC becomes E2 82 AC. Surrogates are not checked here;
// from_utf16 replaces lone ones before it calls.
void append_code_point(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool is_high(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

size_t length16(std::string_view s) {
  size_t n = 0;
  for_each_unit16(s, [&](char16_t) { ++n; });
  return n;
}

std::optional<char16_t> at16(std::string_view s, size_t index) {
  std::optional<char16_t> found;
  size_t i = 0;
  for_each_unit16(s, [&](char16_t u) {
    if (i++ == index) {
      found = u;
      return false;
    }
    return true;
  });
  return found;
}

std::string substring16(std::string_view s, size_t start, size_t length) {
  std::u16string units;
  size_t i = 0;
  // Saturates instead of wrapping: with start 3 and the default length, start + length would wrap
  // to 2 and the result would be empty.
  const size_t end = length > npos16 - start ? npos16 : start + length;
  for_each_unit16(s, [&](char16_t u) {
    if (i >= end) return false;
    if (i >= start) units += u;
    ++i;
    return true;
  });
  return from_utf16(units);
}

std::optional<size_t> index_of16(std::string_view s, std::string_view needle, size_t start) {
  // Broken bytes become U+FFFD in both texts, so they can match each other or a real U+FFFD.
  const std::u16string hay = to_utf16(s);
  if (start > hay.size()) return std::nullopt;
  const size_t at = hay.find(to_utf16(needle), start);
  if (at == std::u16string::npos) return std::nullopt;
  return at;
}

std::optional<size_t> index_of16(std::string_view s, char16_t unit, size_t start) {
  std::optional<size_t> found;
  size_t i = 0;
  for_each_unit16(s, [&](char16_t u) {
    if (i >= start && u == unit) {
      found = i;
      return false;
    }
    ++i;
    return true;
  });
  return found;
}

int compare_ordinal16(std::string_view a, std::string_view b) {
  size_t pa = 0, pb = 0;
  char16_t pending_a = 0, pending_b = 0;  // the low surrogate still to compare
  // A pending value of 0 can mean none because a low surrogate is at least 0xDC00.
  auto next = [](std::string_view s, size_t& pos, char16_t& pending) -> char16_t {
    if (pending) return std::exchange(pending, char16_t{0});
    const char32_t cp = detail::next_code_point(s, pos);
    if (cp < 0x10000) return static_cast<char16_t>(cp);
    pending = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    return static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
  };
  for (;;) {
    // The position is already past a character whose low surrogate is pending, so both must be
    // tested.
    const bool more_a = pending_a || pa < a.size();
    const bool more_b = pending_b || pb < b.size();
    if (!more_a || !more_b) return more_a ? 1 : (more_b ? -1 : 0);
    const char16_t ua = next(a, pa, pending_a);
    const char16_t ub = next(b, pb, pending_b);
    // U+FF5E against U+1F600 compares FF5E with D83D and gives 1, although its UTF-8 bytes sort
    // first.
    if (ua != ub) return ua < ub ? -1 : 1;
  }
}

std::u16string to_utf16(std::string_view s) {
  std::u16string out;
  // Enough for the whole result, since each unit comes from at least one byte.
  out.reserve(s.size());
  for_each_unit16(s, [&](char16_t u) { out += u; });
  return out;
}

std::string from_utf16(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t u = s[i];
    if (is_high(u) && i + 1 < s.size() && is_low(s[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                          (static_cast<char32_t>(s[i + 1]) - 0xDC00);
      append_code_point(out, cp);
      ++i;
    } else if (is_high(u) || is_low(u)) {
      append_code_point(out, 0xFFFD);
    } else {
      append_code_point(out, u);
    }
  }
  return out;
}

}  // namespace engine
