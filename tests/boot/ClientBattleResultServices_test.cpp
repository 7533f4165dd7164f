// The client's answers to the battle's end: the box of a refused or failed finish on the Front
// layer, and the installation at start-up.
#include "boot/ClientBattleResultServices.h"

#include <gtest/gtest.h>

#include "boot/ClientServices.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "core/Localize.h"
#include "engine/ui/driver.h"
#include "net/NetworkManager.h"
#include "screens/battle/results/ResultPopups.h"
#include "tables/GameDataManager.h"
#include "support/SingletonWorld.h"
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
  EXPECT_NE(dynamic_cast<ClientBattleResultServices*>(BattleResultServices::Installed), nullptr);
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

}  // namespace
