#pragma once
// What the result popups' tests set up around them: the window manager with the popups' templates
// and the UI sounds ready to be heard, a recording reward popup, the current idle stage's row,
// and the scene changes and battle restarts the popups ask for, written to `asked` ("main",
// "maze", "dungeon 4", "battle"). Leave closes every window and puts the hooks back.

#include <memory>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "engine/ui/input.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupBase.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "support/AudioClips.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/StageTables.h"
#include "ui/windows/GuiManager.h"

namespace resulttest {

struct ResultPopupStage {
  std::shared_ptr<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
  TableData::TableData_Stageidle idle;
  std::vector<std::string> asked;

  void Enter() {
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    ResultPopupTemplates::Register();
    RewardEnvironment::SetUi(rewards);
    RewardEnvironment::CurrentStageIdle = [this] { return &idle; };
    BattleSceneExits::GotoMainScene = [this] { asked.push_back("main"); };
    BattleSceneExits::GotoMazeScene = [this] { asked.push_back("maze"); };
    BattleSceneExits::GotoDungeonScene = [this](int32_t id) {
      asked.push_back("dungeon " + std::to_string(id));
    };
    BattleSetupServices::GotoBattleScene = [this](bool) { asked.push_back("battle"); };
  }
  void Leave() {
    GuiManager::Instance()->HideGuiBaseAll(true);
    GuiManager::ClearAll();
    BattleSceneExits::GotoMainScene = nullptr;
    BattleSceneExits::GotoMazeScene = nullptr;
    BattleSceneExits::GotoDungeonScene = nullptr;
    BattleSetupServices::GotoBattleScene = nullptr;
    RewardEnvironment::CurrentStageIdle = nullptr;
    RewardEnvironment::SetUi(nullptr);
    ResultPopupBase::IsLoading = nullptr;
  }
};

}  // namespace resulttest
