#pragma once
// The dungeon screen's mission button: the missions that open the dungeon's condition-reward
// chests (its reward rows with an open condition), explained with the server's progress in a
// message box that shows the first open mission's tile when the map has it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"

class DungeonMap;

class DungeonMissionButton : public engine::Component {
 public:
  DungeonMap* m_dungeonMap = nullptr;

  void InitButton(DungeonMap* map) { m_dungeonMap = map; }
  // The open missions with their progress; all done, every mission; none, a box saying so.
  void OnClick();
  // The first open mission's explanation; nothing when no mission is open.
  void ShowOpenDesc();
  // A finished mission's explanation.
  static std::string GetDesc(std::string_view trigger, bool isFirstLine);
  // A mission's explanation with its progress.
  static std::string GetDesc(std::string_view trigger, bool isFirstLine, int64_t score,
                             int64_t goalScore);

 private:
  // Asks the progress and shows the open missions, the tile of the reward row at rowIndex.
  void ShowProgress(size_t rowIndex);
};
