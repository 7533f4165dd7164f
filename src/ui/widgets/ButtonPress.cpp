#include "ui/widgets/ButtonPress.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

void ButtonPress::on_pointer_down(engine::ui::Vec2) {
  const engine::Time& time = object().world().time();
  m_downTime = time.time();
  m_repeat.start(*this, CoRepeat(time.time_d()), "ButtonPress");
}

engine::Sequence ButtonPress::CoRepeat(double pressed_at) {
  const engine::Time& time = object().world().time();
  for (int step = 1;; ++step) {
    // The held time is measured in double from the press, so the step due at longPressTime is
    // the first long one whatever the frame rounding.
    if (time.time_d() - pressed_at >= static_cast<double>(longPressTime)) {
      onLongPress.raise();
    } else {
      onPress.raise();
    }
    // Steps keep to their times from the press instead of drifting by a frame each.
    const double due = pressed_at + kRepeatSeconds * step;
    co_await engine::seconds(static_cast<float>(due - time.time_d()));
  }
}
