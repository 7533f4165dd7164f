// Component hooks: when each one runs, in what order, and what an exception in one does.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using testing::Recorder;
using Events = std::vector<std::string>;

class Lifecycle : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // Fixed steps would interleave with every frame's trace; the fixed pass has its own tests.
    world().time().set_fixed_delta(1000.0);
  }

  Recorder* add(SceneObject* o, const char* label) {
    return o->add_component<Recorder>(trace(), label);
  }
};

TEST_F(Lifecycle, AddOnActiveObjectCreatesAndEnablesBeforeReturning) {
  SceneObject* o = world().create_object("o");
  add(o, "A");
  EXPECT_EQ(trace().take(), (Events{"A.on_create", "A.on_enable"}));

  tick();
  EXPECT_EQ(trace().take(), (Events{"A.on_start", "A.on_update", "A.on_late_update"}));
}

TEST_F(Lifecycle, AddOnInactiveObjectWaitsForFirstActivation) {
  SceneObject* parent = world().create_object("parent");
  SceneObject* o = world().create_object("o", parent);
  parent->set_active(false);
  add(o, "A");
  tick(2);
  EXPECT_EQ(trace().take(), Events{});

  parent->set_active(true);
  EXPECT_EQ(trace().take(), (Events{"A.on_create", "A.on_enable"}));
  tick();
  EXPECT_EQ(trace().take(), (Events{"A.on_start", "A.on_update", "A.on_late_update"}));
}

// A component added in frame N, whatever the phase (even the I/O phase, which comes before the
// start pass), is enabled at once but starts in frame N + 1, before its first update.
enum class SpawnIn { IoPhase, StartPass, Update, LateUpdate, BetweenFrames };

std::string spawn_name(SpawnIn s) {
  static const char* const names[] = {"IoPhase", "StartPass", "Update", "LateUpdate",
                                      "BetweenFrames"};
  return names[static_cast<int>(s)];
}

class StartFrame : public Lifecycle, public ::testing::WithParamInterface<SpawnIn> {};

TEST_P(StartFrame, StartRunsOnceInTheNextFramesStartPass) {
  tick();
  Recorder* spawner = world().create_object("spawner")->add_component<Recorder>();
  bool spawned = false;
  auto spawn_once = [&] {
    if (spawned || frame() != 2) return;
    spawned = true;
    add(world().create_object("late"), "B");
  };
  switch (GetParam()) {
    case SpawnIn::IoPhase:
      world().add_phase_hook(Phase::Io, spawn_once);
      break;
    case SpawnIn::StartPass:
      spawner->actions.start = spawn_once;
      break;
    case SpawnIn::Update:
      spawner->actions.update = spawn_once;
      break;
    case SpawnIn::LateUpdate:
      spawner->actions.late_update = spawn_once;
      break;
    case SpawnIn::BetweenFrames:
      break;
  }
  tick();
  if (GetParam() == SpawnIn::BetweenFrames) spawn_once();
  ASSERT_TRUE(spawned);
  EXPECT_EQ(trace().take(), (Events{"B.on_create", "B.on_enable"}));

  tick();
  EXPECT_EQ(trace().take(), (Events{"B.on_start", "B.on_update", "B.on_late_update"}));
  tick();
  EXPECT_EQ(trace().take(), (Events{"B.on_update", "B.on_late_update"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, StartFrame,
                         ::testing::Values(SpawnIn::IoPhase, SpawnIn::StartPass, SpawnIn::Update,
                                           SpawnIn::LateUpdate, SpawnIn::BetweenFrames),
                         [](const auto& info) { return spawn_name(info.param); });

TEST_F(Lifecycle, StartIsSkippedWhileDisabledAndRunsOnceAfterEnable) {
  Recorder* a = add(world().create_object("o"), "A");
  a->set_enabled(false);
  tick(2);
  EXPECT_EQ(trace().take(), (Events{"A.on_create", "A.on_enable", "A.on_disable"}));

  a->set_enabled(true);
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"A.on_enable", "A.on_start", "A.on_update", "A.on_late_update"}));
  a->set_enabled(false);
  a->set_enabled(true);
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"A.on_disable", "A.on_enable", "A.on_update", "A.on_late_update"}));
}

// Children are visited in sibling order, not creation order, and components in add order; each
// component gets on_create (first activation only) immediately followed by on_enable.
TEST_F(Lifecycle, ActivationAndDeactivationWalkPreOrder) {
  SceneObject* root = world().create_object("root");
  root->set_active(false);
  SceneObject* second = world().create_object("second", root);
  SceneObject* first = world().create_object("first", root);
  first->set_first_sibling();
  SceneObject* grandchild = world().create_object("grandchild", first);
  SceneObject* off = world().create_object("off", root);
  off->set_active(false);
  add(root, "R1");
  add(root, "R2");
  add(second, "S");
  add(first, "F");
  add(grandchild, "G");
  add(off, "X");
  ASSERT_EQ(trace().take(), Events{});

  root->set_active(true);
  EXPECT_EQ(trace().take(),
            (Events{"R1.on_create", "R1.on_enable", "R2.on_create", "R2.on_enable", "F.on_create",
                    "F.on_enable", "G.on_create", "G.on_enable", "S.on_create", "S.on_enable"}));

  root->set_active(false);
  EXPECT_EQ(trace().take(), (Events{"R1.on_disable", "R2.on_disable", "F.on_disable",
                                    "G.on_disable", "S.on_disable"}));

  root->set_active(true);
  EXPECT_EQ(trace().take(),
            (Events{"R1.on_enable", "R2.on_enable", "F.on_enable", "G.on_enable", "S.on_enable"}));
}

TEST_F(Lifecycle, ReparentingChangesActivity) {
  SceneObject* inactive = world().create_object("inactive");
  inactive->set_active(false);
  SceneObject* o = world().create_object("o");
  add(o, "A");
  trace().clear();

  o->set_parent(inactive);
  EXPECT_FALSE(o->active_in_hierarchy());
  EXPECT_EQ(trace().take(), (Events{"A.on_disable"}));
  o->set_parent(nullptr);
  EXPECT_EQ(trace().take(), (Events{"A.on_enable"}));
}

TEST_F(Lifecycle, UpdatesRunInComponentCreationOrderThenLateUpdates) {
  SceneObject* b = world().create_object("b");
  SceneObject* a = world().create_object("a");
  add(a, "1");
  add(b, "2");
  SceneObject* child = world().create_object("child", a);
  add(child, "3");
  add(a, "4");
  child->set_parent(b);  // the hierarchy does not change the update order
  tick();
  trace().clear();

  tick();
  EXPECT_EQ(trace().take(),
            (Events{"1.on_update", "2.on_update", "3.on_update", "4.on_update", "1.on_late_update",
                    "2.on_late_update", "3.on_late_update", "4.on_late_update"}));
}

// Components disabled or on an inactive object come back to the updates in creation order, and one
// enabled again during a pass still runs in that pass when it comes after the hook that enabled it
// (as it would have, had it stayed on the list), and from the next frame when it comes before.
TEST_F(Lifecycle, ComponentsEnabledAgainKeepTheirPlaceInTheUpdates) {
  SceneObject* first = world().create_object("first");
  SceneObject* middle = world().create_object("middle");
  Recorder* a = add(first, "1");
  Recorder* b = add(middle, "2");
  Recorder* c = add(world().create_object("last"), "3");
  tick();
  b->set_enabled(false);
  c->object().set_active(false);
  tick(2);  // passes that meet them
  trace().clear();

  // 1's update enables 3, which comes after it: 3 runs in this pass.
  a->actions.update = [&] { c->object().set_active(true); };
  tick();
  EXPECT_EQ(trace().take(), (Events{"1.on_update", "3.on_enable", "3.on_update", "1.on_late_update",
                                    "3.on_late_update"}));
  a->actions.update = nullptr;

  // 3's update enables 2, which comes before it: 2 waits for the next frame, then runs in its
  // place.
  c->actions.update = [&] { b->set_enabled(true); };
  tick();
  EXPECT_EQ(trace().take(), (Events{"1.on_update", "3.on_update", "2.on_enable", "1.on_late_update",
                                    "2.on_late_update", "3.on_late_update"}));
  c->actions.update = nullptr;
  tick();
  EXPECT_EQ(trace().take(), (Events{"1.on_update", "2.on_update", "3.on_update", "1.on_late_update",
                                    "2.on_late_update", "3.on_late_update"}));

  // Off and on again between two frames, and an object deactivated and activated within one.
  b->set_enabled(false);
  tick();
  b->set_enabled(true);
  middle->set_active(false);
  middle->set_active(true);
  trace().clear();
  tick();
  EXPECT_EQ(trace().take(), (Events{"1.on_update", "2.on_update", "3.on_update", "1.on_late_update",
                                    "2.on_late_update", "3.on_late_update"}));
}

// Components enabled again during a pass in the middle of the list run in their places: before
// the next listed one, whether a listed hook enabled them, a hook that did so then threw, or one
// of them, running in its joined place, enabled another. The next frame walks the plain order.
TEST_F(Lifecycle, ComponentsEnabledAgainMidPassRunBeforeTheNextListedOne) {
  std::vector<Recorder*> r;
  for (const char* label : {"1", "2", "3", "4", "5"})
    r.push_back(add(world().create_object(label), label));
  tick();
  r[1]->set_enabled(false);
  r[3]->object().set_active(false);
  tick(2);  // passes that meet them
  trace().clear();

  r[0]->actions.update = [&] { r[1]->set_enabled(true); };
  r[1]->actions.update = [&] { r[3]->object().set_active(true); };
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"1.on_update", "2.on_enable", "2.on_update", "4.on_enable", "3.on_update",
                    "4.on_update", "5.on_update", "1.on_late_update", "2.on_late_update",
                    "3.on_late_update", "4.on_late_update", "5.on_late_update"}));

  r[0]->actions.update = nullptr;
  r[1]->actions.update = nullptr;
  r[1]->set_enabled(false);
  tick();
  trace().clear();
  r[0]->actions.update = [&] {
    r[1]->set_enabled(true);
    throw std::runtime_error("after the enable");
  };
  tick();
  EXPECT_TRUE(log::recent_contains("failed: after the enable"));
  EXPECT_EQ(trace().take(),
            (Events{"1.on_update", "2.on_enable", "2.on_update", "3.on_update", "4.on_update",
                    "5.on_update", "1.on_late_update", "2.on_late_update", "3.on_late_update",
                    "4.on_late_update", "5.on_late_update"}));

  r[0]->actions.update = nullptr;
  tick();
  EXPECT_EQ(trace().take(), (Events{"1.on_update", "2.on_update", "3.on_update", "4.on_update",
                                    "5.on_update", "1.on_late_update", "2.on_late_update",
                                    "3.on_late_update", "4.on_late_update", "5.on_late_update"}));
}

// A recorder that can rest from the updates, as a component with nothing to do does.
class Resting : public Recorder {
 public:
  using Recorder::Recorder;
  void rest(bool on) { rest_update(on); }
};

// A component that rests leaves the updates from the next pass (its late updates go on). Woken,
// it runs in its creation-order place: in the same pass when the hook that woke it comes before
// it, from the next frame when after. A disable and an enable leave it resting; woken while
// disabled, it comes back with the enable.
TEST_F(Lifecycle, ARestingComponentLeavesTheUpdatesAndComesBackInItsPlace) {
  Recorder* first = add(world().create_object("1"), "1");
  auto* b = world().create_object("2")->add_component<Resting>(trace(), "2");
  Recorder* last = add(world().create_object("3"), "3");
  const Events all{"1.on_update",      "2.on_update",      "3.on_update",
                   "1.on_late_update", "2.on_late_update", "3.on_late_update"};
  const Events resting{"1.on_update", "3.on_update", "1.on_late_update", "2.on_late_update",
                       "3.on_late_update"};
  tick();
  b->actions.update = [&] { b->rest(true); };
  tick();
  b->actions.update = nullptr;
  trace().clear();
  tick();
  EXPECT_EQ(trace().take(), resting);

  last->actions.update = [&] { b->rest(false); };
  tick();
  EXPECT_EQ(trace().take(), resting);
  last->actions.update = nullptr;
  tick();
  EXPECT_EQ(trace().take(), all);

  b->rest(true);
  tick(2);
  trace().clear();
  first->actions.update = [&] { b->rest(false); };
  tick();
  EXPECT_EQ(trace().take(), all);
  first->actions.update = nullptr;

  b->rest(true);
  tick();
  b->set_enabled(false);
  b->set_enabled(true);
  trace().clear();
  tick();
  EXPECT_EQ(trace().take(), resting);
  b->set_enabled(false);
  b->rest(false);
  tick();
  b->set_enabled(true);
  trace().clear();
  tick();
  EXPECT_EQ(trace().take(), all);
}

// destroy() during an update: the object lives through the rest of the frame's updates and is
// torn down in the destroy pass, after late update; handles read missing from then on.
TEST_F(Lifecycle, DestroyIsDeferredToTheDestroyPass) {
  SceneObject* target = world().create_object("target");
  SceneObject* child = world().create_object("child", target);
  Recorder* killer = world().create_object("killer")->add_component<Recorder>();
  add(target, "T");
  add(child, "C");
  Ref<SceneObject> target_ref(target);
  Ref<SceneObject> child_ref(child);
  tick();
  trace().clear();

  bool present_after_call = false;
  killer->actions.update = [&] {
    if (frame() != 2) return;
    world().destroy(target);
    present_after_call =
        target_ref.present() && child_ref.present() && world().find_object("target/child") == child;
    EXPECT_TRUE(target->destroy_pending());
    EXPECT_TRUE(child->destroy_pending());
  };
  tick();
  EXPECT_TRUE(present_after_call);
  EXPECT_EQ(trace().take(),
            (Events{"T.on_update", "C.on_update", "T.on_late_update", "C.on_late_update",
                    "T.on_disable", "T.on_destroy", "C.on_disable", "C.on_destroy"}));
  EXPECT_FALSE(target_ref.present());
  EXPECT_FALSE(child_ref.present());
  EXPECT_EQ(world().find_object("target"), nullptr);
  EXPECT_EQ(world().object_count(), 1u);
}

TEST_F(Lifecycle, DestroyOfAComponentLeavesItsObject) {
  SceneObject* o = world().create_object("o");
  Recorder* a = add(o, "A");
  add(o, "B");
  Ref<Component> a_ref(a);
  trace().clear();

  world().destroy(a);
  EXPECT_TRUE(a_ref.present());
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"A.on_start", "B.on_start", "A.on_update", "B.on_update", "A.on_late_update",
                    "B.on_late_update", "A.on_disable", "A.on_destroy"}));
  EXPECT_FALSE(a_ref.present());
  EXPECT_EQ(o->components().size(), 1u);
  EXPECT_EQ(o->get_component<Recorder>()->label(), "B");
}

TEST_F(Lifecycle, DestroyImmediateRunsHooksAtOnce) {
  struct Case {
    const char* what;
    bool whole_object;
  };
  for (const Case& c : {Case{"object", true}, Case{"component", false}}) {
    SCOPED_TRACE(c.what);
    SceneObject* o = world().create_object("o");
    Recorder* a = add(o, "A");
    Ref<SceneObject> o_ref(o);
    Ref<Component> a_ref(a);
    trace().clear();

    if (c.whole_object)
      world().destroy_immediate(o);
    else
      world().destroy_immediate(a);
    EXPECT_EQ(trace().take(), (Events{"A.on_disable", "A.on_destroy"}));
    EXPECT_FALSE(a_ref.present());
    EXPECT_EQ(o_ref.present(), !c.whole_object);
    tick();
    EXPECT_EQ(trace().take(), Events{});
    if (o_ref) world().destroy_immediate(o_ref.get());
  }
}

TEST_F(Lifecycle, DestroyOfANeverActivatedComponentSkipsOnDestroy) {
  SceneObject* o = world().create_object("o");
  o->set_active(false);
  add(o, "A");
  world().destroy_immediate(o);
  EXPECT_EQ(trace().take(), Events{});
}

// Each hook throws in turn: the error is logged with the type and hook, the rest of that
// component's lifecycle still runs, and so do the other components.
class Thrower : public Recorder {
 public:
  Thrower(testing::Trace& t, std::string hook) : Recorder(t, "T"), hook_(std::move(hook)) {}

 protected:
  void on_create() override {
    run("on_create", [this] { Recorder::on_create(); });
  }
  void on_enable() override {
    run("on_enable", [this] { Recorder::on_enable(); });
  }
  void on_start() override {
    run("on_start", [this] { Recorder::on_start(); });
  }
  void on_fixed_update() override {
    run("on_fixed_update", [this] { Recorder::on_fixed_update(); });
  }
  void on_update() override {
    run("on_update", [this] { Recorder::on_update(); });
  }
  void on_late_update() override {
    run("on_late_update", [this] { Recorder::on_late_update(); });
  }
  void on_disable() override {
    run("on_disable", [this] { Recorder::on_disable(); });
  }
  void on_destroy() override {
    run("on_destroy", [this] { Recorder::on_destroy(); });
  }

 private:
  template <class F>
  void run(const std::string& hook, F base) {
    base();
    if (hook == hook_) throw std::runtime_error("boom in " + hook);
  }
  std::string hook_;
};

class HookException : public testing::Harness, public ::testing::WithParamInterface<const char*> {};

TEST_P(HookException, IsLoggedAndTheFrameGoesOn) {
  const std::string hook = GetParam();
  manual_time().set_step(0.05);  // two fixed steps of 0.02 s per frame
  SceneObject* o = world().create_object("o");
  o->add_component<Thrower>(trace(), hook);
  o->add_component<Recorder>(trace(), "B");
  tick(2);
  world().destroy(o);
  tick();

  EXPECT_TRUE(log::recent_contains("Thrower." + hook + " failed: boom in " + hook));
  EXPECT_EQ(frame(), 3);
  const std::vector<std::string>& ev = trace().events();
  for (const char* h : {"on_create", "on_enable", "on_start", "on_fixed_update", "on_update",
                        "on_late_update", "on_disable", "on_destroy"}) {
    SCOPED_TRACE(h);
    const int t = trace().index_of(std::string("T.") + h);
    const int b = trace().index_of(std::string("B.") + h);
    EXPECT_GE(t, 0);
    EXPECT_GT(b, t);  // the other component's hook ran after the failure
  }
  EXPECT_EQ(trace().count("T.on_update"), 3);
  EXPECT_EQ(ev.back(), "B.on_destroy");
}

INSTANTIATE_TEST_SUITE_P(EveryHook, HookException,
                         ::testing::Values("on_create", "on_enable", "on_start", "on_fixed_update",
                                           "on_update", "on_late_update", "on_disable",
                                           "on_destroy"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace engine
