#pragma once
// Pointer routing on the UI canvases. A raycast takes the enabled canvases by sorting order,
// highest first, and in each the graphics in reverse draw order (later siblings on top); a graphic
// is hit when it is a raycast target, active and enabled, the point lies in its rectangle and no
// canvas group above it blocks raycasts. The press goes to the nearest object from the hit upward
// that handles presses or clicks; the release goes to the press target, and a click follows when
// the release is over the same click handler.
//
// The EventSystem component feeds the pointer of Input (presses, moves, releases) into this every
// frame; the UI driver presses, moves and releases directly.
//
// Moves of a held pointer (pointer_move) drag and leave controls. A drag starts once the pointer
// is drag_threshold() units or more from the press point; its notifications go to the nearest
// drag handler above the pressed graphic, the first one with the whole way from the press point.
// When that handler is not the press target (a button inside a scroll view), the click is
// cancelled and the press target gets its release at once. The exit handler above the pressed
// graphic hears once when the pointer leaves its object (no longer over it or its children).
// On press, the selected object becomes the pressed interactable control, else none.

#include <cstdint>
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

// ---- Drags, exits and the selected object ----

// PointerEvent and PointerDragHandler are declared with the other handlers (controls.h), where
// the scroll view takes drags.
class PointerExitHandler {
 public:
  virtual void on_pointer_exit(const PointerEvent& e) = 0;

 protected:
  ~PointerExitHandler() = default;
};

// A move of the held primary pointer to a screen point; nothing without a press.
void pointer_move(Vec2 point);
// Distance in screen units a press moves before it drags (10 by default).
float drag_threshold();
void set_drag_threshold(float units);
// The last notification of the current (or last) press.
const PointerEvent& current_pointer_event();
// A press on a graphic is held (not yet released).
bool pointer_held();
// The presses of the primary pointer so far (on a graphic or not), and where the last one went
// down: a widget that waits for a press elsewhere compares the count between frames.
int64_t pointer_press_count();
Vec2 last_press_point();

// The selected object of the event system; none when it was destroyed.
SceneObject* selected_object();
void set_selected_object(SceneObject* obj);

class EventSystem : public Component {
 protected:
  void on_update() override;
};

}  // namespace engine::ui
