#pragma once
// A text label on the UI canvas: what it shows, its font, style, size, alignment, colour and rich
// text. Nothing is rendered; the preferred size comes from a fixed metric so layouts are
// deterministic: an advance of size × 0.55 per narrow code point and size × 1.0 per wide one (CJK,
// Hangul, full-width forms, emoji), tags excluded and <size=n> applied; a line is size × 1.2 ×
// line spacing high; with wrapping, lines break greedily at spaces, after wide characters and at
// "\n". Rich-text tags are <b>, <i>, <size=n> and <color=...> (a name, #RRGGBB, #RRGGBBAA or bare
// hex); a malformed or unknown tag is shown literally. The stored text is exactly what was set.

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() { raycast_target = false; }
  ~Text() override;  // with its copier, in the .cpp (templates.h)

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  Color color() const { return Graphic::color; }
  void set_color(Color c) { Graphic::color = c; }
  int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size; }

  std::string font = "Default";
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float line_spacing = 1.0f;
  bool rich_text = true;
  bool wrap = false;  // wrap at the rectangle's width

  // The text as shown: the recognised tags removed.
  std::string displayed_text() const;
  // Width of the longest line and height of all lines, without wrapping.
  float preferred_width() const;
  float preferred_height() const;
  // Width of the widest line as laid out in the rectangle (wrapped when wrap is set).
  float rendered_width() const;

 private:
  std::string text_;
  int font_size_ = 14;
};

}  // namespace engine::ui
