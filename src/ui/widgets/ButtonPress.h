#pragma once
// A press that repeats while held and turns into a long press: the repeat runs its first step on
// the press and then every 0.1 seconds of game time (each step in the first frame at or after its
// time); a step raises onLongPress once longPressTime has passed since the press, else onPress.
// Releasing, leaving the control or hiding it stops the repeat.

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/event_system.h"

class ButtonPress : public engine::Component,
                    public engine::ui::PointerDownHandler,
                    public engine::ui::PointerUpHandler,
                    public engine::ui::PointerExitHandler {
 public:
  static constexpr double kRepeatSeconds = 0.1;
  // Game time summed from frame steps carries rounding: the frame meant to be 0.5 s after the
  // press may read a nanosecond less. A step counts as due this much before its time.
  static constexpr double kDueSlack = 1e-6;

  float longPressTime = 0.5f;
  engine::Signal<> onPress;
  engine::Signal<> onLongPress;
  // Game time of the press.
  float m_downTime = 0.0f;

  // Stops the repeat.
  void StopPress() { m_repeat.stop(); }
  bool IsPressing() const { return m_repeat.running(); }

  void on_pointer_down(engine::ui::Vec2 at) override;
  void on_pointer_up(engine::ui::Vec2) override { StopPress(); }
  void on_pointer_exit(const engine::ui::PointerEvent&) override { StopPress(); }

 protected:
  void on_disable() override { StopPress(); }

 private:
  engine::Sequence CoRepeat(double pressed_at);

  engine::SequenceSlot m_repeat;
};
