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

// One pointer notification: where it is, how far it moved since the last one, where it went
// down, and whether it drags.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 press_position;
  bool dragging = false;
};

class PointerDragHandler {
 public:
  virtual void on_drag(const PointerEvent& e) = 0;

 protected:
  ~PointerDragHandler() = default;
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
  ~InputField() override;  // with its copier, in the .cpp (templates.h)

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
  ~Slider() override;  // with its copier, in the .cpp (templates.h)

  float min_value = 0, max_value = 1;
  float value() const { return value_; }
  void set_value(float v);
  Signal<float> on_value_changed;

 private:
  float value_ = 0;
};

// A scroll view: its content moves inside its viewport. The normalized position runs from 0 (the
// bottom, the left end) to 1 (the top, the right end) over the distance the content can scroll;
// along an axis where the content fits the view it is the value last set.
//   - Setting a normalized position moves the content at once and raises on_value_changed.
//   - Every late update, the velocity (units per second of unscaled time) moves the content,
//     slowed by deceleration_rate per second and stopped at the ends; a content moved by that
//     or by game code (its anchored position set) raises on_value_changed once.
//   - A drag over the view moves the content with the pointer along its axes, held inside the
//     ends; it stops a glide and leaves none behind.
//   - Elastic movement lets a drag (or a position set) carry the content past an end; once the
//     pointer is released the overshoot shrinks every late update by e^(-dt / elasticity) until
//     it is under half a unit, when the content stands at the end. Clamped holds it inside.
enum class MovementType { Elastic, Clamped };

class ScrollRect : public Component, public PointerDragHandler {
 public:
  bool horizontal = false, vertical = true;
  Ref<RectTransform> content;
  // The rectangle the content is seen through; the scroll view's own when unset.
  Ref<RectTransform> viewport;
  Vec2 velocity;
  bool inertia = true;
  float deceleration_rate = 0.135f;
  MovementType movement_type = MovementType::Clamped;
  float elasticity = 0.1f;  // seconds: the spring-back's time constant

  float vertical_normalized_position() const;
  void set_vertical_normalized_position(float v);
  float horizontal_normalized_position() const;
  void set_horizontal_normalized_position(float v);
  Vec2 normalized_position() const {
    return {horizontal_normalized_position(), vertical_normalized_position()};
  }
  void set_normalized_position(Vec2 v);
  void stop_movement() { velocity = {}; }
  // Moves the content by delta (positive y: up, showing what lies below), held inside the ends;
  // notifies when it moved.
  void scroll_by(Vec2 delta);
  void on_drag(const PointerEvent& e) override;
  // The viewport, else the scroll view's own rectangle (nullptr without either).
  RectTransform* view_rect() const;
  Signal<Vec2> on_value_changed;

 protected:
  void on_late_update() override;

 private:
  // How far the content can scroll along x (axis 0) or y (axis 1): content size − view size,
  // 0 when it fits.
  float scroll_range(int axis) const;
  // Moves the content so that the axis stands at normalized value v.
  void apply(int axis, float v);
  void notify();
  bool elastic() const { return movement_type == MovementType::Elastic; }
  // The bounds a set position or a drag is held to: [0, 1] when clamped, none when elastic.
  float bound(float v) const;
  friend struct ScrollRectCopier;

  bool dragged_ = false;  // a drag moved the content and the pointer is still held
  float vertical_ = 1, horizontal_ = 0;
  Vec2 notified_content_;  // the content's anchored position at the last notification
};

}  // namespace engine::ui
