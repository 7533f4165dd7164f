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

// One coordinate of the local position replaced, the other two kept.
inline void SetLocalX(engine::Transform& _transform, float x) {
  engine::Vec3 p = _transform.local_position();
  _transform.set_local_position({x, p.y, p.z});
}
inline void SetLocalY(engine::Transform& _transform, float y) {
  engine::Vec3 p = _transform.local_position();
  _transform.set_local_position({p.x, y, p.z});
}
inline void SetLocalZ(engine::Transform& _transform, float z) {
  engine::Vec3 p = _transform.local_position();
  _transform.set_local_position({p.x, p.y, z});
}

// Whether a rectangle is stretched along the top edge, the middle or the bottom edge of its
// parent: its anchors exactly (0, y) and (1, y) for y 1, 0.5 or 0.
inline bool topStretch(const engine::ui::RectTransform& rt) {
  return rt.anchor_min == engine::ui::Vec2{0.0f, 1.0f} &&
         rt.anchor_max == engine::ui::Vec2{1.0f, 1.0f};
}
inline bool MiddleStretch(const engine::ui::RectTransform& rt) {
  return rt.anchor_min == engine::ui::Vec2{0.0f, 0.5f} &&
         rt.anchor_max == engine::ui::Vec2{1.0f, 0.5f};
}
inline bool BottomStretch(const engine::ui::RectTransform& rt) {
  return rt.anchor_min == engine::ui::Vec2{0.0f, 0.0f} &&
         rt.anchor_max == engine::ui::Vec2{1.0f, 0.0f};
}
inline bool IsWidthStratchMode(const engine::ui::RectTransform& rt) {
  return topStretch(rt) || MiddleStretch(rt) || BottomStretch(rt);
}

// The insets of a rectangle stretched in its parent; the right and top insets are the negated
// upper-right offset.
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

// The four insets 0 (left, right, top, bottom): a stretched rectangle fills its parent.
inline void ResetRect(engine::ui::RectTransform& rt) {
  SetLeft(rt, 0);
  SetRight(rt, 0);
  SetTop(rt, 0);
  SetBottom(rt, 0);
}

}  // namespace Utils
