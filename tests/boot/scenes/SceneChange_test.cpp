// The scene changes: each chain's transition task, its steps and waits (a refused request ends
// its wait in a restart box), the reopen handler of every game mode after the load, and that a
// handler runs once and keeps its data.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/GameSceneManager.h"
#include "boot/Scenes.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "boot/scenes/SceneChangeServices.h"
#include "boot/startup/StartupPublisher.h"
#include "core/GameRestart.h"
#include "core/Localize.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/RecordingNetworkUi.h"
#include "net/protocol/AccountRecords.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"

namespace {

using Battle::BattleStateType;
using Battle::GameModeType;
using Log = std::vector<std::string>;

// Has no behaviour of its own; it gives a test a component on which to start a task's OnProcess
// without the load manager.
class Host : public engine::Component {};

// Counts the battle controller's removal of every unit (step 1 of a transition).
class CountingPools final : public InGamePools {
 public:
  void DeleteAllItems() override {}
  void DeleteAllPoolItems(AssetBundleType type) override {
    // Other pool types are ignored, so a teardown that also clears effects or the like still
    // counts as one removal of the units.
    if (type == Battle::Constants::UNIT_POOL_NAME) ++unitRemovals;
  }
  engine::SceneObject* GetItem(std::string_view, AssetBundleType) override { return nullptr; }
  void ReturnAllPoolItems(AssetBundleType) override {}
  void ReturnItem(engine::SceneObject*, AssetBundleType, bool) override {}
  void ReturnItemDisableToUnused(engine::SceneObject*, AssetBundleType) override {}
  int unitRemovals = 0;
};

// The four scenes of the scene changes as a shipped bundle, each registered with a builder that
// counts its builds.
void AddScenes(engine::World& world, const testsupport::TempPaths& temp,
               std::map<std::string, int>& built) {
  // The builders keep a reference to built, so the map must outlive the builds in this world; both
  // fixtures hold it as a member. The name is copied into each builder because the loop variable
  // changes.
  for (const char* name : {"Main", "Battle", "Maze", "Dungeon"}) {
    world.scene_registry().add(name, [&built, name](engine::World&) { ++built[name]; });
  }
  Scenes::Register(world.scene_registry());
  ASSERT_TRUE(engine::pack_bundle(temp.paths().shipped / "AssetBundle" / "scenes.pak",
                                  {{"Main", "text", "scene", ""},
                                   {"Battle", "text", "scene", ""},
                                   {"Maze", "text", "scene", ""},
                                   {"Dungeon", "text", "scene", ""}})
                  .ok());
}

// Runs the scene changes with their outside services replaced by recorders: requests go through
// Request, crash lines into crash, and reopened windows are read from OpenedLog. A test sets the
// scene name it starts from and the game mode, calls a Goto method and ticks the world until the
// load manager is idle or a wait holds it.
class SceneChangeTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // The temporary paths must exist before AddScenes below, which packs the scene bundle into
    // their shipped folder.
    temp_.emplace();
    // No translation is installed, and the tests compare the boxes with the localization keys
    // themselves, such as ui_localize_common_http_error.
    Localize::SetLookup(nullptr);
    ui_ = std::make_shared<RecordingNetworkUi>();
    NetworkManager::SetUi(ui_);
    GameRestart::SetHandler([this] { ++restarts; });
    // Clears what an earlier test in the same program installed before this fixture puts its own
    // hooks in place; several of them capture this fixture.
    SceneChangeServices::Reset();
    SceneChangeServices& s = SceneChangeServices::Get();
    s.SendAccountNew = [this](SceneChangeServices::Reply r, SceneChangeServices::Failure f) {
      Request("AccountNew", std::move(r), std::move(f));
    };
    s.SendEnterQuest = [this](SceneChangeServices::Reply r, SceneChangeServices::Failure f) {
      Request("EnterQuest", std::move(r), std::move(f));
    };
    s.SendMazeEnter = [this](SceneChangeServices::Reply r, SceneChangeServices::Failure f) {
      Request("MazeEnter", std::move(r), std::move(f));
    };
    s.CrashLog = [this](const std::string& t) { crash.push_back(t); };
    s.StartBattleSceneLocalScripts = [this] { ++localRestarts; };
    // These fixed answers come back in the expected logs: 7 in the dungeon popup reached from a
    // battle, 1001 in the hero book, 3 and 12 in the stage information, 900 in the event boss
    // popup.
    s.CurrentDungeonID = [] { return 7; };
    s.HeroManageLastUnitID = [] { return 1001; };
    s.LastPopupStage = [] { return std::pair{3, 12}; };
    s.EventBossTableID = [] { return 900; };
    AddScenes(world(), *temp_, built);
    // Installed is shared by the whole program while pools belongs to this fixture, so the old
    // pointer is kept here and put back in TearDown before pools is destroyed.
    savedPools = InGamePools::Installed;
    InGamePools::Installed = &pools;
    inGameEnd = GameSceneManager::OnEventChangedSceneEnd_InGame.add([this] { ++inGameEnds; });
  }
  void TearDown() override {
    InGamePools::Installed = savedPools;
    // The listener captures this fixture and the event outlives it, so leaving it connected would
    // let a later scene change write into a destroyed object. The hooks and the restart handler
    // are removed below for the same reason.
    GameSceneManager::OnEventChangedSceneEnd_InGame.remove(inGameEnd);
    GameSceneManager::SetSceneName("");
    SceneChangeServices::Reset();
    GameRestart::SetHandler(nullptr);
    NetworkManager::SetUi(nullptr);
    SingletonWorld::TearDown();
    // Dropped after the world is torn down, because the scene bundle the world loads from lies
    // under these paths.
    temp_.reset();
  }
  // A stand-in request: refused with its code when `refused` names it, else held or answered.
  void Request(const std::string& name, SceneChangeServices::Reply r,
               const SceneChangeServices::Failure& f) {
    requests.push_back(name);
    // A refusal is looked up before holdReplies, so a refused request fails at once even while the
    // other replies are held. The failure callback runs inside the send call, not on a later tick.
    if (auto it = refused.find(name); it != refused.end()) {
      f(it->second);
    } else if (holdReplies) {
      // Replies are stored in the order of the requests and stay in the list after a test has
      // called them, so the second request is always pending[1].
      pending.push_back(std::move(r));
    } else {
      r();
    }
  }
  bool RunToEnd() {
    // The bound turns a load that never finishes into a false result instead of a hanging test,
    // which is why callers assert on it.
    return world().run_until([] { return !LoadTaskManager::IsLoading(); }, 600);
  }
  void Tick(int n) {
    for (int i = 0; i < n; ++i) world().tick();
  }
  const Log& Opened() const { return SceneChangeServices::OpenedLog; }

  std::optional<testsupport::TempPaths> temp_;
  std::map<std::string, int> built;
  Log requests, crash;
  std::vector<SceneChangeServices::Reply> pending;
  // While true, a request gets no answer until the test calls its entry in pending, which lets it
  // look at the state in the middle of a wait.
  bool holdReplies = false;
  std::map<std::string, int32_t> refused;  // request name -> the code it is refused with
  std::shared_ptr<RecordingNetworkUi> ui_;
  int restarts = 0;
  // The first counts restarts of the scripts in an already loaded battle scene, the second the
  // event raised when a battle scene is left.
  int localRestarts = 0, inGameEnds = 0;
  engine::Connection inGameEnd;
  CountingPools pools;
  InGamePools* savedPools = nullptr;
};

// ---- Every transition: its teardown, crash line, memory work and handler ----

TEST_F(SceneChangeTest, EachChainRunsItsTransitionBeforeTheScene) {
  struct Case {
    const char* name;
    std::string from;
    std::function<void()> go;
    std::string scene;  // the scene loaded at the end
    bool stopsBattle;   // step 1: the controller removes every battle object
    int inGameEnds;     // step 2
    Log crash;          // step 7
    int64_t unloads;    // step 6's unloads beside the load manager's own one
    Log opened;         // the reopen handler's work after the load
  };
  // The rows differ by the scene left as much as by the one entered. Entering the maze or a
  // dungeon removes the battle objects even from Main, but the in-game end event comes just when
  // Battle is left. A dungeon entered from Main opens with the id passed, 42, while one entered
  // from Battle opens with CurrentDungeonID, 7. A return from Logo, which has no transition,
  // writes no crash line and opens nothing.
  const std::vector<Case> cases = {
      {"battle to main (IDLE)",
       "Battle",
       [] { GameSceneManager::GotoMainScene(); },
       "Main",
       true,
       1,
       {"MainScene"},
       1,
       {}},
      {"dungeon to main",
       "Dungeon",
       [] { GameSceneManager::GotoMainScene(); },
       "Main",
       false,
       0,
       {"MainScene"},
       0,
       {"MainUserWindow::InitalizeMenu AreaMainWindow events", "DungeonStagePopup::InitPopup"}},
      {"maze to main",
       "Maze",
       [] { GameSceneManager::GotoMainScene(); },
       "Main",
       false,
       0,
       {"MainScene"},
       0,
       {"MainUserWindow::InitalizeMenu AreaMainWindow events"}},
      {"other scene to main",
       "Logo",
       [] { GameSceneManager::GotoMainScene(); },
       "Main",
       false,
       0,
       {},
       0,
       {}},
      {"battle to maze",
       "Battle",
       [] { GameSceneManager::GotoMazeScene(); },
       "Maze",
       true,
       1,
       {"MazeScene"},
       1,
       {"MazeManager::SetPrevSceneName Battle", "MazeWindow"}},
      {"main to maze",
       "Main",
       [] { GameSceneManager::GotoMazeScene(); },
       "Maze",
       true,
       0,
       {"MazeScene"},
       1,
       {"MazeManager::SetPrevSceneName Main", "MazeWindow", "Sound Effect_Maze_Entry"}},
      {"battle to dungeon",
       "Battle",
       [] { GameSceneManager::GotoDungeonScene(42); },
       "Dungeon",
       true,
       1,
       {"DungeonScene"},
       1,
       {"DungeonMainPopup::InitPopup 7"}},
      {"main to dungeon",
       "Main",
       [] { GameSceneManager::GotoDungeonScene(42); },
       "Dungeon",
       true,
       0,
       {"DungeonScene"},
       1,
       {"DungeonMainPopup::InitPopup 42", "Sound Effect_Maze_Entry"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the logs and counters are emptied by hand; otherwise a row
    // would also be compared with the entries of the rows before it.
    SceneChangeServices::OpenedLog.clear();
    crash.clear();
    requests.clear();
    inGameEnds = 0;
    GameSceneManager::SetSceneName(c.from);
    // IDLE has no window to reopen, so the battle-to-main row can expect an empty log. The
    // handlers of the individual modes have their own test below.
    BattleStageManager::Instance()->CurrentGameMode = GameModeType::IDLE;
    // Called for its effect: the controller has to exist before the change starts, since its
    // removal of the units is what pools counts.
    InGameController::Instance();
    pools.unitRemovals = 0;
    // The engine's counter runs on through the whole program, so only the difference from this
    // reading says something about the case.
    const int64_t unloads = engine::Resources::unload_unused_calls();
    c.go();
    // Without this check a change that started no load would pass RunToEnd at once, as that waits
    // just for the manager to be idle.
    ASSERT_TRUE(LoadTaskManager::IsLoading());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(GameSceneManager::GetSceneName(), c.scene);
    EXPECT_EQ(pools.unitRemovals, c.stopsBattle ? 1 : 0);
    EXPECT_EQ(inGameEnds, c.inGameEnds);
    EXPECT_EQ(crash, c.crash);
    // The added one is the load manager's own unload. Battle to main therefore expects 1 + 1 = 2,
    // and dungeon to main 0 + 1 = 1.
    EXPECT_EQ(engine::Resources::unload_unused_calls() - unloads, c.unloads + 1);
    EXPECT_EQ(Opened(), c.opened);
  }
}

TEST_F(SceneChangeTest, BattleToMainKeepsNoBattleStateAndAlwaysRefreshesTheAccount) {
  GameSceneManager::SetSceneName("Battle");
  BattleStageManager* stage = BattleStageManager::Instance();
  stage->CurrentGameMode = GameModeType::IDLE;
  stage->CurrentBattleState = BattleStateType::NORMAL;
  // With the reply held, the load stops at the account wait, so the checks below see which steps
  // ran before it and which have to come after.
  holdReplies = true;
  GameSceneManager::GotoMainScene();
  Tick(20);
  // The account refresh holds the load; the scene is not loaded yet.
  EXPECT_EQ(requests, Log{"AccountNew"});
  // The battle state is already cleared while the reply is outstanding; the reset does not depend
  // on the server's answer.
  EXPECT_EQ(stage->CurrentBattleState, BattleStateType::NONE);
  EXPECT_TRUE(LoadTaskManager::IsLoading());
  EXPECT_EQ(built["Main"], 0);
  // An assertion rather than an expectation, because the next line indexes the list and would read
  // past its end if no request had been made.
  ASSERT_EQ(pending.size(), 1u);
  pending[0]();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(built["Main"], 1);
  EXPECT_TRUE(Opened().empty());  // IDLE reopens nothing
}

// Two waits run one after the other here. AccountNew must not be sent until the reply to
// EnterQuest has come, so the request list is checked once before and once after the first reply
// is released.
TEST_F(SceneChangeTest, AnEventBossGuildHuntWaitsForTheQuestStateThenTheAccount) {
  SceneChangeServices::Get().EventBossBattle = [] { return true; };
  GameSceneManager::SetSceneName("Battle");
  BattleStageManager::Instance()->CurrentGameMode = GameModeType::GUILD_HUNT;
  holdReplies = true;
  GameSceneManager::GotoMainScene();
  Tick(10);
  ASSERT_EQ(requests, Log{"EnterQuest"});
  pending[0]();
  Tick(10);
  ASSERT_EQ(requests, (Log{"EnterQuest", "AccountNew"}));
  EXPECT_TRUE(LoadTaskManager::IsLoading());
  // Index 1 is the account reply; the quest reply called above is still in the list at index 0.
  pending[1]();
  ASSERT_TRUE(RunToEnd());

  // Without the event boss only the account is asked for.
  requests.clear();
  holdReplies = false;
  SceneChangeServices::Get().EventBossBattle = [] { return false; };
  // The first return left the scene name at Main. It has to be Battle again, or the next change
  // would not take the battle's chain and its account refresh.
  GameSceneManager::SetSceneName("Battle");
  GameSceneManager::GotoMainScene();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(requests, Log{"AccountNew"});
}

// A refused request ends the battle-to-lobby wait in the box of its failure, whose closing
// restarts the game; the lobby scene is not loaded and no window of the mode is reopened.
struct Refusal {
  const char* name;
  // Selects whether the guild hunt asks for the quest state first, and so whether there are one or
  // two waits that can fail.
  bool eventBoss;
  const char* refused;  // the request refused
  ZKShare::Define::ErrorCode code;
  // The requests expected in order, ending with the refused one: nothing further may be sent after
  // a failure.
  Log requests;
  const char* boxText;
};

// Each refusal runs as a test of its own with a new world, because a refused load is still up when
// the test ends and the next case needs an idle load manager to start from.
class SceneChangeRefusal : public SceneChangeTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SceneChangeRefusal, ARefusedRequestEndsTheWaitInItsBoxAndLoadsNoScene) {
  const Refusal& c = GetParam();
  SceneChangeServices::Get().EventBossBattle = [&c] { return c.eventBoss; };
  // Request looks the name up in this map and hands the code to the failure callback; names that
  // are absent are answered as usual.
  refused[c.refused] = engine::to_underlying(c.code);
  GameSceneManager::SetSceneName("Battle");
  BattleStageManager::Instance()->CurrentGameMode = GameModeType::GUILD_HUNT;
  GameSceneManager::GotoMainScene();
  // A fixed number of ticks instead of RunToEnd: the load is expected to stay up behind the box,
  // so waiting for its end could not succeed.
  Tick(60);
  EXPECT_EQ(requests, c.requests);
  const auto boxes = ui_->Of(RecordingNetworkUi::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].params,
            (std::vector<std::string>{"ui_localize_server_error_title", c.boxText}));
  EXPECT_TRUE(ui_->Of(RecordingNetworkUi::Kind::Toast).empty());
  // The load does not finish by itself after a refusal. It stays up until the player closes the
  // box, and the restart takes over from there.
  EXPECT_TRUE(LoadTaskManager::IsLoading());
  EXPECT_EQ(built["Main"], 0);
  EXPECT_TRUE(Opened().empty());
  // Closing the box is what calls the restart handler. The fixture's handler merely counts, so
  // exactly one restart can be checked without anything being restarted.
  EXPECT_TRUE(ui_->CloseMessageBox());
  EXPECT_EQ(restarts, 1);
}

using ZKShare::Define::ErrorCode;
// Codes without a box of their own, NOT_ENOUGH_GOLD and FAILED, end in the general http error
// text, while EXPIRED_TOKEN brings its own. The third row lets the quest state succeed and refuses
// the account refresh, which shows that the second wait ends in a box as well.
const Refusal kRefusals[] = {
    {"QuestStateRefused",
     true,
     "EnterQuest",
     ErrorCode::NOT_ENOUGH_GOLD,
     {"EnterQuest"},
     "ui_localize_common_http_error"},
    {"AccountRefreshRefused",
     false,
     "AccountNew",
     ErrorCode::NOT_ENOUGH_GOLD,
     {"AccountNew"},
     "ui_localize_common_http_error"},
    {"AccountRefreshAfterTheQuestState",
     true,
     "AccountNew",
     ErrorCode::FAILED,
     {"EnterQuest", "AccountNew"},
     "ui_localize_common_http_error"},
    {"ExpiredToken",
     false,
     "AccountNew",
     ErrorCode::EXPIRED_TOKEN,
     {"AccountNew"},
     "ui_localize_common_expired_token"},
};
INSTANTIATE_TEST_SUITE_P(Waits, SceneChangeRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           // The name becomes part of the test's name, where GoogleTest accepts no
                           // spaces or punctuation; hence the joined words in the table, unlike
                           // the free text of the SCOPED_TRACE names elsewhere.
                           return std::string(info.param.name);
                         });

// The account refresh as the client sends it, against the loopback game server: answered, the
// battle's return reaches the lobby; refused with a code the error filter would only toast, the
// load ends in the restart box instead of waiting for ever.
class SceneChangeAgainstServerTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    temp_.emplace();
    SceneChangeServices::Reset();
    AddScenes(world(), *temp_, built);
    // The client and the loopback server are given the same balance checksum. If they differed, a
    // reply would bring up a table refresh box of its own and disturb the count of boxes.
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    // The account refresh is sent as a logged-in player, so the account manager needs the test
    // token before the first request.
    ServerProtocol::ResAccountLogin_Normal login;
    login.token = std::string(nettest::kToken);
    AccountManager::Instance()->SetUserDataInfo(login);
  }
  void TearDown() override {
    GameSceneManager::SetSceneName("");
    SceneChangeServices::Reset();
    NetTest::TearDown();
    temp_.reset();
  }
  // Leaves the battle for the lobby; false when the load is still up after the wall time.
  bool BattleToLobby() {
    GameSceneManager::SetSceneName("Battle");
    BattleStageManager::Instance()->CurrentGameMode = GameModeType::IDLE;
    GameSceneManager::GotoMainScene();
    // Replies travel through a real loopback server here, so the wait is measured in seconds, not
    // in ticks as in the fixture above.
    return Pump([] { return !LoadTaskManager::IsLoading(); }, 1.0);
  }

  static constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
  std::optional<testsupport::TempPaths> temp_;
  std::map<std::string, int> built;
  // Built on the server of the base class, which exists by then because base members are
  // constructed before those of the derived class.
  gametest::LoopbackGameServer game_{server_};
};

TEST_F(SceneChangeAgainstServerTest, ARefusedAccountRefreshEndsTheReturnToTheLobbyInARestartBox) {
  // The answered return comes first: it proves that the chain reaches the lobby in this set-up, so
  // the failure below can be put down to the refusal alone.
  ASSERT_TRUE(BattleToLobby());
  EXPECT_EQ(built["Main"], 1);
  EXPECT_TRUE(Boxes().empty());

  game_.answer_result(gametest::Area::Account, gametest::Action::New,
                      engine::to_underlying(ZKShare::Define::ErrorCode::NOT_ENOUGH_GOLD));
  // False is the expected result and takes the full second, since the load is still up behind the
  // box when the time runs out.
  EXPECT_FALSE(BattleToLobby());
  // Still the one build of the answered return; the refused one added none.
  EXPECT_EQ(built["Main"], 1);
  EXPECT_TRUE(Toasts().empty());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                         "ui_localize_common_http_error"}));
  EXPECT_TRUE(ui_->CloseMessageBox());
  EXPECT_TRUE(Restarted());
}

TEST_F(SceneChangeTest, MainToMazeWaitsForTheEntryReply) {
  GameSceneManager::SetSceneName("Main");
  holdReplies = true;
  GameSceneManager::GotoMazeScene();
  Tick(20);
  EXPECT_EQ(requests, Log{"MazeEnter"});
  // The request is out but the scene must not be built before its reply. Reading a missing name
  // through the map's index operator inserts 0, so a scene that was never built compares equal to
  // 0.
  EXPECT_EQ(built["Maze"], 0);
  pending[0]();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(built["Maze"], 1);
}

// A refused labyrinth entry ends the load in the box of its failure, as a refused account
// refresh does, instead of leaving the client behind its loading page.
TEST_F(SceneChangeTest, ARefusedLabyrinthEntryEndsTheLoadInItsBoxAndLoadsNoScene) {
  GameSceneManager::SetSceneName("Main");
  refused["MazeEnter"] = engine::to_underlying(ZKShare::Define::ErrorCode::NOT_ENOUGH_GOLD);
  GameSceneManager::GotoMazeScene();
  // As in the refusals above, the load does not end, so the test ticks a fixed number of times and
  // then looks at the box.
  Tick(60);
  EXPECT_EQ(requests, Log{"MazeEnter"});
  const auto boxes = ui_->Of(RecordingNetworkUi::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                       "ui_localize_common_http_error"}));
  EXPECT_EQ(built["Maze"], 0);
  EXPECT_TRUE(ui_->CloseMessageBox());
  EXPECT_EQ(restarts, 1);
}

// ---- The reopen handler of every game mode ----

TEST_F(SceneChangeTest, ReturnToTheLobbyReopensTheWindowOfTheMode) {
  struct Case {
    const char* name;
    GameModeType mode;
    // Runs after the loop has restored the defaults and changes just the flags or services its row
    // is about.
    std::function<void(InGameController&, BattleStageManager&, SceneChangeServices&)> setup;
    Log opened;
  };
  const auto none = [](InGameController&, BattleStageManager&, SceneChangeServices&) {};
  // The origin state, not the current one, tells the handler that the battle was started from a
  // replay. In the faction tower and campaign rows it adds the stage information popup to the
  // windows opened.
  const auto replay = [](InGameController&, BattleStageManager& s, SceneChangeServices&) {
    s.CurrentBattleState_Origin = BattleStateType::REPLAY_SELECT;
  };
  const std::string campOn = "MainUserWindow::InitalizeMenu CampainMainWindow events";
  const std::string campOff = "MainUserWindow::InitalizeMenu CampainMainWindow no-events";
  const std::string area = "MainUserWindow::InitalizeMenu AreaMainWindow events";
  const std::string guild = "MainUserWindow::InitalizeMenu CampMainWindow events";
  // The order inside each expected log counts: the lobby's main window is set up before the popups
  // of the mode. Flags can cut the list short: a world boss battle from the cheat reopens just the
  // campaign window, and the PvE ranking in its break time stays at the area window without its
  // popup.
  const std::vector<Case> cases = {
      {"none", GameModeType::NONE, none, {}},
      {"idle", GameModeType::IDLE, none, {}},
      {"demo, nothing queued",
       GameModeType::DEMO,
       none,
       {"MainUserWindow::InitalizeMenu HeroMainWindow events", "HeroMainWindow::SetCurrentMenu 2",
        "HeroManagePopup::InitalizeBook 1001 arrows"}},
      {"demo cheat",
       GameModeType::DEMO,
       [](InGameController& c, BattleStageManager&, SceneChangeServices&) {
         c.CheatDemoUnitLevel = 30;
       },
       {campOff}},
      {"tower", GameModeType::TOWER, none, {area, "StagetowerManager::OpenTowerPopup direct"}},
      {"faction tower from replay",
       GameModeType::TOWER_FACTION,
       replay,
       {area, "StagetowerManager::OpenTowerPopup direct",
        "TowerStageInformationPopup::LoadStageInfo"}},
      {"arena",
       GameModeType::ARENA,
       none,
       {area, "AreaMainWindow::OnClickAreaHeroes GENERAL no-effect from-battle"}},
      {"world arena",
       GameModeType::ARENA_HIGH,
       none,
       {area, "AreaMainWindow::OnClickAreaHeroes WORLD no-effect from-battle"}},
      {"friend", GameModeType::FRIEND_BATTLE, none, {campOff, "FriendPopup::InitializePopup"}},
      {"guild war", GameModeType::GUILD_WAR, none, {guild, "GuildWarPopup::InitializePopup"}},
      {"guild war test as attacker",
       GameModeType::GUILD_WAR,
       [](InGameController& c, BattleStageManager& s, SceneChangeServices&) {
         c.IsGuildWarTest = true;
         s.GuildWarTest_IsAttackCaptain = true;
       },
       {guild, "GuildWarPopup::InitializePopup",
        "GuildWarPopup::InitializeEditWindowForGuildWarTest Attacker"}},
      {"guild war test as defender",
       GameModeType::GUILD_WAR,
       [](InGameController& c, BattleStageManager&, SceneChangeServices&) {
         c.IsGuildWarTest = true;
       },
       {guild, "GuildWarPopup::InitializePopup",
        "GuildWarPopup::InitializeEditWindowForGuildWarTest Defender"}},
      {"guild hunt", GameModeType::GUILD_HUNT, none, {guild, "GuildGeneralBossPopup::InitPopup"}},
      {"guild hunt under an event boss without pages",
       GameModeType::GUILD_HUNT,
       [](InGameController&, BattleStageManager&, SceneChangeServices& s) {
         s.EventBossBattle = [] { return true; };
       },
       {campOff, "EventParentPopup::InitPopup  900"}},
      {"world boss",
       GameModeType::WORLDBOSS,
       none,
       {"WorldBossManager::m_bannerEnable off", campOff,
        "WorldmapPopup::InitializePopup not-next-chapter world-boss", "WorldBossPopup::InitPopup",
        "WorldBossManager::m_bannerEnable on"}},
      {"world boss cheat",
       GameModeType::WORLDBOSS,
       [](InGameController& c, BattleStageManager&, SceneChangeServices&) {
         c.WorldCheatBattle = true;
       },
       {campOn}},
      {"pve ranking", GameModeType::PVE_RANKING, none, {area, "PveRankingPopup::InitializePopup"}},
      {"pve ranking in its break",
       GameModeType::PVE_RANKING,
       [](InGameController&, BattleStageManager&, SceneChangeServices& s) {
         s.PveRankingIsBreakTime = [] { return true; };
       },
       {area}},
      {"campaign", GameModeType::CAMPAIN, none, {campOn}},
      {"campaign from replay",
       GameModeType::CAMPAIN,
       replay,
       {campOn, "StageInformationPopup::InitView 3 12",
        "StageInformationPopup::OnClick_ChapterInfo"}},
      {"dps", GameModeType::DPS, none, {campOn}},
      {"maze", GameModeType::MAZE, none, {campOn}},
      {"dungeon", GameModeType::DUNGEON, none, {campOn}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneChangeServices::OpenedLog.clear();
    InGameController* controller = InGameController::Instance();
    // The controller and the stage manager are single instances that live on from row to row, so
    // what an earlier setup changed is put back here. Without it the replay origin of one row
    // would open extra popups in the next.
    controller->CheatDemoUnitLevel = 0;
    controller->IsGuildWarTest = false;
    controller->WorldCheatBattle = false;
    BattleStageManager* stage = BattleStageManager::Instance();
    stage->CurrentGameMode = c.mode;
    stage->CurrentBattleState_Origin = BattleStateType::NORMAL;
    stage->GuildWarTest_IsAttackCaptain = false;
    SceneChangeServices& s = SceneChangeServices::Get();
    s.EventBossBattle = [] { return false; };
    s.PveRankingIsBreakTime = [] { return false; };
    // Must follow the defaults above, which would otherwise overwrite what the row has set.
    c.setup(*controller, *stage, s);

    // The previous row ended in Main; the mode's handler belongs to the return from Battle, so the
    // name is set back for each row.
    GameSceneManager::SetSceneName("Battle");
    GameSceneManager::GotoMainScene();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(Opened(), c.opened);
    // A later batch does not reopen it again.
    GameSceneManager::GotoMainScene();
    ASSERT_TRUE(RunToEnd());
    // The second change started from Main, and the log has not grown: the handler of the first
    // return was dropped after it ran.
    EXPECT_EQ(Opened(), c.opened);
    // The test flags are used once.
    EXPECT_FALSE(controller->IsGuildWarTest);
    EXPECT_EQ(controller->CheatDemoUnitLevel, 0);
  }
}

TEST_F(SceneChangeTest, AHandlerOwnsItsDataAndRunsOnceAfterTheListsAreCleared) {
  // The task is destroyed with the lists before the finish event; the id still arrives.
  GameSceneManager::SetSceneName("Main");
  GameSceneManager::GotoDungeonScene(1234);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Opened(), (Log{"DungeonMainPopup::InitPopup 1234", "Sound Effect_Maze_Entry"}));
  // Raising the event by hand, without a load, would call the handler again if it were still
  // registered. The log stays at the two entries of the first run.
  LoadTaskManager::OnEventFinishLoad.raise();
  EXPECT_EQ(Opened().size(), 2u);

  // Registered on its own, a handler waits for the event and runs once.
  int runs = 0;
  SceneChange::AddOnceOnFinishLoad([&] { ++runs; });
  // Registering does not run the handler, even though no load is in progress at this point; it
  // waits for the next finish event.
  EXPECT_EQ(runs, 0);
  LoadTaskManager::OnEventFinishLoad.raise();
  LoadTaskManager::OnEventFinishLoad.raise();
  EXPECT_EQ(runs, 1);
}

// ---- Battle entry ----

TEST_F(SceneChangeTest, BattleEntryRestartsTheLoadedBattleSceneOrKeepsTheOrigin) {
  BattleStageManager* stage = BattleStageManager::Instance();
  // The state held when the battle is entered from another scene is what becomes the origin, so it
  // is set before the change and looked for in CurrentBattleState_Origin afterwards.
  stage->CurrentBattleState = BattleStateType::REPLAY_SELECT;

  GameSceneManager::SetSceneName("Main");
  GameSceneManager::GotoBattleScene();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(built["Battle"], 1);
  EXPECT_EQ(stage->CurrentBattleState_Origin, BattleStateType::REPLAY_SELECT);
  EXPECT_EQ(localRestarts, 0);

  // From the battle scene no scene is loaded; the origin stays.
  stage->CurrentBattleState = BattleStateType::NORMAL;
  GameSceneManager::GotoBattleScene(false);
  // Read before the load runs: with false passed, the restart of the battle shows no loading page.
  EXPECT_EQ(LoadTaskManager::Instance()->CurrentPageType(), LoadPageType::None);
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(built["Battle"], 1);
  // The loaded scene is used again, so its build count stays at 1 and its local scripts are
  // started once more instead.
  EXPECT_EQ(localRestarts, 1);
  // NORMAL was the current state at this second entry and was not copied. A restart inside the
  // battle thus still knows that the battle came from a replay.
  EXPECT_EQ(stage->CurrentBattleState_Origin, BattleStateType::REPLAY_SELECT);
  EXPECT_TRUE(crash.empty());
  EXPECT_TRUE(Opened().empty());
}

TEST_F(SceneChangeTest, TheUnusedMainToBattleTaskRegistersNothing) {
  engine::SceneObject* obj = world().create_object("host");
  world().mark_persistent(obj);
  auto* host = obj->add_component<Host>();
  LoadTask_MainToBattleScene task;
  EXPECT_EQ(task.taskType, LoadTaskType::Initialize);
  // The task is started directly on the host and not queued in LoadTaskManager, so nothing but its
  // own steps can have written the crash line or registered a handler.
  host->start(task.OnProcess());
  Tick(3);
  EXPECT_TRUE(task.isDone());
  EXPECT_EQ(crash, Log{"BattleScene"});
  // Gives a handler the chance to run if the task had registered one; an empty log afterwards
  // shows that it did not.
  LoadTaskManager::OnEventFinishLoad.raise();
  EXPECT_TRUE(Opened().empty());
}

// A publisher that records the crash report lines it is handed.
class CrashLinePublisher : public StartupPublisher {
 public:
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  StartupLoginType GetCurrentLoginType() const override { return StartupLoginType::Guest; }
  void RequestLogin(StartupLoginType, bool, bool, bool) override {}
  // Lines are kept in the order they arrive, so the test can compare the complete list and would
  // notice an extra one.
  void SetCrashlyticsLog(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

TEST(SceneChangeServicesTest, TheDefaultCrashLineGoesThroughTheInstalledPublisher) {
  // Restores the default CrashLog, which is the function under test here; the fixture above
  // replaces it with its own recorder.
  SceneChangeServices::Reset();
  SceneChangeServices::Get().CrashLog("unheard");  // no publisher installed: nothing happens
  auto publisher = std::make_shared<CrashLinePublisher>();
  StartupPublisher::Install(publisher);
  SceneChangeServices::Get().CrashLog("BattleScene");
  // Uninstalled before the check so that later tests find no publisher. The local pointer keeps
  // the object and its lines alive.
  StartupPublisher::Install(nullptr);
  // The list holds the second line alone: what was logged while no publisher was installed is not
  // stored and delivered later.
  EXPECT_EQ(publisher->lines, std::vector<std::string>{"BattleScene"});
}

}  // namespace
