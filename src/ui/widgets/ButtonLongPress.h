#pragma once
// A one-shot long press: holdTime seconds of game time after the press, onLongPress is raised
// once; a release or leaving the control before then cancels it, and holding longer gives nothing
// more.

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/event_system.h"

class ButtonLongPress : public engine::Component,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerUpHandler,
                        public engine::ui::PointerExitHandler {
 public:
  float holdTime = 1.0f;
  engine::Signal<> onLongPress;

  void SetPressTime(float seconds) { holdTime = seconds; }

  void on_pointer_down(engine::ui::Vec2) override;
  void on_pointer_up(engine::ui::Vec2) override { m_call.stop(); }
  void on_pointer_exit(const engine::ui::PointerEvent&) override { m_call.stop(); }

 protected:
  void on_disable() override { m_call.stop(); }

 private:
  engine::Sequence CoLongPress(float seconds);

  engine::SequenceSlot m_call;
};
