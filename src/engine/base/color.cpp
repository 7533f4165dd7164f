/*
 * Converts between colour text and float channels. Parsing sends a name through a table scan and
 * "#" digits through a digit-by-digit decode; both meet in a packed 0xRRGGBBAA integer that
 * from_rgba turns into a Color, so a name and its hex form give identical floats. html_rgb goes
 * the other way and drops alpha.
 */
#include "engine/base/color.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/base/strings.h"

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

// Each value is packed as 0xRRGGBBAA, the layout from_rgba unpacks, so a new entry must carry its
// alpha byte and the array size must grow with it.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},      {"blue", 0x0000FFFF},
    {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},
    {"yellow", 0xFFFF00FF},   {"lime", 0x00FF00FF},      {"fuchsia", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},    {"silver", 0xC0C0C0FF},    {"grey", 0x808080FF},
    {"gray", 0x808080FF},     {"black", 0x000000FF},     {"orange", 0xFFA500FF},
    {"brown", 0xA52A2AFF},    {"maroon", 0x800000FF},    {"green", 0x008000FF},
    {"olive", 0x808000FF},    {"navy", 0x000080FF},      {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},     {"magenta", 0xFF00FFFF},
}};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes red from the top byte: 0xFFA500FF gives r 1, g 165/255 (about 0.647), b 0 and a 1.
Color from_rgba(uint32_t v) {
  return {static_cast<float>((v >> 24) & 0xFF) / 255.0f,
          static_cast<float>((v >> 16) & 0xFF) / 255.0f,
          static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

}  // namespace

std::optional<Color> parse_html_color(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const NamedColor& named : kNamedColors) {
      if (iequals_ascii(text, named.name)) return from_rgba(named.rgba);
    }
    return std::nullopt;
  }
  const std::string_view digits = text.substr(1);
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Alpha starts at 255 so that the three-channel forms stay opaque; the loop overwrites it only
  // when four channels are given.
  uint32_t channels[4] = {0, 0, 0, 255};
  const bool shortForm = n <= 4;
  const size_t count = shortForm ? n : n / 2;
  for (size_t i = 0; i < count; ++i) {
    if (shortForm) {
      const int v = hex_value(digits[i]);
      if (v < 0) return std::nullopt;
      channels[i] = static_cast<uint32_t>(v * 17);  // "F" is "FF"
    } else {
      const int hi = hex_value(digits[2 * i]);
      const int lo = hex_value(digits[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i] = static_cast<uint32_t>(hi * 16 + lo);
    }
  }
  return from_rgba((channels[0] << 24) | (channels[1] << 16) | (channels[2] << 8) | channels[3]);
}

std::string html_rgb(Color color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (float c : {color.r, color.g, color.b}) {
    const float clamped = c < 0.0f ? 0.0f : (c > 1.0f ? 1.0f : c);
    // Rounds rather than truncates: 0.5 gives 127.5, then 128, written as "80".
    const int v = static_cast<int>(std::lround(clamped * 255.0f));
    out += kDigits[v / 16];
    out += kDigits[v % 16];
  }
  return out;
}

}  // namespace engine
