#include "boot/ReStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/Scenes.h"
#include "boot/startup/DravStartupPublisher.h"
#include "core/ResourceManager.h"
#include "core/SGPool.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/io/settings.h"
#include "engine/services/local_services.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/DefineScene.h"
#include "platform/DravManager.h"
#include "platform/DravSDKProcesser.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

using Singleton::Component::SingletonComponent;
using Singleton::Data::SingletonData;

class Lobby : public SingletonComponent<Lobby> {
 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};

class Accounts : public SingletonData<Accounts> {
 public:
  int level = 0;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};

// Notes how many scene-object managers are still registered when it is released.
class Watcher : public SingletonData<Watcher> {
 public:
  static inline size_t components_seen = 0;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { components_seen = SingletonComponent<>::singletonList.size(); }
};

class RestartTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    Scenes::Register(world().scene_registry());
    world().load_scene(DefineScene::LOGO_SCENE);
    world().tick();
  }
};

TEST_F(RestartTest, FirstSceneGameManagerSetsUpTheApplication) {
  GameManager* gm = GameManager::Instance();
  EXPECT_EQ(gm->object().name(), "GameManager");  // the scene's own object is adopted
  EXPECT_EQ(gm->object().parent(), SingletonComponent<>::DontDestroyParent.get());
  EXPECT_EQ(gm->CurrentTargetFrameRate(), 60);
  EXPECT_EQ(world().application().sleep_timeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_TRUE(gm->Initialize());
}

// A paused application may be ended without notice: the game manager saves the local settings
// when it pauses, before the frame ends.
TEST_F(RestartTest, PausingSavesTheLocalSettings) {
  testsupport::TempPaths temp;
  const std::filesystem::path file = temp.paths().data / "settings.db";
  auto store = engine::Settings::open(file);
  ASSERT_TRUE(store.ok());
  DataStorage::PrefsManager::Init(std::move(store).value());
  GameManager::Instance();
  DataStorage::PrefsManager::SetInt("battle_speed_probe", 3);
  auto onDisk = [&] {
    auto r = engine::Settings::open(file);
    return r.ok() ? r.value()->get_int("battle_speed_probe", -1) : -2;
  };
  EXPECT_EQ(onDisk(), -1);
  world().pause(true);
  EXPECT_EQ(onDisk(), 3);
  world().pause(false);
  DataStorage::PrefsManager::Init(engine::Settings::in_memory());
}

TEST_F(RestartTest, RestartReleasesEverythingAndReturnsToTheFirstScene) {
  Lobby* lobby = Lobby::Instance();
  engine::Ref<Lobby> old_lobby(lobby);
  Accounts::Instance()->level = 7;
  engine::Ref<engine::SceneObject> old_root = SingletonComponent<>::DontDestroyParent;
  engine::Ref<GameManager> old_gm(GameManager::Instance());
  TimeManager::Instance()->SetTimeScale(0.5f);
  Helper_Reward::lastCurrentLevel = 12;

  // Outside a frame the load takes effect at once (inside one, in its finish phase).
  GameSceneManager::Instance()->GotoRestart();
  EXPECT_EQ(GameSceneManager::Instance()->GetSceneName(), "ReStart");
  ASSERT_EQ(world().active_scene()->name(), "ReStart");
  EXPECT_TRUE(old_lobby.present());  // persistent managers survive the scene change

  world().tick();  // ReStart starts: the time scale is reset, then it waits a frame
  EXPECT_EQ(world().time().time_scale(), 1.0f);
  EXPECT_TRUE(Singleton::AbleInstance::isAble);

  world().tick();  // everything is released; singletons are forbidden
  EXPECT_FALSE(Singleton::AbleInstance::isAble);
  EXPECT_THROW(Lobby::Instance(), Singleton::InstanceError);
  EXPECT_TRUE(SingletonComponent<>::singletonList.empty());
  EXPECT_FALSE(old_lobby.present());
  EXPECT_FALSE(old_root.present());
  EXPECT_FALSE(old_gm.present());

  world().tick();  // a frame later the first scene starts loading
  EXPECT_EQ(Helper_Reward::lastCurrentLevel, 0);
  EXPECT_EQ(GameSceneManager::Instance()->GetSceneName(), "Logo");
  EXPECT_FALSE(Singleton::AbleInstance::isAble);

  ASSERT_TRUE(world().run_until([] { return Singleton::AbleInstance::isAble; }, 10));
  EXPECT_EQ(world().active_scene()->name(), "Logo");
  GameManager* gm = GameManager::Instance();
  EXPECT_EQ(gm->object().parent(), SingletonComponent<>::DontDestroyParent.get());
  EXPECT_EQ(Accounts::Instance()->level, 0);  // a fresh data manager
  Lobby* fresh = Lobby::Instance();
  EXPECT_EQ(fresh->object().parent(), SingletonComponent<>::DontDestroyParent.get());
  EXPECT_EQ(SingletonComponent<>::singletonList.size(), 2u);
}

// At the application's quit the named pools are forgotten, and nothing they held survives: the
// pool records go, and their objects (handed out or ready) go with the world.
TEST_F(RestartTest, QuitForgetsTheNamedPoolsAndNoPooledObjectSurvives) {
  engine::TemplateRegistry::add("QuitRowBuilder", [](engine::SceneObject&) {});
  const engine::TemplateAsset row("Row", "QuitRowBuilder");
  ResourceManager& resources = *ResourceManager::Instance();
  resources.poolDict.emplace(
      "Row", std::make_unique<SG::Pool>("Row", &row, &GameManager::Instance()->object(), 2,
                                        SG::PoolInflationType::INCREMENT));
  auto* out = resources.GetObjectFromPool<SG::PoolObject>(AssetBundleType::Prefab_UI_Common, "Row",
                                                          true, 0);
  ASSERT_NE(out, nullptr);
  std::vector<engine::Ref<engine::SceneObject>> pooled{&out->object()};
  for (const auto& ready : resources.poolDict.at("Row")->availableObjStack) {
    pooled.emplace_back(&ready->object());
  }
  engine::Ref<engine::SceneObject> holder = resources.poolDict.at("Row")->rootObj;
  ASSERT_EQ(pooled.size(), 3u);

  world().quit();
  EXPECT_TRUE(resources.poolDict.empty());
  EXPECT_FALSE(holder.present());
  for (const auto& obj : pooled) EXPECT_FALSE(obj.present());
  engine::TemplateRegistry::remove("QuitRowBuilder");
}

TEST_F(RestartTest, DataSingletonsAreReleasedBeforeSceneObjectSingletons) {
  // The restart releases data managers while scene-object ones are still registered.
  Lobby::Instance();
  Watcher::Instance();
  GameSceneManager::Instance()->GotoRestart();
  world().run_frames(3);
  EXPECT_EQ(Watcher::components_seen, 2u);  // GameManager and Lobby
}

// Start-up's publisher passes on the login outcomes of every run's publisher manager: the
// restart's release of the manager empties the manager's events, and each run's start connects
// them again (once).
TEST_F(RestartTest, TheStartUpPublisherPassesOnTheLoginOutcomesOfEveryRun) {
  DRAVSDK::DravSDKProcesser::ResetStatics();
  engine::services::LocalServices local;
  local.install();
  DravStartupPublisher publisher;
  std::vector<std::string> heard;
  publisher.OnLoginSuccess.add([&heard] { heard.push_back("success"); });
  publisher.OnLoginFail.add([&heard] { heard.push_back("fail"); });
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    publisher.Initialize();  // the logo scene's start
    world().run_frames(3);
    DravManager::OnLoginSuccessEvent.raise();
    DravManager::OnLoginFailEvent.raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "fail"}));
    heard.clear();
    GameSceneManager::Instance()->GotoRestart();
    world().run_frames(2);  // the release: singletons are forbidden until the first scene
    ASSERT_FALSE(Singleton::AbleInstance::isAble);
    ASSERT_TRUE(world().run_until([] { return Singleton::AbleInstance::isAble; }, 10));
  }
  // The SDK processer outlives restarts: it goes before its services.
  if (DRAVSDK::DravSDKProcesser* p = DRAVSDK::DravSDKProcesser::Existing()) {
    engine::destroy(&p->object());
  }
  world().tick();
  DRAVSDK::DravSDKProcesser::ResetStatics();
}

}  // namespace
