#pragma once
// The boxes the UI tests lay out: a child at a position with a size and an image, so the raycast
// hits it.

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui::uitesting {

inline SceneObject* Box(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  SceneObject* o = create_object(name, &parent);
  RectTransform& rt = rect_of(*o);
  rt.anchored_position = pos;
  rt.size_delta = size;
  o->add_component<Image>();
  return o;
}

}  // namespace engine::ui::uitesting
