/*
 * Sets up and clears the window state around each dungeon screen test. The base fixture starts
 * first and ends last, and clearing the windows and resetting DungeonFunction::Windows() in
 * between keeps one test's state from the next.
 */
#include "DungeonScreenFixture.h"

namespace dungeontest {

DungeonScreenTest::DungeonScreenTest() = default;
DungeonScreenTest::~DungeonScreenTest() = default;

void DungeonScreenTest::SetUp() {
  DungeonRequests::SetUp();
  engine::ui::InputSim::reset();
  engine::tween::init();
  GuiManager::Instance();
  GuiManager::ClearAll();
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  PopupTemplates::RegisterCommonPopups();
  DungeonStagePopup::Register();
  ConditionBattleInfomationPopup::Register();
  ConditionHeroListPopup::Register();
  ClearPopup::Register();
  testsupport::PrepareUiSounds();
}

void DungeonScreenTest::TearDown() {
  GuiManager::ClearAll();
  DungeonFunction::Windows() = {};
  DungeonRequests::TearDown();
}

}  // namespace dungeontest
