// The dungeon list and its information popup through the UI driver against the loopback game
// server: the rows' locks, progress, door, torches and teaser, the first row shown, the tutorial
// and the help, the condition rewards with the taken ones marked, and the travel and stop flows
// with their explore calls and scene changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonFrames.h"
#include "DungeonScreenFixture.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/lobby/LobbySources.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ServicePopups.h"

namespace dungeontest {
namespace {

namespace drv = engine::ui::driver;

// Gives write access to the live row that the popups and rows under test read, so an edit made
// before InitEntity or InitPopup takes effect there. The result of Find is dereferenced unchecked,
// so the id must exist in the loaded table.
TableData::TableData_Dungeon& Row(int32_t id) {
  return const_cast<TableData::TableData_Dungeon&>(*TableManager::Dungeon::Find(id));
}

// Shared set-up for the list and information popup tests. Scene changes and closings end up in
// plain members: the hooks append to scenes, each popup opened through OpenInfo counts its exit
// callback in exits, and inDungeon decides what the popup is told about the current scene.
class DungeonStageTest : public DungeonScreenTest {
 protected:
  void SetUp() override {
    DungeonScreenTest::SetUp();
    Row(1).DungeonTitle = "dungeon_title_1";
    Row(2).DungeonTitle = "dungeon_title_2";
    // The hooks are static and capture this, so they must not outlive the fixture object; TearDown
    // sets all three back to null.
    DungeonSceneHooks::GotoDungeonScene = [this](int32_t id) {
      scenes.push_back("dungeon " + std::to_string(id));
    };
    DungeonSceneHooks::GotoMainScene = [this] { scenes.push_back("main"); };
    DungeonSceneHooks::IsDungeonScene = [this] { return inDungeon; };
  }
  void TearDown() override {
    DungeonSceneHooks::GotoDungeonScene = nullptr;
    DungeonSceneHooks::GotoMainScene = nullptr;
    DungeonSceneHooks::IsDungeonScene = nullptr;
    // One test installs its own trigger judgement. Clearing it here rather than in that test also
    // covers a run that ends early on a failed assertion.
    DefineEvent::ClientTriggerJudge = nullptr;
    DungeonScreenTest::TearDown();
  }
  // Can be called again while the popup is up: the later tests keep using the pointer from the
  // first call after InitPopup has refilled the popup for another id. Each call hands over a fresh
  // exit callback, so exits counts openings that were closed.
  DungeonStageInfoPopup* OpenInfo(int32_t id) {
    auto* popup =
        GuiManager::Instance()->Show<DungeonStageInfoPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitPopup(id, true, [this] { exits++; });
    return popup;
  }
  // Lists the request paths from index `from` on. Tests take the request count just before the
  // click, which leaves out whatever Start or the fixture sent earlier.
  std::vector<std::string> Paths(size_t from) {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (size_t i = from; i < got.size(); ++i) out.push_back(got[i].path);
    return out;
  }
  // A row of the list's template with a door whose opening lasts 0.5 s, outside any list.
  DungeonStageEntity* MakeRow() {
    engine::SceneObject* root = world().create_object("Rows");
    engine::SceneObject* made = engine::instantiate(DungeonStageEntity::kRowTemplate, root);
    if (!made) return nullptr;
    auto* row = made->get_component<DungeonStageEntity>();
    // Replaces the door's own animations with a single "open" of known length, so that the steps
    // of the door test can be worked out from 0.5 s.
    row->m_door->data = AnimationsOnly({{"open", 0.5f}});
    return row;
  }
  void Step(float seconds) { dungeontest::StepFrames(world(), seconds); }
  // One flag per torch in list order, read from the torch's own active flag and not from its
  // parents', so the result compares directly with a vector of equal values.
  static std::vector<bool> Torches(const DungeonStageEntity& row) {
    std::vector<bool> lit;
    for (const auto& torch : row.m_dungoenFireParticles)
      lit.push_back(torch->object().active_self());
    return lit;
  }
  std::vector<std::string> scenes;
  bool inDungeon = false;
  int32_t exits = 0;
};

TEST(DungeonStageRulesTest, FirstRowProgressTextAndUnlockNeeds) {
  // The first row shown lies a little above the given one but does not go below zero: 5 gives 3,
  // while 0 and 1 both give 0.
  EXPECT_EQ(DungeonStagePopup::FirstIndex(0), 0);
  EXPECT_EQ(DungeonStagePopup::FirstIndex(1), 0);
  EXPECT_EQ(DungeonStagePopup::FirstIndex(5), 3);
  EXPECT_EQ(DungeonStageEntity::ProgressText(37.5f), "37.50%");
  EXPECT_EQ(DungeonStageEntity::ProgressText(0.0f), "0.00%");
  struct Case {
    const char* unlock1;
    const char* unlock2;
    DefineDungeon::DungeonUnlockNeeds needs;
  };
  // The expected values are the stage, the dungeon id, the percent and a flag for conditions that
  // could not be read. A leading GTE is skipped, so "GTE;STAGE_CLEAR;3-1" reads like
  // "STAGE_CLEAR;3-1". Empty conditions are valid and give stage "1-1" with no dungeon. In
  // "DUNGEONPROGRESS;1;x" the id 1 is kept, the percent falls to 0 and the flag is set.
  const Case cases[] = {
      {"", "", {"1-1", 0, 0, false}},
      {"STAGE_CLEAR;2-5", "DUNGEONPROGRESS;1;100", {"2-5", 1, 100, false}},
      {"GTE;STAGE_CLEAR;3-1", "GTE;DUNGEONPROGRESS;2;50", {"3-1", 2, 50, false}},
      {"STAGE_CLEAR", "DUNGEONPROGRESS;1;x", {"", 1, 0, true}},
      {"GTE", "GTE;DUNGEONPROGRESS", {"", 0, 0, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unlock1) + " | " + c.unlock2);
    TableData::TableData_Dungeon row;
    row.Unlock1 = c.unlock1;
    row.Unlock2 = c.unlock2;
    EXPECT_EQ(DungeonStageEntity::ReadUnlockNeeds(row), c.needs);
  }
}

// Both conditions must hold. Row 2 is locked before a judgement is installed; once the judgement
// agrees, the percent decides. 99.9 is cut to 99, which is below the needed 100, so the row stays
// locked until the best progress is 100.0. Row 1, given no conditions here, is open throughout.
TEST_F(DungeonStageTest, RowsLockByTheClientsJudgementThenByTheTruncatedBestPercent) {
  Row(2).Unlock1 = "STAGE_CLEAR;1-5";
  Row(2).Unlock2 = "DUNGEONPROGRESS;1;100";
  EXPECT_TRUE(DungeonStageEntity::IsLocked(Row(2)));
  DefineEvent::ClientTriggerJudge = [](const DefineEvent::TriggerData&) { return true; };
  dungeon().m_dungeonBestProgressDic[1] = 99.9f;
  EXPECT_TRUE(DungeonStageEntity::IsLocked(Row(2)));
  dungeon().m_dungeonBestProgressDic[1] = 100.0f;
  EXPECT_FALSE(DungeonStageEntity::IsLocked(Row(2)));
  EXPECT_FALSE(DungeonStageEntity::IsLocked(Row(1)));
}

TEST_F(DungeonStageTest, TheListHasATeaserRowLockedRowsTellAndOpenRowsOpenTheInformation) {
  // Dungeon 2 asks for 50 percent of dungeon 1, whose best is 37.5, so the second row is locked
  // and the first stays open. The third row is the teaser, which belongs to neither dungeon.
  Row(2).Unlock2 = "DUNGEONPROGRESS;1;50";
  dungeon().m_dungeonBestProgressDic[1] = 37.5f;
  auto* list = GuiManager::Instance()->Show<DungeonStagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(list, nullptr);
  list->InitPopup();
  ScrollContent_DungeonStageEntity& rows = *list->m_scrollContent;
  ASSERT_EQ(rows.itemCount(), 3);
  EXPECT_EQ(list->m_firstIndex, 0);
  std::vector<DungeonStageEntity*> shown;
  for (int32_t i = 0; i < rows.itemCount(); ++i) {
    engine::SceneObject* row = rows.GetInstanceObject(i);
    ASSERT_NE(row, nullptr);
    shown.push_back(row->get_component<DungeonStageEntity>());
  }
  EXPECT_FALSE(shown[0]->m_isLock);
  EXPECT_EQ(shown[0]->m_completeText->GetText(), "37.50%");
  // The text shows the percent itself, but the slider takes a fraction: 37.5 / 100 = 0.375.
  EXPECT_FLOAT_EQ(shown[0]->m_completeSlider->value(), 0.375f);
  EXPECT_TRUE(shown[1]->m_isLock);
  EXPECT_TRUE(shown[1]->m_lockObject->active_self());
  EXPECT_TRUE(shown[2]->m_isDummy);

  // The teaser and the locked row tell, never opening the information.
  ASSERT_TRUE(drv::click(&shown[2]->object()));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<DungeonStageInfoPopup>());
  // Closes the teaser's box before the next click. If it stayed up, the check after that click
  // would pass without the locked row having opened a box of its own.
  GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
  ASSERT_TRUE(drv::click(&shown[1]->object()));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<DungeonStageInfoPopup>());
  GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();

  ASSERT_TRUE(drv::click(&shown[0]->object()));
  auto* info = GuiManager::Instance()->Find<DungeonStageInfoPopup>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<DungeonStageInfoPopup>());
  EXPECT_EQ(info->m_dungeonID, 1);
  // Nothing is being explored yet, so the button offers to enter and there is nothing to stop.
  EXPECT_EQ(info->m_travelText->Key(), "ui_localize_dungeon_enter");
  EXPECT_FALSE(info->m_stopButton->active_self());
  EXPECT_EQ(info->m_coinLimitText->GetText(), "<color=#75f73a>0</color>/100");
}

TEST_F(DungeonStageTest, TravelWithNoDungeonExploredStartsAndEntersTheScene) {
  DungeonStageInfoPopup* info = OpenInfo(1);
  ASSERT_NE(info, nullptr);
  const size_t from = game_.requests().size();
  // The reply must be scripted before the click that sends the request. The exit count at the end
  // shows that leaving for the dungeon scene also closes the popup through its exit path.
  Answer(Area::Dungeon, Action::ExploreStart, R"("randomtileids":{"4_0":5})");
  ASSERT_TRUE(drv::click(info->object().find("Frame/Travel")));
  Done();
  EXPECT_EQ(Paths(from), (std::vector<std::string>{"/Dungeon/ExploreStart"}));
  EXPECT_EQ(scenes, (std::vector<std::string>{"dungeon 1"}));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<DungeonStageInfoPopup>());
  EXPECT_EQ(exits, 1);
}

TEST_F(DungeonStageTest, TravelIntoTheExploredDungeonContinuesIt) {
  Start();
  DungeonStageInfoPopup* info = OpenInfo(1);
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->m_stopButton->active_self());
  EXPECT_EQ(info->m_travelText->Key(), "ui_localize_dungeon_continue");
  const size_t from = game_.requests().size();
  // An empty reply is enough here: continuing needs no new tiles from the server, and the scene
  // change follows the request's success.
  Answer(Area::Dungeon, Action::ExploreContinue, "");
  ASSERT_TRUE(drv::click(info->object().find("Frame/Travel")));
  Done();
  EXPECT_EQ(Paths(from), (std::vector<std::string>{"/Dungeon/ExploreContinue"}));
  EXPECT_EQ(scenes, (std::vector<std::string>{"dungeon 1"}));
}

TEST_F(DungeonStageTest, TravelIntoAnotherDungeonAsksFirst) {
  Start();
  DungeonStageInfoPopup* info = OpenInfo(2);
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->m_stopButton->active_self());
  // Taken once and used for both attempts, so the final comparison also proves that the cancelled
  // click sent nothing. That comparison holds a single ExploreStart: the running dungeon is
  // replaced without an ExploreCancel before it.
  const size_t from = game_.requests().size();
  ASSERT_TRUE(drv::click(info->object().find("Frame/Travel")));
  GuiManager::Instance()->Find<ConfirmPopup>()->OnCancel();
  Done();
  EXPECT_TRUE(Paths(from).empty());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<DungeonStageInfoPopup>());
  Answer(Area::Dungeon, Action::ExploreStart, R"("randomtileids":{})");
  ASSERT_TRUE(drv::click(info->object().find("Frame/Travel")));
  GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
  Done();
  EXPECT_EQ(Paths(from), (std::vector<std::string>{"/Dungeon/ExploreStart"}));
  EXPECT_EQ(scenes, (std::vector<std::string>{"dungeon 2"}));
}

TEST_F(DungeonStageTest, StopCancelsAndLeavesTheDungeonSceneOnlyFromInside) {
  // Each round starts its own exploration, because the round before it has cancelled one. The
  // recorded scenes are cleared too, so that the second round sees just its own change to the main
  // scene.
  for (const bool inside : {false, true}) {
    SCOPED_TRACE(inside ? "in the dungeon scene" : "in the main scene");
    scenes.clear();
    inDungeon = inside;
    Start();
    DungeonStageInfoPopup* info = OpenInfo(1);
    ASSERT_NE(info, nullptr);
    const size_t from = game_.requests().size();
    Answer(Area::Dungeon, Action::ExploreCancel, "");
    ASSERT_TRUE(drv::click(info->object().find("Frame/Stop")));
    GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
    Done();
    EXPECT_EQ(Paths(from), (std::vector<std::string>{"/Dungeon/ExploreCancel"}));
    EXPECT_FALSE(dungeon().IsPlayingDungeon());
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<DungeonStageInfoPopup>());
    EXPECT_EQ(scenes, inside ? std::vector<std::string>{"main"} : std::vector<std::string>{});
  }
}

TEST_F(DungeonStageTest, TheExitCallbackRunsOncePerOpening) {
  DungeonStageInfoPopup* info = OpenInfo(1);
  ASSERT_NE(info, nullptr);
  // The first exit uses the callback up, so a second close of the same opening must not tell the
  // caller again.
  info->OnExit();
  info->OnExit();
  EXPECT_EQ(exits, 1);
}

TEST_F(DungeonStageTest, AnUnlockedRowOpensItsDoorOnceAndALockedOneStandsShut) {
  DungeonStageEntity* row = MakeRow();
  ASSERT_NE(row, nullptr);
  // The opening is remembered per dungeon in the stored data. If dungeon 1 were already marked as
  // shown, the row would skip the animation and the checks below would have nothing to watch.
  ASSERT_TRUE(DataStorage::DATA_DUNGEON::IsShowOpenDoor(1));
  row->InitEntity(1, true);
  EXPECT_TRUE(row->m_door->object().active_self());
  EXPECT_TRUE(row->m_lockObject->active_self());
  EXPECT_FALSE(row->m_slideObject->active_self());
  ASSERT_NE(row->m_door->current(), nullptr);
  EXPECT_EQ(row->m_door->current()->name, "open");
  EXPECT_FALSE(row->m_door->freeze);
  // The opening counts as shown 0.1 s in, before it ends.
  Step(0.12f);
  EXPECT_FALSE(DataStorage::DATA_DUNGEON::IsShowOpenDoor(1));
  EXPECT_TRUE(row->m_lockObject->active_self());
  // Adds up to 0.57 s, past the 0.5 s opening. At its end the door and the lock give way to the
  // progress slider.
  Step(0.45f);
  EXPECT_FALSE(row->m_door->object().active_self());
  EXPECT_FALSE(row->m_lockObject->active_self());
  EXPECT_TRUE(row->m_slideObject->active_self());
  // The handler for the end of the animation has removed itself. Rows are filled repeatedly, and a
  // handler left behind would run again on a later opening.
  EXPECT_EQ(row->m_door->on_complete.count(), 0);
  // Shown once: the next filling shows the progress at once.
  row->InitEntity(1, true);
  EXPECT_FALSE(row->m_door->object().active_self());
  EXPECT_TRUE(row->m_slideObject->active_self());

  Row(2).Unlock2 = "DUNGEONPROGRESS;1;50";
  // The same row object is filled for another dungeon, so the open state of dungeon 1 must be
  // fully replaced: the door returns, frozen at time 0, which is its shut pose.
  row->InitEntity(2, true);
  EXPECT_TRUE(row->m_isLock);
  EXPECT_TRUE(row->m_door->object().active_self());
  EXPECT_TRUE(row->m_door->freeze);
  EXPECT_FLOAT_EQ(row->m_door->animation_time(), 0.0f);
  // A locked filling does not use up the opening, so the door can still play it once dungeon 2 is
  // unlocked.
  EXPECT_TRUE(DataStorage::DATA_DUNGEON::IsShowOpenDoor(2));
}

TEST_F(DungeonStageTest, TorchesBurnOnlyOnTheOpenRowOfTheDungeonExplored) {
  // Marks both openings as shown so that the rows stand open at once and no door animation plays a
  // part in the torch checks.
  DataStorage::DATA_DUNGEON::DontShowOpenDoor(1);
  DataStorage::DATA_DUNGEON::DontShowOpenDoor(2);
  DungeonStageEntity* row = MakeRow();
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->m_dungoenFireParticles.empty());
  const std::vector<bool> lit(row->m_dungoenFireParticles.size(), true);
  const std::vector<bool> out(row->m_dungoenFireParticles.size(), false);
  row->InitEntity(1, true);
  EXPECT_EQ(Torches(*row), out);
  Start();
  row->InitEntity(1, true);
  EXPECT_EQ(Torches(*row), lit);
  row->InitEntity(2, true);
  EXPECT_EQ(Torches(*row), out);
  // Lights the torches again so that InitDummy has something to put out; a row reused as the
  // teaser must not keep the flames of its last dungeon.
  row->InitEntity(1, true);
  row->InitDummy();
  EXPECT_EQ(Torches(*row), out);
}

TEST_F(DungeonStageTest, TheListStartsTheDungeonsTutorialAndItsHelpButtonOpensTheHelp) {
  ServicePopups::Register();
  std::vector<std::string> tutorials;
  LobbySources::BeginTutorial = [&](const std::string& type) { tutorials.push_back(type); };
  auto* list = GuiManager::Instance()->Show<DungeonStagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(list, nullptr);
  list->InitPopup();
  EXPECT_EQ(tutorials, std::vector<std::string>{"JoinDungeon"});
  ASSERT_TRUE(drv::click(list->object().find("Frame/Help")));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<CommonStoryPopup>());
  // The hook holds a reference to the local vector, so it has to be cleared before the vector goes
  // out of scope.
  LobbySources::BeginTutorial = nullptr;
}

TEST_F(DungeonStageTest, TheInformationListsTheConditionRewardsAndMarksTheTakenOnes) {
  dungeon().m_dungeonBestProgressDic[1] = 37.5f;
  // One list of records, as the enter reply leaves it.
  dungeon().m_unlockDungeonList = dungeon().m_sDungeonDataList;
  Start();
  // Marks the reward at point (3,0) as taken before the popup is opened, since InitPopup builds
  // the list and its marks.
  dungeon().AddConditionRewardData({3, 0});
  DungeonStageInfoPopup* info = OpenInfo(1);
  ASSERT_NE(info, nullptr);
  // The top row shows the dungeon, not tappable.
  ASSERT_NE(info->m_dungeonStageEntity.get(), nullptr);
  EXPECT_EQ(info->m_dungeonStageEntity->m_dungeonID, 1);
  EXPECT_EQ(info->m_dungeonStageEntity->m_completeText->GetText(), "37.50%");
  // One condition reward at (3,0), taken.
  ASSERT_EQ(info->m_rewardList.size(), 1u);
  EXPECT_EQ(info->m_rewardPointList, (std::vector<GridPoint>{{3, 0}}));
  ASSERT_EQ(info->m_scrollContent->itemCount(), 1);
  EXPECT_TRUE(info->IsRewardReceived(0));
  // The list has one entry, so index 1 lies past its end; it counts as not received instead of
  // failing.
  EXPECT_FALSE(info->IsRewardReceived(1));
  // The description stands at its top one frame later.
  info->m_descScrollRect->set_vertical_normalized_position(0.0f);
  OpenInfo(1);
  Step(0.02f);
  EXPECT_FLOAT_EQ(info->m_descScrollRect->vertical_normalized_position(), 1.0f);
  // A dungeon without condition rewards leaves the list as it was.
  OpenInfo(2);
  EXPECT_EQ(info->m_rewardList.size(), 1u);
}

}  // namespace
}  // namespace dungeontest
