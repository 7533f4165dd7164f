#include "screens/quest/QuestGrid.h"

#include <string>

#include "content/quest/QuestManager.h"

void QuestGrid::ClearQuest() {
  for (const Row& row : m_lisRows) {
    if (engine::SceneObject* o = row.object.get()) o->set_active(false);
  }
}

void QuestGrid::InitializeGrid(Battle::GameModeType mode) {
  m_eGameMode = mode;
  ClearQuest();
  if (mode == Battle::GameModeType::NONE) return;
  const auto& daily = QuestManager::Instance()->m_DailyQuest;
  if (daily == nullptr || daily->list == nullptr) return;
  const auto& quests = *daily->list;
  for (size_t i = 0; i < m_lisRows.size() && i < quests.size(); ++i) {
    if (quests[i] == nullptr) continue;
    if (engine::SceneObject* o = m_lisRows[i].object.get()) o->set_active(true);
    if (LocalizeString* label = m_lisRows[i].label.get()) {
      label->SetCustomText(std::to_string(quests[i]->index) + " " +
                           std::to_string(quests[i]->score));
    }
  }
}
