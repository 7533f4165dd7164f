// The developer console through the client's installation: an administrator account's login
// builds it only in a development build (DefineManager::DebuggingMode, which the
// ZK_DEVELOPMENT_BUILD option sets); a player's build neither builds it nor sends its calls. The
// console brings the debug overlay, whose mode its debug command chooses.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientServerWorld.h"
#include "content/heroes/HeroManager.h"
#include "core/Debug.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "engine/ui/immediate_gui.h"
#include "net/DefineManager.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/ArenaRecords.h"
#include "screens/devtools/CheatKeyWindow.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/devtools/DebugDisplay.h"
#include "screens/devtools/LogScript.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackAdminConsole.h"
#include "support/net/LoopbackWorld.h"

namespace {

namespace drv = engine::ui::driver;
using Mode = DefineManager::DEBUGGING_MODE;

class ClientDevTools : public boottest::ClientServerWorld {
 protected:
  void TearDown() override {
    CheatKeyWindow::Uninstall();
    Debug::ResetForTests();
    engine::ImmediateGui::clear();
    ClientServerWorld::TearDown();
  }
  static void LogIn(bool admin) {
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            std::string(R"({"result":0,"token":"tok","now":"2024-03-01T12:00:00","admin":)") +
            (admin ? "true" : "false") + R"(,"basic":{"playerid":7,"nickname":"Me"}})"));
  }
  // The mode as the test found it, put back when the test ends.
  nettest::DebuggingModeScope mode_;
};

TEST_F(ClientDevTools, OnlyAnAdministratorInADevelopmentBuildGetsTheConsole) {
  const struct {
    Mode mode;
    bool admin;
    bool console;
  } cases[] = {
      {Mode::INCLUDE_DEBUGGING, true, true},
      {Mode::INCLUDE_DEBUGGING, false, false},
      {Mode::EXCLUDE_DEBUGGING, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "development " << (c.mode == Mode::INCLUDE_DEBUGGING)
                                      << ", administrator " << c.admin);
    DefineManager::DebuggingMode = c.mode;
    LogIn(c.admin);
    // The account's first data tells the screens of the account.
    AccountManager::Instance()->Send_AccountFirst(nullptr);
    Done();
    EXPECT_EQ(engine::find_object_of_type<CheatKeyWindow>(true) != nullptr, c.console);
    CheatKeyWindow::Uninstall();
  }
}

// A restart releases the managers with their signals' subscribers and the windows with the
// console: the next login of the administrator still builds it, before the first data comes.
TEST_F(ClientDevTools, AnAdministratorsLoginAfterARestartsReleaseGetsTheConsoleAgain) {
  DefineManager::DebuggingMode = Mode::INCLUDE_DEBUGGING;
  LogIn(true);
  ASSERT_NE(engine::find_object_of_type<CheatKeyWindow>(true), nullptr);
  CheatKeyWindow::Uninstall();
  AccountManager::OnChangeUserInfo.clear();  // what the account manager's release does
  LogIn(true);
  Done();
  EXPECT_NE(engine::find_object_of_type<CheatKeyWindow>(true), nullptr);
}

// The console brings the debug overlay: its debug command chooses the mode, and the overlay's
// label shows the newest records of it over its backdrop.
TEST_F(ClientDevTools, TheConsolesDebugCommandShowsTheOverlaysRecords) {
  DefineManager::DebuggingMode = Mode::INCLUDE_DEBUGGING;
  LogIn(true);
  AccountManager::Instance()->Send_AccountFirst(nullptr);
  Done();
  ASSERT_NE(engine::find_object_of_type<CheatKeyWindow>(true), nullptr);
  engine::ImmediateGui::clear();
  Debug::Log("the first record");
  Debug::Log("the second record");
  ConsoleCheatManager::Instance()->Send_ConsoleCheat("debug;1;1");
  RunSeconds(0.1);
  const auto& labels = engine::ImmediateGui::labels();
  ASSERT_FALSE(labels.empty()) << "the overlay draws its label";
  EXPECT_NE(labels.back().text.find("Debug Mode : Normal"), std::string::npos);
  EXPECT_NE(labels.back().text.find("the second record"), std::string::npos);
  EXPECT_EQ(labels.back().text.find("the first record"), std::string::npos) << "one line";
  const DebugDisplay* overlay = DebugDisplay::ExistingInstance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(drv::visible(overlay->m_Background.get())) << "its backdrop";
}

// The loopback game server's admin console through the client's installation: the hero and the
// gold it grants reach the roster and the purse, and the console's log shows its words; a line
// it refuses (a bad, empty or out-of-range number) shows the refusal's error and leaves the
// roster, the purse and the log as they were.
TEST_F(ClientDevTools, AServerGrantReachesTheAccountAndARefusalChangesNothing) {
  DefineManager::DebuggingMode = Mode::INCLUDE_DEBUGGING;
  gametest::ServeAdminConsole(
      game_, {std::string(R"({"result":0,"table":")") + contenttest::kDigest +
              R"(","currency":{"gold":100,"star":5},)"
              R"("herolist":[{"heroid":1,"tableid":1,"grade":1,"level":1,"signature":-1}]})"});
  Answer(gametest::Area::Account, gametest::Action::UpdateAttend, "");
  LogIn(true);
  AccountManager::Instance()->Send_AccountFirst(nullptr);
  Done();
  const CheatKeyWindow* console = engine::find_object_of_type<CheatKeyWindow>(true);
  ASSERT_NE(console, nullptr);
  const HeroManager* heroes = HeroManager::Instance();
  const AccountManager* account = AccountManager::Instance();
  ASSERT_EQ(heroes->HeroCount(), 1);

  ConsoleCheatManager::Instance()->Send_ConsoleCheat("genhero;1");
  Done();
  EXPECT_EQ(heroes->HeroCount(), 2);
  EXPECT_NE(heroes->FindHerobyHeroID(2), nullptr);
  ConsoleCheatManager::Instance()->Send_ConsoleCheat("gold;50");
  Done();
  EXPECT_EQ(account->Gold(), 150);
  ASSERT_FALSE(console->Pages().empty());
  EXPECT_NE(console->Pages().back().find("Granted hero 2 of unit 1."), std::string::npos);
  EXPECT_NE(console->Pages().back().find("Gold is now 150."), std::string::npos);

  const std::vector<std::string> log = console->Pages();
  // Each shows the error filter's toast of its code (which code, the server's own test reads).
  for (const char* line :
       {"genhero;abc", "genhero;", "genhero;1;100000", "gold;", "gold;-1", "gold;5000000000"}) {
    SCOPED_TRACE(line);
    ui_->Clear();
    const size_t sent = game_.requests().size();
    ConsoleCheatManager::Instance()->Send_ConsoleCheat(line);
    Done();
    EXPECT_EQ(game_.requests().size(), sent + 1) << "the line went to the server";
    EXPECT_EQ(ui_->Of(nettest::Kind::Toast).size(), 1u);
    EXPECT_EQ(heroes->HeroCount(), 2);
    EXPECT_EQ(account->Gold(), 150);
    EXPECT_EQ(console->Pages(), log);
  }
  ui_->Clear();
}

// The console's arena replay against a world that keeps one fight's replay: an id the server
// does not keep is refused, which shows the error filter's toast and leaves the battle set-up,
// the console's log and the scene as they were; the kept one starts its battle.
TEST_F(ClientDevTools, AReplayTheServerDoesNotKeepIsRefusedAndStartsNothing) {
  DefineManager::DebuggingMode = Mode::INCLUDE_DEBUGGING;
  // The battle scene's loads, counted instead of made; the installed hook is put back however
  // the test ends.
  static int sceneLoads;
  sceneLoads = 0;
  struct SceneLoadHook {
    std::function<void(bool)> installed = BattleSetupServices::GotoBattleScene.function();
    SceneLoadHook() {
      BattleSetupServices::GotoBattleScene = [](bool) { ++sceneLoads; };
    }
    ~SceneLoadHook() { BattleSetupServices::GotoBattleScene = installed; }
  } hook;
  LogIn(true);
  AccountManager::Instance()->Send_AccountFirst(nullptr);
  Done();
  const CheatKeyWindow* console = engine::find_object_of_type<CheatKeyWindow>(true);
  ASSERT_NE(console, nullptr);
  gametest::World world;
  world.replies[{gametest::Area::Arena, gametest::Action::History}].body =
      R"({"result":0,"histories":[{"playerid":21,"replayid":"7001"}]})";
  world.replies[{gametest::Area::Arena, gametest::Action::Replay}].body =
      std::string(R"({"result":0,"table":")") + contenttest::kDigest +
      R"(","replay":{"randomseed":7001,"left":{"heroes":[{"tableid":1,"slot":1}]},)"
      R"("right":{"heroes":[{"tableid":2,"slot":1}]}}})";
  std::vector<std::string> unknown;
  gametest::ServeWorld(game_, gametest::StartupData{}, world,
                       [&](const std::string& line) { unknown.push_back(line); });
  BattleStageManager* stage = BattleStageManager::Instance();
  const Battle::GameModeType modeBefore = stage->CurrentGameMode;
  const int32_t seedBefore = stage->CurrentRandomSeed;
  const std::vector<std::string> log = console->Pages();

  ui_->Clear();
  ConsoleCheatManager::Instance()->Send_ConsoleCheat("replay_arena;9999");
  Done();
  ASSERT_FALSE(game_.requests().empty());
  const gametest::ServerRequest asked = game_.requests().back();
  EXPECT_EQ(asked.path, "/Arena/Replay");
  const auto* request = asked.as<ServerProtocol::ReqArenaReplay>();
  ASSERT_NE(request, nullptr) << asked.error;
  EXPECT_EQ(request->replayid, "9999");
  EXPECT_EQ(Toasts().size(), 1u) << "the error filter's toast";
  EXPECT_EQ(stage->CurrentGameMode, modeBefore);
  EXPECT_EQ(stage->CurrentRandomSeed, seedBefore);
  EXPECT_EQ(console->Pages(), log);
  EXPECT_EQ(sceneLoads, 0);

  ConsoleCheatManager::Instance()->Send_ConsoleCheat("replay_arena;7001");
  Done();
  EXPECT_EQ(Toasts().size(), 1u) << "no further error";
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_EQ(stage->CurrentGameMode, Battle::GameModeType::ARENA);
  EXPECT_EQ(stage->CurrentRandomSeed, 7001);
  // The spawn lists' placed units (a list holds a place for every slot).
  const auto units = [](const BattleStageManager::SpawnList& list) {
    std::vector<int32_t> ids;
    if (list)
      for (const auto& unit : *list)
        if (unit) ids.push_back(unit->unitID);
    return ids;
  };
  EXPECT_EQ(units(stage->CurrentSpawnInfo_Ally), std::vector<int32_t>{1});
  EXPECT_EQ(units(stage->CurrentSpawnInfo_Enemy), std::vector<int32_t>{2});
  EXPECT_EQ(unknown, std::vector<std::string>{});
  ui_->Clear();
}

// The console's scene log names the scene it was built in, and each scene the client changes to.
TEST_F(ClientDevTools, TheSceneLogGetsALinePerScene) {
  DefineManager::DebuggingMode = Mode::INCLUDE_DEBUGGING;
  // The scene the client is in; the installation's hook is put back however the test ends.
  static std::string scene;
  scene = "Main";
  struct SceneHook {
    std::function<std::string()> installed = ConsoleCheatHooks::SceneName.function();
    SceneHook() {
      ConsoleCheatHooks::SceneName = [] { return scene; };
    }
    ~SceneHook() { ConsoleCheatHooks::SceneName = installed; }
  } hook;
  LogIn(true);
  AccountManager::Instance()->Send_AccountFirst(nullptr);
  Done();
  const CheatKeyWindow* console = engine::find_object_of_type<CheatKeyWindow>(true);
  ASSERT_NE(console, nullptr);
  const LogScript* log = console->m_SceneLog.get();
  ASSERT_NE(log, nullptr);
  ASSERT_NE(log->logText.get(), nullptr);
  RunSeconds(0.05);
  scene = "Maze";
  RunSeconds(0.05);
  RunSeconds(0.05);
  scene = "Main";
  RunSeconds(0.05);
  const std::string text = log->logText.get()->text();
  std::vector<std::string> lines;
  for (const std::string& line : engine::split(text, '\n'))
    if (!line.empty()) lines.push_back(line.substr(line.find("]::") + 3));
  EXPECT_EQ(lines, (std::vector<std::string>{"[scene]: Main", "[scene]: Maze", "[scene]: Main"}))
      << text;
}

}  // namespace
