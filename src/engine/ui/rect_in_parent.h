#pragma once
// A UI object's screen rectangle placed in a given parent rectangle: RectTransform::world_rect
// without the walk up to the parent, for a caller placing many children of one parent, which reads
// the parent's rectangle once (a depth sort of a layer's pieces). Not for a root canvas, which
// fills the screen whatever its parent.

#include "engine/ui/canvas.h"

namespace engine::ui {

Rect world_rect_in(const RectTransform& rt, const Rect& parent);

}  // namespace engine::ui
