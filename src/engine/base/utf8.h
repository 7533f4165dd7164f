#pragma once
// UTF-8 decoding, validation and repair: invalid sequences become U+FFFD, a leading byte-order
// mark is dropped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One character decoded from UTF-8: its code point and how many bytes it took.
struct Utf8Char {
  char32_t code_point = 0;
  size_t length = 0;
};

// The character whose sequence starts at s[pos] (pos < s.size()), or nothing when the bytes there
// are no valid UTF-8: a stray continuation byte, a lead byte no sequence starts with (0xC0,
// 0xC1, 0xF5 and above), a sequence cut short or broken by a byte that is no continuation, an
// overlong form, a surrogate or a code point past U+10FFFF.
std::optional<Utf8Char> decode_utf8(std::string_view s, size_t pos);

bool is_valid_utf8(std::string_view s);
std::string repair_utf8(std::string_view s);

}  // namespace engine
