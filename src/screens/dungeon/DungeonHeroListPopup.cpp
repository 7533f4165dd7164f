/*
 * Fills each row through the base list, then marks heroes who are jailed or holding an element
 * wall.
 */
#include "screens/dungeon/DungeonHeroListPopup.h"

#include "content/dungeon/DungeonManager.h"
#include "engine/assets/templates.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "ui/windows/GuiManager.h"

void DungeonHeroListPopup::HandleScrollContent(int32_t index, HeroSlotMaze* slot) {
  ConditionHeroListPopup::HandleScrollContent(index, slot);
  // The base call has already run by now; only the dungeon marks are skipped for a bad index.
  if (!slot || !m_heroDataList || index < 0 || static_cast<size_t>(index) >= m_heroDataList->size())
    return;
  const ConditionHeroData& member = (*m_heroDataList)[static_cast<size_t>(index)];
  const auto heroID = static_cast<int32_t>(member.hero ? member.hero->heroid : 0);
  const DungeonManager* dungeon = DungeonManager::Instance();
  const bool frozen = dungeon->IsJailUnit(heroID);
  // Both marks are written on every call, false included, so a reused slot keeps no earlier mark.
  // Jail wins: a hero who is both shows frozen, not locked.
  slot->SetActiveFrozen(frozen);
  slot->SetActiveLock(!frozen && dungeon->IsPropertyWallHero(heroID));
}

void DungeonHeroListPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/DungeonHeroListPopup", [](engine::SceneObject& root) {
    BuildList(root, *root.add_component<DungeonHeroListPopup>());
  });
  GuiManager::RegisterWindow<DungeonHeroListPopup>();
}
