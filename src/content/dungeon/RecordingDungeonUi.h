#pragma once
// The stand-in for the dungeon screens: every toast kept in order as one line, its key, whole
// seconds, raise and parameters.

#include <string>
#include <vector>

#include "content/dungeon/DungeonUi.h"

class RecordingDungeonUi final : public DungeonUi {
 public:
  void ShowToast(std::string key, float seconds, std::vector<std::string> params,
                 float raise) override {
    std::string line = "toast " + key + " " + std::to_string(static_cast<int>(seconds)) + " " +
                       std::to_string(static_cast<int>(raise));
    for (const std::string& p : params) line += " " + p;
    lines.push_back(std::move(line));
  }

  std::vector<std::string> lines;
};
