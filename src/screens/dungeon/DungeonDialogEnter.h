#pragma once
// The staging of a dungeon's entry dialogue: while the dialogue popup plays, the dialogue figures
// stand on the map at the dungeon's direction rows (at most one row per figure); when it closes
// they walk towards the party for one step time, with taps on tiles locked, then vanish and the
// exit callback runs. Fast mode is off while it lasts and restored afterwards.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

class DungeonFieldCharacter;
class DungeonMap;

class DungeonDialogEnter : public engine::Component {
 public:
  // Set on the template.
  std::vector<engine::Ref<DungeonFieldCharacter>> m_dungeonDialogCharacterList;

  engine::Ref<DungeonMap> m_dungeonMap;
  bool m_isFast = false;  // the fast mode before the dialogue
  std::function<void()> m_exitCallBack;

  // Fast mode remembered and switched off; the map and the callback kept; nothing shown.
  void Init(DungeonMap* map, std::function<void()> exitCallBack);
  // Listens for the dialogue's end and places the figures of the dungeon's direction rows.
  void Show(int32_t dungeonId);
  // Stops listening, hides every figure and unlocks the taps on tiles.
  void Close();
  // The dialogue ended: the figures walk to the party, then the staging closes.
  void HandleExitDialog();

 private:
  engine::Sequence CoCloseMove();
  engine::SequenceSlot m_closeMove;
};
