/*
 * Raises the down, long-press, drag and up callbacks from the pointer events of one press.
 * on_pointer_down sets the time and points that on_drag and on_pointer_up measure against, so it
 * has to come first. No timer runs here: the long-press callback is raised only from on_drag.
 */
#include "ui/widgets/DragPressEvent.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

float DragPressEvent::Now() const { return object().world().time().time(); }

void DragPressEvent::on_pointer_down(engine::ui::Vec2 at) {
  m_pointerEventData = engine::ui::current_pointer_event();
  m_downEvent.raise();
  m_downTime = Now();
  m_downPosition = at;
  m_prevPosition = at;
  m_isDrag = false;
}

void DragPressEvent::on_drag(const engine::ui::PointerEvent& e) {
  m_pointerEventData = e;
  const engine::ui::Vec2 delta = e.position - m_prevPosition;
  if (m_isDrag) {
    m_dragEvent.raise(delta);
    m_prevPosition = e.position;
    return;
  }
  if (Now() - m_downTime >= m_longpressEventTime) {
    m_longpressEvent.raise(delta);
    m_prevPosition = e.position;
    return;
  }
  const engine::ui::Vec2 away = e.position - m_downPosition;
  // Squared distances: no square root per move.
  if (away.x * away.x + away.y * away.y >= m_dragEventValue * m_dragEventValue) m_isDrag = true;
}

void DragPressEvent::on_pointer_up(engine::ui::Vec2) {
  // With the limit at 0.2 seconds, an undragged release after 0.15 is a tap and one after 0.25 is
  // not.
  const bool tap = !m_isDrag && Now() - m_downTime < m_longpressEventTime;
  m_pointerEventData = engine::ui::current_pointer_event();
  m_upEvent.raise(tap);
}
