// A labyrinth battle's finish through the labyrinth manager: the request it sends, the party's
// carried HP and MP taken from the battle's condition text before the battle gets the reply, and
// a refused finish that comes back to the battle with its failure.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SetupFixture.h"
#include "battle/BattleResultServices.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "net/protocol/MazeRecords.h"

namespace {

using setuptest::Action;
using setuptest::Area;
namespace DB = DataStorage::DATA_BATTLE;

class MazeFinishTest : public setuptest::SetupTest {
 protected:
  // The base set-up must run first: it fills the hero list from which the labyrinth party is
  // taken. The troop is stored as 12, 11, the reverse of the hero list, so values handed out in
  // the wrong order would show.
  void SetUp() override {
    SetupTest::SetUp();
    MazeManager::Instance()->UpdateHeroList(nullptr);  // heroes 11 and 12, whole
    DB::SetTroop(DB::TroopModeType::MAZE,
                 MakeSharedList<std::optional<Battle::HeroSelectValue>>(
                     {Battle::HeroSelectValue(12), Battle::HeroSelectValue(11)}));
  }
  // The callback writes into the local `got`, so Done() has to settle the call before the function
  // returns. "none" is a marker: it is still there if no reply came.
  BattleResultServices::FinishReply Finish(bool win, std::string hpmp) {
    BattleResultServices::FinishRequest request;
    request.operation = "MazeManager::Send_FinishBattle";
    request.win = win;
    request.replay = "replay";
    request.powerAlly = 900;
    request.hpmp = std::move(hpmp);
    BattleResultServices::FinishReply got;
    got.errorKey = "none";
    EXPECT_TRUE(SendBattleFinishThroughNetwork(
        request, [&](const BattleResultServices::FinishReply& r) { got = r; }));
    Done();
    return got;
  }
};

TEST_F(MazeFinishTest, TheFinishSendsItsFieldsAndTheTroopCarriesTheHpAndMpOfItsText) {
  // The reply is built by hand because Answer() cannot add a header.
  gametest::Reply reply(200,
                        "{\"result\":0,\"table\":\"" + std::string(setuptest::kDigest) + "\"}");
  reply.headers.emplace_back("ResMazeFinish_Victory", "1");
  game_.answer(Area::Maze, Action::Finish, reply);
  const BattleResultServices::FinishReply got = Finish(true, "700;70;300;30");
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(got.recordType, &typeid(ServerProtocol::ResMazeFinish));
  ASSERT_FALSE(Requests().empty());
  // Requests() returns a copy of the list, so the last request is copied out; a reference into
  // that temporary would dangle.
  const gametest::ServerRequest sent = Requests().back();
  EXPECT_EQ(sent.path, "/Maze/Finish");
  // The comparison covers order as well as content: the flag is written "True" and the token comes
  // last.
  EXPECT_EQ(sent.fields, (gametest::Fields{{"lcp", "900"},
                                           {"win", "True"},
                                           {"playdata", "replay"},
                                           {"hpmps", "700;70;300;30"},
                                           {"token", std::string(nettest::kToken)}}));
  const MazeManager& maze = *MazeManager::Instance();
  // The text holds HP and MP in turn for each troop position. Position one is hero 12 with 700 and
  // 70, position two hero 11 with 300 and 30.
  EXPECT_EQ(maze.FindMazeHeroData(12)->hpPercent, 700);
  EXPECT_EQ(maze.FindMazeHeroData(12)->mpPercent, 70);
  EXPECT_EQ(maze.FindMazeHeroData(11)->hpPercent, 300);
  EXPECT_EQ(maze.FindMazeHeroData(11)->mpPercent, 30);
  EXPECT_TRUE(maze.GetIsTileDone());
}

// The text is all zeros, so applying it in spite of the refusal would drop hero 12 from full HP to
// 0.
TEST_F(MazeFinishTest, ARefusedFinishComesBackToTheBattleAndChangesNothing) {
  game_.answer_result(Area::Maze, Action::Finish, 5);
  const BattleResultServices::FinishReply got = Finish(false, "0;0;0;0");
  EXPECT_FALSE(got.ok);
  EXPECT_NE(got.errorKey, "none");
  EXPECT_EQ(MazeManager::Instance()->FindMazeHeroData(12)->hpPercent,
            ZKShare::Define::GameValue::MAX_HP_RATIO);
}

}  // namespace
