/*
 * Shows the party's lasting states as badges that read their values from the dungeon manager.
 * InitWindow subscribes to the manager's refresh event and fills the panel once; after that each
 * raise runs HandleUpdateWindow again. Disabling the window unsubscribes it, so it needs
 * InitWindow or BindEvent to follow changes again.
 */
#include "screens/dungeon/DungeonStateWindow.h"

#include <cstdlib>
#include <string>

#include "content/dungeon/DungeonManager.h"
#include "ui/widgets/AtlasType.h"

std::string DungeonStateEntity::BuffText(int32_t value) {
  // The sign is written apart from the absolute value, so 0 reads "+0%".
  return std::string(value < 0 ? "-" : "+") + std::to_string(std::abs(value)) + "%";
}

bool DungeonStateEntity::IsShow() const {
  const DungeonManager* dungeon = DungeonManager::Instance();
  switch (m_stateType) {
    case STATE_TYPE::JAIL:
    // The wall badge has no count of its own and appears together with the jail badge.
    case STATE_TYPE::WALL:
      return dungeon->GetJailCount() > 0;
    case STATE_TYPE::ATK:
      return dungeon->GetAtkBuff() != 0;
    case STATE_TYPE::DEF:
      return dungeon->GetDefBuff() != 0;
    case STATE_TYPE::NULL_:
      break;
  }
  return false;
}

void DungeonStateEntity::Init() {
  const DungeonManager* dungeon = DungeonManager::Instance();
  // IsShow keeps a value of 0 from getting here through the window, so in practice the picture is
  // a true up or down.
  const auto showBuff = [this](int32_t value, const char* down, const char* up) {
    if (AtlasImage* icon = m_icon.get()) icon->SetImage(AtlasType::UIBATTLE, value < 0 ? down : up);
    if (LocalizeString* text = m_value.get()) text->SetCustomText(BuffText(value));
  };
  switch (m_stateType) {
    case STATE_TYPE::JAIL:
      if (LocalizeString* text = m_value.get())
        text->SetCustomText("x" + std::to_string(dungeon->GetJailCount()));
      break;
    case STATE_TYPE::ATK:
      showBuff(dungeon->GetAtkBuff(), "ATTACK_DOWN", "ATTACK_UP");
      break;
    case STATE_TYPE::DEF:
      showBuff(dungeon->GetDefBuff(), "DEFENSE_DOWN", "DEFENSE_UP");
      break;
    // These have no text or picture to set.
    case STATE_TYPE::WALL:
    case STATE_TYPE::NULL_:
      break;
  }
}

void DungeonStateWindow::InitWindow() {
  BindEvent();
  HandleUpdateWindow();
}

void DungeonStateWindow::BindEvent() {
  // Removing first keeps a second call from subscribing the window twice.
  RemoveEvent();
  DungeonManager::OnRefreshUI.add(this, &DungeonStateWindow::HandleUpdateWindow);
}

void DungeonStateWindow::RemoveEvent() {
  DungeonManager::OnRefreshUI.remove(this, &DungeonStateWindow::HandleUpdateWindow);
}

void DungeonStateWindow::HandleUpdateWindow() {
  for (const auto& ref : m_dungeonStateList) {
    DungeonStateEntity* badge = ref.get();
    if (!badge) continue;
    // Hidden before the test, so a badge whose state has ended stays hidden.
    badge->object().set_active(false);
    if (!badge->IsShow()) continue;
    badge->object().set_active(true);
    badge->Init();
  }
}
