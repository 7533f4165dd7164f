// The arena and ranked PvE windows the client reopens on the return from their battles: the scene
// change's arena line runs the area window's arena entry (the list, then the arena of the battle's
// kind, and the records after a replay chosen from them), the ranked PvE line the ranked PvE
// screen; nothing of them stays in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "ui/windows/GuiManager.h"

namespace {

class ClientArenaWindowsTest : public boottest::ClientServicesWorld {
 protected:
  void SetUp() override {
    ClientServicesWorld::SetUp();
    SceneChangeServices::OpenedLog.clear();
  }
  void TearDown() override {
    BattleStageManager::Instance()->CurrentBattleState_Origin = Battle::BattleStateType::NONE;
    gui->HideGuiBaseAll(true);
    SceneChangeServices::Reset();
    ClientServicesWorld::TearDown();
  }
  // The windows of the names that are shown.
  std::vector<std::string> ShownOf(const std::vector<std::string>& names) const {
    std::vector<std::string> shown;
    for (const std::string& name : names)
      if (gui->IsShowExistGUI(name)) shown.push_back(name);
    return shown;
  }
};

TEST_F(ClientArenaWindowsTest, TheReturnFromAnArenaBattleOpensTheListAndItsArena) {
  const std::vector<std::string> arenas = {"ArenaListPopup", "GeneralArenaPopup", "WorldArenaPopup",
                                           "ArenaRecordPopup"};
  const struct {
    const char* line;
    bool fromRecords;
    std::vector<std::string> shown;
  } cases[] = {
      {"AreaMainWindow::OnClickAreaHeroes GENERAL no-effect from-battle",
       false,
       {"ArenaListPopup", "GeneralArenaPopup"}},
      {"AreaMainWindow::OnClickAreaHeroes WORLD no-effect from-battle",
       true,
       {"ArenaListPopup", "WorldArenaPopup", "ArenaRecordPopup"}},
  };
  SceneChangeServices& services = SceneChangeServices::Get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    gui->HideGuiBaseAll(false);
    BattleStageManager::Instance()->CurrentBattleState_Origin =
        c.fromRecords ? Battle::BattleStateType::REPLAY_SELECT : Battle::BattleStateType::NORMAL;
    services.Open("MainUserWindow::InitalizeMenu AreaMainWindow events");
    ASSERT_NE(gui->Find<AreaMainWindow>(), nullptr);
    services.Open(c.line);
    EXPECT_EQ(ShownOf(arenas), c.shown);
    EXPECT_TRUE(SceneChangeServices::OpenedLog.empty());
  }
}

TEST_F(ClientArenaWindowsTest, TheReturnFromARankedPveBattleOpensTheRankedScreen) {
  SceneChangeServices::Get().Open("PveRankingPopup::InitializePopup");
  EXPECT_TRUE(gui->IsShowExistGUI<PveRankingPopup>());
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty());
}

}  // namespace
