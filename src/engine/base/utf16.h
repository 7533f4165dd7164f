#pragma once
// UTF-16 views of UTF-8 text. Text is stored as UTF-8, but lengths, indexes and ordinal order are
// those of its UTF-16 code units: a character outside the Basic Multilingual Plane counts as two
// units (a surrogate pair). Bytes that are not valid UTF-8 count as U+FFFD, one for each maximal
// subpart of an ill-formed sequence, as repair_utf8 would write them (engine/base/utf8.h).
// Nothing here depends on the locale or throws.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

inline constexpr size_t npos16 = static_cast<size_t>(-1);

namespace detail {
// The code point starting at s[pos] and the position after it; an ill-formed sequence gives
// U+FFFD and advances past its maximal subpart.
char32_t next_code_point(std::string_view s, size_t& pos);
}  // namespace detail

// Calls fn(char16_t) for every code unit in order. When fn returns bool, false stops the walk.
template <class Fn>
void for_each_unit16(std::string_view s, Fn&& fn) {
  size_t pos = 0;
  while (pos < s.size()) {
    const char32_t cp = detail::next_code_point(s, pos);
    char16_t units[2];
    int n = 1;
    if (cp >= 0x10000) {
      units[0] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units[1] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      n = 2;
    } else {
      units[0] = static_cast<char16_t>(cp);
    }
    for (int k = 0; k < n; ++k) {
      if constexpr (std::is_same_v<std::invoke_result_t<Fn&, char16_t>, bool>) {
        if (!fn(units[k])) return;
      } else {
        fn(units[k]);
      }
    }
  }
}

// The number of UTF-16 code units.
size_t length16(std::string_view s);

// The code unit at index, or nothing past the end.
std::optional<char16_t> at16(std::string_view s, size_t index);

// The units [start, start + length), clamped to the text: a start past the end gives "". A
// surrogate pair cut in half leaves its half as U+FFFD.
std::string substring16(std::string_view s, size_t start, size_t length = npos16);

// The unit index of the first ordinal occurrence of needle at or after start; nothing when there
// is none or start lies past the end. An empty needle is found at start.
std::optional<size_t> index_of16(std::string_view s, std::string_view needle, size_t start = 0);
std::optional<size_t> index_of16(std::string_view s, char16_t unit, size_t start = 0);

// Ordinal order of the UTF-16 code units: negative, 0 or positive. This differs from byte order
// of the UTF-8 text for characters above U+FFFF against U+E000..U+FFFF.
int compare_ordinal16(std::string_view a, std::string_view b);

// Conversions. A lone surrogate becomes U+FFFD in UTF-8.
std::u16string to_utf16(std::string_view s);
std::string from_utf16(std::u16string_view s);

}  // namespace engine
