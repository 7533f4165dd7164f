#pragma once
// Points between the screen and the world seen by a camera. The screen is the layer canvases'
// (kScreenWidth × kScreenHeight pixels, origin bottom left); the viewport runs from (0, 0) at the
// bottom left to (1, 1) at the top right, its z the distance in front of the camera.

#include "engine/core/math.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

// The world point under a screen point: on the view plane through the camera for an
// orthographic camera, on the near clip plane for a perspective one.
Vec3 screen_to_world_point(const Camera& camera, Vec2 screen);

// Where a world point appears in the camera's viewport.
Vec3 world_to_viewport_point(const Camera& camera, Vec3 world);

}  // namespace engine::ui
