// The client's answers to the battle's end: the box of a refused or failed finish on the Front
// layer, and the installation at start-up.
#include "boot/ClientBattleResultServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/RecordingInGameServices.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientInGameServices.h"
#include "boot/ClientServices.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/RecordingTutorialUi.h"
#include "boot/loading/LoadTaskManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/Localize.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetworkManager.h"
#include "screens/battle/results/ResultPopups.h"
#include "support/SingletonWorld.h"
#include "tables/GameDataManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace driver = engine::ui::driver;

class ClientBattleResult : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    GameManager::Instance();
    GuiManager::Instance();
  }
  void TearDown() override {
    // Start-up makes the language manager the text service; later tests see the plain lookup.
    Localize::SetLookup(nullptr);
    Localize::SetApplyToTarget(nullptr);
    Localize::SetFontLookup(nullptr);
    NetworkManager::SetUi(nullptr);
    GameDataManager::Ui = nullptr;
    BattleResultServices::Installed = nullptr;
    SingletonWorld::TearDown();
  }
};

TEST_F(ClientBattleResult, StartUpInstallsTheClientsServices) {
  ClientServices::Install();
  EXPECT_NE(dynamic_cast<ClientBattleResultServices*>(BattleResultServices::Installed.get()),
            nullptr);
  // The result popups' close guard reads the load flag; the ranked PvE's entry sets the grade.
  ASSERT_TRUE(ResultPopupBase::IsLoading);
  LoadTaskManager::isLoading = true;
  EXPECT_TRUE(ResultPopupBase::IsLoading());
  LoadTaskManager::isLoading = false;
  EXPECT_FALSE(ResultPopupBase::IsLoading());
  ASSERT_TRUE(BattleSetupServices::SetPveClearGrade);
  BattleSetupServices::SetPveClearGrade(3);
  EXPECT_EQ(ResultPopup_PveRanking::ClearGrade, 3);
  ResultPopup_PveRanking::ClearGrade = 0;
  ResultPopupBase::IsLoading = nullptr;
  BattleSetupServices::SetPveClearGrade = nullptr;
}

TEST_F(ClientBattleResult, TheBoxShowsItsKeysOnTheFrontLayerAndPassesTheAnswer) {
  ClientBattleResultServices services;
  int answers = 0;
  services.ShowFrontMessageBox("ui_localize_alarm", "ERROR_SEASON_REST_TIME", [&] { ++answers; });
  world().tick();
  EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Title"), "ui_localize_alarm");
  EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_EQ(answers, 1);
}

// The battle end's tutorial steps reach the tutorial manager: the game-over event, the defeat
// tutorial, and the fade to the next opening battle but during the final opening battle.
TEST_F(ClientBattleResult, TheBattleEndsTutorialStepsReachTheTutorialManager) {
  auto ui = std::make_shared<boottest::RecordingTutorialUi>();
  TutorialManager::SetUi(ui);
  TutorialManager* tutorials = TutorialManager::Instance();
  auto defeat = std::make_shared<TutorialData>();
  defeat->tutorialIndex = 4;
  defeat->tutorialStartType = TutorialStartType::Defeat;
  tutorials->m_tutorialDataList = std::make_unique<std::vector<std::shared_ptr<TutorialData>>>(
      std::vector<std::shared_ptr<TutorialData>>{defeat});
  std::vector<TutorialProcessType> events;
  engine::ScopedConnection listen = TutorialManager::OnProcessEvent.add_scoped(
      [&events](TutorialProcessType t) { events.push_back(t); });
  ClientBattleResultServices services;

  services.TutorialBattleEnd();
  EXPECT_EQ(events, std::vector<TutorialProcessType>{TutorialProcessType::BattleEnd});

  services.BeginOpeningBattle();
  EXPECT_EQ(ui->trace, std::vector<std::string>{"fade 500"});

  services.BeginDefeatTutorial();
  EXPECT_EQ(ui->trace, (std::vector<std::string>{"fade 500", "window TutorialWindow", "begin 4"}));
  ASSERT_TRUE(tutorials->IsPlaying());

  // While the final opening battle plays its end leads nowhere.
  defeat->tutorialType = TutorialType::OpeningFinalBattle;
  services.BeginOpeningBattle();
  EXPECT_EQ(ui->trace.size(), 3u);

  // A tutorial blocks the lobby's hero touch.
  ClientInGameServices inGame;
  EXPECT_TRUE(inGame.IdleTouchBlocked());
  tutorials->EndTutorial(false);
  EXPECT_FALSE(inGame.IdleTouchBlocked());
  tutorials->m_tutorialDataList.reset();
  TutorialManager::SetUi(nullptr);
}

// A won campaign keeps its line-up as the cleared one, then raises the announcement check, which
// already sees the cleared line-up.
TEST_F(ClientBattleResult, ACampaignWinRemembersTheLineUpBeforeTheAnnouncementCheck) {
  using Slots = std::vector<std::optional<Battle::HeroSelectValue>>;
  DataStorage::DATA_BATTLE::SetTroop(DataStorage::DATA_BATTLE::TroopModeType::CAMPAIN_CLEAR,
                                     std::make_shared<Slots>());
  DataStorage::DATA_BATTLE::SetTroop(
      DataStorage::DATA_BATTLE::TroopModeType::CAMPAIN,
      std::make_shared<Slots>(
          Slots{Battle::HeroSelectValue(101), std::nullopt, Battle::HeroSelectValue(103, 7)}));
  std::vector<std::string> seen;
  engine::ScopedConnection check = TutorialManager::OnCheckToastPopup.add_scoped([&seen] {
    std::string line;
    for (const auto& slot : BattleStageManager::Instance()->GetHeroListCampainClear())
      line += (slot ? std::to_string(slot->HeroID) : std::string("-")) + ";";
    seen.push_back(line);
  });
  ClientBattleResultServices services;
  services.OnCampaignCleared();
  EXPECT_EQ(seen, std::vector<std::string>{"101;-;103;"});
}

// After a simulation's finish the shown fight replays it: the battle scene is loaded again
// without the loading page and without a troop choice, in the same mode, the cameras the
// simulation switched off back on.
TEST_F(ClientBattleResult, AShownFightLoadsTheBattleSceneAgainWithoutATroopChoice) {
  using Battle::BattleStateType;
  using Battle::GameModeType;
  for (const bool guildWar : {false, true}) {
    SCOPED_TRACE(guildWar ? "guild war" : "arena");
    const GameModeType mode = guildWar ? GameModeType::GUILD_WAR : GameModeType::ARENA_HIGH;
    BattleStageManager* stage = BattleStageManager::Instance();
    stage->CurrentGameMode = mode;
    stage->CurrentBattleState = BattleStateType::NORMAL;
    std::vector<bool> loads;
    BattleSetupServices::GotoBattleScene = [&loads](bool noLoadingPage) {
      loads.push_back(noLoadingPage);
    };
    RecordingInGameServices cameras;
    InGameServices::Installed = &cameras;
    ClientBattleResultServices services;
    services.StartShownFight(guildWar);
    InGameServices::Installed = nullptr;
    BattleSetupServices::GotoBattleScene = nullptr;
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_EQ(stage->CurrentBattleState, BattleStateType::NORMAL_NO_TROOP);
    EXPECT_EQ(stage->CurrentGameMode, mode);
    EXPECT_EQ(cameras.asked,
              std::vector<std::string>{"SetActiveAllCamerasForBattleSimulation 1 0 1"});
  }
}

}  // namespace
