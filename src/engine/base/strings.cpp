/*
 * Byte-wise text helpers over string views. Trimming rests on two matchers, one for a space at the
 * front and one for a space at the end, and the integer, floating and boolean parsers trim first,
 * so they share one notion of white space. Both number templates then convert with
 * std::from_chars, which ignores the locale, and give nothing unless the whole text was consumed.
 * split copies its parts into strings, while trim and split_lines return views that live only as
 * long as the caller's text.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Length of a white-space character at the front of s (0 when none).
size_t space_at(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  // The size is tested before the second byte is read, so a sequence cut short counts as no space.
  if (c == 0xC2 && s.size() >= 2) {
    const auto d = static_cast<unsigned char>(s[1]);
    if (d == 0x85 || d == 0xA0) return 2;  // NEL, no-break space
  }
  if (c == 0xE1 && s.size() >= 3 && static_cast<unsigned char>(s[1]) == 0x9A &&
      static_cast<unsigned char>(s[2]) == 0x80)
    return 3;  // U+1680
  if (c == 0xE2 && s.size() >= 3) {
    const auto d = static_cast<unsigned char>(s[1]);
    const auto e = static_cast<unsigned char>(s[2]);
    if (d == 0x80 && (e <= 0x8A || e == 0xA8 || e == 0xA9 || e == 0xAF)) return 3;  // U+2000..
    if (d == 0x81 && e == 0x9F) return 3;                                           // U+205F
  }
  if (c == 0xE3 && s.size() >= 3 && static_cast<unsigned char>(s[1]) == 0x80 &&
      static_cast<unsigned char>(s[2]) == 0x80)
    return 3;  // U+3000
  return 0;
}

// Length of a white-space character that ends s (0 when none).
size_t space_before_end(std::string_view s) {
  // The tail must be one whole space of exactly len bytes: for "a" followed by C2 A0, len 1 sees a
  // lone A0 and gets 0, len 2 sees the pair and gets 2.
  for (size_t len = 1; len <= 3 && len <= s.size(); ++len) {
    std::string_view tail = s.substr(s.size() - len);
    if (space_at(tail) == len) return len;
  }
  return 0;
}

template <class T>
std::optional<T> parse_integer(std::string_view s) {
  s = trim(s);
  if (s.empty()) return std::nullopt;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // Only digits may follow the one sign, so "+-5" and "1 2" fail here.
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  uint64_t mag = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), mag);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_signed_v<T>) {
    const uint64_t max = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (neg) {
      if (mag > max + 1) return std::nullopt;
      // The magnitude of the lowest value may not fit T, so 1 is taken off before negating and
      // again after: for int32_t, 2147483648 gives -2147483647 - 1. A magnitude of 0 wraps to -1
      // as int64_t and comes back as 0.
      return static_cast<T>(-static_cast<int64_t>(mag - 1) - 1);
    }
    if (mag > max) return std::nullopt;
    return static_cast<T>(mag);
  } else {
    // "-0" is accepted as 0; other negative numbers are refused.
    if (neg && mag != 0) return std::nullopt;
    return static_cast<T>(mag);
  }
}

template <class T>
std::optional<T> parse_floating(std::string_view s) {
  s = trim(s);
  std::string clean;
  clean.reserve(s.size());
  for (char c : s) {
    if (c != ',') clean.push_back(c);
  }
  if (clean.empty()) return std::nullopt;
  // from_chars takes a leading minus but no plus, so the plus is skipped.
  size_t start = clean[0] == '+' ? 1 : 0;
  T value{};
  const char* first = clean.data() + start;
  const char* last = clean.data() + clean.size();
  auto [p, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  if (ec != std::errc() || p != last) return std::nullopt;
  return value;
}

}  // namespace

std::string_view trim(std::string_view s) {
  while (size_t n = space_at(s)) s.remove_prefix(n);
  while (size_t n = space_before_end(s)) s.remove_suffix(n);
  return s;
}

std::vector<std::string> split(std::string_view s, char sep, bool skip_empty) {
  return split(s, std::string_view(&sep, 1), skip_empty);
}

std::vector<std::string> split(std::string_view s, std::string_view sep, bool skip_empty) {
  std::vector<std::string> out;
  // An empty separator would be found at pos without moving it, and the loop would not end. The
  // whole text is the one part instead, even when it is empty and skip_empty is set.
  if (sep.empty()) {
    out.emplace_back(s);
    return out;
  }
  size_t pos = 0;
  for (;;) {
    size_t next = s.find(sep, pos);
    // After a separator at the end, pos equals s.size() and the part is empty: "a," gives "a" and
    // "".
    std::string_view part = s.substr(pos, next == std::string_view::npos ? next : next - pos);
    if (!skip_empty || !part.empty()) out.emplace_back(part);
    if (next == std::string_view::npos) break;
    pos = next + sep.size();
  }
  return out;
}

std::string to_upper_ascii(std::string_view s) {
  std::string out(s);
  // Bytes of 0x80 and above fall outside the tested range, so multi-byte UTF-8 characters pass
  // unchanged.
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string to_lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool iequals_ascii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool starts_with(std::string_view s, std::string_view prefix) {
  // substr clamps to the text, so one shorter than prefix simply compares unequal.
  return s.substr(0, prefix.size()) == prefix;
}

std::optional<int32_t> parse_int32(std::string_view s) { return parse_integer<int32_t>(s); }
std::optional<int64_t> parse_int64(std::string_view s) { return parse_integer<int64_t>(s); }
std::optional<uint64_t> parse_uint64(std::string_view s) { return parse_integer<uint64_t>(s); }
std::optional<float> parse_float(std::string_view s) { return parse_floating<float>(s); }
std::optional<double> parse_double(std::string_view s) { return parse_floating<double>(s); }

std::optional<bool> parse_bool(std::string_view s) {
  s = trim(s);
  if (iequals_ascii(s, "true")) return true;
  if (iequals_ascii(s, "false")) return false;
  return std::nullopt;
}

std::vector<std::string_view> split_lines(std::string_view s) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(s.substr(start, i - start));
    // Only two different break characters form a pair: "a\r\n\nb" gives "a", "" and "b", as the
    // second \n is a break of its own.
    const bool pair = i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n') && s[i + 1] != c;
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(s.substr(start));
  return lines;
}

}  // namespace engine
