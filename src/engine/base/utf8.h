#pragma once
// UTF-8 decoding, validation and repair: invalid sequences become U+FFFD, a leading byte-order
// mark is dropped.
//
// Every repairing reader here (repair_utf8, the UTF-16 views, the UI's text) counts broken text
// the same way, through decode_utf8_or_replacement: one U+FFFD for each maximal subpart of an
// ill-formed sequence, as Unicode's "substitution of maximal subparts" and the WHATWG decoder do.
// A maximal subpart is the longest run of bytes at a position that begins some well-formed
// sequence (a lead byte and the continuation bytes that still fit it), or the one byte there when
// none begins with it: "\xE2\x82" cut short is one U+FFFD, "\xC0\xAF" (C0 starts no sequence) two.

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

// The character at s[pos] (pos < s.size()) as a repairing reader takes it: the decoded
// character, or, where decode_utf8 finds none, U+FFFD with the length of the maximal subpart
// there (at least 1).
Utf8Char decode_utf8_or_replacement(std::string_view s, size_t pos);

bool is_valid_utf8(std::string_view s);
// The text with every maximal subpart of an ill-formed sequence replaced by one U+FFFD and a
// leading byte-order mark dropped; valid text without the mark comes back unchanged.
std::string repair_utf8(std::string_view s);
// The text without one leading UTF-8 byte-order mark (EF BB BF), when it starts with one.
std::string_view without_byte_order_mark(std::string_view s);

}  // namespace engine
