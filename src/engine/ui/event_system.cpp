#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/input.h"

namespace engine::ui {

namespace {

struct Press {
  Ref<Component> down;   // the press target
  Ref<Component> click;  // the click handler above the hit
};

Press& press_state() {
  static Press p;
  return p;
}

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
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sorting_order > b->sorting_order; });
  for (Canvas* canvas : canvases) {
    if (!canvas->enabled()) continue;
    std::vector<Graphic*> graphics = canvas->object().components_in_children<Graphic>(false);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
      Graphic* g = *it;
      if (!g->raycast_target || !g->enabled()) continue;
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
  Press& p = press_state();
  p = Press{};
  Graphic* hit = raycast(point);
  if (!hit) return;
  Component* down = handler_above<PointerDownHandler>(&hit->object());
  Component* click = handler_above<PointerClickHandler>(&hit->object());
  p.down = down ? down : click;
  p.click = click;
  if (auto* h = dynamic_cast<PointerDownHandler*>(down)) h->on_pointer_down(point);
}

void pointer_release(Vec2 point) {
  Press p = press_state();
  press_state() = Press{};
  if (auto* h = dynamic_cast<PointerUpHandler*>(p.down.get())) h->on_pointer_up(point);
  Graphic* hit = raycast(point);
  if (!hit || !p.click.present()) return;
  Component* click = handler_above<PointerClickHandler>(&hit->object());
  if (click && click == p.click.get()) {
    dynamic_cast<PointerClickHandler*>(click)->on_pointer_click(point);
  }
}

void EventSystem::on_update() {
  if (Input::pointer_down()) pointer_press(Input::pointer_position());
  if (Input::pointer_up()) pointer_release(Input::pointer_position());
}

}  // namespace engine::ui
