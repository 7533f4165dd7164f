#include "screens/dungeon/DungeonMainPopup.h"

#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonMap.h"

void DungeonMainPopup::ClickMap(engine::Vec3 position) {
  if (DungeonMap* map = m_dungeonMap.get()) map->HandleTouchEvent({position.x, position.y});
}

void DungeonMainPopup::DragMap(engine::Vec3 dir) {
  if (DungeonMap* map = m_dungeonMap.get()) map->DragMap({dir.x, dir.y});
}

void DungeonMainPopup::SetBombFadeOut() {
  if (DungeonBombUI* bomb = m_dungeonBombUI.get()) bomb->FadeOut(kBombFadeTime);
}
