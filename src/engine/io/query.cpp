/*
 * Splits a form or query string at '&' and '=' first and percent-decodes each side afterwards, so
 * an escaped %26 or %3D stays part of its name or value.
 */
#include "engine/io/query.h"

namespace engine::http {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percent_decode(std::string_view text, bool plus_is_space) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 2 < text.size()) {
      const int hi = hex_digit(text[i + 1]);
      const int lo = hex_digit(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        // "%2F" gives 2 * 16 + 15 = 47, which is '/'.
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    // After a broken escape only the '%' is copied and scanning resumes at the next character, so
    // "%%41" becomes "%A".
    out.push_back(plus_is_space && c == '+' ? ' ' : c);
  }
  return out;
}

Form decode_form(std::string_view text, bool plus_is_space) {
  Form fields;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t amp = text.find('&', pos);
    if (amp == std::string_view::npos) amp = text.size();
    const std::string_view part = text.substr(pos, amp - pos);
    pos = amp + 1;
    if (part.empty()) continue;
    // Only the first '=' splits: "a=b=c" is the name "a" with the value "b=c".
    const size_t eq = part.find('=');
    const std::string_view name = part.substr(0, eq);
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
    fields.emplace_back(percent_decode(name, plus_is_space), percent_decode(value, plus_is_space));
  }
  return fields;
}

}  // namespace engine::http
