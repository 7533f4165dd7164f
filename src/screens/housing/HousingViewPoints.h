#pragma once
// Positions of the housing view's UI objects. A UI object's world position is its rectangle's
// pivot on the screen and its local position that pivot relative to the parent rectangle's pivot;
// the grid spaces, pieces and bubbles of the view are placed, compared and snapped by these.

#include <array>
#include <cstddef>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_in_parent.h"

namespace HousingViewPoints {

inline engine::Vec3 WorldPosition(engine::SceneObject& obj) {
  const engine::ui::RectTransform& rt = engine::ui::rect_of(obj);
  const engine::ui::Rect r = rt.world_rect();
  return {r.x + r.width * rt.pivot.x, r.y + r.height * rt.pivot.y, 0.0f};
}

// The world position of obj below an ancestor whose screen rectangle is given, each rectangle on
// the way placed in the one above it: the same as WorldPosition without walking up from every
// object (a layer's depth sort reads its parent's rectangle once). WorldPosition when obj is not
// below the ancestor.
inline engine::Vec3 WorldPositionBelow(engine::SceneObject& obj,
                                       const engine::SceneObject& ancestor,
                                       const engine::ui::Rect& ancestorRect) {
  std::array<engine::SceneObject*, 8> chain{};
  size_t depth = 0;
  for (engine::SceneObject* o = &obj; o != &ancestor; o = o->parent()) {
    if (!o || depth == chain.size()) return WorldPosition(obj);
    chain[depth++] = o;
  }
  if (depth == 0) return WorldPosition(obj);
  engine::ui::Rect r = ancestorRect;
  const engine::ui::RectTransform* rt = nullptr;
  while (depth > 0) {
    rt = &engine::ui::rect_of(*chain[--depth]);
    r = engine::ui::world_rect_in(*rt, r);
  }
  return {r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y, 0.0f};
}

inline void SetWorldPosition(engine::SceneObject& obj, engine::Vec3 position) {
  const engine::Vec3 now = WorldPosition(obj);
  engine::ui::RectTransform& rt = engine::ui::rect_of(obj);
  rt.anchored_position =
      rt.anchored_position + engine::ui::Vec2{position.x - now.x, position.y - now.y};
}

inline engine::Vec3 LocalPosition(engine::SceneObject& obj) {
  const engine::ui::Vec2 p = engine::ui::rect_of(obj).local_position();
  return {p.x, p.y, 0.0f};
}

inline void SetLocalPosition(engine::SceneObject& obj, engine::Vec3 position) {
  engine::ui::rect_of(obj).set_local_position({position.x, position.y});
}

// Where obj stands inside frame: the local positions from obj up to the first ancestor the two
// share, less those from frame up to it. The view's layers are unscaled below the field, so the
// sums are the field's own units (a walker in the sorted layer goes to a space of the lifted grid).
inline engine::Vec3 PositionIn(engine::SceneObject& obj, engine::SceneObject& frame) {
  const auto chainTo = [](engine::SceneObject* from, const engine::SceneObject* top) {
    engine::Vec3 sum;
    for (engine::SceneObject* o = from; o && o != top; o = o->parent())
      sum = sum + LocalPosition(*o);
    return sum;
  };
  const engine::SceneObject* shared = nullptr;
  for (const engine::SceneObject* a = &frame; a && !shared; a = a->parent()) {
    for (const engine::SceneObject* b = &obj; b; b = b->parent()) {
      if (a == b) {
        shared = a;
        break;
      }
    }
  }
  return chainTo(&obj, shared) - chainTo(&frame, shared);
}

}  // namespace HousingViewPoints
