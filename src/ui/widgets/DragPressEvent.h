#pragma once
// Classifies one press as a tap, a long press or a drag.
//
// A press remembers where and when it went down. Each move then goes one of three ways: once the
// press is a drag, the drag callback gets the delta since the last reported point; once
// m_longpressEventTime has passed without a drag, the long-press callback gets it, and the press
// never becomes a drag any more; before that, a move whose squared distance from the press point
// reaches m_dragEventValue squared makes the press a drag without a callback, and the last point
// stays the press point, so the first drag delta covers the whole way. The release reports a tap
// when the press is no drag and was held less than m_longpressEventTime.

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/event_system.h"

class DragPressEvent : public engine::Component,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerUpHandler,
                       public engine::ui::PointerDragHandler {
 public:
  float m_longpressEventTime = 0.2f;
  // The drag threshold distance in screen units.
  float m_dragEventValue = 0.0f;
  engine::ui::Vec2 m_downPosition;
  engine::ui::Vec2 m_prevPosition;
  float m_downTime = 0.0f;
  engine::Signal<> m_downEvent;
  // true for a tap.
  engine::Signal<bool> m_upEvent;
  engine::Signal<engine::ui::Vec2> m_longpressEvent;
  engine::Signal<engine::ui::Vec2> m_dragEvent;
  engine::ui::PointerEvent m_pointerEventData;
  bool m_isDrag = false;

  // Each adds or removes one handler of its callback (a member pair, or a function and its
  // connection).
  template <class... A>
  auto AddDownEvent(A&&... a) {
    return m_downEvent.add(std::forward<A>(a)...);
  }
  template <class... A>
  void RemoveDownEvent(A&&... a) {
    m_downEvent.remove(std::forward<A>(a)...);
  }
  template <class... A>
  auto AddUpEvent(A&&... a) {
    return m_upEvent.add(std::forward<A>(a)...);
  }
  template <class... A>
  void RemoveUpEvent(A&&... a) {
    m_upEvent.remove(std::forward<A>(a)...);
  }
  template <class... A>
  auto AddLongPressEvent(A&&... a) {
    return m_longpressEvent.add(std::forward<A>(a)...);
  }
  template <class... A>
  void RemoveLongPressEvent(A&&... a) {
    m_longpressEvent.remove(std::forward<A>(a)...);
  }
  template <class... A>
  auto AddDragEvent(A&&... a) {
    return m_dragEvent.add(std::forward<A>(a)...);
  }
  template <class... A>
  void RemoveDragEvent(A&&... a) {
    m_dragEvent.remove(std::forward<A>(a)...);
  }
  // Drops the long-press and drag handlers only.
  void ClearEvent() {
    m_longpressEvent.clear();
    m_dragEvent.clear();
  }

  void SetDragEventValue(float value) { m_dragEventValue = value; }
  void SetLongPressEventTime(float seconds) { m_longpressEventTime = seconds; }
  const engine::ui::PointerEvent& GetPointerEventData() const { return m_pointerEventData; }

  void on_pointer_down(engine::ui::Vec2 at) override;
  void on_drag(const engine::ui::PointerEvent& e) override;
  void on_pointer_up(engine::ui::Vec2 at) override;

 private:
  float Now() const;
};
