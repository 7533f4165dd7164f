#pragma once
// The UI driver for tests and scripts: finds controls by path from a layer canvas
// ("Front/ConfirmPopup/Confirm"), reads what they show and works them as a player would.

#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

namespace engine::ui::driver {

// The object at "<canvas name>/<child>/...", through inactive objects too; nullptr when none.
SceneObject* find(std::string_view path);
// The displayed text of the first text at or below the object ("" without one).
std::string text_of(const SceneObject* obj);
std::string text_of(std::string_view path);
// Active in the hierarchy, on an enabled canvas, with an effective opacity above 0.
bool visible(const SceneObject* obj);
bool visible(std::string_view path);
// A real press and release at the centre of the object's rectangle, through the raycast, so an
// overlay or a disabled control counts. False when the object is missing or not visible.
bool click(const SceneObject* obj);
bool click(std::string_view path);
// A real press and release at a point of the screen (its pixels, origin bottom left), through
// the raycast: a finger on whatever shows there, such as a map that a scene camera draws under a
// full-screen touch area. False off the screen.
bool tap_at(Vec2 screen);
// A tap where a world point shows under the camera, as a finger on the screen would tap it;
// false when the point lies behind the camera or off the screen.
bool tap_world_point(const Camera& camera, Vec3 world);
// The pressed control's click handler without a raycast.
bool click_direct(SceneObject* obj);
// Focuses the input field at or below the object, types the text (one value change per
// character) and ends the edit. False without an input field.
bool type(SceneObject* obj, std::string_view text);
Rect world_rect(const SceneObject* obj);

// ---- Scrolling -----------------------------------------------------------------------------
// The scroll view at or above the object, or nullptr.
ScrollRect* scroll_view_of(SceneObject* obj);
// Scrolls the scroll view at or above the object to the normalized position (as a player's drag
// ending there would, without inertia). False without a visible scroll view.
bool scroll_to(SceneObject* obj, Vec2 normalized);
bool scroll_to(std::string_view path, Vec2 normalized);
// Moves the content of the scroll view by `delta` UI units (positive y: the content up, showing
// what lies below). False without a visible scroll view.
bool scroll_by(SceneObject* obj, Vec2 delta);
// Lets the scroll view glide at the velocity (units per second), as after a flick; its late
// updates move and slow the content. False without a visible scroll view.
bool fling(SceneObject* obj, Vec2 velocity);

// ---- Press, hold and drag ----
// Each works through the raycast like click and answers false when the object is missing or not
// visible. Frames run in the current world.

// A press at the centre of the object's rectangle, left held.
bool press(const SceneObject* obj);
bool press(std::string_view path);
// The release of the held pointer at the centre of the object's rectangle.
bool release(const SceneObject* obj);
// A press at the centre, frames for that many seconds of game time, and a release there; false
// too when the frames destroyed the object (the release then goes where the press went down).
bool hold(const SceneObject* obj, double seconds);
bool hold(std::string_view path, double seconds);
// A press at the centre, then one move per frame for steps frames, evenly to centre + by, and a
// release at the end point.
bool drag(const SceneObject* obj, Vec2 by, int steps = 1);
bool drag(std::string_view path, Vec2 by, int steps = 1);

}  // namespace engine::ui::driver
