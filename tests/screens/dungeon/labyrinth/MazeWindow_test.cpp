// The labyrinth board through the UI driver against the loopback game server: the board entered
// with Maze/Enter (title, boss counter, step numbers, countdown, squares, flags, the hero's
// square and figure), a second shorter floor, the pinch zoom, the walk's timing and arc, the draw
// order, the back key, the expiry box, and the board's bad input.

#include "screens/dungeon/labyrinth/MazeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeBoardFixture.h"
#include "engine/base/log.h"
#include "engine/ui/driver.h"
#include "ui/popups/ConfirmPopup.h"

namespace mazeboardtest {
namespace {

namespace drv = engine::ui::driver;
using T = TILE_TYPE;

// The squares whose step number shows, by the number's place over its square.
std::vector<int32_t> NumberedSquares(const MazeWindow& w) {
  std::vector<int32_t> out;
  for (const auto& ref : w.m_tileNumbers) {
    if (!ref->object().active_self()) continue;
    const engine::Vec3 at = ref->object().transform().local_position();
    for (int32_t i = 0; i < w.ViewCount(); ++i) {
      const engine::Vec3 tile = w.TileAt(i)->object().transform().local_position();
      if (at.x == tile.x && at.y == tile.y + MazeWindow::kNumberHeight) out.push_back(i);
    }
  }
  return out;
}

TEST_F(MazeBoardTest, TheEnteredFloorOpensOnTheHerosSquare) {
  Enter(2);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(drv::visible("Front/MazeWindow/Board"));
  EXPECT_EQ(window->m_titleText->Key(), "ui_localize_maze");
  EXPECT_EQ(*window->m_titleText->paramList, std::vector<std::string>{"3"});
  EXPECT_EQ(window->m_bossLeftCountText->GetText(), "4");
  EXPECT_EQ(NumberedSquares(*window), (std::vector<int32_t>{3, 4, 5, 6}));
  // Half a minute before 2024-03-04 12:00, resets every three days from 2020-01-06: the next is
  // 2024-03-06 00:00.
  EXPECT_EQ(window->m_mazeResetText->Key(), "ui_localize_reset_time_maze");
  EXPECT_EQ(*window->m_mazeResetText->paramList, (std::vector<std::string>{"01", "12", "00"}));

  ASSERT_EQ(window->ViewCount(), 15);
  MazeManager& maze = *MazeManager::Instance();
  for (int32_t i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Tile(i)->object().active_self());
    // The hero's square stands pressed down.
    const float pressed = i == 2 ? DefineMaze::WALK_CENTER_TIME * DefineMaze::HERO_WEIGHT : 0.0f;
    EXPECT_EQ(At(&Tile(i)->object()), (maze.GetTilePosition(i) - engine::Vec3{0, pressed, 0}));
    EXPECT_EQ(Tile(i)->GetTileType(), maze.GetTileType(i));
    // The squares behind the hero are grey.
    EXPECT_EQ(Tile(i)->m_tileImage->Parent()->color == MazeTileObject::kPassedColor, i < 2);
  }
  EXPECT_EQ(Tile(0)->m_tileImage->GetImageName(), DefineMaze::START_UP_TILE_NAME);
  EXPECT_EQ(Tile(8)->m_iconImage->GetImageName(), "Coin_Big1");
  // Flags stand ahead of the hero only, on the battle square and the finish square, in the
  // board's object layer.
  for (int32_t i : {6, 14}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Tile(i)->m_tileObjectParent->object().parent(), window->m_tileObjectParent.get());
    EXPECT_EQ(Tile(i)->m_tileObjectParent->object().child_count(), 1);
  }
  EXPECT_EQ(Tile(3)->m_tileObjectParent->object().parent(), &Tile(3)->object());
  EXPECT_EQ(At(window->m_heroParent.get()), maze.GetTilePosition(2));
  EXPECT_EQ(window->m_heroCharacter->data_name(), "knight");
  EXPECT_EQ(window->m_heroCharacter->starting_animation, "idle");
  // Square 3 lies up and left (UP): the hero faces left.
  EXPECT_EQ(window->m_heroParent->transform().local_scale(), window->m_heroLeftLook);
  EXPECT_FALSE(window->IsWaitDice());
  EXPECT_FALSE(window->m_enemyParent->active_self());
}

// The board destroyed while shown (the client's quit) goes without an error: the flags its
// squares moved into its object layer are not put back under squares that are going.
TEST_F(MazeBoardTest, ABoardDestroyedWhileShownTakesItsFlagsWithIt) {
  Enter(2);
  ASSERT_TRUE(Open());
  ASSERT_EQ(Tile(6)->m_tileObjectParent->object().parent(), window->m_tileObjectParent.get());
  std::vector<std::string> errors;
  const uint64_t listener =
      engine::log::add_listener([&errors](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
      });
  engine::destroy(&window->object());
  window = nullptr;
  tick();
  engine::log::remove_listener(listener);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(MazeBoardTest, TheBossCounterAndStepNumbersFollowTheFirstBattleSquare) {
  struct Case {
    int32_t hero;
    bool settled;
    const char* counter;
    std::vector<int32_t> numbered;
  };
  // Fifteen squares, the first battle square at 6; six step numbers.
  const Case cases[] = {
      {2, true, "4", {3, 4, 5, 6}},
      {6, false, "", {}},
      {6, true, "8", {7, 8, 9, 10, 11, 12}},
      {10, true, "4", {11, 12, 13, 14}},
      {13, true, "1", {14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    Enter(c.hero, c.settled);
    Open();
    EXPECT_EQ(window->m_bossLeftCountText->GetText(), c.counter);
    EXPECT_EQ(NumberedSquares(*window), c.numbered);
    GuiManager::Instance()->Hide<MazeWindow>();
    tick();
  }
}

TEST_F(MazeBoardTest, TheCountdownReadsDaysHoursAndMinutesThenSeconds) {
  struct Case {
    double seconds;
    const char* key;
    std::vector<std::string> params;
  };
  const Case cases[] = {
      {86400.0 + 300.0, "ui_localize_reset_time_maze", {"01", "00", "05"}},
      {2 * 86400.0 + 3 * 3600.0 + 4 * 60.0, "ui_localize_reset_time_maze", {"02", "03", "04"}},
      {61.0, "ui_localize_reset_time_maze", {"00", "00", "01"}},
      {60.0, "ui_localize_maze_end_time_sec", {"60.00"}},
      {59.5, "ui_localize_maze_end_time_sec", {"59.50"}},
      {45.0, "ui_localize_maze_end_time_sec", {"45.00"}},
      {-3.0, "ui_localize_maze_end_time_sec", {"0.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const auto [key, params] = MazeWindow::ResetTimeText(c.seconds);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(params, c.params);
  }
  // On the board the text follows the clock each frame.
  Enter(2);
  Open();
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-05T23:59:15"));
  window->UpdateMazeResetTime();
  EXPECT_EQ(window->m_mazeResetText->Key(), "ui_localize_maze_end_time_sec");
  EXPECT_EQ(*window->m_mazeResetText->paramList, std::vector<std::string>{"45.00"});
  tick();
  EXPECT_EQ(*window->m_mazeResetText->paramList, std::vector<std::string>{"44.98"});
}

TEST_F(MazeBoardTest, ASecondShorterFloorKeepsItsSurplusViewsHidden) {
  Enter(2);
  Open();
  ASSERT_EQ(window->ViewCount(), 15);
  std::vector<MazeTileObject*> first;
  for (int32_t i = 0; i < 15; ++i) first.push_back(Tile(i));
  Enter(0, true, "[0,1,1,0]", 2);
  tick();
  ASSERT_EQ(window->ViewCount(), 15);
  for (int32_t i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Tile(i), first[static_cast<size_t>(i)]);
    EXPECT_EQ(Tile(i)->object().active_self(), i < 4);
  }
  EXPECT_EQ(Tile(0)->m_tileImage->GetImageName(), DefineMaze::START_RIGHT_TILE_NAME);
  // No flag of the first floor is left.
  EXPECT_EQ(Tile(6)->m_tileObjectParent->object().child_count(), 0);
}

TEST_F(MazeBoardTest, APinchZoomsWithinItsBoundsAndStoresTheZoom) {
  DataStorage::DATA_MAZE::SetZoomValue(0.5f);
  Enter(2);
  Open();
  EXPECT_FLOAT_EQ(window->m_zoomValue, 0.7f);
  EXPECT_FLOAT_EQ(DataStorage::DATA_MAZE::GetZoomValue(), 0.7f);
  EXPECT_EQ(window->m_mazeParent->transform().local_scale(), (engine::Vec3{0.7f, 0.7f, 1.0f}));

  using engine::ui::InputSim;
  // Two fingers 100 apart, then 220 apart: +120 units in one frame of 1/60 s.
  InputSim::touches({{400, 900}, {500, 900}});
  tick();
  EXPECT_FALSE(window->m_mazeScrollRect->horizontal);
  InputSim::touches({{340, 900}, {560, 900}});
  tick();
  EXPECT_NEAR(window->m_zoomValue, 0.7f + 120.0f * 0.05f / 60.0f, 1e-5f);
  EXPECT_NEAR(DataStorage::DATA_MAZE::GetZoomValue(), window->m_zoomValue, 1e-6f);
  // Far apart: clamped at 1.
  InputSim::touches({{0, 900}, {1080, 900}});
  tick();
  InputSim::touches({{-3000, 900}, {4000, 900}});
  tick();
  EXPECT_FLOAT_EQ(window->m_zoomValue, 1.0f);
  // Lifted: scrolling is back.
  InputSim::touches({});
  tick();
  EXPECT_TRUE(window->m_mazeScrollRect->horizontal);
  EXPECT_TRUE(window->m_mazeScrollRect->vertical);

  // While busy a pinch does nothing.
  window->WaitDiceStart(false);
  InputSim::touches({{400, 900}, {500, 900}});
  tick();
  InputSim::touches({{450, 900}, {460, 900}});
  tick();
  EXPECT_FLOAT_EQ(window->m_zoomValue, 1.0f);
  InputSim::touches({});
}

TEST_F(MazeBoardTest, AWalkTakesHalfAStepPlusAStepPerSquareWithTheCameraAhead) {
  struct Case {
    bool fast;
    double lead, steps;  // seconds
  };
  for (const Case& c : {Case{false, 0.2, 1.2}, Case{true, 0.15, 0.9}}) {
    SCOPED_TRACE(c.fast);
    DataStorage::DATA_MAZE::SetFast(c.fast);
    // Square 6 plain, so that the landing plays no attack.
    Enter(3, true, kBattleAt7);
    Open();
    joins.clear();
    const engine::Vec3 cameraAt6 = window->GetTileLocalPositionToCamera(6);
    window->MoveHero(3, 6);
    EXPECT_TRUE(window->IsWaitDice());
    EXPECT_FALSE(window->m_mazeScrollRect->vertical);
    // The camera reaches square 6 after three steps, half a step before the hero lands there.
    Run(c.steps + 4.0 / 60.0);
    EXPECT_TRUE(Near(At(window->m_mazeCamera.get()), cameraAt6, 0.5f));
    EXPECT_FALSE(Near(At(window->m_heroParent.get()), At(&Tile(6)->object())));
    EXPECT_TRUE(joins.empty());
    Run(c.lead - 6.0 / 60.0);
    EXPECT_TRUE(window->IsWaitDice());
    Run(5.0 / 60.0);
    EXPECT_FALSE(window->IsWaitDice());
    Run(5.0 / 60.0);
    // On the square's resting place (the square itself sank under the hero).
    EXPECT_EQ(At(window->m_heroParent.get()), MazeManager::Instance()->GetTilePosition(6));
    EXPECT_LT(Tile(6)->GetHeight(), 0.0f);
    EXPECT_EQ(joins, std::vector<int32_t>{6});
    EXPECT_EQ(window->m_heroCharacter->starting_animation, "idle");
    GuiManager::Instance()->Hide<MazeWindow>();
    tick();
  }
}

TEST_F(MazeBoardTest, AHopArcsAboveTheLineTowardsItsTarget) {
  struct Case {
    const char* what;
    engine::Vec3 start, target;
    float t;
    engine::Vec3 expected;
  };
  const Case cases[] = {
      {"lower left, half way: 40 left of and 40 above the midpoint",
       {0, 0, 0},
       {-138, -72, 0},
       0.5f,
       {-69 - 40, -36 + 40, 0}},
      {"upper right, half way", {0, 0, 0}, {138, 72, 0}, 0.5f, {69 + 40, 36 + 40, 0}},
      {"a quarter: the arc rises with t", {0, 0, 0}, {100, 0, 0}, 0.25f, {25 + 20, 20, 0}},
      {"three quarters: it falls with 1 - t", {0, 0, 0}, {100, 0, 0}, 0.75f, {75 + 20, 20, 0}},
      {"the same x counts as not right: the arc leans left",
       {0, 0, 0},
       {0, 100, 0},
       0.5f,
       {-40, 50 + 40, 0}},
      {"z stays 0", {0, 0, 5}, {100, 0, 9}, 0.5f, {50 + 40, 40, 0}},
      {"from t = 1 exactly on the target", {0, 0, 0}, {100, 50, 3}, 1.2f, {100, 50, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Near(MazeWindow::HopPosition(c.start, c.target, c.t), c.expected));
  }
}

TEST_F(MazeBoardTest, SquaresBelowAreDrawnInFrontAndStandingObjectsByHeight) {
  // Course 1 runs UP 5 (squares 0-4), RIGHT 5 (5-9), DOWN 5 (10-14).
  Enter(2);
  Open();
  std::vector<int32_t> order;
  for (engine::SceneObject* child : window->m_mazeParent->children())
    if (auto* tile = child->get_component<MazeTileObject>()) order.push_back(tile->GetIndex());
  // UP and RIGHT from the last square down, then DOWN and LEFT from the first up.
  EXPECT_EQ(order, (std::vector<int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11, 12, 13, 14}));
  // The layers of particles, standing objects and numbers draw above every square.
  const auto& children = window->m_mazeParent->children();
  ASSERT_GE(children.size(), 3u);
  EXPECT_EQ(children[children.size() - 1], &window->m_tileNumberParent->object());
  EXPECT_EQ(children[children.size() - 2], window->m_tileObjectParent.get());
  EXPECT_EQ(children[children.size() - 3], window->m_tileParticleParent.get());
  // Standing objects: the highest first; the enemy right before the hero.
  window->ShowEnemyCharacter(300, 3);
  window->UpdateSortObjects();
  std::vector<float> heights;
  std::vector<engine::SceneObject*> objects = window->m_tileObjectParent->children();
  for (engine::SceneObject* o : objects) heights.push_back(o->transform().local_position().y);
  EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend()));
  const int hero = window->m_heroParent->sibling_index();
  EXPECT_EQ(window->m_enemyParent->sibling_index(), hero - 1);
}

TEST_F(MazeBoardTest, TheBackKeyWaitsForAHopClosesAPopupAndElseLeavesForTheLobby) {
  Enter(3);
  Open();
  window->MoveHero(3, 4);
  Run(0.3);
  MazeWindow::OnRequestEscape.raise();
  EXPECT_EQ(lobby, 0);
  Run(1.0);
  ASSERT_FALSE(window->IsWaitDice());
  GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                                         {"title", "text"});
  tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  MazeWindow::OnRequestEscape.raise();
  tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  EXPECT_EQ(lobby, 0);
  MazeWindow::OnRequestEscape.raise();
  EXPECT_EQ(lobby, 1);
  // The exit button: not while loading or busy.
  loading = true;
  ASSERT_TRUE(drv::click("Front/MazeWindow/Exit"));
  EXPECT_EQ(lobby, 1);
  loading = false;
  ASSERT_TRUE(drv::click("Front/MazeWindow/Exit"));
  EXPECT_EQ(lobby, 2);
}

TEST_F(MazeBoardTest, TheExpiryBoxWaitsForTheWalkAndLeadsToTheLobbyFromTheLabyrinthOnly) {
  for (const char* where : {"Maze", "Main"}) {
    SCOPED_TRACE(where);
    lobby = 0;
    scene = "Maze";
    Enter(3, true, kBattleAt7);
    MazeManager::Instance()->m_isExpireMaze = true;
    Open();
    window->MoveHero(3, 6);
    Run(1.1);
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
    Run(0.5);
    ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
    EXPECT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "ConfirmPopup");
    scene = where;
    GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
    tick();
    EXPECT_EQ(lobby, std::string(where) == "Maze" ? 1 : 0);
    GuiManager::Instance()->Hide<MazeWindow>();
    tick();
  }
}

TEST_F(MazeBoardTest, BadCoursesAreDataFaultsNotIndexesPastAList) {
  // No squares: nothing laid out and no figure.
  Answer(
      Area::Maze, Action::Enter,
      R"("maze":{"step":1,"courseid":9,"tileids":[],"pos":0,"tiledone":true,"history":[]},"dicevalues":[])");
  MazeManager::Instance()->Send_RequestMazeEnter(nullptr);
  Done();
  Open();
  EXPECT_EQ(window->ViewCount(), 0);
  EXPECT_FALSE(window->m_heroParent->active_self());
  EXPECT_NE(std::find_if(log_.begin(), log_.end(),
                         [](const std::string& l) {
                           return l.find("course of no squares") != std::string::npos;
                         }),
            log_.end());
  GuiManager::Instance()->Hide<MazeWindow>();
  tick();
  // A hero past the course stands on the last square; a player icon without a unit row hides
  // the figure.
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":")" + std::string(nettest::kToken) +
          R"(","now":"2024-03-04T12:00:00","basic":{"playerid":7,"profileids":"999;1;1"}})"));
  Enter(40);
  Open();
  EXPECT_EQ(At(window->m_heroParent.get()), MazeManager::Instance()->GetTilePosition(14));
  EXPECT_TRUE(window->m_heroParent->active_self());
  EXPECT_FALSE(window->m_heroCharacter->object().active_self());
}

}  // namespace
}  // namespace mazeboardtest
