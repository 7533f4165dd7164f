// The scene router's state and chains, and the three scene tasks' progress, events and scene
// name.
#include "boot/GameSceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "boot/Scenes.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/loading/LoadTask_Scene.h"
#include "core/AssetBundleManager.h"
#include "core/Localize.h"
#include "engine/assets/asset_bundle.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"

namespace {

// Checks scene changes at two levels: requests to GameSceneManager, which run as a batch of
// LoadTaskManager, and single scene tasks, which Trace runs on a bare host component without the
// manager. The scenes here only count how often they are built, and listeners count the begin and
// end events and collect the descriptions. The scene name and the two scene events are static, so
// the fixture clears the name and removes its listeners around every test.
class SceneHost : public engine::Component {};

class SceneRouterTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    temp_.emplace();
    // With no text lookup the descriptions are expected as plain keys, such as desc_alpha.
    Localize::SetLookup(nullptr);
    GameSceneManager::SetSceneName("");
    for (const char* name : {"Alpha", "Beta", "Main", "Battle", "Maze", "Dungeon"}) {
      // The name is captured by value, as the builder runs long after the loop variable is gone.
      world().scene_registry().add(name, [this, name](engine::World&) { ++built[name]; });
    }
    // The client's own scenes are registered after the counting ones, whose builders must stay in
    // use: the chain cases expect Main's count to reach 1.
    Scenes::Register(world().scene_registry());
    begins = ends = 0;
    b = GameSceneManager::OnEventChangedSceneBegin.add([this] { ++begins; });
    e = GameSceneManager::OnEventChangedSceneEnd.add([this] { ++ends; });
    desc = LoadTaskManager::Instance()->notifyDescription.add(
        [this](const std::string& t) { descriptions.push_back(t); });
  }
  void TearDown() override {
    GameSceneManager::OnEventChangedSceneBegin.remove(b);
    GameSceneManager::OnEventChangedSceneEnd.remove(e);
    GameSceneManager::SetSceneName("");
    SingletonWorld::TearDown();
    // The folder goes last, once the world that may read from it is torn down.
    temp_.reset();
  }
  // Packs a bundle with the single entry Main into the temporary shipped folder. A failed
  // assertion in here ends only this helper, not the test that called it.
  void ShipScenesBundle() {
    ASSERT_TRUE(engine::pack_bundle(temp_->paths().shipped / "AssetBundle" / "scenes.pak",
                                    {{"Main", "text", "scene", ""}})
                    .ok());
  }
  // False means that the batch was still loading when the limit of 600 ran out.
  bool RunToEnd() {
    return world().run_until([] { return !LoadTaskManager::IsLoading(); }, 600);
  }
  // Runs a task on its own, noting its progress right after the start and after every frame
  // until it is done.
  std::vector<float> Trace(LoadTask& task) {
    // The host survives the scene loads, as the load manager does.
    engine::SceneObject* obj = world().create_object("host");
    world().mark_persistent(obj);
    auto* host = obj->add_component<SceneHost>();
    std::vector<float> seen;
    host->start(task.OnProcess());
    // This first value is taken before any frame, so a task that finishes without waiting leaves a
    // list of one.
    seen.push_back(task.progress());
    // The limit of 60 frames keeps a task that never finishes from hanging the test.
    for (int i = 0; i < 60 && !task.isDone(); ++i) {
      world().tick();
      seen.push_back(task.progress());
    }
    // An ASSERT would not compile here, as it returns without a value.
    EXPECT_TRUE(task.isDone());
    return seen;
  }

  std::optional<testsupport::TempPaths> temp_;
  // Reading a name that was never built adds it with 0, so the tests can compare it directly.
  std::map<std::string, int> built;
  int begins = 0, ends = 0;
  std::vector<std::string> descriptions;
  engine::Connection b, e, desc;
};

TEST_F(SceneRouterTest, SceneTypeComparesTheNameExactly) {
  struct Case {
    const char* name;
    AssetBundleSceneType type;
  };
  // "battle" differs only in its case and gives None, as do Logo, a scene without a type of its
  // own, and the empty name.
  const Case cases[] = {
      {"Battle", AssetBundleSceneType::Battle}, {"Main", AssetBundleSceneType::Main},
      {"Maze", AssetBundleSceneType::Maze},     {"Dungeon", AssetBundleSceneType::Dungeon},
      {"battle", AssetBundleSceneType::None},   {"Logo", AssetBundleSceneType::None},
      {"", AssetBundleSceneType::None},
  };
  for (const Case& c : cases) {
    GameSceneManager::SetSceneName(c.name);
    EXPECT_EQ(GameSceneManager::GetSceneType(), c.type) << c.name;
  }
}

TEST_F(SceneRouterTest, ChainsLoadTheirSceneBehindTheScenePage) {
  ShipScenesBundle();
  struct Case {
    const char* what;
    std::function<void()> request;
    const char* scene;
    std::vector<std::string> descriptions;
  };
  // Only LoadScene passes its description on. The two asynchronous requests send an empty text
  // instead of "ignored", and GotoMainScene brings its own key.
  const Case cases[] = {
      {"LoadScene",
       [] { GameSceneManager::LoadScene("Alpha", "desc_alpha"); },
       "Alpha",
       {"", "desc_alpha", ""}},
      {"LoadSceneAsync",
       [] { GameSceneManager::LoadSceneAsync("Beta", "ignored"); },
       "Beta",
       {"", "", ""}},
      {"LoadAssetbundleSceneAsync",
       [] { GameSceneManager::LoadAssetbundleSceneAsync("Main", "ignored"); },
       "Main",
       {"", "", ""}},
      {"GotoMainScene",
       [] { GameSceneManager::GotoMainScene(); },
       "Main",
       {"", "common_load_main_scene", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    built.clear();
    descriptions.clear();
    begins = ends = 0;
    // Logo is the target of no case; without it the last case would start with the name Main that
    // the one before it left.
    GameSceneManager::SetSceneName("Logo");
    c.request();
    // The request only starts the batch; the scene itself comes in the frames that follow.
    ASSERT_TRUE(LoadTaskManager::IsLoading());
    EXPECT_EQ(LoadTaskManager::Instance()->CurrentPageType(), LoadPageType::LoadPage_Scene);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(GameSceneManager::GetSceneName(), c.scene);
    EXPECT_EQ(world().active_scene()->name(), c.scene);
    EXPECT_EQ(built[c.scene], 1);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The batch's start and end send the empty text around the task's description key.
    EXPECT_EQ(descriptions, c.descriptions);
  }
}

TEST_F(SceneRouterTest, ARequestDuringALoadHasNoEffect) {
  GameSceneManager::LoadScene("Alpha", "");
  ASSERT_TRUE(LoadTaskManager::IsLoading());
  // Both requests are dropped, not queued: after the first batch ends, neither scene has been
  // built and only one begin was raised.
  GameSceneManager::LoadScene("Beta", "");
  GameSceneManager::GotoMainScene();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(GameSceneManager::GetSceneName(), "Alpha");
  EXPECT_EQ(built["Beta"], 0);
  EXPECT_EQ(built["Main"], 0);
  EXPECT_EQ(begins, 1);
}

TEST_F(SceneRouterTest, GotoMainSceneTellsARunningBattleItIsLeftUnlessRefused) {
  // Without a battle controller none is made for the exit.
  GameSceneManager::GotoMainScene();
  // The search includes inactive objects and creates nothing, whereas Instance() would make the
  // controller whose absence is checked.
  EXPECT_EQ(engine::find_object_of_type<InGameController>(true), nullptr);
  ASSERT_TRUE(RunToEnd());

  int exits = 0;
  InGameController* controller = InGameController::Instance();
  controller->OnGameExit.add([&] { ++exits; });
  GameSceneManager::GotoMainScene();
  // The exit is raised within the call itself, before any frame runs.
  EXPECT_EQ(exits, 1);
  GameSceneManager::GotoMainScene();  // refused: a batch is loading
  EXPECT_EQ(exits, 1);
  ASSERT_TRUE(RunToEnd());
}

TEST_F(SceneRouterTest, GotoGameInitializeStartsNothing) {
  int events = 0;
  engine::Connection c = LoadTaskManager::OnEventBeginLoad.add([&] { ++events; });
  GameSceneManager::GotoGameInitialize();
  EXPECT_FALSE(LoadTaskManager::IsLoading());
  EXPECT_FALSE(LoadTaskManager::IsPushing());
  // Two frames give a delayed start the chance to show itself.
  world().run_frames(2);
  EXPECT_EQ(events, 0);
  LoadTaskManager::OnEventBeginLoad.remove(c);
}

TEST_F(SceneRouterTest, GotoRestartBypassesThePipeline) {
  GameSceneManager::LoadScene("Alpha", "");
  ASSERT_TRUE(LoadTaskManager::IsLoading());
  GameSceneManager::GotoRestart();
  // The name changes at once, the active scene only with the next frame.
  EXPECT_EQ(GameSceneManager::GetSceneName(), "ReStart");
  world().tick();
  EXPECT_EQ(world().active_scene()->name(), "ReStart");
  // The restart releases the load manager, which forgets the batch it cut short.
  ASSERT_TRUE(world().run_until([] { return !Singleton::AbleInstance::isAble; }, 10));
  EXPECT_FALSE(LoadTaskManager::IsLoading());
  // The restart leaves this static flag false, so it is set back for whatever uses the singletons
  // next.
  Singleton::AbleInstance::isAble = true;
}

TEST_F(SceneRouterTest, SceneTaskProgressByKind) {
  ShipScenesBundle();
  struct Case {
    const char* what;
    // Each task is made only when its case runs, since the events it raises are counted per case.
    std::function<std::unique_ptr<LoadTask>()> make;
    // The first value is the progress right after the start, and each further one follows a frame.
    std::vector<float> progress;
    const char* scene;
  };
  const Case cases[] = {
      {"plain, two entries: (i + 1) / n",
       [] {
         auto t = std::make_unique<LoadTask_Scene>();
         t->AddSceneData("Alpha", "");
         t->AddSceneData(0, "");  // "Logo" by its place in the scene list
         return t;
       },
       {0.5f, 1.0f, 1.0f},
       ""},  // an index entry names no scene
      {"background, two entries: i / n + op / n",
       [] {
         // With n = 2, the first scene goes from 0 to 0 / 2 + 0.9 / 2 = 0.45, and the second from
         // 1 / 2 = 0.5 to 0.5 + 0.45 = 0.95. The 1 comes when the task is done.
         auto t = std::make_unique<LoadTask_Scene_Async>();
         t->AddSceneData("Alpha", "");
         t->AddSceneData("Beta", "");
         return t;
       },
       {0.0f, 0.0f, 0.45f, 0.5f, 0.95f, 1.0f},
       "Beta"},
      {"bundle scene: 0.9 after the load call, 1 when done",
       [] {
         auto t = std::make_unique<LoadTask_Scene_AssetBundle>();
         t->AddSceneData(AssetBundleSceneType::Main, "Main", "common_load_main_scene");
         return t;
       },
       {0.0f, 0.9f, 1.0f},
       "Main"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    begins = ends = 0;
    std::unique_ptr<LoadTask> task = c.make();
    std::vector<float> seen = Trace(*task);
    // The lengths must agree before the loop below indexes the expected values.
    ASSERT_EQ(seen.size(), c.progress.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.progress[i], 1e-5) << i;
    EXPECT_EQ(GameSceneManager::GetSceneName(), c.scene);
    // The events belong to the task, not to its entries: two scenes still raise one begin and one
    // end.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(SceneRouterTest, SceneTaskEdgeCases) {
  // An empty task is done at once and raises nothing; the scene name stays.
  GameSceneManager::SetSceneName("Logo");
  LoadTask_Scene empty;
  // The single value shows that no frame was needed.
  EXPECT_EQ(Trace(empty), (std::vector<float>{1.0f}));
  LoadTask_Scene_AssetBundle emptyBundle;
  Trace(emptyBundle);
  EXPECT_EQ(begins, 0);
  EXPECT_EQ(GameSceneManager::GetSceneName(), "Logo");

  // A last entry that is skipped still names the current scene.
  LoadTask_Scene skipped;
  skipped.AddSceneData("Alpha", "");
  // Only the name is filled in, so this entry has nothing to load.
  SLoadSceneData none;
  none.scene_name = "Skipped";
  skipped.AddSceneData(none);
  Trace(skipped);
  EXPECT_EQ(GameSceneManager::GetSceneName(), "Skipped");
  // The skipped entry does not stop the one before it from loading.
  EXPECT_EQ(built["Alpha"], 1);

  LoadTask_Scene_AssetBundle skippedBundle;
  // The type None is what makes this entry a skipped one, though its name is still taken over.
  skippedBundle.AddSceneData(AssetBundleSceneType::None, "NoneScene", "");
  Trace(skippedBundle);
  EXPECT_EQ(GameSceneManager::GetSceneName(), "NoneScene");

  // The second entry is loaded in addition to the first.
  LoadTask_Scene two;
  two.AddSceneData("Alpha", "");
  two.AddSceneData("Beta", "");
  Trace(two);
  // All loaded scenes are gathered, as the active one alone would not show whether Alpha stayed.
  std::vector<std::string> loaded;
  for (engine::Scene* s : world().loaded_scenes()) loaded.push_back(s->name());
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), "Alpha"), loaded.end());
  EXPECT_NE(std::find(loaded.begin(), loaded.end(), "Beta"), loaded.end());
  // The destroy pass drops the list.
  two.Destory();
  // The optional itself must be without a value; a list that is merely empty would not do.
  EXPECT_FALSE(two.sceneList.has_value());
}

}  // namespace
