/*
 * Holds the state of buttons, toggles, text fields, sliders and scroll views and raises their
 * change events. A setter that finds its value already in place raises nothing. A scroll view's
 * place is its content's anchored position: drags and setters move it at once, while the late
 * update glides it, brings it back inside its ends and reports moves that did not go through a
 * setter. The copiers at the end are registered during static initialisation.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/templates.h"
#include "engine/base/utf8.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

bool Selectable::is_interactable() const {
  return interactable && enabled() && groups_interactable(object());
}

void Button::on_pointer_click(Vec2) {
  if (is_interactable() && object().active_in_hierarchy()) on_click.raise();
}

void Toggle::set_is_on(bool on) {
  if (on == is_on_) return;
  // Stored before the event, so a listener reads the new state and setting the same value again
  // from there returns at once.
  is_on_ = on;
  on_value_changed.raise(on);
}

void Toggle::on_pointer_click(Vec2) {
  if (is_interactable()) set_is_on(!is_on_);
}

void InputField::set_text_without_notify(std::string t) {
  // A limit of 0 or less means no limit.
  if (character_limit > 0) {
    size_t pos = 0;
    int count = 0;
    while (pos < t.size() && count < character_limit) {
      // Steps by whole characters, so the cut does not split one: with a limit of 2, "aéb" keeps
      // "aé", which is 3 bytes.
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
  // Compared after the limit was applied, so adding characters beyond a full field raises nothing.
  if (text_ != before) on_value_changed.raise(text_);
}

void InputField::show() {
  if (Text* tc = text_component.get()) tc->set_text(text_);
  if (Text* ph = placeholder.get()) ph->object().set_active(text_.empty());
}

void Slider::set_value(float v) {
  // Clamped before the comparison, so pushing further past an end already reached raises nothing.
  v = std::clamp(v, min_value, max_value);
  if (v == value_) return;
  value_ = v;
  on_value_changed.raise(v);
}

RectTransform* ScrollRect::view_rect() const {
  if (RectTransform* v = viewport.get()) return v;
  return object().get_component<RectTransform>();
}

float ScrollRect::scroll_range(int axis) const {
  const RectTransform* c = content.get();
  const RectTransform* v = view_rect();
  if (!c || !v) return 0.0f;
  const Rect cr = c->world_rect(), vr = v->world_rect();
  // 0 when the content fits in the view or either rectangle is missing; callers test for it before
  // they divide.
  return std::max(0.0f, axis == 0 ? cr.width - vr.width : cr.height - vr.height);
}

// The content's far edge against the view's: (view min − content min) / range.
float ScrollRect::vertical_normalized_position() const {
  const float range = scroll_range(1);
  // With nothing to scroll the content's place says nothing, so the last set value is reported.
  if (range <= 0.0f) return vertical_;
  // 0 lines up the lower edges and 1 the upper ones: a view 100 high at y = 0 with content 300
  // high at y = -200 has a range of 200 and gives 1. A range above 0 also means that both
  // rectangles exist.
  return (view_rect()->world_rect().y - content->world_rect().y) / range;
}

float ScrollRect::horizontal_normalized_position() const {
  const float range = scroll_range(0);
  if (range <= 0.0f) return horizontal_;
  return (view_rect()->world_rect().x - content->world_rect().x) / range;
}

void ScrollRect::apply(int axis, float v) {
  const float range = scroll_range(axis);
  if (range <= 0.0f) return;
  RectTransform* c = content.get();
  const Rect vr = view_rect()->world_rect(), cr = c->world_rect();
  if (axis == 0) {
    c->anchored_position.x += (vr.x - v * range) - cr.x;
  } else {
    // Solves the position formula for the content's edge and shifts by the difference, so anchors
    // and pivot need no handling. With the view at 0, a range of 200 and v = 0.5 the edge goes to
    // -100.
    c->anchored_position.y += (vr.y - v * range) - cr.y;
  }
}

void ScrollRect::notify() {
  // Recorded before the event, so on_late_update() does not report this move again but still
  // notices a listener that moves the content further.
  if (const RectTransform* c = content.get()) notified_content_ = c->anchored_position;
  on_value_changed.raise(normalized_position());
}

float ScrollRect::bound(float v) const { return elastic() ? v : std::clamp(v, 0.0f, 1.0f); }

void ScrollRect::set_vertical_normalized_position(float v) {
  v = bound(v);
  // Compares with the content's actual place too, because the content can be moved without this
  // setter.
  if (v == vertical_normalized_position() && v == vertical_) return;
  vertical_ = v;
  apply(1, v);
  notify();
}

void ScrollRect::set_horizontal_normalized_position(float v) {
  v = bound(v);
  if (v == horizontal_normalized_position() && v == horizontal_) return;
  horizontal_ = v;
  apply(0, v);
  notify();
}

void ScrollRect::set_normalized_position(Vec2 v) {
  set_horizontal_normalized_position(v.x);
  set_vertical_normalized_position(v.y);
}

void ScrollRect::scroll_by(Vec2 delta) {
  RectTransform* c = content.get();
  if (!c) return;
  stop_movement();
  const Vec2 before = normalized_position();
  // Tries the move only to read the position it would give, then takes it back, so that the real
  // move goes through the setters and their events. With a range of 200, content at 0.9 moved down
  // by 40 would reach 1.1 and stops at 1 unless elastic.
  c->anchored_position = c->anchored_position + delta;
  const Vec2 after = normalized_position();
  const Vec2 clamped{bound(after.x), bound(after.y)};
  c->anchored_position = c->anchored_position - delta;
  if (!(clamped == before)) set_normalized_position(clamped);
}

void ScrollRect::on_drag(const PointerEvent& e) {
  dragged_ = true;
  scroll_by({horizontal ? e.delta.x : 0.0f, vertical ? e.delta.y : 0.0f});
}

void ScrollRect::on_late_update() {
  RectTransform* c = content.get();
  if (!c) return;
  if (!inertia) velocity = {};
  if (dragged_ && !pointer_held()) dragged_ = false;
  const float dt = object().world().time().unscaled_delta();
  // Raising the rate to the elapsed time makes the glide independent of the frame rate: a rate of
  // 0.1 leaves a tenth of the speed after one second, however many frames that took.
  const float decay = std::pow(deceleration_rate, dt);
  for (int axis : {0, 1}) {
    float& speed = axis == 0 ? velocity.x : velocity.y;
    if (!(axis == 0 ? horizontal : vertical)) {
      speed = 0.0f;
      continue;
    }
    if (speed != 0.0f) {
      (axis == 0 ? c->anchored_position.x : c->anchored_position.y) += speed * dt;
      speed *= decay;
      // The decay only approaches 0, so a speed below 1 unit per second counts as stopped.
      if (std::fabs(speed) < 1.0f) speed = 0.0f;
    }
    // Held inside the ends: a glide or a jump past an end stops there. Elastic: the content
    // stays where the held pointer put it, else springs back towards the end.
    const float n = axis == 0 ? horizontal_normalized_position() : vertical_normalized_position();
    const float range = scroll_range(axis);
    if (range > 0.0f && (n < 0.0f || n > 1.0f)) {
      speed = 0.0f;
      const float end = std::clamp(n, 0.0f, 1.0f);
      if (!elastic()) {
        apply(axis, end);
      } else if (!dragged_) {
        // The overshoot in canvas units shrinks exponentially. With n = 1.2 and a range of 200 it
        // is 40; after a dt equal to elasticity about 14.7 is left, which puts the content at
        // about 1.07. An elasticity of 0 or less returns it at once.
        float over = (n - end) * range * (elasticity > 0.0f ? std::exp(-dt / elasticity) : 0.0f);
        // Snaps the last half unit, since the exponential would otherwise keep creeping towards
        // the end.
        if (std::fabs(over) < 0.5f) over = 0.0f;
        apply(axis, end + over / range);
      }
    }
  }
  // Covers glides, springs and direct writes to the anchored position. Moves made through the
  // setters have already updated notified_content_ and are not reported twice.
  if (!(c->anchored_position == notified_content_)) {
    vertical_ = std::clamp(vertical_normalized_position(), 0.0f, 1.0f);
    horizontal_ = std::clamp(horizontal_normalized_position(), 0.0f, 1.0f);
    notify();
  }
}

// ---- Copiers ----
// A copied control keeps its settings and its state, never its listeners; its target graphic and
// its content are the copy's own when they lie in the copied hierarchy.

InputField::~InputField() = default;
Slider::~Slider() = default;

// The scroll view's last set positions and the content's place at its last notification, so the
// copy raises no change it has not seen.
struct ScrollRectCopier {
  static void copy(const ScrollRect& from, ScrollRect& to, const CopyMap& map) {
    to.horizontal = from.horizontal;
    to.vertical = from.vertical;
    to.content = map(from.content);
    to.viewport = map(from.viewport);
    to.inertia = from.inertia;
    to.deceleration_rate = from.deceleration_rate;
    to.movement_type = from.movement_type;
    to.elasticity = from.elasticity;
    // Assigned directly, since the setters would move the content and raise a change.
    to.vertical_ = from.vertical_;
    to.horizontal_ = from.horizontal_;
    to.notified_content_ = from.notified_content_;
  }
};

namespace {

void CopySelectable(const Selectable& from, Selectable& to, const CopyMap& map) {
  to.interactable = from.interactable;
  to.transition = from.transition;
  to.sprite_state = from.sprite_state;
  to.target_graphic = map(from.target_graphic);
}

const bool kButtonCopier = ComponentCopiers::add<Button>(CopySelectable);

const bool kToggleCopier =
    ComponentCopiers::add<Toggle>([](const Toggle& from, Toggle& to, const CopyMap& map) {
      CopySelectable(from, to, map);
      to.set_is_on_without_notify(from.is_on());
    });

// The text is shown again on the copy's own text component.
const bool kInputFieldCopier = ComponentCopiers::add<InputField>(
    [](const InputField& from, InputField& to, const CopyMap& map) {
      CopySelectable(from, to, map);
      // The limit and the text components must be in place before the text is set, which cuts to
      // the limit and shows the result on them.
      to.character_limit = from.character_limit;
      to.text_component = map(from.text_component);
      to.placeholder = map(from.placeholder);
      to.set_text_without_notify(from.text());
    });

const bool kSliderCopier =
    ComponentCopiers::add<Slider>([](const Slider& from, Slider& to, const CopyMap& map) {
      CopySelectable(from, to, map);
      // Both limits come before the value, because set_value() clamps to whatever limits the copy
      // holds at that moment.
      to.min_value = from.min_value;
      to.max_value = from.max_value;
      to.set_value(from.value());
    });

const bool kScrollRectCopier = ComponentCopiers::add<ScrollRect>(ScrollRectCopier::copy);

}  // namespace

}  // namespace engine::ui
