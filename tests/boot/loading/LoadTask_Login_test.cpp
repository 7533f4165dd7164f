// The post-login task's manager start order and its progress: 0 until the last step, then 1
// with done; the account load's waits against the loopback game server.
#include "boot/loading/LoadTask_Login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "boot/startup/StartupPublisher.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/events/EventManager.h"
#include "content/guild/GuildManager.h"
#include "content/items/EnumParserManager.h"
#include "content/quest/TriggerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/Singleton.h"
#include "engine/assets/resources.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/SingletonWorld.h"
#include "support/net/LoggedInPlayer.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/service/RedDotManager.h"

namespace {

class LoginProcessTest : public testsupport::SingletonWorld {};

// Starts the managers as the load does; the type names it started, in their order.
std::vector<std::string> StartManagers() {
  std::vector<std::string> names;
  LoadTask_LoginProcess::OnManagerStart = [&](const std::string& name) { names.push_back(name); };
  EXPECT_TRUE(LoadTask_LoginProcess::InitializeManagers());
  LoadTask_LoginProcess::OnManagerStart = nullptr;
  return names;
}

TEST_F(LoginProcessTest, TheFeatureManagersStartInTheirFixedOrder) {
  EXPECT_EQ(
      StartManagers(),
      (std::vector<std::string>{
          "QuestManager", "TutorialManager", "CashShopManager", "RedDotManager", "MazeManager",
          "ContentShopManager", "UIScreenEffectManager", "EnumParserManager", "EventManager",
          "GuildManager", "TimeEventManager", "DialogManager", "DungeonManager", "TriggerManager",
          "TimeManager", "WorldBossManager", "HousingManager"}));
}

// The managers of the contents and the lobby's red dots that the load starts are the classes the
// rest of the client reads (the battle set-up reaches DungeonManager::Instance()): the load
// creates and initializes the one instance of each, and the registry holds no second manager
// under its name.
template <class M>
void ExpectTheLoadStartedTheOneInstance(const std::vector<std::string>& started) {
  const std::string& name = engine::type_name<M>();
  SCOPED_TRACE(name);
  EXPECT_EQ(std::count(started.begin(), started.end(), name), 1);
  M* manager = M::ExistingInstance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsInitialized());
  std::vector<Singleton::Data::SingletonData<>*> named;
  for (Singleton::Data::SingletonData<>* entry : Singleton::Data::SingletonData<>::singletonList) {
    if (engine::demangled_type_name(typeid(*entry)) == name) named.push_back(entry);
  }
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0], manager);
}

// The same for a manager on the persistent singleton object (it runs timed sequences): one
// component of its class, initialized, in the component registry.
template <class M>
void ExpectTheLoadStartedTheOneComponent(const std::vector<std::string>& started) {
  const std::string& name = engine::type_name<M>();
  SCOPED_TRACE(name);
  EXPECT_EQ(std::count(started.begin(), started.end(), name), 1);
  M* manager = engine::find_object_of_type<M>();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->isInitialized());
  std::vector<Singleton::Component::SingletonComponent<>*> named;
  for (const auto& entry : Singleton::Component::SingletonComponent<>::singletonList) {
    if (entry.get() && engine::demangled_type_name(typeid(*entry.get())) == name)
      named.push_back(entry.get());
  }
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0], manager);
}

TEST_F(LoginProcessTest, TheLoadStartsTheManagersTheClientReads) {
  EXPECT_EQ(DungeonManager::ExistingInstance(), nullptr);
  const std::vector<std::string> names = StartManagers();
  ExpectTheLoadStartedTheOneComponent<MazeManager>(names);
  ExpectTheLoadStartedTheOneComponent<EventManager>(names);
  ExpectTheLoadStartedTheOneComponent<TriggerManager>(names);
  ExpectTheLoadStartedTheOneInstance<GuildManager>(names);
  ExpectTheLoadStartedTheOneInstance<DungeonManager>(names);
  ExpectTheLoadStartedTheOneInstance<WorldBossManager>(names);
  ExpectTheLoadStartedTheOneInstance<RedDotManager>(names);
  ExpectTheLoadStartedTheOneInstance<EnumParserManager>(names);
}

// The account load (Account/First, its attendance, then Account/New) against the loopback game
// server, the token and the balance checksum of a logged-in player.
class StartToMainSceneTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    gametest::LogInWithTestToken(game_, kDigest);
    animationCall_ = LoadTask_StartToMainScene::OnEventSceneAnimationCall.add([this] { ++exits_; });
    // The load's own calls only: with the client's services installed (by a test before this
    // one in the same program), the first data's rentals start the lending manager, whose
    // Mercenary/LendList would stand between them.
    mercenaries_ = AccountRequestHooks::Mercenaries.function();
    AccountRequestHooks::Mercenaries = nullptr;
  }
  void TearDown() override {
    AccountRequestHooks::Mercenaries = std::move(mercenaries_);
    LoadTask_StartToMainScene::OnEventSceneAnimationCall.remove(animationCall_);
    NetTest::TearDown();
  }

  static constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
  gametest::LoopbackGameServer game_{server_};
  engine::Connection animationCall_;
  AccountRequestHooks::FirstStep::function_type mercenaries_;
  int exits_ = 0;
};

class LoginHost : public engine::Component {};

// Every wait of the load ends: on the replies, or on a failure of any of its calls with the box
// of the failure, whose closing restarts the game, and the title does not leave. A code the error
// filter would only toast gets the restart box of a call without an answer; a code whose own box
// ends the session gets that box alone.
TEST_F(StartToMainSceneTest, AFailureOfAnyCallEndsTheWaitInItsBox) {
  using gametest::Action;
  using gametest::Area;
  using ZKShare::Define::ErrorCode;
  const std::string noAnswer = "ui_localize_common_http_error";
  struct Case {
    const char* name;
    std::optional<Action> refused;  // none: every call answered
    int32_t code;                   // the refusal's result; 0 for no answer at all
    std::vector<std::string> calls;
    std::string boxText;  // empty: no box, the task ends
  };
  const auto gold = engine::to_underlying(ErrorCode::NOT_ENOUGH_GOLD);
  const std::vector<std::string> all = {"/Account/First", "/Account/UpdateAttend", "/Account/New"};
  const Case cases[] = {
      {"answered", std::nullopt, 0, all, ""},
      {"first data refused", Action::First, gold, {all[0]}, noAnswer},
      {"attendance refused", Action::UpdateAttend, gold, {all[0], all[1]}, noAnswer},
      {"refresh refused", Action::New, gold, all, noAnswer},
      {"refresh unanswered", Action::New, 0, all, noAnswer},
      {"refresh with an expired token", Action::New,
       engine::to_underlying(ErrorCode::EXPIRED_TOKEN), all, "ui_localize_common_expired_token"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Action a : {Action::First, Action::UpdateAttend, Action::New}) {
      game_.reset(Area::Account, a);
    }
    if (c.refused) {
      // The refusal carries the balance checksum: no table-refresh box of its own.
      game_.answer(Area::Account, *c.refused,
                   c.code == 0 ? nettest::Reply(500)
                               : nettest::Reply(200, "{\"result\":" + std::to_string(c.code) +
                                                         ",\"table\":\"" + kDigest + "\"}"));
    }
    ui_->Clear();
    restarts_ = exits_ = 0;
    const size_t before = game_.requests().size();

    LoadTask_StartToMainScene task;
    engine::SceneObject* obj = world().create_object("host");
    obj->add_component<LoginHost>()->start(task.OnProcess());
    ASSERT_TRUE(Pump([&] { return task.isDone() || ui_->boxOpen; }));
    ASSERT_TRUE(Settle());
    tick(3);

    std::vector<std::string> calls;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) {
      if (calls.empty() || calls.back() != got[i].path) calls.push_back(got[i].path);
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(Toasts().empty());
    if (c.boxText.empty()) {
      EXPECT_TRUE(task.isDone());
      EXPECT_TRUE(task.bIsUpdate);
      EXPECT_EQ(exits_, 1);
      EXPECT_TRUE(Boxes().empty());
    } else {
      EXPECT_FALSE(task.isDone());
      EXPECT_EQ(exits_, 0);
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].params,
                (std::vector<std::string>{"ui_localize_server_error_title", c.boxText}));
      EXPECT_TRUE(ui_->CloseMessageBox());
      EXPECT_TRUE(Restarted());
    }
    world().destroy_immediate(obj);
  }
}

// What the entry's last step records when it writes its crash-report line: whether the task was
// done and how often the engine had reclaimed memory and unloaded unused assets by then.
class CrashLinePublisher : public StartupPublisher {
 public:
  struct Line {
    std::string text;
    bool done;
    int64_t reclaims, unloads;
  };
  std::vector<Line> lines;
  const LoadTask* task = nullptr;
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  StartupLoginType GetCurrentLoginType() const override { return StartupLoginType::Guest; }
  void RequestLogin(StartupLoginType, bool, bool, bool) override {}
  void SetCrashlyticsLog(const std::string& line) override {
    lines.push_back({line, task && task->isDone(), engine::Resources::reclaim_memory_calls(),
                     engine::Resources::unload_unused_calls()});
  }
};

// The title's exit comes once, after the second reply (every call already read by the server),
// with or without a listener; the memory and the unused assets go after it and before the done
// flag and the "MainScene" line.
TEST_F(StartToMainSceneTest, TheExitFollowsTheSecondReplyAndTheMemoryGoesBeforeTheMainSceneLine) {
  const std::vector<std::string> all = {"/Account/First", "/Account/UpdateAttend", "/Account/New"};
  for (bool listening : {true, false}) {
    SCOPED_TRACE(listening ? "listened" : "no listener");
    auto publisher = std::make_shared<CrashLinePublisher>();
    StartupPublisher::Install(publisher);
    const size_t before = game_.requests().size();
    const int64_t reclaims = engine::Resources::reclaim_memory_calls();
    const int64_t unloads = engine::Resources::unload_unused_calls();
    std::vector<std::string> callsAtExit;
    int64_t reclaimsAtExit = -1;
    engine::Connection watch;
    if (listening) {
      watch = LoadTask_StartToMainScene::OnEventSceneAnimationCall.add([&] {
        const auto got = game_.requests();
        for (size_t i = before; i < got.size(); ++i) {
          const std::string& path = got[i].path;
          if (callsAtExit.empty() || callsAtExit.back() != path) callsAtExit.push_back(path);
        }
        reclaimsAtExit = engine::Resources::reclaim_memory_calls();
      });
    } else {
      LoadTask_StartToMainScene::OnEventSceneAnimationCall.remove(animationCall_);
    }
    exits_ = 0;

    LoadTask_StartToMainScene task;
    publisher->task = &task;
    engine::SceneObject* obj = world().create_object("host");
    obj->add_component<LoginHost>()->start(task.OnProcess());
    ASSERT_TRUE(Pump([&] { return task.isDone(); }));
    EXPECT_TRUE(task.bIsUpdate);
    EXPECT_EQ(task.progress(), 1.0f);
    if (listening) {
      EXPECT_EQ(exits_, 1);
      EXPECT_EQ(callsAtExit, all);
      EXPECT_EQ(reclaimsAtExit, reclaims);
      LoadTask_StartToMainScene::OnEventSceneAnimationCall.remove(watch);
    } else {
      EXPECT_EQ(exits_, 0);
    }
    ASSERT_EQ(publisher->lines.size(), 1u);
    EXPECT_EQ(publisher->lines[0].text, "MainScene");
    EXPECT_TRUE(publisher->lines[0].done);
    EXPECT_EQ(publisher->lines[0].reclaims, reclaims + 1);
    EXPECT_EQ(publisher->lines[0].unloads, unloads + 1);
    StartupPublisher::Install(nullptr);
    world().destroy_immediate(obj);
  }
}

}  // namespace
