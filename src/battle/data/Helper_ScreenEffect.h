#pragma once
// The camera effects that animation events ask for. The battle only asks; the screen-effect
// manager of the presentation performs them and installs itself here (SetShakeHandler) when the
// client starts. Without a handler a shake is dropped.

#include <functional>

class AnimEvent;

class Helper_ScreenEffect {
 public:
  // (power, time to full effect, time to undo, completion action).
  using ShakeHandler = std::function<void(float, float, float, std::function<void()>)>;
  static void SetShakeHandler(ShakeHandler handler);

  // A shake with the event's power, time to full effect and time to undo.
  static void Apply_ShakeCamera(const AnimEvent& e, std::function<void()> onComplete);
  // A shake of the power whose two phases take half of the time each, without completion action.
  static void Apply_ShakeCamera(float power, float time);

  // Camera moves, zooms, darkening, colour changes and game-speed changes do nothing.
  static void Apply_MoveCamera() {}
  static void Apply_ZoomCamera() {}
  static void Apply_DarkChange() {}
  static void Apply_ColorChange() {}
  static void Apply_GameSpeed() {}
};
