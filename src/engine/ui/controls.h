#pragma once
// Controls of the UI canvas. A control reacts to the pointer through the event system
// (event_system.h): the press goes to the nearest handler above the graphic that was hit, and a
// click follows when the release is over the same handler. An interactable control inside a
// group that is not interactable behaves as disabled.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine::ui {

class PointerDownHandler {
 public:
  virtual void on_pointer_down(Vec2 at) = 0;

 protected:
  ~PointerDownHandler() = default;
};
class PointerUpHandler {
 public:
  virtual void on_pointer_up(Vec2 at) = 0;

 protected:
  ~PointerUpHandler() = default;
};
class PointerClickHandler {
 public:
  virtual void on_pointer_click(Vec2 at) = 0;

 protected:
  ~PointerClickHandler() = default;
};

enum class Transition { None, ColorTint, SpriteSwap };

struct SpriteState {
  SpritePtr highlighted, pressed, selected, disabled;
};

class Selectable : public Component {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  SpriteState sprite_state;
  Ref<Image> target_graphic;
  // Interactable here and in every canvas group above.
  bool is_interactable() const;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Signal<> on_click;
  void on_pointer_click(Vec2) override;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool is_on() const { return is_on_; }
  // Raises on_value_changed only on a change.
  void set_is_on(bool on);
  void set_is_on_without_notify(bool on) { is_on_ = on; }
  Signal<bool> on_value_changed;
  void on_pointer_click(Vec2) override;

 private:
  bool is_on_ = false;
};

class InputField : public Selectable, public PointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit), shows it and raises on_value_changed on a change.
  void set_text(std::string t);
  void set_text_without_notify(std::string t);
  int character_limit = 0;  // 0: none
  bool focused = false;
  Ref<Text> text_component;
  Ref<Text> placeholder;
  Signal<const std::string&> on_value_changed;
  Signal<const std::string&> on_end_edit;
  Signal<const std::string&> on_submit;
  void on_pointer_click(Vec2) override { focused = is_interactable(); }

 private:
  void show();
  std::string text_;
};

class Slider : public Selectable {
 public:
  float min_value = 0, max_value = 1;
  float value() const { return value_; }
  void set_value(float v);
  Signal<float> on_value_changed;

 private:
  float value_ = 0;
};

class ScrollRect : public Component {
 public:
  bool horizontal = false, vertical = true;
  Ref<RectTransform> content;
  // 1 is the top (or the left end).
  float vertical_normalized_position() const { return vertical_; }
  void set_vertical_normalized_position(float v);
  float horizontal_normalized_position() const { return horizontal_; }
  void set_horizontal_normalized_position(float v);
  Signal<Vec2> on_value_changed;

 private:
  float vertical_ = 1, horizontal_ = 0;
};

}  // namespace engine::ui
