#pragma once
// Text from outside the client (another player's nickname, a server text) put into a rich-text
// label: its "<" is followed by a zero-width space, so no "<color>", "<b>", "<i>" or "<size>" in it
// forms a tag (each shows as the characters typed), and only the client's own tags format.

#include <string>
#include <string_view>

namespace RichText {

inline constexpr std::string_view kTagBreak = "\xE2\x80\x8B";  // U+200B zero-width space

inline std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += kTagBreak;
  }
  return out;
}

}  // namespace RichText
