#pragma once
// The quest summary of a result popup: one row per quest of the daily board, as the quest state
// last stored holds it, for the game mode the battle was. The rows' objects are the layout's.

#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "ui/widgets/LocalizeString.h"

class QuestGrid : public engine::Component {
 public:
  // The rows of the layout, each with its label.
  struct Row {
    engine::Ref<engine::SceneObject> object;
    engine::Ref<LocalizeString> label;
  };
  std::vector<Row> m_lisRows;
  Battle::GameModeType m_eGameMode = Battle::GameModeType::NONE;

  // Hides every row.
  void ClearQuest();
  // The rows for the mode: row i shows quest i of the daily board (its index and score), the
  // rows past the board's quests hide. A mode of NONE keeps the rows of no mode: all hidden.
  void InitializeGrid(Battle::GameModeType mode);
};
