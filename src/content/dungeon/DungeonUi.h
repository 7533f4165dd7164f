#pragma once
// What the dungeon manager asks of the screens above it: its toasts, shown raised above the
// standard toast position (DungeonUi, installed by the dungeon screens; tests use
// RecordingDungeonUi). Without a DungeonUi no toast shows.

#include <string>
#include <vector>

class DungeonUi {
 public:
  virtual ~DungeonUi() = default;
  // A toast of the localization key with its parameters for `seconds`, raised by `raise`.
  virtual void ShowToast(std::string key, float seconds, std::vector<std::string> params,
                         float raise) = 0;
};
