#pragma once
// What the player pressed this frame: the back key, the primary pointer (a touch or the left
// mouse button), in pixels with the origin at the bottom left, the keyboard's keys and the
// on-screen keyboard's status. Headless, InputSim queues what the next frame sees; a press, a
// move, a release, a back key and a key's going down each count in exactly one frame.
// Touches (for pinches) are separate from the pointer: their count and positions hold from the
// frame they are set until they are set again, their movement counts in that one frame only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"

namespace engine::ui {

// The keys the client reads.
enum class Key : int32_t {
  Return,
  KeypadEnter,
  BackQuote,
  Space,
  W,
  S,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow
};

// The on-screen keyboard of a phone's text input: its status once the player ended the edit.
enum class KeyboardStatus : int32_t { Visible, Done, Canceled, LostFocus };
struct TouchKeyboard {
  bool visible = false;
  KeyboardStatus status = KeyboardStatus::Visible;
  std::string text;
};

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
  // The fingers down this frame, and finger i's position and its movement since the last frame
  // (the zero vector outside the touches).
  static int32_t touch_count();
  static Vec2 touch_position(int32_t i);
  static Vec2 touch_delta(int32_t i);
  // The key went down this frame, is held this frame, went up this frame.
  static bool key_down(Key key);
  static bool key(Key key);
  static bool key_up(Key key);
  // The on-screen keyboard open this frame; none when there is none (no phone keyboard is open).
  static const TouchKeyboard* touch_keyboard();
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
  // The fingers down from the next frame at these positions (none: every finger lifted); a
  // finger that was down before moved from its last position.
  static void touches(std::vector<Vec2> at);
  // The key goes down in the next frame and up in the one after.
  static void key(Key key);
  // In the next frame an on-screen keyboard is open with the status done (its text given), gone
  // in the frame after.
  static void keyboard_done(std::string text = "");
  // Forgets everything queued or held (a new world).
  static void reset();
};

}  // namespace engine::ui
