#pragma once
// What the player pressed this frame: the back key and the primary pointer (a touch or the left
// mouse button), in pixels with the origin at the bottom left. Headless, InputSim queues what the
// next frame sees; a press, a move, a release and a back key each count in exactly one frame.

#include <cstdint>

#include "engine/ui/canvas.h"

namespace engine::ui {

class Input {
 public:
  // The back key went down this frame.
  static bool back_pressed();
  // The primary pointer went down, is held, or went up this frame.
  static bool pointer_down();
  static bool pointer_held();
  static bool pointer_up();
  static Vec2 pointer_position();
  // The held pointer moved this frame (to pointer_position()).
  static bool pointer_moved();
};

class InputSim {
 public:
  static void back();
  static void press(Vec2 at);
  static void release(Vec2 at);
  // Press in the next frame, release in the one after.
  static void tap(Vec2 at);
  // The held pointer moves to the point in the next frame.
  static void move(Vec2 at);
  // Forgets everything queued or held (a new world).
  static void reset();
};

}  // namespace engine::ui
