// The dungeon screen opened from its registered template: the map it makes in the world with the
// minimap, the title, the hidden reward notice and the bomb counter's fade hook; its buttons to
// the party list, the dungeon's information and the full map; the move tile's rolling die; and its
// leave.

#include "screens/dungeon/DungeonMainPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DungeonWalkFixture.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonDialogEnter.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonHeroListPopup.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/labyrinth/MazeDice.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/lobby/DialogManager.h"
#include "screens/quest/dialog/DialogPopup.h"
#include "ui/windows/GuiManager.h"

namespace dungeontest {
namespace {

// Opens the real screen on top of the walk fixture's world. A test may change editGroup until it
// calls OpenScreen, since the tables are made from the group after that.
class DungeonMainPopupTest : public DungeonWalkTest {
 protected:
  void SetUp() override {
    DungeonWalkTest::SetUp();
    DungeonMainPopup::Register();
    // The tests that open the screen work on the map the screen itself makes.
    ownMap = false;
    // Only stored here and run later, which is why tests can wrap it. The row is copied and the
    // copy put in its place, so whoever shares the original row does not see the new title.
    editGroup = [](TableData::TableGroup& group) {
      auto titled =
          std::make_shared<TableData::TableData_Dungeon>(*group.DungeonTable->List.front());
      titled->DungeonTitle = "DungeonTitle_1";
      group.DungeonTable->List.front() = titled;
    };
  }
  void TearDown() override {
    // Tests put lambdas in this hook that count in a local variable by reference. Left in place,
    // it would point to a variable that is gone once the test has ended.
    DungeonSceneHooks::GotoMainScene = nullptr;
    DialogManager::OpenDialogPopup = nullptr;
    // Copiers are registered by component type outside the fixture's own members, so they are
    // taken out by type before the base class tears down.
    engine::ComponentCopiers::remove(typeid(DungeonMinimapTile));
    engine::ComponentCopiers::remove(typeid(DungeonFullMapTile));
    DungeonWalkTest::TearDown();
  }
  // Returns null when the screen did not open, because EXPECT_TRUE lets the function go on;
  // callers assert the pointer before using it. ASSERT_TRUE cannot be used here, as it needs a
  // function returning void.
  DungeonMainPopup* OpenScreen() {
    Build();
    EXPECT_TRUE(DungeonMainPopup::Open(1));
    return GuiManager::Instance()->Find<DungeonMainPopup>();
  }
  // A missing map counts as 0 tiles, so it shows up as a wrong number and not as a crash.
  static size_t Tiles(const DungeonMap* m) { return m ? m->GetTileList().size() : 0; }
};

TEST_F(DungeonMainPopupTest, TheScreenMakesItsMapWithTheMinimapAndShowsTheDungeon) {
  DungeonMainPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  DungeonMap* made = screen->m_dungeonMap.get();
  ASSERT_NE(made, nullptr);
  // The map lives in the world, not under the screen's canvas, and holds the 6 × 3 grid.
  EXPECT_EQ(made->object().parent(), nullptr);
  EXPECT_EQ(Tiles(made), 18u);
  EXPECT_EQ(made->GetCharacterStandPoint(), (GridPoint{0, 0}));
  ASSERT_NE(screen->m_dungeonMinimap.get(), nullptr);
  // The map must hold the screen's own minimap, not a second one, or its changes would not reach
  // what the player sees.
  EXPECT_EQ(made->m_dungeonMinimap.get(), screen->m_dungeonMinimap.get());
  EXPECT_EQ(screen->m_dungeonMinimap->GetTileList().size(), 18u);
  EXPECT_EQ(screen->m_titleText->Key(), "DungeonTitle_1");
  EXPECT_FALSE(screen->m_itemParent->active_self());
  // Opening again reuses the map.
  screen->InitPopup(1);
  EXPECT_EQ(screen->m_dungeonMap.get(), made);
  EXPECT_EQ(Tiles(made), 18u);
}

TEST_F(DungeonMainPopupTest, AClearedBombFadesTheCounterThroughTheHookUntilTheScreenLeaves) {
  DungeonMainPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  dungeon().SetBombCount(3);
  // The hook is filled while the screen is open and empty after OnExit, so it has to be called
  // before the screen leaves.
  const auto& fade = DungeonFunction::Windows().bombFadeOut;
  ASSERT_TRUE(fade);
  fade();
  engine::ui::CanvasGroup* counter = screen->m_dungeonBombUI->m_parent.get();
  // Halfway through, the alpha must lie strictly between 0 and 1, which a counter that just
  // vanished would fail.
  world().run_seconds(DungeonMainPopup::kBombFadeTime / 2);
  EXPECT_GT(counter->alpha, 0.0f);
  EXPECT_LT(counter->alpha, 1.0f);
  // Together this makes one and a half fade times, so the end does not hang on how the time splits
  // into frames.
  world().run_seconds(DungeonMainPopup::kBombFadeTime);
  EXPECT_FLOAT_EQ(counter->alpha, 0.0f);
  int mainScene = 0;
  DungeonSceneHooks::GotoMainScene = [&] { ++mainScene; };
  screen->OnExit();
  EXPECT_EQ(mainScene, 1);
  EXPECT_FALSE(DungeonFunction::Windows().bombFadeOut);
  EXPECT_EQ(GuiManager::Instance()->Find<DungeonMainPopup>(), nullptr);
}

TEST_F(DungeonMainPopupTest, TheButtonsMarkTheirIconsWhileTheirPopupsAreOpen) {
  DungeonMainPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  GuiManager* gui = GuiManager::Instance();
  struct Case {
    // Handlers are held as member pointers and run on the open screen, so one loop can check both
    // buttons.
    void (DungeonMainPopup::*click)();
    AtlasImage* icon;
    // Looks the popup up after the click. It must be a function, since the popup does not exist
    // yet when the table is built.
    std::function<PopupBase*()> shown;
    const char* open;
    const char* closed;
  };
  const Case cases[] = {
      {&DungeonMainPopup::OnClickHero, screen->m_heroButtonIcon.get(),
       [gui] { return gui->Find<DungeonHeroListPopup>(); }, "Hero2", "Hero1"},
      {&DungeonMainPopup::OnClickDungeonInfo, screen->m_dungeonInfoButtonIcon.get(),
       [gui] { return gui->Find<DungeonStageInfoPopup>(); }, "Icon_DungeonINFO2",
       "Icon_DungeonINFO1"},
  };
  for (const Case& c : cases) {
    (screen->*c.click)();
    PopupBase* popup = c.shown();
    ASSERT_NE(popup, nullptr) << c.open;
    EXPECT_EQ(c.icon->GetImageName(), c.open);
    // Closing the popup has to reach back to the screen: the hero icon goes from "Hero2" to
    // "Hero1" without another click on the button.
    popup->OnExit();
    EXPECT_EQ(c.icon->GetImageName(), c.closed);
  }
  // The full map shows the dungeon's grid as the map has it.
  screen->OnClickFullMap();
  auto* full = gui->Find<DungeonFullMapPopup>();
  ASSERT_NE(full, nullptr);
  // The static getter gives the popup's map only while the popup is open; after OnExit it must be
  // null again, or callers would keep a map that has left.
  EXPECT_EQ(DungeonMap::GetDungeonFullMap(), full->m_dungeonFullMap.get());
  EXPECT_EQ(full->m_dungeonFullMap->GetTileList().size(), 18u);
  full->OnExit();
  EXPECT_EQ(DungeonMap::GetDungeonFullMap(), nullptr);
}

TEST_F(DungeonMainPopupTest, TheEntryDialogueOpensWithTheScreenAndLaterOnesAfterAWalk) {
  // The earlier function is copied first. Calling editGroup by name inside its own replacement
  // would call the replacement again without end.
  const auto titled = editGroup;
  editGroup = [titled](TableData::TableGroup& group) {
    titled(group);
    struct Line {
      int32_t group;
      const char* trigger;
      const char* text;
    };
    // Two dialogue groups for dungeon 1: the first is met by the first entry, the second asks for
    // a progress that this test does not reach, so "later" must stay out of the log.
    for (const Line& l :
         {Line{1, "DUNGEONENTER;1;First", "hello"}, Line{2, "DUNGEONPROGRESS;1;99", "later"}}) {
      auto row = registrytest::AddRow(group.DungeonDialogTable);
      row->DungeonID = 1, row->Group = l.group, row->Trigger = l.trigger, row->DialogText = l.text;
    }
  };
  // The log is static and shared between tests, so it is emptied before the screen opens and again
  // at the end.
  DialogManager::OpenedLog.clear();
  ASSERT_NE(OpenScreen(), nullptr);
  // DialogPopup is not registered in this test, and the opening shows up in the log. The next test
  // registers it, gets the real popup and expects an empty log.
  EXPECT_EQ(DialogManager::OpenedLog, (std::vector<std::string>{"DialogPopup 0 hello"}));
  // A walk's end with no trigger met opens nothing more.
  DungeonFieldCharacter::OnMoveEnd.raise();
  EXPECT_EQ(DialogManager::OpenedLog.size(), 1u);
  DialogManager::OpenedLog.clear();
}

TEST_F(DungeonMainPopupTest, TheEntryDialogueStagesItsFiguresUntilTheDialoguePopupCloses) {
  const auto titled = editGroup;
  editGroup = [titled](TableData::TableGroup& group) {
    titled(group);
    auto line = registrytest::AddRow(group.DungeonDialogTable);
    line->DungeonID = 1, line->Group = 1, line->Trigger = "DUNGEONENTER;1;First";
    line->DialogText = "hello";
    // Four direction rows for the template's three figures.
    for (auto [x, y, id] : {std::tuple{3, 0, 101}, {4, 1, 102}, {5, 2, 103}, {2, 2, 104}}) {
      auto row = registrytest::AddRow(group.DungeonDialogDirectionTable);
      row->DungeonID = 1, row->PositionX = x, row->PositionY = y, row->CharID = id;
    }
    // Gives the dungeon a mission, which the /Dungeon/Progress request awaited near the end is
    // about.
    auto mission = registrytest::AddRow(group.DungeonRewardTable);
    mission->DungeonID = 1, mission->PositionX = 5, mission->PositionY = 0;
    mission->OpenCondition = "DUNGEONFIND;1;50";
  };
  DialogPopup::Register();
  // Fast mode starts on so that both changes can be seen: off during the dialogue and back on
  // after the figures' walk.
  DataStorage::DATA_DUNGEON::SetFast(true);
  DungeonMainPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  DungeonMap* made = screen->m_dungeonMap.get();
  ASSERT_NE(made, nullptr);
  DungeonDialogEnter* enter = made->m_dungeonDialogEnter.get();
  ASSERT_NE(enter, nullptr);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<DialogPopup>());
  EXPECT_TRUE(DialogManager::OpenedLog.empty());
  // The first three rows have their figure; fast mode is off while the dialogue plays.
  std::vector<GridPoint> stands;
  for (const auto& figure : enter->m_dungeonDialogCharacterList) {
    ASSERT_TRUE(figure->object().active_self());
    stands.push_back(figure->GetStandPoint());
  }
  EXPECT_EQ(stands, (std::vector<GridPoint>{{3, 0}, {4, 1}, {5, 2}}));
  EXPECT_FALSE(DataStorage::DATA_DUNGEON::IsFast());
  const GridPoint partyPoint = dungeon().GetPlayerPoint();
  // Paths seen up to now. The list keeps growing, so the check further down drops this many
  // entries from its front and compares only what came after the close.
  const std::vector<std::string> before = Paths();

  // The dialogue closes: the figures walk towards the party, taps on tiles locked meanwhile.
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<DialogPopup>());
  EXPECT_TRUE(made->m_lockTileClick);
  for (const auto& figure : enter->m_dungeonDialogCharacterList)
    EXPECT_TRUE(figure->m_routeCoroutine.running());
  // The extra 0.1 s carries the world past the end of the walk, when the figures hide, the tiles
  // unlock and fast mode returns.
  world().run_seconds(made->GetDungeonMoveTime() + 0.1);
  for (const auto& figure : enter->m_dungeonDialogCharacterList)
    EXPECT_FALSE(figure->object().active_self());
  EXPECT_FALSE(made->m_lockTileClick);
  EXPECT_TRUE(DataStorage::DATA_DUNGEON::IsFast());
  // The mission button told what the dungeon asks; the figures' walk moved nothing of the party.
  EXPECT_TRUE(RunUntil([&] { return Paths().size() > before.size(); }));
  std::vector<std::string> after = Paths();
  after.erase(after.begin(), after.begin() + static_cast<std::ptrdiff_t>(before.size()));
  // The comparison is exact: a move request sent for the figures as if they were the party would
  // stand here as an extra path.
  EXPECT_EQ(after, std::vector<std::string>{"/Dungeon/Progress"});
  EXPECT_EQ(dungeon().GetPlayerPoint(), partyPoint);
  EXPECT_EQ(made->GetCharacterStandPoint(), partyPoint);

  // A later close of the popup stages nothing again.
  DialogPopup::Open({});
  world().run_seconds(1.0);
  // A second staging would show as fast mode switched off or the tiles locked, as it did the first
  // time.
  EXPECT_TRUE(DataStorage::DATA_DUNGEON::IsFast());
  EXPECT_FALSE(made->m_lockTileClick);
}

TEST_F(DungeonMainPopupTest, TheTemplatesButtonsWorkThroughTheDriver) {
  // Starts from off, so the click on Fast has a change to show.
  DataStorage::DATA_DUNGEON::SetFast(false);
  DungeonMainPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  // Clicks go by object path and not through the handlers, so this also covers the names in the
  // template and their wiring to the screen.
  ASSERT_TRUE(drv::click("Front/DungeonMainPopup/Fast"));
  EXPECT_TRUE(DataStorage::DATA_DUNGEON::IsFast());
  EXPECT_TRUE(screen->m_fastObject->active_self());
  ASSERT_TRUE(drv::click("Front/DungeonMainPopup/FullMap"));
  ASSERT_NE(GuiManager::Instance()->Find<DungeonFullMapPopup>(), nullptr);
  // Closed before the next click, so that Back is pressed with the dungeon screen in front again.
  GuiManager::Instance()->Find<DungeonFullMapPopup>()->OnExit();
  int mainScene = 0;
  DungeonSceneHooks::GotoMainScene = [&] { ++mainScene; };
  ASSERT_TRUE(drv::click("Front/DungeonMainPopup/Back"));
  EXPECT_EQ(mainScene, 1);
}

TEST_F(DungeonMainPopupTest, AMoveTilesDiceRollsOnTheScreenBeforeItsWayIsWalked) {
  DungeonMainPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  MazeDiceSkeletonEffect* dice = screen->m_diceEffect.get();
  ASSERT_NE(dice, nullptr);
  EXPECT_FALSE(dice->object().active_self());
  std::vector<std::string> ended;
  // The listener writes to the vector above, so it must be declared after it: locals go in reverse
  // order, and the connection ends before the vector does.
  const engine::ScopedConnection listen = DungeonMainPopup::OnEndMoveDiceEffect.add_scoped(
      [&](int32_t n, char way) { ended.push_back(std::to_string(n) + way); });
  DungeonMainPopup::OnPlayMoveDice.raise(3, 'R');
  EXPECT_TRUE(dice->object().active_self());
  EXPECT_TRUE(dice->IsRolling());
  // The skin is the number in two digits: 3 gives "03".
  EXPECT_EQ(dice->m_diceSkeleton->initial_skin, "03");
  world().run_seconds(MazeDiceSkeletonEffect::kRollSeconds / 2);
  EXPECT_TRUE(ended.empty());
  world().run_seconds(MazeDiceSkeletonEffect::kRollSeconds);
  // Exactly one entry after one and a half roll times: 3 and 'R' join to "3R", and the roll
  // neither repeats nor reports early.
  EXPECT_EQ(ended, (std::vector<std::string>{"3R"}));
  EXPECT_FALSE(dice->object().active_self());
  EXPECT_FALSE(dice->IsRolling());
}

TEST_F(DungeonMainPopupTest, TheSmallRewardRisesWithItsFirstShownPartAndHides) {
  DungeonMainPopup* screen = OpenScreen();
  ASSERT_NE(screen, nullptr);
  struct Case {
    bool withItem;
    const char* amount;
  };
  // Both rounds carry 300 gold and 50 heroexp. Without an item the gold is shown, "300"; with a
  // stack of 4 the item goes before the currency, "4".
  for (const Case& c : {Case{false, "300"}, Case{true, "4"}}) {
    auto gain = std::make_shared<ZKShare::Define::SProperty>();
    gain->currency = std::make_shared<ZKShare::Define::SCurrency>();
    gain->currency->gold = 300, gain->currency->heroexp = 50;
    if (c.withItem) {
      auto stack = std::make_shared<ZKShare::Define::SItem>();
      stack->tableid = 7, stack->count = 4;
      gain->items = std::make_shared<std::vector<Shared<ZKShare::Define::SItem>>>();
      gain->items->push_back(stack);
    }
    DungeonManager::OnShowSmallReward.raise(gain);
    engine::SceneObject* notice = screen->m_itemParent.get();
    EXPECT_TRUE(notice->active_self()) << c.amount;
    EXPECT_EQ(screen->m_itemAmountText->GetText(), c.amount);
    world().run_seconds(DungeonMainPopup::kRewardRiseTime + 0.1);
    // In the second round the notice must start from its base again; rising from where the first
    // round left it would end at twice this height.
    EXPECT_FLOAT_EQ(notice->transform().local_position().y, DungeonMainPopup::kRewardRise);
    EXPECT_TRUE(notice->active_self());
    // Counted from the end of the rise, with the 0.1 s from above as margin.
    world().run_seconds(DungeonMainPopup::kRewardShowTime);
    EXPECT_FALSE(notice->active_self()) << c.amount;
  }
}

TEST_F(DungeonMainPopupTest, ThePartyListFreezesJailedHeroesAndLocksHeroesHeldByAWall) {
  // The screen stays closed: the list popup needs only the world and the manager's records.
  Build();
  DungeonManager& d = dungeon();
  // Hero 11 is in a jail and also at a wall, 12 only at a wall, and 13 at neither; they become the
  // indexes 0, 1 and 2 of the party.
  d.m_jailHeroDic[{2, 0}] = 11;
  d.PushWallHero({3, 0}, 12);
  d.PushWallHero({4, 0}, 11);
  std::vector<ConditionHeroData> party;
  for (int64_t heroID : {11, 12, 13}) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = heroID;
    party.emplace_back(hero, 100, 100, false);
  }
  auto* list = world().create_object("List")->add_component<DungeonHeroListPopup>();
  // The list gets a plain pointer to this local vector and does not own it, so the vector has to
  // outlive the calls that fill the slot.
  list->m_heroDataList = &party;
  engine::SceneObject* slotObject = engine::instantiate(TroopTemplates::kMazeSlot, nullptr);
  ASSERT_NE(slotObject, nullptr);
  auto* slot = slotObject->get_component<HeroSlotMaze>();
  struct Case {
    int32_t index;
    bool frozen, locked;
  };
  // A jailed hero that a wall also holds shows only as frozen.
  for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
    // One slot serves all three heroes, as when scrolling. Each fill must also switch off what the
    // one before switched on: frozen from index 0 must be gone at 1, locked from 1 at 2.
    list->HandleScrollContent(c.index, slot);
    EXPECT_EQ(slot->Cache()->m_frozen->object().active_self(), c.frozen) << c.index;
    EXPECT_EQ(slot->Cache()->m_Lock->object().active_self(), c.locked) << c.index;
  }
}

}  // namespace
}  // namespace dungeontest
