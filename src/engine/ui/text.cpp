/*
 * Measures a label's string without drawing it. glyphs_of drops recognised tags and pairs every
 * code point with its size, lines_of folds those glyphs into lines of width and tallest size, and
 * the measures take the widest line or add up the heights. Nothing is cached: each measure parses
 * the text again, so a changed text, size or flag counts from the next call. A copier for Text is
 * registered at program start.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/color.h"
#include "engine/base/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_metrics.h"

namespace engine::ui {

namespace {

// One visible code point with the font size in force where it stands, taken from the innermost
// open size tag.
struct Glyph {
  uint32_t cp;
  float size;
};

bool is_wide(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1FAFF) ||
         (cp >= 0x20000 && cp <= 0x3FFFD);
}

// A colour tag's value: a colour the HTML parser reads, or its hex digits without the "#".
bool valid_color(std::string_view v) {
  if (parse_html_color(v)) return true;
  // The "#" test keeps a failed "#..." value from being tried again as "##...".
  return !v.empty() && v[0] != '#' && parse_html_color("#" + std::string(v));
}

// The length of a recognised tag starting at pos ('<'), with its size change; 0 when the text
// at pos is no tag. size_out: > 0 opens a size, < 0 closes one, 0 neither.
size_t tag_at(std::string_view s, size_t pos, float& size_out) {
  // For "<size=20>" at pos 0 the result is 9 and size_out is 20.
  size_out = 0;
  size_t end = s.find('>', pos + 1);
  if (end == std::string_view::npos) return 0;
  std::string_view body = s.substr(pos + 1, end - pos - 1);
  // In "<x<b>" the first "<" is plain text; the scan then meets "<b>" on its own and reads it as a
  // tag.
  if (body.find('<') != std::string_view::npos) return 0;
  size_t len = end - pos + 1;
  if (body == "b" || body == "i" || body == "/b" || body == "/i" || body == "/color") return len;
  if (body == "/size") {
    size_out = -1;
    return len;
  }
  if (body.rfind("size=", 0) == 0) {
    std::string_view v = body.substr(5);
    // from_chars would accept a minus sign, so the digits are checked first: "-5" and "12px" both
    // stay plain text.
    if (v.empty() || !std::all_of(v.begin(), v.end(), [](char c) {
          return std::isdigit(static_cast<unsigned char>(c));
        })) {
      return 0;
    }
    int size = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), size);
    if (error != std::errc() || end != v.data() + v.size()) return 0;  // too large for a size
    size_out = static_cast<float>(size);
    // Size 0 is refused, as 0 in size_out already means no size change.
    return size_out > 0 ? len : 0;
  }
  if (body.rfind("color=", 0) == 0) return valid_color(body.substr(6)) ? len : 0;
  return 0;
}

std::vector<Glyph> glyphs_of(const std::string& text, bool rich, float base, std::string* shown) {
  std::vector<Glyph> out;
  // A stack of open sizes with base at the bottom: an inner size hides the outer one until its
  // closing tag. A closing tag without an opening one is dropped from the text but leaves base in
  // place.
  std::vector<float> sizes{base};
  std::string_view s = text;
  size_t pos = 0;
  while (pos < s.size()) {
    if (rich && s[pos] == '<') {
      float sz = 0;
      if (size_t len = tag_at(s, pos, sz)) {
        if (sz > 0) sizes.push_back(sz);
        if (sz < 0 && sizes.size() > 1) sizes.pop_back();
        pos += len;
        continue;
      }
    }
    // Broken UTF-8 shows as U+FFFD, one glyph for each maximal subpart.
    const Utf8Char ch = decode_utf8_or_replacement(s, pos);
    // Copies the source bytes, so broken UTF-8 passes through unchanged here although it is
    // measured as U+FFFD.
    if (shown) shown->append(s.substr(pos, ch.length));
    out.push_back({ch.code_point, sizes.back()});
    pos += ch.length;
  }
  return out;
}

// At size 14 a narrow code point takes 7.7 units and a wide one 14.
float advance(const Glyph& g) { return g.size * (is_wide(g.cp) ? 1.0f : 0.55f); }

// Line widths and the largest size on each line, breaking at "\n" and, when max_width > 0,
// greedily at spaces and after wide characters.
std::vector<std::pair<float, float>> lines_of(const std::vector<Glyph>& glyphs, float base,
                                              float max_width) {
  std::vector<std::pair<float, float>> lines;
  // Each line starts at the base size, so text in a smaller size tag does not make a line lower.
  float width = 0, tallest = base;
  float width_at_break = -1;  // line width up to the last break chance
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    if (g.cp == '\n') {
      lines.push_back({width, tallest});
      width = 0;
      tallest = base;
      width_at_break = -1;
      continue;
    }
    float a = advance(g);
    // The width > 0 test lets a glyph wider than max_width stand on an empty line instead of
    // breaking before it.
    if (max_width > 0 && width + a > max_width && width > 0) {
      if (g.cp == ' ') {  // the space ends the line
        lines.push_back({width, tallest});
        width = 0;
        tallest = base;
        width_at_break = -1;
        continue;
      }
      if (width_at_break >= 0) {
        lines.push_back({width_at_break, tallest});
        width -= width_at_break;
      } else {
        lines.push_back({width, tallest});
        width = 0;
      }
      tallest = base;
      width_at_break = -1;
    }
    width += a;
    tallest = std::max(tallest, g.size);
    // A break leaves the space out of the line's width but keeps a wide character in it.
    if (g.cp == ' ') width_at_break = width - a;
    if (is_wide(g.cp)) width_at_break = width;
  }
  // Pushed without a condition, so an empty text is one line: 14 × 1.2 = 16.8 high at size 14 and
  // spacing 1.
  lines.push_back({width, tallest});
  return lines;
}

}  // namespace

std::string Text::displayed_text() const {
  std::string shown;
  glyphs_of(text_, rich_text, static_cast<float>(font_size_), &shown);
  return shown;
}

float Text::preferred_width() const {
  // A limit of 0 turns wrapping off, leaving "\n" as the one line end.
  auto lines = lines_of(glyphs_of(text_, rich_text, static_cast<float>(font_size_), nullptr),
                        static_cast<float>(font_size_), 0);
  float w = 0;
  for (const auto& l : lines) w = std::max(w, l.first);
  return w;
}

float Text::preferred_height() const {
  auto lines = lines_of(glyphs_of(text_, rich_text, static_cast<float>(font_size_), nullptr),
                        static_cast<float>(font_size_), 0);
  float h = 0;
  for (const auto& l : lines) h += l.second * 1.2f * line_spacing;
  return h;
}

float Text::rendered_width() const {
  float max_width = 0;
  if (wrap) {
    // Without a RectTransform max_width stays 0 and the text is measured unwrapped.
    if (const auto* rt = object().get_component<RectTransform>())
      max_width = rt->world_rect().width;
  }
  auto lines = lines_of(glyphs_of(text_, rich_text, static_cast<float>(font_size_), nullptr),
                        static_cast<float>(font_size_), max_width);
  float w = 0;
  for (const auto& l : lines) w = std::max(w, l.first);
  return w;
}

// Takes its limit the same way as Text::rendered_width, so both describe the same lines; change
// the two together.
float rendered_height(const Text& text) {
  float max_width = 0;
  if (text.wrap) {
    if (const auto* rt = text.object().get_component<RectTransform>())
      max_width = rt->world_rect().width;
  }
  const float base = static_cast<float>(text.font_size());
  const auto lines =
      lines_of(glyphs_of(text.text(), text.rich_text, base, nullptr), base, max_width);
  float h = 0;
  for (const auto& l : lines) h += l.second * 1.2f * text.line_spacing;
  return h;
}

// ---- Copier ----

Text::~Text() = default;

namespace {

// The same text in the same style.
const bool kTextCopier = ComponentCopiers::add<Text>([](const Text& from, Text& to) {
  to.copy_graphic_from(from);
  to.set_text(from.text());
  to.set_font_size(from.font_size());
  to.font = from.font;
  to.style = from.style;
  to.alignment = from.alignment;
  to.line_spacing = from.line_spacing;
  to.rich_text = from.rich_text;
  to.wrap = from.wrap;
});

}  // namespace

}  // namespace engine::ui
