#pragma once
// A text label on the UI canvas: what it shows, its colour and its font size. Layout and
// rendering join it with the UI canvas.

#include <string>

#include "engine/base/color.h"
#include "engine/core/component.h"

namespace engine::ui {

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size; }

 private:
  std::string text_;
  Color color_;
  int font_size_ = 14;
};

}  // namespace engine::ui
