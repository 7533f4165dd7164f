// The run game's hooks as start-up installs them: the login's first data from the loopback game
// server reach the run game's manager (today's amounts, the heroes' rest times from their run
// records, the time they are of), the lobby's mini-game dot asks it whether any run is recorded,
// the run game bundle's templates find their builders, and a run set up on the sample's bundle
// steps on the client's frames and is reported through the client's network, whose reply opens
// the result popup that start-up registers, with the restart and the hero list's chosen runner.
// A hook start-up forgets fails here.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "boot/ClientServerWorld.h"
#include "content/minigames/Define_RunGame.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/minigames/run/RecordingRunGameHud.h"
#include "screens/minigames/run/RunGameHud.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGamePopup.h"
#include "screens/minigames/run/RunGameRewardPopup.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameUnit.h"
#include "support/ClockFixture.h"
#include "support/RunGameSample.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "ui/windows/GuiManager.h"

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
  std::vector<std::string> names{std::string(Define_RunGame::RUNGAME_UNIT_NAME),
                                 RunGameTemplates::kRewardEffectName};
  for (const auto& t : RunGameTemplates::TileSets()) names.emplace_back(t.name);
  for (const std::string& name : names) {
    EXPECT_NE(engine::TemplateRegistry::find(RunGameTemplates::BuilderName(name)), nullptr) << name;
  }
}

// A hero that runs, one pattern, and the sample's run game bundle.
class ClientRunGameRun : public ClientRunGame {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = ClientRunGame::Tables();
    auto life = registrytest::AddRow(group->RunLifeTable);
    life->Unit_ID = 101;
    life->A_Life = 3;
    life->Mov_Spd = 400;
    life->MovAni_Spd = life->JumpAni_Spd = 1;
    registrytest::AddConfigRows(*group, {{"Run.MapPattern", "1"}});
    return group;
  }
  void SetUp() override {
    ClientRunGame::SetUp();
    temp_.emplace();
    ASSERT_TRUE(testsupport::PackRunGameSample(*temp_, ZK_SAMPLE_DIR));
    Define_RunGame::Reset();
  }
  void TearDown() override {
    Define_RunGame::Reset();
    ClientRunGame::TearDown();
    temp_.reset();
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(ClientRunGameRun, ARunStepsOnTheClientsFramesAndIsReportedThroughItsNetwork) {
  ASSERT_TRUE(RunGameWindows::Restart.installed()) << "the popup's restart is start-up's";
  ASSERT_TRUE(RunGameWindows::ShowRewardPopup.installed()) << "the result popup is start-up's";
  ASSERT_TRUE(HeroSlotInventory_RunGame::ChosenUnitID) << "the hero list's chosen runner";
  engine::SceneObject* popup = world().create_object("RunGamePopup");
  runtest::RecordingRunGameHud hud(*popup);
  game().Initialize(&hud);
  game().SetState(RunGameState::READY);
  ASSERT_EQ(game().m_lisTrackTileset.size(), 3u);
  auto hero = std::make_shared<ZKShare::Define::SHero>();
  hero->tableid = 101;
  game().SetUnit(hero);
  game().InitUnit();
  ASSERT_TRUE(game().m_RunGameUnit);
  EXPECT_EQ(HeroSlotInventory_RunGame::ChosenUnitID(), 101);
  game().StartRun();
  RunSeconds(0.5);
  EXPECT_NEAR(game().m_fCurPlayTime, 0.5f, 0.05f);
  EXPECT_EQ(hud.timer, 0);
  EXPECT_GT(hud.timerCalls, 25);
  EXPECT_TRUE(game().m_CurrentTile);

  Answer(Area::RunGame, Action::Reward, R"("rungameamounts":[1,2,3,4],"prevamounts":[0,0,0,0])");
  game().SetState(RunGameState::WIN);
  game().OnExitAnimation();
  Done();
  EXPECT_EQ(game_.requests().back().path, "/RunGame/Reward");
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{1, 2, 3, 4}));
  // The reply opens the result popup, registered by start-up with the run game's popup.
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<RunGameRewardPopup>());
  EXPECT_EQ(game().CurrentState, RunGameState::NONE);
  game().ExitRun();
}

// The admin console's NEWRUNGAME reply through start-up's hook: the counters reset and a shown
// run game popup leaves by its exit action, which ends the game (hiding it left the game running).
TEST_F(ClientRunGameRun, TheConsolesRunGameResetLeavesAShownPopupByItsExitAction) {
  ASSERT_TRUE(ConsoleCheatHooks::ResetRunGame) << "start-up's";
  GuiManager* gui = GuiManager::Instance();
  RunGamePopup* popup = gui->Show<RunGamePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->Initialize();
  RunSeconds(0.1);
  ASSERT_TRUE(game().Initialized);
  game().CurrentReward = {1, 2, 3, 4};
  // A hero resting after a run, as the server's records gave it.
  auto record = std::make_shared<ZKShare::Define::SRunHero>();
  record->heroid = 101;
  record->time = TimeManager::Instance()->GetServerNow();
  game().SetTimers(MakeSharedList<Shared<ZKShare::Define::SRunHero>>({record}));
  ASSERT_FALSE(game().liRunHeroSpanTime.empty());
  ConsoleCheatHooks::ResetRunGame();
  EXPECT_FALSE(gui->IsShowExistGUI<RunGamePopup>());
  EXPECT_EQ(game().CurrentReward, (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_TRUE(game().liRunHeroSpanTime.empty()) << "no hero rests after the reset";
  EXPECT_TRUE(game().IsReddot());
  EXPECT_FALSE(game().Initialized) << "the exit action ends the game";
  EXPECT_EQ(game().CurrentState, RunGameState::NONE);
  // Closed, a second reset only resets.
  ConsoleCheatHooks::ResetRunGame();
  EXPECT_FALSE(gui->IsShowExistGUI<RunGamePopup>());
}

}  // namespace
