// The labyrinth's battle road through the UI driver against the loopback game server, on the
// battle sample set (its campaign heroes against the monsters of stage 1-1): a held die moves the
// hero onto a battle square (Maze/Dice), the battle popup's start enters the battle through the
// set-up, the headless runner fights it from the begin reply's seed (Maze/Begin) and sends its
// result (Maze/Finish), and the party then carries the battle's HP and MP.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/base/strings.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "screens/dungeon/labyrinth/MazeBattleInfomationPopup.h"
#include "support/AudioClips.h"
#include "support/net/LoopbackGameServer.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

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

}  // namespace
