// Destroying objects and components: what a dead or dying object still accepts, what a deferred
// destroy takes with it, hooks that move, add or destroy things while a subtree is torn down,
// and scene loads and quits asked from a component's own method.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using testing::Recorder;
using Events = std::vector<std::string>;

class Teardown : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    world().time().set_fixed_delta(1000.0);
  }
  Recorder* add(SceneObject* o, const char* label) {
    return o->add_component<Recorder>(trace(), label);
  }
};

TEST_F(Teardown, ADeadOrDyingParentTakesNoChildrenAndADyingObjectNoComponents) {
  SceneObject* dead = world().create_object("dead");
  SceneObject* loose = world().create_object("loose");
  world().destroy_immediate(dead);  // memory stays until the destroy pass

  loose->set_parent(dead);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(world().create_object("child", dead), nullptr);
  EXPECT_EQ(dead->add_component<Recorder>(trace(), "late"), nullptr);
  EXPECT_TRUE(log::recent_contains("being destroyed"));

  // From a destroy hook: the object being torn down and its subtree are dying.
  SceneObject* parent = world().create_object("parent");
  SceneObject* kid = world().create_object("kid", parent);
  SceneObject* made = nullptr;
  Recorder* added = nullptr;
  add(kid, "K")->actions.destroy = [&] {
    made = world().create_object("made", parent);
    added = parent->add_component<Recorder>(trace(), "added");
    loose->set_parent(kid);
  };
  trace().clear();
  world().destroy_immediate(parent);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(added, nullptr);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(trace().take(), (Events{"K.on_disable", "K.on_destroy"}));

  tick(2);  // nothing half-alive left in the world's lists
  EXPECT_EQ(world().object_count(), 1u);
}

TEST_F(Teardown, ADeferredDestroyTakesTheSubtreeAsItIsAtThePass) {
  SceneObject* holder = world().create_object("holder");
  SceneObject* effect = world().create_object("effect", holder);
  SceneObject* pool = world().create_object("pool");
  add(effect, "E");
  world().destroy(holder);
  EXPECT_TRUE(effect->destroy_pending());  // would go with its parent
  effect->set_parent(pool);                // returned to its pool before the pass
  EXPECT_FALSE(effect->destroy_pending());
  trace().clear();
  tick();
  EXPECT_EQ(trace().take(), (Events{"E.on_start", "E.on_update", "E.on_late_update"}));
  EXPECT_EQ(world().find_object("holder"), nullptr);

  Ref<SceneObject> ref(effect);
  world().destroy(effect);  // a destroy of its own still works
  tick();
  EXPECT_FALSE(ref.present());
  EXPECT_TRUE(trace().contains("E.on_destroy"));
}

TEST_F(Teardown, AChildMovedOutByADestroyHookIsNotTornDownAndLivesOn) {
  SceneObject* holder = world().create_object("holder");
  SceneObject* pool = world().create_object("pool");
  SceneObject* effect = world().create_object("effect", holder);
  SceneObject* spark = world().create_object("spark", effect);
  add(holder, "H")->actions.destroy = [&] { effect->set_parent(pool); };
  add(effect, "E");
  add(spark, "S");
  tick();
  trace().clear();

  world().destroy(holder);
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"H.on_update", "E.on_update", "S.on_update", "H.on_late_update",
                    "E.on_late_update", "S.on_late_update", "H.on_disable", "H.on_destroy"}));
  ASSERT_EQ(effect->parent(), pool);
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"E.on_update", "S.on_update", "E.on_late_update", "S.on_late_update"}));
}

TEST_F(Teardown, DestroyingItselfFromItsDestroyHookEndsOnce) {
  SceneObject* o = world().create_object("o");
  Recorder* a = add(o, "A");
  Recorder* b = add(o, "B");
  a->actions.destroy = [&] { world().destroy_immediate(o); };
  b->actions.destroy = [&] { world().destroy_immediate(b); };
  trace().clear();
  world().destroy_immediate(o);
  EXPECT_EQ(trace().take(),
            (Events{"A.on_disable", "A.on_destroy", "B.on_disable", "B.on_destroy"}));

  SceneObject* p = world().create_object("p");
  Recorder* c = add(p, "C");
  c->actions.destroy = [&] { world().destroy_immediate(c); };
  trace().clear();
  world().destroy_immediate(c);
  EXPECT_EQ(trace().take(), (Events{"C.on_disable", "C.on_destroy"}));
  EXPECT_EQ(p->get_component<Recorder>(), nullptr);
}

// A component whose own method asks for a scene load or a quit, between frames (a test driver
// clicking a button) or inside one.
class Button : public Component {
 public:
  explicit Button(bool* freed) : freed_(freed) {}
  ~Button() override { *freed_ = true; }
  // What the method sees of itself after its request returns.
  bool Click(bool quit) {
    if (quit)
      object().world().quit();
    else
      object().world().load_scene("next");
    return !*freed_ && clicks_++ == 0;
  }

 private:
  bool* freed_;
  int clicks_ = 0;
};

TEST_F(Teardown, ALoadOrQuitAskedByAComponentFreesItOnlyAtTheNextDestroyPass) {
  world().scene_registry().add("next", [](World&) {});
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "load");
    bool freed = false;
    Button* button = world().create_object("button")->add_component<Button>(&freed);
    Ref<Button> ref(button);
    EXPECT_TRUE(button->Click(quit));  // still in memory while the method runs
    EXPECT_FALSE(ref.present());       // but destroyed
    EXPECT_FALSE(freed);
    tick();
    EXPECT_TRUE(freed);
  }
}

TEST_F(Teardown, WhatDestroyHooksCreateDuringASceneLoadBelongsToTheNewScene) {
  world().scene_registry().add("a", [](World&) {});
  world().scene_registry().add("b", [](World&) {});
  world().scene_registry().add("c", [](World&) {});
  ASSERT_TRUE(world().load_scene("a"));
  SceneObject* old = world().create_object("old");
  SceneObject* made = nullptr;
  add(old, "O")->actions.destroy = [&] {
    made = world().create_object("made");
    add(made, "M");
  };
  ASSERT_TRUE(world().load_scene("b"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->scene(), world().active_scene());
  EXPECT_EQ(world().active_scene()->name(), "b");
  tick();
  trace().clear();

  ASSERT_TRUE(world().load_scene("c"));  // the next load tears it down, hooks and all
  EXPECT_EQ(trace().take(), (Events{"M.on_disable", "M.on_destroy"}));
  tick();
  EXPECT_EQ(world().object_count(), 0u);
}

}  // namespace
}  // namespace engine
