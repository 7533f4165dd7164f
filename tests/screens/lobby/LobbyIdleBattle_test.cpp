// The lobby over a running idle battle: leaving the campaign pauses the battle at the end of its
// current step, so no step runs while the camp is shown, and the camp's back key resumes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/InGameState.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/lobby/LobbyWorld.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using Battle::InGameStateType;

class LobbyIdleBattleTest : public battletest::BattleFixtureOn<LobbyWorld> {
 protected:
  void SetUp() override {
    BattleFixtureOn::SetUp();
    // A battle in PLAY; each frame of 0.05 s runs its steps.
    DataStorage::DATA_BATTLE::SetFast(2);
    Controller().Init(false, false, 1);
    SetFrameTime(0.05);
    Controller().OnSyncUpdate.add([this] { ++steps; });
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  }
  static std::string Button(MainMenuType menu) {
    return "Front/MainUserWindow/MainButtonWindow/Bottom/Menus/" + engine::enum_name(menu);
  }

  MainUserWindow* lobby = nullptr;
  int steps = 0;
};

TEST_F(LobbyIdleBattleTest, TheCampPausesTheBattleAtTheEndOfAStepAndTheBackKeyResumesIt) {
  std::vector<bool> pauses;
  Controller().OnPauseGame_PasuePopup.add([&](bool p) { pauses.push_back(p); });
  world().tick();
  EXPECT_GT(steps, 0);  // the campaign runs the battle
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);

  ASSERT_TRUE(drv::click(Button(MainMenuType::CampMainWindow)));
  // Until the wipe covers the screen the battle runs on.
  world().tick();
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);
  world().run_seconds(0.7);
  ASSERT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampMainWindow);
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PAUSE);
  EXPECT_EQ(pauses, std::vector<bool>{true});

  // Paused, no step runs while the camp is shown.
  steps = 0;
  world().run_seconds(0.5);
  EXPECT_EQ(steps, 0);

  // The back key returns to the campaign and the battle steps again.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  world().tick();
  EXPECT_GT(steps, 0);
}

}  // namespace
}  // namespace uitest
