/*
 * Press, drag and click share the press time, two positions and the drag flag: the press resets
 * them, each drag event passes on only the movement since the event before, and the click raises
 * the button action whatever the held time, then lets that time and the flag decide on a map tap.
 */
#include "screens/dungeon/DungeonButton.h"

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "screens/dungeon/DungeonMainPopup.h"

float DungeonButton::Now() {
  const engine::World* world = engine::World::current();
  return world ? static_cast<float>(world->time().time()) : 0.0f;
}

bool DungeonButton::IsTap(float heldTime, bool dragged) {
  // A press of 0.2 seconds is a tap without a drag, but not after one, where the limit is 0.15.
  return heldTime <= (dragged ? kTapTimeAfterDrag : kTapTime);
}

void DungeonButton::on_pointer_down(engine::ui::Vec2 at) {
  if (!m_bIsEnabled) return;
  m_isUseDrag = false;
  pointerDownTime = Now();
  engine::ui::set_selected_object(&object());
  m_prevPosition = at;
  m_downPosition = at;
}

void DungeonButton::on_drag(const engine::ui::PointerEvent& e) {
  if (!m_bIsEnabled) return;
  m_isUseDrag = true;
  if (DungeonMainPopup* screen = m_dungeonMainPopup.get())
    screen->DragMap({e.position.x - m_prevPosition.x, e.position.y - m_prevPosition.y, 0});
  m_prevPosition = e.position;
}

void DungeonButton::on_pointer_click(engine::ui::Vec2) {
  if (!m_bIsEnabled) return;
  m_ButtonAction.raise();
  DungeonMainPopup* screen = m_dungeonMainPopup.get();
  if (screen && IsTap(Now() - pointerDownTime, m_isUseDrag))
    screen->ClickMap({m_downPosition.x, m_downPosition.y, 0});
}
