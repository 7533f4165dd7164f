#pragma once
// Pointer routing on the UI canvases. A raycast takes the enabled canvases by sorting order,
// highest first, and in each the graphics in reverse draw order (later siblings on top); a graphic
// is hit when it is a raycast target, active and enabled, the point lies in its rectangle and no
// canvas group above it blocks raycasts. The press goes to the nearest object from the hit upward
// that handles presses or clicks; the release goes to the press target, and a click follows when
// the release is over the same click handler.
//
// The EventSystem component feeds the pointer of Input into this every frame; the UI driver
// presses and releases directly.

#include <optional>
#include <vector>

#include "engine/ui/controls.h"

namespace engine::ui {

// Every graphic hit at the point, top first.
std::vector<Graphic*> raycast_all(Vec2 point);
Graphic* raycast(Vec2 point);

// A press and a release of the primary pointer at a screen point.
void pointer_press(Vec2 point);
void pointer_release(Vec2 point);

class EventSystem : public Component {
 protected:
  void on_update() override;
};

}  // namespace engine::ui
