/*
 * Each press starts a timed wait with the holdTime of that moment, so a later change affects only
 * the next press.
 */
#include "ui/widgets/ButtonLongPress.h"

void ButtonLongPress::on_pointer_down(engine::ui::Vec2) {
  m_call.start(*this, CoLongPress(holdTime), "ButtonLongPress");
}

engine::Sequence ButtonLongPress::CoLongPress(float seconds) {
  co_await engine::seconds(seconds);
  onLongPress.raise();
}
