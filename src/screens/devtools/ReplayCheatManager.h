#pragma once
// The developer replay tool: fetches any player's recorded campaign, tower, arena or guild-boss
// battle from the game server and hands it to the battle set-up, which replays it from its seed
// and skill record. The console sets the mode and the replay id of an arena replay; the other
// fields are set on the scene object.

#include <cstdint>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "core/Singleton.h"

class ReplayCheatManager : public Singleton::Component::SingletonComponent<ReplayCheatManager> {
 public:
  Battle::GameModeType GameMode = Battle::GameModeType::NONE;
  std::string MappointName;  // campaign stage (map point name) or tower floor number
  std::string ReplayID;      // arena or guild-boss replay id
  int64_t PlayerID = 0;      // whose campaign or tower battle

  // Sends the replay request of GameMode; its reply starts the replay. Other modes send nothing;
  // so do a campaign map point that names no stage and a tower floor that is no number (both
  // logged).
  void StartReplay();

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
