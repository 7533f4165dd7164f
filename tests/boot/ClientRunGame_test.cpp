// The run game's hooks as start-up installs them: the login's first data from the loopback game
// server reach the run game's manager (today's amounts, the heroes' rest times from their run
// records, the time they are of), the lobby's mini-game dot asks it whether any run is recorded,
// and the run game bundle's templates find their builders. A hook start-up forgets fails here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "boot/ClientServerWorld.h"
#include "content/minigames/Define_RunGame.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"

namespace {

using gametest::Action;
using gametest::Area;
using testsupport::At;

// Heroes rest an hour after a run.
class ClientRunGame : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddConfigRows(*group, {{"Run.HeroInitTime", "3600"}});
    return group;
  }
  // The first data with these members and the attendance call it asks for, both answered.
  void FirstData(const std::string& members) {
    Answer(Area::Account, Action::First, members);
    Answer(Area::Account, Action::UpdateAttend, "");
    AccountManager::Instance()->Send_AccountFirst(nullptr);
    Done();
  }
  static RunGameManager& game() { return *RunGameManager::Instance(); }
};

TEST_F(ClientRunGame, TheLoginsFirstDataReachTheRunGameAndItsDot) {
  ASSERT_TRUE(AccountRequestHooks::RunGame) << "no login step of the run game installed";
  ASSERT_TRUE(RedDotSources::RunGameReddot) << "no run game dot installed";
  const engine::DateTime now = At(2024, 3, 5, 12);
  TimeManager::Instance()->SetBaseTime(now);
  EXPECT_TRUE(RedDotSources::RunGameReddot()) << "no run recorded before the login";

  // Hero 101 ran 1000 s ago and rests 2600 s more; hero 102 ran two hours ago and rests no more.
  FirstData(R"("rungameamounts":[3,1,0,2],"runheroes":[)"
            R"({"heroid":101,"time":"2024-03-05T11:43:20"},)"
            R"({"heroid":102,"time":"2024-03-05T10:00:00"}])");
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{3, 1, 0, 2}));
  ASSERT_EQ(game().liRunHeroSpanTime.size(), 1u);
  EXPECT_EQ(game().liRunHeroSpanTime[0].tableID, 101);
  // The loopback server's round trip takes a few frames of the server clock.
  EXPECT_NEAR(game().liRunHeroSpanTime[0].remainCooltime, 2600, 1);
  EXPECT_NEAR((game().LatestDateTime - now).total_seconds(), 0, 1);
  EXPECT_FALSE(RedDotSources::RunGameReddot()) << "a run is recorded";

  // A later login without amounts or records: four zeros, the rest times kept, the dot back.
  FirstData("");
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>(4, 0)));
  EXPECT_EQ(game().liRunHeroSpanTime.size(), 1u) << "a missing record list leaves the rest times";
  EXPECT_TRUE(RedDotSources::RunGameReddot());

  // An empty record list: no run recorded either.
  FirstData(R"("rungameamounts":[1,1,1,1],"runheroes":[])");
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_TRUE(RedDotSources::RunGameReddot());
}

TEST_F(ClientRunGame, TheRunGameBundlesTemplatesAreBuiltByTheClient) {
  std::vector<std::string> names{std::string(Define_RunGame::RUNGAME_UNIT_NAME)};
  for (const auto& t : RunGameTemplates::TileSets()) names.emplace_back(t.name);
  for (const std::string& name : names) {
    EXPECT_NE(engine::TemplateRegistry::find(RunGameTemplates::BuilderName(name)), nullptr) << name;
  }
}

}  // namespace
