// The tutorials the contents begin on their own occasions, as start-up installs their starts:
// the ability screen's confirmed hero, the next chapter's reply, the tower's floor screen once its
// players have arrived, the labyrinth's board when it opens, and the end of a draw, after the
// review prompt closes when one is due.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/ClientServerWorld.h"
#include "boot/RecordingTutorialUi.h"
#include "content/campaign/StageManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/heroes/growth/AbilityPickers.h"
#include "screens/tower/StageTowerPopup.h"
#include "support/TableGroups.h"
#include "tables/rows/TowerTables.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Begun = std::vector<std::string>;

// One tutorial per occasion, its index 30 and up in this order.
constexpr TutorialStartType kStarts[] = {
    TutorialStartType::JoinAbility, TutorialStartType::InNextChapter,
    TutorialStartType::JoinKingsTower, TutorialStartType::JoinMaze, TutorialStartType::GachaEnd};

class ClientTutorialStarts : public boottest::ClientServerWorld {
 protected:
  // The general tower with its first floor, for the floor screen.
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    group->TowerTable = std::make_shared<TableData::TowerTable>();
    auto tower = registrytest::AddRow(group->TowerTable);
    tower->TowerId = "NORMALTOWER", tower->EnterDay = "ALL", tower->ContentId = "StageTower";
    group->TowerNormalTable = std::make_shared<TableData::TowerNormalTable>();
    auto floor = registrytest::AddRow(group->TowerNormalTable);
    floor->FloorID = 1, floor->BattleID = 1001, floor->Enable = true;
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    TutorialManager::SetUi(tutorialUi);
    auto list = std::make_unique<std::vector<std::shared_ptr<TutorialData>>>();
    int32_t index = 30;
    for (TutorialStartType start : kStarts) {
      auto tutorial = std::make_shared<TutorialData>();
      tutorial->tutorialIndex = index++;
      tutorial->tutorialStartType = start;
      list->push_back(tutorial);
    }
    TutorialManager::Instance()->m_tutorialDataList = std::move(list);
  }
  void TearDown() override {
    TutorialManager::Instance()->EndTutorial(false);
    TutorialManager::SetUi(nullptr);
    DataStorage::DATA_PLAYRECORD::Reset();
    ClientServerWorld::TearDown();
  }
  // The tutorials begun since the last call; the one running ends unfinished, so that it may
  // begin again.
  Begun TakeBegun() {
    Begun begun;
    for (const std::string& line : tutorialUi->trace) {
      if (line.rfind("begin ", 0) == 0) begun.push_back(line.substr(6));
    }
    tutorialUi->trace.clear();
    TutorialManager::Instance()->EndTutorial(false);
    TutorialManager::Instance()->m_currTutorialWindowIndex = -1;
    return begun;
  }

  std::shared_ptr<boottest::RecordingTutorialUi> tutorialUi =
      std::make_shared<boottest::RecordingTutorialUi>();
};

TEST_F(ClientTutorialStarts, TheAbilityScreensConfirmedHeroBeginsItsTutorial) {
  auto* picker = gui->Show<AbilityHeroSelectPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(picker, nullptr);
  picker->InitPopup(0, nullptr);
  EXPECT_EQ(TakeBegun(), Begun{});
  picker->HandleOnSelect(101);
  picker->OnConfirm();
  EXPECT_EQ(TakeBegun(), Begun{"30"});
}

TEST_F(ClientTutorialStarts, TheNextChaptersReplyBeginsItsTutorial) {
  Answer(Area::Campaign, Action::NextChapter, R"("oldchapter":1,"newchapter":2)");
  StageManager::Instance()->Send_NextChapter(nullptr);
  EXPECT_EQ(TakeBegun(), Begun{}) << "not before the reply";
  Done();
  EXPECT_EQ(TakeBegun(), Begun{"31"});
}

TEST_F(ClientTutorialStarts, TheTowerFloorScreenBeginsItsTutorialWhenItsPlayersArrive) {
  Answer(Area::Tower, Action::Others, R"("users":[])");
  ASSERT_NE(gui->ShowByKey("StageTowerPopup", GuiManager::ELayerType::Front, true, std::nullopt),
            nullptr);
  EXPECT_EQ(TakeBegun(), Begun{}) << "not before the reply";
  Done();
  tick();
  EXPECT_EQ(TakeBegun(), Begun{"32"});
}

TEST_F(ClientTutorialStarts, TheLabyrinthBoardBeginsItsTutorialAsItOpens) {
  ASSERT_NE(gui->Show<MazeWindow>(GuiManager::ELayerType::Front, true), nullptr);
  EXPECT_EQ(TakeBegun(), Begun{"33"});
  gui->Hide<MazeWindow>();
}

TEST_F(ClientTutorialStarts, TheDrawsEndBeginsItsTutorialAfterTheReviewPrompt) {
  auto* result = gui->Show<GachaResultPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(result, nullptr);
  // A single draw asks for no review: its last open card begins the tutorial at once.
  result->m_bIsSingle = true;
  result->m_nCardCount = 1;
  result->CallbackOpenCard(false);
  EXPECT_EQ(TakeBegun(), Begun{"34"});
  // A multi-draw with the prompt due (no configured count): the tutorial waits for its close.
  DataStorage::DATA_PLAYRECORD::Reset();
  result->m_bIsSingle = false;
  result->m_nCardCount = 1;
  result->CallbackOpenCard(false);
  ASSERT_TRUE(drv::visible("Front/ReviewRequestPopup"));
  EXPECT_EQ(TakeBegun(), Begun{});
  ASSERT_TRUE(drv::click("Front/ReviewRequestPopup/Frame/Later"));
  EXPECT_EQ(TakeBegun(), Begun{"34"});
}

}  // namespace
