// The labyrinth's battle road through the UI driver against the loopback game server, on the
// battle sample set (its campaign heroes against the monsters of stage 1-1): a held die moves the
// hero onto a battle square (Maze/Dice), the battle popup's start enters the battle through the
// set-up, the headless runner fights it from the begin reply's seed (Maze/Begin) and sends its
// result (Maze/Finish), and the party then carries the battle's HP and MP. From the lobby's
// labyrinth building (Maze/Enter) the board itself plays the turn up to the battle popup, and the
// return from the battle reopens it: after a loss the hero is stunned on the unsettled square and
// the enemies keep their wounds; after the floor boss's defeat the finish effect covers the screen
// while the next floor is built.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "MazeBoardFixture.h"
#include "content/dungeon/labyrinth/MazeConditionText.h"
#include "content/dungeon/labyrinth/MazeHooks.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/base/strings.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "screens/dungeon/labyrinth/MazeBattleInfomationPopup.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/DungeonTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// A good reply with these members, of the reply kind the header names ("" for none).
gametest::Reply MazeRoadGood(const std::string& members, const char* kind = "") {
  gametest::Reply reply(200, "{\"result\":0" + (members.empty() ? "" : "," + members) + "}");
  if (*kind) reply.headers.emplace_back(kind, "1");
  return reply;
}

// A side of the labyrinth battle: the units in their places at level 30, with that HP.
std::string MazeRoadSide(const std::vector<int32_t>& units, int32_t hp) {
  std::string side;
  for (size_t slot = 0; slot < units.size() && slot < 5; ++slot) {
    if (units[slot] == 0) continue;
    side += (side.empty() ? "" : ",") + std::string(R"({"tableid":)") +
            std::to_string(units[slot]) + R"(,"grade":1,"level":30,"slot":)" +
            std::to_string(slot) + R"(,"hp":)" + std::to_string(hp) + "}";
  }
  return "[" + side + "]";
}

class MazeRoad : public testsupport::SampleSetTest {
 protected:
  void SetUp() override {
    SampleSetTest::SetUp();
    MazeBattleInfomationPopup::Register();
  }
  // Ticks the runner's world until no request is in flight.
  static void Settle() {
    for (int i = 0; i < 5000 && NetworkManager::Instance()->HttpClient().pending() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine::World::current()->tick();
    }
    engine::World::current()->tick();
  }
};

TEST_F(MazeRoad, ABattleSquaresPopupStartsTheFightThatTheRunnerFinishesThroughTheManager) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  const std::vector<int32_t> heroes(std::begin(headless::SampleLineUps::kHeroes),
                                    std::end(headless::SampleLineUps::kHeroes));
  const std::vector<int32_t> monsters =
      samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
  game.answer(Area::Maze, Action::Dice,
              MazeRoadGood(R"("dicevalue":4,"pos":6,"battleindex":1,"enemies":)" +
                               MazeRoadSide(monsters, 100000),
                           "ResMazeDice_Battle"));
  game.answer(Area::Maze, Action::Begin,
              MazeRoadGood(R"("randomseed":4242,"myheroes":)" + MazeRoadSide(heroes, 100000) +
                           R"(,"vsheroes":)" + MazeRoadSide(monsters, 100000)));
  game.answer(Area::Maze, Action::Finish, MazeRoadGood("", "ResMazeFinish_Victory"));

  headless::BattleOptions o;
  o.seed = 99;  // the begin reply's seed is the one that counts
  o.samples = samples;
  o.allies = heroes;
  o.maze = true;
  o.gameServer = http.url("");
  size_t shownEnemies = 0;
  o.enterMaze = [&] {
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    // The held die's move lands on the battle square and keeps its enemies.
    MazeManager::Instance()->Send_DiceRequest(4, false);
    Settle();
    ASSERT_NE(MazeManager::Instance()->GetEnemyBattleHeroList(), nullptr);
    // The board's landing opens the battle popup; its start enters the battle.
    auto* popup = GuiManager::Instance()->Show<MazeBattleInfomationPopup>(
        GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitMazeBattleByKey("ui_Popup_Maze_Tile_Battle_Title_1",
                               "ui_Popup_Maze_Tile_Battle_Desc_1");
    for (const auto& slot : popup->m_heroMazes)
      if (slot && slot->object().active_self()) ++shownEnemies;
    ASSERT_TRUE(drv::click(popup->object().find("Frame/BattleStart")));
  };
  std::vector<std::string> party;
  o.afterResult = [&](const std::function<void()>&) {
    for (const ConditionHeroData& e : MazeManager::Instance()->GetMazeHeroDataList())
      party.push_back(std::to_string(e.hero->heroid) + ":" + std::to_string(e.hpPercent));
  };

  headless::BattleOutcome out = headless::HeadlessBattle().Run(o);
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.seed, 4242);
  EXPECT_EQ(shownEnemies, static_cast<size_t>(std::count_if(monsters.begin(), monsters.end(),
                                                            [](int32_t id) { return id != 0; })));
  std::vector<std::string> paths;
  const auto requests = game.requests();
  for (const auto& r : requests) paths.push_back(r.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/Maze/Dice", "/Maze/Begin", "/Maze/Finish"}));
  ASSERT_EQ(requests.size(), 3u);
  const auto* finish = requests[2].as<ServerProtocol::ReqMazeFinish>();
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->win, out.win);
  EXPECT_EQ(finish->hpmps, out.hpmp);
  const auto asked = std::ranges::find(
      out.resultAsks,
      std::string("ResultPopup_Maze.") + (out.win ? "InitializeWin" : "InitializeLose") + " reply");
  EXPECT_NE(asked, out.resultAsks.end());
  // Hero k + 1 stands in slot k: the party carries part 2k of the battle's text as its HP.
  const std::vector<std::string> parts = engine::split(out.hpmp, ';');
  ASSERT_EQ(parts.size(), 20u);
  std::vector<std::string> expected;
  for (size_t k = 0; k < heroes.size() && k < 5; ++k)
    if (heroes[k] != 0) expected.push_back(std::to_string(k + 1) + ":" + parts[2 * k]);
  std::sort(party.begin(), party.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(party, expected);
}

// The board's road: the labyrinth entered from the lobby's building on floor 3 of course 1 (UP 5,
// RIGHT 5, DOWN 5: the floor boss on square 14), a second floor on course 2 (RIGHT 4).
class MazeBoardRoad : public MazeRoad {
 protected:
  static constexpr const char* kMazeBuilding = "Back/AreaMainWindow/Maze";
  static constexpr const char* kTiles = "[0,1,1,1,1,1,2,1,1,1,1,1,1,1,0]";

  void SetUp() override {
    MazeRoad::SetUp();
    MazeWindow::Register();
    MainUserWindow::Register();
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    testsupport::OwnTable(group->MazeCourseTable);
    mazeboardtest::AddCourses(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    // As the scene change from the lobby does: the entry request, then the board, which knows it
    // came from the lobby.
    LobbySources::GotoMazeScene = [] {
      MazeManager::Instance()->Send_RequestMazeEnter([] {
        MazeManager::Instance()->SetPrevSceneName("Main");
        GuiManager::Instance()->Show<MazeWindow>(GuiManager::ELayerType::Front, true);
      });
    };
  }
  void TearDown() override {
    LobbySources::GotoMazeScene = nullptr;
    MainUserWindow::OpenedLog.clear();
  }

  // Runs the world's frames (waiting out the requests in flight) until pred holds; false when it
  // never does within the frames.
  static bool RunUntil(const std::function<bool()>& pred, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (pred()) return true;
      if (NetworkManager::Instance()->HttpClient().pending() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine::World::current()->tick();
    }
    return pred();
  }
  static MazeBattleInfomationPopup* BattlePopup() {
    auto* popup = GuiManager::Instance()->Find<MazeBattleInfomationPopup>();
    return popup && popup->object().active_self() ? popup : nullptr;
  }
  // The lobby's labyrinth building opens the board, whose held die (the only one) is tapped once
  // its entry is over; the move lands on the battle square, whose popup's start enters the
  // battle.
  void EnterAndFight() {
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    ASSERT_TRUE(MazeManager::Instance()->Initialize());
    GuiManager* gui = GuiManager::Instance();
    ASSERT_NE(gui->Show<AreaMainWindow>(GuiManager::ELayerType::Back, true), nullptr);
    ASSERT_TRUE(drv::click(kMazeBuilding));
    ASSERT_TRUE(RunUntil([gui] { return gui->Find<MazeWindow>() != nullptr; }));
    MazeWindow* board = gui->Find<MazeWindow>();
    EXPECT_EQ(MazeManager::Instance()->GetPrevSceneName(), "Main");
    ASSERT_TRUE(RunUntil([board] { return !board->IsWaitDice(); }));
    MazeDice* die = board->m_diceGroup->m_diceList[0].get();
    ASSERT_TRUE(die->object().active_self());
    ASSERT_TRUE(drv::click(&die->object()));
    ASSERT_TRUE(RunUntil([] { return BattlePopup() != nullptr; }));
    for (const auto& slot : BattlePopup()->m_heroMazes)
      if (slot && slot->object().active_self()) ++shownEnemies;
    ASSERT_TRUE(drv::click(BattlePopup()->object().find("Frame/BattleStart")));
  }
  // The scene change back from the battle: the board again, with "Battle" as the scene before.
  static MazeWindow* Reopen() {
    GuiManager* gui = GuiManager::Instance();
    gui->Hide<MazeWindow>();
    MazeManager::Instance()->SetPrevSceneName("Battle");
    return gui->Show<MazeWindow>(GuiManager::ELayerType::Front, true);
  }
  // The road's replies: the entry on floor 3 of course 1 with the hero settled on `from` holding
  // `die`, the move onto the battle square `from + die` (battle `battleIndex`), the begin with the
  // heroes' and the monsters' HP, and the finish.
  void AnswerTheRoad(gametest::LoopbackGameServer& game, int32_t from, int32_t die,
                     int32_t battleIndex, int32_t heroHp, int32_t monsterHp,
                     gametest::Reply finish) {
    game.answer(Area::Maze, Action::Enter,
                MazeRoadGood(R"("maze":{"step":3,"courseid":1,"tileids":)" + std::string(kTiles) +
                             R"(,"pos":)" + std::to_string(from) +
                             R"(,"tiledone":true,"history":[]},"dicevalues":[)" +
                             std::to_string(die) + "]"));
    game.answer(Area::Maze, Action::Dice,
                MazeRoadGood(R"("dicevalue":)" + std::to_string(die) + R"(,"pos":)" +
                                 std::to_string(from + die) + R"(,"battleindex":)" +
                                 std::to_string(battleIndex) + R"(,"enemies":)" +
                                 MazeRoadSide(monsters, monsterHp),
                             "ResMazeDice_Battle"));
    game.answer(Area::Maze, Action::Begin,
                MazeRoadGood(R"("randomseed":4242,"myheroes":)" + MazeRoadSide(heroes, heroHp) +
                             R"(,"vsheroes":)" + MazeRoadSide(monsters, monsterHp)));
    game.answer(Area::Maze, Action::Finish, std::move(finish));
  }
  headless::BattleOptions Options(const std::string& server) {
    headless::BattleOptions o;
    o.samples = samples;
    o.allies = heroes;
    o.maze = true;
    o.gameServer = server;
    return o;
  }
  std::vector<std::string> Paths(const gametest::LoopbackGameServer& game) const {
    std::vector<std::string> paths;
    for (const auto& r : game.requests()) paths.push_back(r.path);
    return paths;
  }

  const std::vector<int32_t> heroes{std::begin(headless::SampleLineUps::kHeroes),
                                    std::end(headless::SampleLineUps::kHeroes)};
  const std::vector<int32_t> monsters =
      samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
  size_t shownEnemies = 0;
};

TEST_F(MazeBoardRoad, ALostBattleReopensTheBoardWithTheHeroStunnedAndTheEnemiesWounded) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  // A held 4 from square 2 lands on the battle square 6; the heroes enter nearly beaten.
  AnswerTheRoad(game, 2, 4, 1, 1, 100000, MazeRoadGood("", "ResMazeFinish_Defeat"));

  headless::BattleOptions o = Options(http.url(""));
  o.enterMaze = [&] { EnterAndFight(); };
  std::string heroClip;
  float heroSpeed = 0;
  bool settled = true;
  int32_t heroSquare = -1;
  std::vector<int32_t> enemyHp;
  o.afterResult = [&](const std::function<void()>&) {
    MazeWindow* board = Reopen();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(RunUntil([] { return !MazeManager::Instance()->GetIsShowBattleEffect(); }, 600));
    heroClip = board->m_heroCharacter->starting_animation;
    heroSpeed = board->m_heroCharacter->time_scale;
    settled = MazeManager::Instance()->GetIsTileDone();
    heroSquare = MazeManager::Instance()->GetHeroPositionIndex();
    for (const auto& enemy : *MazeManager::Instance()->GetEnemyBattleHeroList())
      enemyHp.push_back(enemy ? enemy->hp : -1);
  };

  const headless::BattleOutcome out = headless::HeadlessBattle().Run(o);
  ASSERT_TRUE(out.decided);
  EXPECT_FALSE(out.win);
  EXPECT_EQ(Paths(game),
            (std::vector<std::string>{"/Maze/Enter", "/Maze/Dice", "/Maze/Begin", "/Maze/Finish"}));
  EXPECT_EQ(shownEnemies, static_cast<size_t>(std::count_if(monsters.begin(), monsters.end(),
                                                            [](int32_t id) { return id != 0; })));
  EXPECT_EQ(heroClip, "cc_stun");
  EXPECT_FLOAT_EQ(heroSpeed, 1.5f);
  EXPECT_FALSE(settled);
  EXPECT_EQ(heroSquare, 6);
  // Enemy k keeps the HP of its part of the battle's text, below the 100000 it entered with.
  const std::vector<std::string> parts = engine::split(out.hpmp, ';');
  ASSERT_EQ(parts.size(), 20u);
  ASSERT_FALSE(enemyHp.empty());
  bool wounded = false;
  for (size_t k = 0; k < enemyHp.size(); ++k) {
    EXPECT_EQ(std::to_string(enemyHp[k]), parts[MazeConditionText::kEnemyPartsBegin + 2 * k]) << k;
    wounded = wounded || enemyHp[k] < 100000;
  }
  EXPECT_TRUE(wounded);
}

TEST_F(MazeBoardRoad, AWonFloorBossPlaysTheFinishEffectAndTheNextFloorIsBuiltUnderTheFade) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  // A held 1 from square 13 lands on the floor boss's square 14; the boss's side enters nearly
  // beaten, and the victory's board is floor 4 on course 2.
  AnswerTheRoad(game, 13, 1, 2, 100000, 1,
                MazeRoadGood(R"("maze":{"step":4,"courseid":2,"tileids":[0,1,1,0],"pos":0,)"
                             R"("tiledone":true,"clear":false})",
                             "ResMazeFinish_Victory"));

  headless::BattleOptions o = Options(http.url(""));
  o.enterMaze = [&] { EnterAndFight(); };
  bool ended = false;
  bool coveredWhileBuilt = false;
  int32_t floorWhileCovered = 0;
  bool fadeGone = false;
  int32_t squares = 0;
  int32_t heroSquare = -1;
  o.afterResult = [&](const std::function<void()>&) {
    engine::Connection heard = MazeHooks::OnEndFinishEffect.add([&ended] { ended = true; });
    engine::Connection built = MazeManager::OnNewMazeCreate.add([&] {
      floorWhileCovered = MazeManager::Instance()->GetMazeStepNumber();
      if (MazeWindow* board = GuiManager::Instance()->Find<MazeWindow>())
        coveredWhileBuilt = board->m_fadeTween->object().active_self();
    });
    MazeWindow* board = Reopen();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ended; }, 600));
    ASSERT_TRUE(RunUntil([&] { return !board->m_fadeTween->object().active_self(); }, 600));
    fadeGone = true;
    heroSquare = MazeManager::Instance()->GetHeroPositionIndex();
    for (int32_t i = 0; i < board->ViewCount(); ++i)
      if (board->TileAt(i)->object().active_self()) ++squares;
    MazeHooks::OnEndFinishEffect.remove(heard);
    MazeManager::OnNewMazeCreate.remove(built);
  };

  const headless::BattleOutcome out = headless::HeadlessBattle().Run(o);
  ASSERT_TRUE(out.decided);
  EXPECT_TRUE(out.win);
  // The floor's end also asks for the new quests.
  EXPECT_EQ(Paths(game), (std::vector<std::string>{"/Maze/Enter", "/Maze/Dice", "/Maze/Begin",
                                                   "/Maze/Finish", "/Quest/New"}));
  EXPECT_TRUE(ended);
  EXPECT_EQ(floorWhileCovered, 4);
  EXPECT_TRUE(coveredWhileBuilt);
  EXPECT_TRUE(fadeGone);
  EXPECT_EQ(heroSquare, 0);
  EXPECT_EQ(squares, 4);  // course 2's four squares; the first floor's others are hidden
}

}  // namespace
