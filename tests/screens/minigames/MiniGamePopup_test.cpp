// The mini-game menu against the loopback game server, through the UI driver: the adventure hub's
// button opens it behind the wipe; the race row sends Race/Enter and fills the race selection;
// the run row opens the run game by its name; the ranking buttons send Race/Ranking and
// RunGame/Ranking and open each game's board with the player's place behind the wipe; the help
// button opens the mini games' help.

#include "screens/minigames/MiniGamePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/driver.h"
#include "race/RaceScreenFixture.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/ranking/RankingBoardCategoryRankPopup.h"
#include "screens/ranking/RankingBoardPopup.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/popups/ServicePopups.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Paths = std::vector<std::string>;

// The tests open the menu on the race screens' fixture, click a button by its path and compare the
// requests logged since a count taken before the click. Two waits are kept apart: Done lets the
// reply come in, and Wipe runs the frames of the page change, so a check placed before either
// shows that a window does not open too early. Registering the popups fills static openers, which
// the teardown empties again.
constexpr const char* kMenu = "Front/MiniGamePopup/Frame/";

class MiniGameMenu : public racescreentest::RaceScreenTest {
 protected:
  void SetUp() override {
    RaceScreenTest::SetUp();
    MiniGamePopup::Register();
    RankingBoardPopup::Register();
    ServicePopups::Register();
  }
  void TearDown() override {
    // Static hooks outlive the fixture; left set, they would still open this test's popups from a
    // later one.
    LobbySources::OpenMiniGamePopup = nullptr;
    LobbySources::RankBoardEnter = nullptr;
    LobbySources::OpenRankingBoardPopup = nullptr;
    RedDotSources::RankBoardReward = nullptr;
    RaceScreenTest::TearDown();
  }
  // Frames until a page wipe has covered and uncovered the screen.
  void Wipe() { world().run_seconds(1.5); }
};

TEST_F(MiniGameMenu, TheHubsButtonOpensTheMenuWhoseRaceRowEntersAndFillsTheSelection) {
  ASSERT_TRUE(LobbySources::OpenMiniGamePopup) << "the menu's registration installs its opener";
  engine::SceneObject* area = world().create_object("Area");
  // The hub's handler is called directly on a bare component, so the test needs no built lobby
  // around it.
  area->add_component<AreaMainWindow>()->OnClickMinigame();
  Wipe();
  ASSERT_TRUE(gui().IsShowExistGUI<MiniGamePopup>());
  EXPECT_TRUE(drv::visible(std::string(kMenu) + "Race/Play"));
  EXPECT_TRUE(drv::visible(std::string(kMenu) + "Run/Play"));

  // Queued before the click; the three pairs come back as the units 10, 20 and 30 of the
  // selection.
  AnswerEnter(racescreentest::kOpenRace, {{10, 1}, {20, 2}, {30, 0}});
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kMenu) + "Race/Play"));
  EXPECT_FALSE(gui().IsShowExistGUI<RaceSelectPopup>()) << "not before the reply";
  Done();
  EXPECT_EQ(PathsSince(before), Paths{"/Race/Enter"});
  RaceSelectPopup* select = gui().Find<RaceSelectPopup>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->m_Title->paramList, std::optional<std::vector<std::string>>({"10"}));
  std::vector<int32_t> units;
  // Entries that are not shown are skipped, so spare ones in the list do not count.
  for (const auto& row : select->m_liPlayerSelectEntity)
    if (Shown(&row->object())) units.push_back(row->nUnitIndex);
  EXPECT_EQ(units, (std::vector<int32_t>{10, 20, 30}));
}

TEST_F(MiniGameMenu, TheRunRowOpensTheRunGameByItsName) {
  ASSERT_NE(gui().Show<MiniGamePopup>(GuiManager::ELayerType::Front, true), nullptr);
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kMenu) + "Run/Play"));
  Done();
  // The run game is opened without asking the server, so no request may appear in the log.
  EXPECT_EQ(PathsSince(before), Paths{});
  // The log holds the popup and method the menu asked for by name, and the exact match also rules
  // out a second opening.
  EXPECT_EQ(MainUserWindow::OpenedLog, std::vector<std::string>{"RunGamePopup::Initialize"});
}

TEST_F(MiniGameMenu, EachRankingButtonAsksItsGamesRankingThenOpensItsBoardBehindTheWipe) {
  const struct {
    const char* row;
    Area area;
    const char* path;
    RankingBoardType board;
  } cases[] = {
      {"Race", Area::Race, "/Race/Ranking", RankingBoardType::MINIGAME_RACE},
      {"Run", Area::RunGame, "/RunGame/Ranking", RankingBoardType::MINIGAME_RUN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The board opened by the case before would otherwise still be shown and fail the check that
    // none opens before the wipe.
    gui().HideGuiBaseAll(false);
    ASSERT_NE(gui().Show<MiniGamePopup>(GuiManager::ELayerType::Front, true), nullptr);
    // The player's rank 4 is not among the two listed ranks, so the player's own entry has to be
    // filled from myrank, while the board's source counts 2.
    Answer(
        c.area, Action::Ranking,
        R"("myrank":4,"myscore":30,"ranks":[{"playerid":1,"score":90},{"playerid":2,"score":60}])");
    const size_t before = game_.requests().size();
    ASSERT_TRUE(drv::click(std::string(kMenu) + c.row + "/Ranking"));
    Done();
    EXPECT_EQ(PathsSince(before), Paths{c.path});
    // The reply is in at this point, but the board waits for the page wipe that follows it.
    EXPECT_FALSE(gui().IsShowExistGUI<RankingBoardCategoryRankPopup>()) << "not before the wipe";
    Wipe();
    RankingBoardCategoryRankPopup* board = gui().Find<RankingBoardCategoryRankPopup>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->m_eBoardType, c.board);
    EXPECT_EQ(board->m_MyRankEntity->m_nRank, 4);
    EXPECT_EQ(board->SourceCount(), 2);
  }
}

TEST_F(MiniGameMenu, TheCloseButtonHidesTheMenuAndTheHelpButtonOpensTheMiniGamesHelp) {
  ASSERT_NE(gui().Show<MiniGamePopup>(GuiManager::ELayerType::Front, true), nullptr);
  ASSERT_TRUE(drv::click(std::string(kMenu) + "Close"));
  tick();
  EXPECT_FALSE(gui().IsShowExistGUI<MiniGamePopup>());
  // Closing has hidden the menu, so it is shown again before its help button can be clicked.
  ASSERT_NE(gui().Show<MiniGamePopup>(GuiManager::ELayerType::Front, true), nullptr);
  ASSERT_TRUE(drv::click(std::string(kMenu) + "Help"));
  tick();
  EXPECT_TRUE(gui().IsShowExistGUI<CommonStoryPopup>());
}

}  // namespace
