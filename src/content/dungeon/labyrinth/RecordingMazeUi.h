#pragma once
// The stand-in for the labyrinth screens: every popup, toast, sound and refresh kept in order as
// one line each, and the last square popup's confirm handler to press.

#include <functional>
#include <string>
#include <vector>

#include "content/dungeon/labyrinth/MazeHooks.h"

class RecordingMazeUi final : public MazeUi {
 public:
  void OpenMazePopup(TilePopup popup) override {
    lines.push_back("MazePopup " + popup.title + " " + popup.text + " " + popup.param);
    confirm = std::move(popup.confirm);
  }
  void OpenMazeMatePopup() override { lines.push_back("MazeMatePopup"); }
  void ShowToast(std::string key, float seconds, std::string param) override {
    lines.push_back("toast " + key + " " + std::to_string(static_cast<int>(seconds)) + " " + param);
  }
  void PlayUnitSound(std::string name) override { lines.push_back("sound " + name); }
  void RefreshHeroListPopup() override { lines.push_back("MazeHeroListPopup"); }

  std::vector<std::string> lines;
  std::function<void(bool)> confirm;
};
