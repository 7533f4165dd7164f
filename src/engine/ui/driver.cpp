#include "engine/ui/driver.h"

#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/core/world.h"
#include "engine/ui/camera_points.h"
#include "engine/ui/event_system.h"

namespace engine::ui::driver {

SceneObject* find(std::string_view path) {
  World* w = World::current();
  if (!w) return nullptr;
  std::string_view head = path, rest;
  if (size_t slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (Canvas* c : w->find_objects_of_type<Canvas>(true)) {
    if (c->object().name() != head) continue;
    if (rest.empty()) return &c->object();
    if (SceneObject* found = c->object().find(rest)) return found;
  }
  return nullptr;
}

std::string text_of(const SceneObject* obj) {
  if (!obj) return {};
  auto texts = obj->components_in_children<Text>(true);
  return texts.empty() ? std::string() : texts.front()->displayed_text();
}
std::string text_of(std::string_view path) { return text_of(find(path)); }

bool visible(const SceneObject* obj) {
  if (!obj || !obj->active_in_hierarchy()) return false;
  Canvas* c = canvas_of(*obj);
  if (c && !c->enabled()) return false;
  return effective_alpha(*obj) > 0.0f;
}
bool visible(std::string_view path) { return visible(find(path)); }

Rect world_rect(const SceneObject* obj) {
  if (!obj) return {};
  const auto* rt = obj->get_component<RectTransform>();
  return rt ? rt->world_rect() : Rect{};
}

bool click(const SceneObject* obj) {
  if (!visible(obj)) return false;
  Vec2 at = world_rect(obj).center();
  pointer_press(at);
  pointer_release(at);
  return true;
}
bool click(std::string_view path) { return click(find(path)); }

bool tap_at(Vec2 screen) {
  if (screen.x < 0 || screen.y < 0 || screen.x > kScreenWidth || screen.y > kScreenHeight)
    return false;
  pointer_press(screen);
  pointer_release(screen);
  return true;
}

bool tap_world_point(const Camera& camera, Vec3 world) {
  const Vec3 viewport = world_to_viewport_point(camera, world);
  if (viewport.z < 0) return false;
  return tap_at({viewport.x * kScreenWidth, viewport.y * kScreenHeight});
}

bool click_direct(SceneObject* obj) {
  if (!obj) return false;
  for (SceneObject* o = obj; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (auto* h = dynamic_cast<PointerClickHandler*>(c.get())) {
        h->on_pointer_click(world_rect(obj).center());
        return true;
      }
    }
  }
  return false;
}

bool type(SceneObject* obj, std::string_view text) {
  if (!obj) return false;
  auto fields = obj->components_in_children<InputField>(true);
  if (fields.empty()) return false;
  InputField* f = fields.front();
  if (!f->is_interactable()) return false;
  f->focused = true;
  std::string typed = f->text();
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t len = decode_utf8_or_replacement(text, pos).length;
    typed.append(text.substr(pos, len));
    f->set_text(typed);
    pos += len;
  }
  f->focused = false;
  f->on_end_edit.raise(f->text());
  return true;
}

// ---- Scrolling -----------------------------------------------------------------------------

ScrollRect* scroll_view_of(SceneObject* obj) {
  return obj ? obj->component_in_parent<ScrollRect>() : nullptr;
}

bool scroll_to(SceneObject* obj, Vec2 normalized) {
  ScrollRect* view = scroll_view_of(obj);
  if (!view || !visible(&view->object())) return false;
  view->stop_movement();
  view->set_normalized_position(normalized);
  return true;
}
bool scroll_to(std::string_view path, Vec2 normalized) { return scroll_to(find(path), normalized); }

bool scroll_by(SceneObject* obj, Vec2 delta) {
  ScrollRect* view = scroll_view_of(obj);
  if (!view || !visible(&view->object()) || !view->content) return false;
  view->scroll_by(delta);
  return true;
}

bool fling(SceneObject* obj, Vec2 velocity) {
  ScrollRect* view = scroll_view_of(obj);
  if (!view || !visible(&view->object())) return false;
  view->velocity = velocity;
  return true;
}

// ---- Press, hold and drag ----

bool press(const SceneObject* obj) {
  if (!visible(obj)) return false;
  pointer_press(world_rect(obj).center());
  return true;
}
bool press(std::string_view path) { return press(find(path)); }

bool release(const SceneObject* obj) {
  if (!obj) return false;
  pointer_release(world_rect(obj).center());
  return true;
}

bool hold(const SceneObject* obj, double seconds) {
  if (!press(obj)) return false;
  // The frames of the hold may destroy the target (a popup closing under the finger): it is
  // held by handle, and the pointer is let go where it went down.
  const Ref<SceneObject> target(obj);
  const Vec2 pressed_at = world_rect(obj).center();
  if (World* w = World::current()) {
    // Game time summed from frame steps carries rounding: a nanosecond short counts as there.
    const double until = w->time().time_d() + seconds - 1e-9;
    // A time scale of 0 never gets there: the hold gives up after ten times its length of
    // unscaled time, or, where the clock stands still, after ten frames per 1/60 s of the hold
    // in a row without it moving (a clock that moved once and stopped included).
    // A frame count alone would end a hold on the real clock far too early, a headless frame
    // taking a microsecond or so.
    const double length = seconds > 0.0 ? seconds : 0.0;
    const double limit = 600.0 * length + 600.0;
    const double started = w->time().unscaled_time_d();
    double last = started;
    int still = 0;  // frames in a row on which the unscaled clock did not move
    while (w->time().time_d() < until) {
      const double now = w->time().unscaled_time_d();
      still = now > last ? 0 : still + 1;
      last = now;
      if (now - started > 10.0 * length + 1.0 || still > limit) break;
      w->tick();
    }
  }
  const SceneObject* held = target.get();
  pointer_release(held ? world_rect(held).center() : pressed_at);
  return held != nullptr;
}
bool hold(std::string_view path, double seconds) { return hold(find(path), seconds); }

bool drag(const SceneObject* obj, Vec2 by, int steps) {
  if (!press(obj)) return false;
  const Vec2 from = world_rect(obj).center();
  steps = steps < 1 ? 1 : steps;
  World* w = World::current();
  for (int i = 1; i <= steps; ++i) {
    if (w) w->tick();
    pointer_move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
  }
  pointer_release(from + by);
  return true;
}
bool drag(std::string_view path, Vec2 by, int steps) { return drag(find(path), by, steps); }

}  // namespace engine::ui::driver
