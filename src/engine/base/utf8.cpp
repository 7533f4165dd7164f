#include "engine/base/utf8.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The sequence at s[pos]: a character (valid), or the maximal subpart of an ill-formed sequence
// (not valid, code_point U+FFFD).
struct Scanned {
  Utf8Char c;
  bool valid;
};

// The lead byte gives the sequence's length and the range of its second byte, which alone rules
// out overlong forms (E0 and F0 need a higher one), surrogates (ED a lower one) and code points
// past U+10FFFF (F4 a lower one); the later bytes are any continuation byte. A byte outside its
// range ends the subpart before it and is read again as the start of the next sequence.
Scanned scan_utf8(std::string_view s, size_t pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) return {{b0, 1}, true};
  size_t n;
  char32_t cp;
  unsigned char lower = 0x80, upper = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lower = 0xA0;
    if (b0 == 0xED) upper = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lower = 0x90;
    if (b0 == 0xF4) upper = 0x8F;
  } else {
    return {{kReplacement, 1}, false};  // a continuation byte, C0, C1 or F5..FF
  }
  for (size_t k = 1; k < n; ++k) {
    if (pos + k >= s.size()) return {{kReplacement, k}, false};
    const auto b = static_cast<unsigned char>(s[pos + k]);
    if (b < lower || b > upper) return {{kReplacement, k}, false};
    cp = (cp << 6) | (b & 0x3F);
    lower = 0x80;
    upper = 0xBF;
  }
  return {{cp, n}, true};
}

}  // namespace

std::optional<Utf8Char> decode_utf8(std::string_view s, size_t pos) {
  const Scanned scanned = scan_utf8(s, pos);
  if (!scanned.valid) return std::nullopt;
  return scanned.c;
}

Utf8Char decode_utf8_or_replacement(std::string_view s, size_t pos) { return scan_utf8(s, pos).c; }

bool is_valid_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const Scanned scanned = scan_utf8(s, i);
    if (!scanned.valid) return false;
    i += scanned.c.length;
  }
  return true;
}

std::string repair_utf8(std::string_view s) {
  s = without_byte_order_mark(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const Scanned scanned = scan_utf8(s, i);
    if (scanned.valid) {
      out.append(s.substr(i, scanned.c.length));
    } else {
      out += "\xEF\xBF\xBD";
    }
    i += scanned.c.length;
  }
  return out;
}

std::string_view without_byte_order_mark(std::string_view s) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (s.starts_with(kByteOrderMark)) s.remove_prefix(kByteOrderMark.size());
  return s;
}

}  // namespace engine
