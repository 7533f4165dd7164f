#pragma once
// A colour as red, green, blue and alpha, each from 0 to 1.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

// A colour in HTML notation: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either
// case; alpha 1 when not given), or one of the colour names red, cyan, blue, darkblue, lightblue,
// purple, yellow, lime, fuchsia, white, silver, grey, gray, black, orange, brown, maroon, green,
// olive, navy, teal, aqua and magenta (ASCII case ignored). Nothing for any other text.
std::optional<Color> parse_html_color(std::string_view text);

// The six upper-case hex digits "RRGGBB" of a colour, each channel clamped to 0 to 1 and rounded
// to the nearest of 0 to 255; alpha is left out.
std::string html_rgb(Color color);

}  // namespace engine
