/*
 * Routes the primary pointer to UI handlers. pointer_press raycasts once and stores the handlers
 * it finds in a single process-wide Press record; pointer_move and pointer_release then work from
 * that record, raycasting again only to decide whether the pointer has left an object or a click
 * is due. Handlers can call back into these functions, so the record is updated or copied before
 * most calls out. The selected object, drag threshold and press count live in statics of their own
 * and outlast each press.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/input.h"

namespace engine::ui {

namespace {

// The targets are kept as Ref because a handler or a frame between press and release may destroy
// them; get() then gives null and that notification is dropped.
struct Press {
  Ref<Component> down;   // the press target
  Ref<Component> click;  // the click handler above the hit
  // Drags and exits of the press.
  Ref<Component> drag;  // the drag handler above the hit
  Ref<Component> exit;  // the exit handler above the hit
  bool held = false;
  bool released_early = false;  // a drag handed elsewhere released the press target at once
  bool exited = false;
  PointerEvent event;
};

Ref<SceneObject>& selected_state() {
  static Ref<SceneObject> s;
  return s;
}

float& drag_threshold_state() {
  static float units = 10.0f;
  return units;
}

Press& press_state() {
  static Press p;
  return p;
}

// Every press of the primary pointer so far, and where the last one went down.
struct PressRecord {
  int64_t count = 0;
  Vec2 point;
};
PressRecord& press_record() {
  static PressRecord r;
  return r;
}

// Disabled components are passed over, so a press on a disabled button goes on to a handler
// further up, while one that is enabled but not interactable still takes it. Within one object the
// first matching component wins.
template <class H>
Component* handler_above(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (!c || !c->enabled()) continue;
      if (dynamic_cast<H*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

}  // namespace

std::vector<Graphic*> raycast_all(Vec2 point) {
  std::vector<Graphic*> hits;
  World* w = World::current();
  if (!w) return hits;
  std::vector<Canvas*> canvases = w->find_objects_of_type<Canvas>();
  // The stable sort keeps canvases of equal sorting_order in the order the world listed them.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sorting_order > b->sorting_order;
  });
  for (Canvas* canvas : canvases) {
    if (!canvas->enabled()) continue;
    std::vector<Graphic*> graphics = canvas->object().components_in_children<Graphic>(false);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic* g = *it;
      if (!g->raycast_target || !g->enabled()) continue;
      // The child search also enters nested canvases. Their graphics are left for their own
      // canvas's turn, so none is listed twice or ranked by the outer canvas's order.
      if (canvas_of(g->object()) != canvas) continue;
      if (!raycasts_reach(g->object())) continue;
      const auto* rt = g->object().get_component<RectTransform>();
      if (!rt || !rt->world_rect().contains(point)) continue;
      hits.push_back(g);
    }
  }
  return hits;
}

Graphic* raycast(Vec2 point) {
  std::vector<Graphic*> hits = raycast_all(point);
  return hits.empty() ? nullptr : hits.front();
}

void pointer_press(Vec2 point) {
  press_record().count += 1;
  press_record().point = point;
  Press& p = press_state();
  // Cleared before the raycast, so a press that hits nothing leaves held false and later moves are
  // ignored.
  p = Press{};
  Graphic* hit = raycast(point);
  if (!hit) {
    set_selected_object(nullptr);
    return;
  }
  Component* down = handler_above<PointerDownHandler>(&hit->object());
  Component* click = handler_above<PointerClickHandler>(&hit->object());
  // A control that only handles clicks, such as Button, still becomes the press target. Selection
  // and the drag hand-over in pointer_move rely on that.
  p.down = down ? down : click;
  p.click = click;
  p.drag = handler_above<PointerDragHandler>(&hit->object());
  p.exit = handler_above<PointerExitHandler>(&hit->object());
  p.held = true;
  p.event = PointerEvent{point, Vec2{}, point, false};
  auto* pressed = dynamic_cast<Selectable*>(p.down.get());
  set_selected_object(pressed && pressed->is_interactable() ? &pressed->object() : nullptr);
  // Called last, once the record is complete, since the handler may itself press or release.
  if (auto* h = dynamic_cast<PointerDownHandler*>(down)) h->on_pointer_down(point);
}

void pointer_release(Vec2 point) {
  // The record is taken out and reset before any handler runs: pointer_held() is already false
  // inside them, and a press they start is not wiped. Only the event survives, for
  // current_pointer_event().
  Press p = press_state();
  press_state() = Press{};
  press_state().event = p.event;
  press_state().event.delta = point - p.event.position;
  press_state().event.position = point;
  // pointer_move has already sent the release and cancelled the click.
  if (p.released_early) return;
  if (auto* h = dynamic_cast<PointerUpHandler*>(p.down.get())) h->on_pointer_up(point);
  Graphic* hit = raycast(point);
  if (!hit || !p.click.present()) return;
  Component* click = handler_above<PointerClickHandler>(&hit->object());
  // Handlers are compared, not graphics: pressing a button's label and releasing over its icon
  // still clicks.
  if (click && click == p.click.get()) {
    dynamic_cast<PointerClickHandler*>(click)->on_pointer_click(point);
  }
}

// ---- Drags, exits and the selected object ----

namespace {

bool pointer_over_object(const SceneObject& obj, Vec2 point) {
  // Looks through every hit, not just the top one, so an overlay appearing above the object does
  // not count as leaving it.
  for (Graphic* g : raycast_all(point)) {
    for (const SceneObject* o = &g->object(); o; o = o->parent())
      if (o == &obj) return true;
  }
  return false;
}

}  // namespace

void pointer_move(Vec2 point) {
  Press& p = press_state();
  if (!p.held) return;
  PointerEvent& e = p.event;
  e.delta = point - e.position;
  e.position = point;
  if (!e.dragging) {
    const Vec2 d = point - e.press_position;
    const float t = drag_threshold_state();
    // Compares squares to avoid a root. With the default threshold of 10, a move of (6, 8) gives
    // 36 + 64 = 100 and starts the drag.
    if (d.x * d.x + d.y * d.y >= t * t) {
      e.dragging = true;
      // The first drag notification covers the whole way from the press point.
      e.delta = d;
      // A press target that is its own drag handler skips this and keeps both its click and its
      // later release.
      if (p.drag.present() && p.drag.get() != p.down.get()) {
        p.click = Ref<Component>();
        p.released_early = true;
        if (auto* h = dynamic_cast<PointerUpHandler*>(p.down.get())) h->on_pointer_up(point);
      }
    }
  }
  // Copies: a handler may press or release again.
  const PointerEvent sent = e;
  const Ref<Component> drag = p.drag;
  const Ref<Component> exit = p.exit;
  if (sent.dragging) {
    if (auto* h = dynamic_cast<PointerDragHandler*>(drag.get())) h->on_drag(sent);
  }
  // on_drag may have ended this press or begun another, so held and exited are checked only now.
  Press& now = press_state();
  if (now.held && !now.exited && exit.present() && !pointer_over_object(exit->object(), point)) {
    now.exited = true;
    if (auto* h = dynamic_cast<PointerExitHandler*>(exit.get())) h->on_pointer_exit(sent);
  }
}

float drag_threshold() { return drag_threshold_state(); }
void set_drag_threshold(float units) { drag_threshold_state() = units; }
const PointerEvent& current_pointer_event() { return press_state().event; }
bool pointer_held() { return press_state().held; }
int64_t pointer_press_count() { return press_record().count; }
Vec2 last_press_point() { return press_record().point; }

SceneObject* selected_object() { return selected_state().get(); }
void set_selected_object(SceneObject* obj) { selected_state() = Ref<SceneObject>(obj); }

// Press, move, release in this order lets a frame that reports both a press and a release produce
// a complete tap.
void EventSystem::on_update() {
  if (Input::pointer_down()) pointer_press(Input::pointer_position());
  if (Input::pointer_moved()) pointer_move(Input::pointer_position());
  if (Input::pointer_up()) pointer_release(Input::pointer_position());
}

}  // namespace engine::ui
