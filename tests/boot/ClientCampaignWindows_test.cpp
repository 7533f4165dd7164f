// The campaign windows the client reopens on the return from a battle: the scene change's lobby
// line shows the lobby at its menu with the campaign map behind it, the stage popup's lines open
// it at its stage with the stage the popup showed last, the return from a replay of a floor's
// record reopens the floor records last loaded, and any other line stays logged.
#include <gtest/gtest.h>

#include <string>

#include "boot/ClientServicesWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/campaign/StageManager.h"
#include "core/TimeManager.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/tower/TowerStageInformationPopup.h"
#include "ui/windows/GuiManager.h"

namespace {

class ClientCampaignWindowsTest : public boottest::ClientServicesWorld {
 protected:
  void SetUp() override {
    ClientServicesWorld::SetUp();
    SceneChangeServices::OpenedLog.clear();
    // Within the buddy window: the campaign map asks the server nothing.
    StageManager::Instance()->buddyRefreshTime =
        TimeManager::Instance()->GetServerNow() + engine::TimeSpan::from_hours(1);
  }
  void TearDown() override {
    SceneChangeServices::Reset();
    CampainMainWindow::PushDirecting = nullptr;
    ClientServicesWorld::TearDown();
  }
};

TEST_F(ClientCampaignWindowsTest, TheReturnFromABattleReopensTheLobbyAndTheStagePopup) {
  SceneChangeServices& services = SceneChangeServices::Get();
  services.Open("MainUserWindow::InitalizeMenu CampainMainWindow no-events");
  ASSERT_NE(gui->Find<MainUserWindow>(), nullptr);
  EXPECT_EQ(gui->Find<MainUserWindow>()->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  EXPECT_NE(gui->Find<CampainMainWindow>(), nullptr);

  // The popup reopens at the stage it showed last (an empty row here: no stage tables).
  StageManager::Instance()->LastestPopupStageData.ChapterID = 3;
  StageManager::Instance()->LastestPopupStageData.StageID = 4;
  EXPECT_EQ(services.LastPopupStage(), (std::pair<int32_t, int32_t>{3, 4}));
  services.Open("StageInformationPopup::InitView 3 4");
  EXPECT_NE(gui->Find<StageInformationPopup>(), nullptr);
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty());

  // A window that has not landed stays in the log.
  services.Open("WorldmapPopup::InitPopup false true");
  EXPECT_EQ(SceneChangeServices::OpenedLog,
            (std::vector<std::string>{"WorldmapPopup::InitPopup false true"}));
}

TEST_F(ClientCampaignWindowsTest, TheReturnFromARecordsReplayReopensTheFloorLastLoaded) {
  auto records = MakeSharedList<Shared<ZKShare::Define::STowerRecord>>(
      {std::make_shared<ZKShare::Define::STowerRecord>()});
  StagetowerManager::Instance()->SetLastReplayTowerData(records, "GOLD,0,100", 1012);
  SceneChangeServices::Get().Open("TowerStageInformationPopup::LoadStageInfo");
  EXPECT_TRUE(SceneChangeServices::OpenedLog.empty());
  auto* popup = gui->Find<TowerStageInformationPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<TowerStageInformationPopup>());
  EXPECT_EQ(popup->m_tTowerRecords, records);
  EXPECT_EQ(popup->m_nBattleID, 1012);
  EXPECT_EQ(popup->m_tRewards.size(), 1u);
}

}  // namespace
