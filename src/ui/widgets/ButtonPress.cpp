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
    // Measured in double from the press; a step a hair short of its time counts as there.
    const double held = time.time_d() - pressed_at + kDueSlack;
    if (held >= static_cast<double>(longPressTime)) {
      onLongPress.raise();
    } else {
      onPress.raise();
    }
    // Steps keep to their times from the press instead of drifting by a frame each.
    const double due = pressed_at + kRepeatSeconds * step - kDueSlack;
    co_await engine::SecondsWait{due - time.time_d(), false};
  }
}
