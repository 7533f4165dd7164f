// The battle backgrounds: the name per mode, the fallback, the scale to the camera, the moves
// under the main camera and back, the camera switch, a restart inside the scene and the
// formation editor's sprites.

#include "battle/setup/BattleSceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "core/AssetBundleManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/core/transform.h"
#include "engine/media/particles.h"
#include "engine/ui/graphic.h"
#include "support/BundleWorld.h"
#include "tables/rows/BattleStageTables.h"

namespace {

using Battle::GameModeType;

// Fixture over the bundle world, so a background is found by name in a shipped bundle as in the
// game. The stage row member is handed to the stage manager as a raw pointer, which is why the
// tests that set it put CurrentStageData back to null before the fixture goes away.
class Backgrounds : public battletest::BattleFixtureOn<testsupport::BundleWorld> {
 protected:
  void SetUp() override {
    BattleFixtureOn::SetUp();
    // Each background template: a root with a picture child and an effect child.
    engine::TemplateRegistry::add("bg_builder", [](engine::SceneObject& root) {
      engine::World& w = root.world();
      w.create_object("picture", &root);
      w.create_object("fx", &root)->add_component<engine::ParticleSystem>();
    });
    std::vector<engine::BundleFile> files;
    // Just these names can be loaded. The naming test may expect others, such as BackGround_maze,
    // because it compares strings and builds no background.
    for (const char* name :
         {"BackGround_Chapter1", "BackGround_arena", "BackGround_guildbattle1", "Stage7_BG"})
      files.push_back({name, "template", "prefab", "bg_builder"});
    ShipBundle(
        AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_BattleBackground, {"prefab"}),
        files);
    // The main camera's size, used when the controller has no base size of its own: the scale test
    // expects 5 / 4 = 1.25 from it.
    services.orthographicSize = 4.0f;
    camera = world().create_object("sceneCamera")->add_component<engine::ui::Camera>();
    // Three different coordinates, so a swapped axis shows up in the placement test.
    camera->transform().set_position({3.0f, -2.0f, -10.0f});
  }
  // The registry is reached through static calls and outlives the fixture, so the builder has to
  // be taken out again. One test has already removed it by then, so this runs for an absent name
  // too.
  void TearDown() override {
    engine::TemplateRegistry::remove("bg_builder");
    BattleFixtureOn::TearDown();
  }
  // The camera is assigned before the first tick. Callers tick the world once before they read
  // m_Background or count handlers.
  BattleSceneManager* MakeManager() {
    auto* manager =
        world().create_object("BattleSceneManager")->add_component<BattleSceneManager>();
    manager->m_BattleSceneCamera = camera;
    return manager;
  }
  // Passes a null root through as null, but the tests dereference the result, so they assert the
  // background first.
  static engine::SceneObject* Child(engine::SceneObject* root, const char* name) {
    return root != nullptr ? root->find_child(name) : nullptr;
  }
  engine::ui::Camera* camera = nullptr;
  TableData::TableData_Stagebattle stage;
};

TEST_F(Backgrounds, NamesTheBackgroundOfEachMode) {
  struct Case {
    GameModeType mode;
    bool stageRow, eventBoss;
    std::string name;
  };
  // Guild hunt is the mode listed twice: the row's BattleType decides, and EVENTBOSS turns
  // BackGround_GuildBoss into BackGround_1stBoss. The stage modes take the row's BG_IMG, and the
  // last case shows that without a row they give an empty name, not the Chapter1 default.
  const std::vector<Case> cases = {
      {GameModeType::NONE, false, false, "BackGround_Chapter1"},
      {GameModeType::DEMO, false, false, "BackGround_Chapter1"},
      {GameModeType::DPS, false, false, "BackGround_Chapter1"},
      {GameModeType::ARENA, false, false, "BackGround_arena"},
      {GameModeType::FRIEND_BATTLE, false, false, "BackGround_arena"},
      {GameModeType::ARENA_HIGH, false, false, "BackGround_arena_high"},
      {GameModeType::MAZE, false, false, "BackGround_maze"},
      {GameModeType::GUILD_WAR, false, false, "BackGround_guildbattle1"},
      {GameModeType::GUILD_HUNT, true, false, "BackGround_GuildBoss"},
      {GameModeType::GUILD_HUNT, true, true, "BackGround_1stBoss"},
      {GameModeType::DUNGEON, false, false, "BackGround_dungeon01"},
      {GameModeType::PVE_RANKING, false, false, "BackGround_PveRanking"},
      {GameModeType::CAMPAIN, true, false, "Stage7_BG"},
      {GameModeType::IDLE, true, false, "Stage7_BG"},
      {GameModeType::TOWER, true, false, "Stage7_BG"},
      {GameModeType::TOWER_FACTION, true, false, "Stage7_BG"},
      {GameModeType::WORLDBOSS, true, false, "Stage7_BG"},
      {GameModeType::CAMPAIN, false, false, ""},
  };
  for (const Case& c : cases) {
    stage.BG_IMG = "Stage7_BG";
    stage.BattleType = c.eventBoss ? "EVENTBOSS" : "NORMAL";
    Stage().CurrentStageData = c.stageRow ? &stage : nullptr;
    // The second getter takes no argument and reads this field, so it must be set before both
    // forms are compared.
    Stage().CurrentGameMode = c.mode;
    EXPECT_EQ(Stage().GetChapterBackgroundName(c.mode), c.name) << engine::enum_name(c.mode);
    EXPECT_EQ(Stage().GetChapterBackgroundNameWithCurrentGameMode(), c.name)
        << engine::enum_name(c.mode);
  }
  Stage().CurrentStageData = nullptr;
}

TEST_F(Backgrounds, PlacesTheModesBackgroundOrTheFallbackAtTheSceneCamera) {
  struct Case {
    const char* bgImg;
    std::string shown;
  };
  // The second name is in no shipped bundle, so the manager has to fall back to
  // BackGround_Chapter1. The suffix shows that an instance of the template is placed.
  for (const Case& c : {Case{"Stage7_BG", "Stage7_BG(Clone)"},
                        Case{"NoSuchBackground", "BackGround_Chapter1(Clone)"}}) {
    stage.BG_IMG = c.bgImg;
    Stage().CurrentStageData = &stage;
    Stage().CurrentGameMode = GameModeType::CAMPAIN;
    BattleSceneManager* manager = MakeManager();
    world().tick();
    engine::SceneObject* background = manager->m_Background.get();
    ASSERT_NE(background, nullptr) << c.bgImg;
    EXPECT_EQ(background->name(), c.shown);
    EXPECT_EQ(background->parent(), &manager->object());
    const engine::Vec3 at = background->transform().position();
    EXPECT_EQ(at.x, 3.0f);
    EXPECT_EQ(at.y, -2.0f);
    // x and y are the camera's, but z is 10 where the camera stands at -10, so the depth is not
    // copied from the camera.
    EXPECT_EQ(at.z, 10.0f);
    EXPECT_EQ(Controller().m_CurrentBattleSceneManager.get(), manager);
    // Destroying the manager and ticking lets the next case start without the earlier manager and
    // its background.
    world().destroy(&manager->object());
    world().tick();
  }
  Stage().CurrentStageData = nullptr;
}

TEST_F(Backgrounds, ScalesToTheCameraExceptInGuildWar) {
  struct Case {
    GameModeType mode;
    float cameraSizeOrigin;
    float factor;
  };
  // The base camera size wins over the main camera's (4); guild war keeps the template's scale.
  for (const Case& c :
       {Case{GameModeType::ARENA, 0.0f, 5.0f / 4.0f}, Case{GameModeType::ARENA, 2.0f, 2.5f},
        Case{GameModeType::GUILD_WAR, 2.0f, 1.0f}}) {
    Stage().CurrentGameMode = c.mode;
    Controller().CameraSizeOrigin = c.cameraSizeOrigin;
    BattleSceneManager* manager = MakeManager();
    world().tick();
    engine::SceneObject* background = manager->m_Background.get();
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->transform().local_scale().x, c.factor);
    // The picture gets its size through the scaled root, so its own local scale stays 1. The child
    // with the particle system has the factor written to its own scale as well.
    EXPECT_FLOAT_EQ(Child(background, "picture")->transform().local_scale().x, 1.0f);
    EXPECT_FLOAT_EQ(Child(background, "fx")->transform().local_scale().y, c.factor);
    world().destroy(&manager->object());
    world().tick();
  }
  Controller().CameraSizeOrigin = 0.0f;
}

TEST_F(Backgrounds, FollowsTheMainCameraFromTheSpawnToTheExit) {
  engine::SceneObject* mainCamera = world().create_object("MainCamera");
  services.mainCameraObject = mainCamera;
  BattleSceneManager* manager = MakeManager();
  world().tick();
  engine::SceneObject* background = manager->m_Background.get();
  ASSERT_NE(background, nullptr);

  // The spawn call hangs the background under the main camera and the handler takes itself off, so
  // a second raise would find nobody to move it.
  InGameController::OnCallSpawnUnits.raise();
  EXPECT_EQ(background->parent(), mainCamera);
  EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), 0);

  // The exit brings the background back under the manager and ends the remaining subscriptions,
  // the camera switch included, although the manager itself still exists.
  Controller().OnGameExit.raise();
  EXPECT_EQ(background->parent(), &manager->object());
  EXPECT_EQ(Controller().OnGameExit.count(), 0);
  EXPECT_EQ(services.cameraSetActive.count(), 0);
}

TEST_F(Backgrounds, SwitchesTheSceneCameraAndTheLoadingPageWithTheCameras) {
  MakeManager();
  world().tick();
  // Start-up may have asked for things already, so the record is emptied and the comparison below
  // covers just the two raises.
  services.asked.clear();
  services.cameraSetActive.raise(false);
  EXPECT_FALSE(camera->object().active_self());
  services.cameraSetActive.raise(true);
  EXPECT_TRUE(camera->object().active_self());
  EXPECT_EQ(services.asked, (std::vector<std::string>{"SetLoadingPageForCameras off",
                                                      "SetLoadingPageForCameras on"}));
}

TEST_F(Backgrounds, ARestartReplacesTheBackgroundAndSubscribesOnce) {
  BattleSceneManager* manager = MakeManager();
  world().tick();
  // The handle, not the object: the restart destroys the first background, and a handle made
  // afterwards from its pointer would read the freed object.
  const engine::Ref<engine::SceneObject> first = manager->m_Background;
  ASSERT_TRUE(first.present());
  // Runs the scene's start again on the living manager, with no exit event in between. The old
  // handlers are therefore still subscribed when the second start comes.
  Controller().StartBattleSceneLocalScripts();
  world().tick();
  EXPECT_FALSE(first.present());
  ASSERT_NE(manager->m_Background.get(), nullptr);
  // One child means that the new background took the place of the first instead of being stacked
  // on it. The counts of 1 below say the same for the handlers: a plain second subscription would
  // give 2.
  EXPECT_EQ(manager->object().child_count(), 1);
  EXPECT_EQ(Controller().OnGameExit.count(), 1);
  EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), 1);
  EXPECT_EQ(services.cameraSetActive.count(), 1);
  // Going away, the manager leaves no handler behind.
  world().destroy(&manager->object());
  world().tick();
  EXPECT_EQ(Controller().OnGameExit.count(), 0);
  EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), 0);
  EXPECT_EQ(services.cameraSetActive.count(), 0);
}

TEST_F(Backgrounds, WithoutAnyTemplateOnlyTheCameraHandlerIsSubscribed) {
  Stage().CurrentGameMode = GameModeType::MAZE;
  engine::TemplateRegistry::remove("bg_builder");
  // Ships the bundle again with no entries, so neither the labyrinth's background nor the fallback
  // can be loaded.
  ShipBundle(
      AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UI_BattleBackground, {"prefab"}),
      {});
  BattleSceneManager* manager = MakeManager();
  world().tick();
  EXPECT_EQ(manager->m_Background.get(), nullptr);
  // The exit and spawn handlers exist to move the background, so without one they are not
  // subscribed. The camera switch does not depend on it and stays.
  EXPECT_EQ(Controller().OnGameExit.count(), 0);
  EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), 0);
  EXPECT_EQ(services.cameraSetActive.count(), 1);
}

TEST_F(Backgrounds, TheFormationEditorTakesTheModesSpriteWhenFound) {
  // Builds the text of an atlas with a single sprite that has the atlas's own name, since the
  // lookup goes by the background's name.
  auto atlas = [](const char* name) {
    return std::string(R"({"sprites": [{"name": ")") + name + R"(", "rect": [0, 0, 64, 32]}]})";
  };
  ShipBundle(AssetBundleManager::GetBundleName(AssetBundleType::Texture_Ingame, {"png"}),
             {{"BackGround_arena", "spriteatlas", "png", atlas("BackGround_arena")},
              {"BackGround_guildbattle2", "spriteatlas", "png", atlas("BackGround_guildbattle2")}});
  auto* image = world().create_object("preview")->add_component<engine::ui::Image>();
  // A sprite's name may carry the clone suffix, so it is stripped before comparing. "none" stands
  // for an image that has no sprite yet.
  auto named = [&] {
    return image->sprite ? engine::ui::strip_clone(image->sprite->name) : std::string("none");
  };

  EXPECT_EQ(Stage().GetChapterBGSpriteWithGameMode(GameModeType::CAMPAIN),
            nullptr);  // no stage row: no name
  Stage().ChangeForegroundImageMatchStage(image, GameModeType::ARENA);
  EXPECT_EQ(named(), "BackGround_arena");
  Stage().ChangeForegroundImageMatchStage(image, GameModeType::MAZE);  // no picture: unchanged
  EXPECT_EQ(named(), "BackGround_arena");
  // The flag chooses between two guild battle pictures. Just the one for true is shipped, so the
  // call with false finds nothing and has to leave the image as it is.
  Stage().ChangeForegroundImageMatchStage_ForGuildBattle(image, true);
  EXPECT_EQ(named(), "BackGround_guildbattle2");
  Stage().ChangeForegroundImageMatchStage_ForGuildBattle(image, false);  // no picture: unchanged
  EXPECT_EQ(named(), "BackGround_guildbattle2");
}

}  // namespace
