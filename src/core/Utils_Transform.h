#pragma once
// Placement helpers for objects made from templates: a copy put under a new parent keeps the
// template's local values unless they are reset.

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace Utils {

// Position and rotation zero, scale one.
inline void ResetLocalTransform(engine::Transform& _transform) {
  _transform.set_local_position({0, 0, 0});
  _transform.set_local_euler_angles({0, 0, 0});
  _transform.set_local_scale(engine::Vec3::one());
}

// The same for a UI object, and its rectangle placed at its anchors with no offset.
inline void ResetRect(engine::ui::RectTransform& _rect) {
  ResetLocalTransform(_rect.transform());
  _rect.anchored_position = {0, 0};
}

// The insets of a rectangle stretched in its parent.
inline void SetLeft(engine::ui::RectTransform& rt, float left) {
  rt.set_offset_min({left, rt.offset_min().y});
}
inline void SetRight(engine::ui::RectTransform& rt, float right) {
  rt.set_offset_max({-right, rt.offset_max().y});
}
inline void SetTop(engine::ui::RectTransform& rt, float top) {
  rt.set_offset_max({rt.offset_max().x, -top});
}
inline void SetBottom(engine::ui::RectTransform& rt, float bottom) {
  rt.set_offset_min({rt.offset_min().x, bottom});
}

}  // namespace Utils
