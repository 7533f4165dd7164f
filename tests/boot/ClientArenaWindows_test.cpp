// The arena and ranked PvE windows the client reopens on the return from their battles: the scene
// change's arena line runs the area window's arena entry (the list, then the arena of the battle's
// kind, and the records after a replay chosen from them), the ranked PvE line the ranked PvE
// screen; nothing of them stays in the log. The arena screens' hooks open the nickname popup in
// its forced form and begin the world arena's join tutorial.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "boot/ClientServicesWorld.h"
#include "boot/RecordingTutorialUi.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/options/OptionChangeNickNamePopup.h"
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

TEST_F(ClientArenaWindowsTest, TheArenaScreensHooksOpenTheForcedNicknameAndTheJoinTutorial) {
  ASSERT_TRUE(WorldArenaScreenHooks::OpenForcedNicknamePopup);
  WorldArenaScreenHooks::OpenForcedNicknamePopup();
  auto* popup = gui->Find<OptionChangeNickNamePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<OptionChangeNickNamePopup>());
  EXPECT_TRUE(popup->m_bDefenseExit);
  // The back key leaves it open.
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_TRUE(gui->IsShowExistGUI<OptionChangeNickNamePopup>());

  auto ui = std::make_shared<boottest::RecordingTutorialUi>();
  TutorialManager::SetUi(ui);
  TutorialManager* tutorials = TutorialManager::Instance();
  auto join = std::make_shared<TutorialData>();
  join->tutorialIndex = 18;
  join->tutorialStartType = TutorialStartType::JoinWorldArena;
  auto other = std::make_shared<TutorialData>();
  other->tutorialIndex = 10;
  other->tutorialStartType = TutorialStartType::JoinArena;
  tutorials->m_tutorialDataList = std::make_unique<std::vector<std::shared_ptr<TutorialData>>>(
      std::vector<std::shared_ptr<TutorialData>>{other, join});
  ASSERT_TRUE(WorldArenaScreenHooks::BeginJoinWorldArenaTutorial);
  WorldArenaScreenHooks::BeginJoinWorldArenaTutorial();
  EXPECT_EQ(ui->trace, (std::vector<std::string>{"window TutorialWindow", "begin 18"}));
  EXPECT_TRUE(tutorials->IsPlaying());
  tutorials->EndTutorial(false);
  tutorials->m_tutorialDataList.reset();
  TutorialManager::SetUi(nullptr);
}

}  // namespace
