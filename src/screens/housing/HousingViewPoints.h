#pragma once
// Positions of the housing view's UI objects. A UI object's world position is its rectangle's
// pivot on the screen and its local position that pivot relative to the parent rectangle's pivot;
// the grid spaces, pieces and bubbles of the view are placed, compared and snapped by these.

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

namespace HousingViewPoints {

inline engine::Vec3 WorldPosition(engine::SceneObject& obj) {
  const engine::ui::RectTransform& rt = engine::ui::rect_of(obj);
  const engine::ui::Rect r = rt.world_rect();
  return {r.x + r.width * rt.pivot.x, r.y + r.height * rt.pivot.y, 0.0f};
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

}  // namespace HousingViewPoints
