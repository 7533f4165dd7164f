// Scene loads: when they take effect, what happens to the old and new objects, asynchronous
// progress, and objects kept across loads.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using testing::Recorder;
using Events = std::vector<std::string>;

// Folds every phase but Idle and Finish into "other", so a build entry in the trace tells a load
// made between frames from one applied at the end of a frame, and a build in any wrong phase shows
// up as a mismatch.
const char* phase_name(Phase p) {
  return p == Phase::Idle ? "idle" : p == Phase::Finish ? "finish" : "other";
}

class Scenes : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    world().time().set_fixed_delta(1000.0);  // no fixed updates in the traces
    // The builders only run when a load names them. Each Recorder writes its on_create and
    // on_enable while it is being added, so those entries land between the "build" and "loaded"
    // entries of the same load.
    world().scene_registry().add("menu", [this](World& w) {
      trace().add(std::string("build.menu@") + phase_name(w.phase()));
      SceneObject* root = create_object("menu_root");
      root->add_component<Recorder>(trace(), "M");
      create_object("menu_child", root)->add_component<Recorder>(trace(), "MC");
    });
    world().scene_registry().add("level", [this](World& w) {
      trace().add(std::string("build.level@") + phase_name(w.phase()));
      create_object("level_root")->add_component<Recorder>(trace(), "L");
    });
    // Both handlers write into the same trace as the recorders, which lets one comparison check
    // the order of signals against builds and teardowns.
    world().scene_loaded.add([this](Scene* s) { trace().add("loaded:" + s->name()); });
    world().scene_unloaded.add([this](Scene* s) { trace().add("unloaded:" + s->name()); });
  }

  // Looks the object up anew on each call and gives null once the menu scene is gone, so no test
  // keeps a Recorder pointer across a load.
  Recorder* menu_recorder() {
    SceneObject* o = world().find_object("menu_root");
    return o ? o->get_component<Recorder>() : nullptr;
  }
};

TEST_F(Scenes, LoadBetweenFramesBuildsAtOnce) {
  EXPECT_TRUE(world().load_scene("menu"));
  // The world begins with an empty unnamed scene, which the load replaces.
  EXPECT_EQ(trace().take(), (Events{"unloaded:", "build.menu@idle", "M.on_create", "M.on_enable",
                                    "MC.on_create", "MC.on_enable", "loaded:menu"}));
  ASSERT_NE(world().active_scene(), nullptr);
  EXPECT_EQ(world().active_scene()->name(), "menu");
  EXPECT_EQ(world().find_object("menu_root")->scene(), world().active_scene());
  // on_start is held back to the first frame after the build. Each callback then goes through the
  // whole tree before the next kind begins, parent ahead of child.
  tick();
  EXPECT_EQ(trace().take(), (Events{"M.on_start", "MC.on_start", "M.on_update", "MC.on_update",
                                    "M.on_late_update", "MC.on_late_update"}));
}

// Requested from an update, the load waits for the finish phase: the old objects get the rest
// of the frame, are torn down, then the builder runs and its objects start in the next frame.
TEST_F(Scenes, LoadDuringAFrameTakesEffectInTheFinishPhase) {
  world().load_scene("menu");
  const int menu_handle = world().active_scene()->handle();
  // Uses up the on_start calls, so the trace compared below holds just one ordinary frame plus the
  // load.
  tick();
  // A Ref can be asked whether its object still exists after the load has destroyed it, which a
  // raw pointer could not.
  Ref<SceneObject> menu_root(world().find_object("menu_root"));
  bool requested = false;
  // True here means the request was accepted; the switch itself comes later in the same tick, and
  // takes this very recorder with it.
  menu_recorder()->actions.update = [&] { requested = world().load_scene("level"); };
  trace().clear();

  tick();
  EXPECT_TRUE(requested);
  EXPECT_EQ(
      trace().take(),
      (Events{"M.on_update", "MC.on_update", "M.on_late_update", "MC.on_late_update",
              "M.on_disable", "M.on_destroy", "MC.on_disable", "MC.on_destroy", "unloaded:menu",
              "build.level@finish", "L.on_create", "L.on_enable", "loaded:level"}));
  EXPECT_FALSE(menu_root.present());
  EXPECT_EQ(world().active_scene()->name(), "level");
  // The new scene gets a handle of its own, so a stored handle cannot be mistaken for the scene
  // that replaced it.
  EXPECT_NE(world().active_scene()->handle(), menu_handle);
  ASSERT_EQ(world().loaded_scenes().size(), 1u);
  EXPECT_EQ(world().loaded_scenes()[0]->name(), "level");

  tick();
  EXPECT_EQ(trace().take(), (Events{"L.on_start", "L.on_update", "L.on_late_update"}));
}

// Progress goes from 0 at the request to 0.9 by the end of that frame with the old scene still
// active, and to 1 in the next frame, whose finish phase runs the builder.
TEST_F(Scenes, AsyncLoadReportsProgressAndCompletesAFrameLater) {
  world().load_scene("menu");
  tick();
  std::shared_ptr<AsyncOperation> op;
  float progress_at_request = -1;
  menu_recorder()->actions.update = [&] {
    // The menu is still updating in the second frame, so without this guard the action would ask
    // for the level again and overwrite op.
    if (op) return;
    op = world().load_scene_async("level");
    // A refused request would leave -1 here, which cannot pass for the expected progress of 0.
    progress_at_request = op ? op->progress() : -1;
  };
  trace().clear();

  tick();
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(progress_at_request, 0.0f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->done());
  EXPECT_FALSE(trace().contains("build.level@finish"));
  EXPECT_EQ(world().active_scene()->name(), "menu");

  tick();
  EXPECT_TRUE(op->done());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(trace().contains("build.level@finish"));
  EXPECT_EQ(world().active_scene()->name(), "level");
}

TEST_F(Scenes, UnknownSceneIsRefused) {
  world().load_scene("menu");
  trace().clear();
  EXPECT_FALSE(world().load_scene("nowhere"));
  EXPECT_TRUE(log::recent_contains("no scene named nowhere"));
  EXPECT_EQ(world().load_scene_async("nowhere"), nullptr);
  // The refusal has to hold over later frames too: a load wrongly queued would take effect in a
  // finish phase, not at the call.
  tick(2);
  EXPECT_EQ(world().active_scene()->name(), "menu");
  EXPECT_FALSE(trace().contains("unloaded:menu"));
}

// Marking any object persistent moves its whole root; that tree survives the load untouched
// while everything else in the old scene is destroyed.
TEST_F(Scenes, PersistentObjectsSurviveALoad) {
  world().load_scene("menu");
  SceneObject* keeper = world().create_object("keeper");
  SceneObject* keeper_child = world().create_object("keeper_child", keeper);
  keeper->add_component<Recorder>(trace(), "K");
  keeper_child->add_component<Recorder>(trace(), "KC");
  Ref<SceneObject> keeper_ref(keeper), child_ref(keeper_child);
  Ref<SceneObject> menu_root(world().find_object("menu_root"));
  world().mark_persistent(keeper_child);
  EXPECT_EQ(keeper->scene(), world().persistent_scene());
  EXPECT_EQ(keeper_child->scene(), world().persistent_scene());
  tick();
  trace().clear();

  world().load_scene("level");
  // rfind with position 0 matches at the start of the string only, so this rejects any entry of K
  // or KC, such as a disable or a second create, while those of M, MC and L pass.
  for (const std::string& e : trace().events()) EXPECT_NE(e.rfind("K", 0), 0u) << e;
  // Shows that the load really tore the old scene down; otherwise the loop above would also pass
  // if nothing had happened.
  EXPECT_TRUE(trace().contains("MC.on_destroy"));
  EXPECT_FALSE(menu_root.present());
  ASSERT_TRUE(keeper_ref.present());
  ASSERT_TRUE(child_ref.present());
  EXPECT_TRUE(keeper_child->active_in_hierarchy());
  EXPECT_EQ(world().find_object("keeper/keeper_child"), keeper_child);
  // The child was the one marked, yet the root listed is its parent: the hierarchy moved as a
  // whole and the child was not detached.
  EXPECT_EQ(world().root_objects(world().persistent_scene()), (std::vector<SceneObject*>{keeper}));

  trace().clear();
  // Surviving is not enough: the kept objects must still get their updates in the frames after the
  // load.
  tick();
  EXPECT_TRUE(trace().contains("K.on_update"));
  EXPECT_TRUE(trace().contains("KC.on_update"));
}

}  // namespace
}  // namespace engine
