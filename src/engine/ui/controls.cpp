#include "engine/ui/controls.h"

#include <algorithm>

#include "engine/base/utf8.h"

namespace engine::ui {

bool Selectable::is_interactable() const {
  return interactable && enabled() && groups_interactable(object());
}

void Button::on_pointer_click(Vec2) {
  if (is_interactable() && object().active_in_hierarchy()) on_click.raise();
}

void Toggle::set_is_on(bool on) {
  if (on == is_on_) return;
  is_on_ = on;
  on_value_changed.raise(on);
}

void Toggle::on_pointer_click(Vec2) {
  if (is_interactable()) set_is_on(!is_on_);
}

void InputField::set_text_without_notify(std::string t) {
  if (character_limit > 0) {
    size_t pos = 0;
    int count = 0;
    while (pos < t.size() && count < character_limit) {
      pos += decode_utf8_or_replacement(t, pos).length;
      ++count;
    }
    t.resize(pos);
  }
  text_ = std::move(t);
  show();
}

void InputField::set_text(std::string t) {
  std::string before = text_;
  set_text_without_notify(std::move(t));
  if (text_ != before) on_value_changed.raise(text_);
}

void InputField::show() {
  if (Text* tc = text_component.get()) tc->set_text(text_);
  if (Text* ph = placeholder.get()) ph->object().set_active(text_.empty());
}

void Slider::set_value(float v) {
  v = std::clamp(v, min_value, max_value);
  if (v == value_) return;
  value_ = v;
  on_value_changed.raise(v);
}

void ScrollRect::set_vertical_normalized_position(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == vertical_) return;
  vertical_ = v;
  on_value_changed.raise(Vec2{horizontal_, vertical_});
}

void ScrollRect::set_horizontal_normalized_position(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == horizontal_) return;
  horizontal_ = v;
  on_value_changed.raise(Vec2{horizontal_, vertical_});
}

}  // namespace engine::ui
