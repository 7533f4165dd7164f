// The edges of the frame loop: exceptions of any kind from phase hooks, scene builders and scene
// signal handlers go no further than a log line; the phase is back to idle after every frame;
// a run of seconds on a clock that does not advance ends; hooks of phases that run none are
// refused; end-of-frame hooks run after the end-of-frame waits.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

class LoopEdges : public testing::Harness {};

TEST_F(LoopEdges, NothingThrownAtTheLoopsEdgesEscapes) {
  int hooks = 0;
  world().add_phase_hook(Phase::Io, [] { throw 42; });
  world().add_phase_hook(Phase::Io, [&] { ++hooks; });  // later hooks still run
  world().add_phase_hook(Phase::Layout, [] { throw std::runtime_error("layout broke"); });
  EXPECT_NO_THROW(tick());
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(world().phase(), Phase::Idle);
  EXPECT_TRUE(log::recent_contains("phase hook failed: layout broke"));

  world().scene_registry().add("broken", [](World&) { throw 7; });
  world().scene_loaded.add([](Scene*) { throw std::runtime_error("listener broke"); });
  world().scene_unloaded.add([](Scene*) { throw 8; });
  EXPECT_NO_THROW(world().load_scene("broken"));
  EXPECT_NO_THROW(world().load_scene("broken"));  // unloads the first
  ASSERT_NE(world().active_scene(), nullptr);
  EXPECT_EQ(world().active_scene()->name(), "broken");
  EXPECT_TRUE(log::recent_contains("scene broken build failed"));
  EXPECT_TRUE(log::recent_contains("scene_loaded handler failed: listener broke"));
  EXPECT_TRUE(log::recent_contains("scene_unloaded handler failed"));
  EXPECT_EQ(world().phase(), Phase::Idle);
}

TEST_F(LoopEdges, RunSecondsEndsOnAClockThatDoesNotAdvance) {
  manual_time().set_step(0.0);
  EXPECT_FALSE(world().run_seconds(1.0, 50));
  EXPECT_EQ(frame(), 50);
  EXPECT_FALSE(world().run_seconds(0.5));  // the default cap
  manual_time().set_step(1.0 / 60.0);
  EXPECT_TRUE(world().run_seconds(0.5));
}

TEST_F(LoopEdges, HooksOfPhasesThatRunNoneAreRefused) {
  for (Phase p : {Phase::Idle, Phase::Begin, Phase::Fixed, Phase::Start, Phase::Update,
                  Phase::Sequences, Phase::Late, Phase::Destroy, Phase::Finish}) {
    EXPECT_EQ(world().add_phase_hook(p, [] {}), 0u);
  }
  EXPECT_TRUE(log::recent_contains("add_phase_hook"));
  for (Phase p : {Phase::Io, Phase::Animate, Phase::Layout, Phase::EndOfFrame}) {
    EXPECT_NE(world().add_phase_hook(p, [] {}), 0u);
  }
}

TEST_F(LoopEdges, EndOfFrameHooksRunAfterTheEndOfFrameWaits) {
  // The audio mixer's record must see what a sequence resumed at the end of the frame started.
  std::vector<std::string> order;
  world().add_phase_hook(Phase::EndOfFrame, [&] { order.push_back("hook"); });
  SceneObject* o = world().create_object("o");
  struct Host : Component {};
  auto* c = o->add_component<Host>();
  c->start([](std::vector<std::string>* out) -> Sequence {
    co_await end_of_frame();
    out->push_back("wait");
  }(&order));
  world().tick();
  EXPECT_EQ(order, (std::vector<std::string>{"wait", "hook"}));
}

TEST_F(LoopEdges, AHookRemovedWhileItsPhaseRunsRunsNoMore) {
  int calls = 0;
  uint64_t second = 0;
  world().add_phase_hook(Phase::Animate, [&] { world().remove_phase_hook(second); });
  second = world().add_phase_hook(Phase::Animate, [&] { ++calls; });
  uint64_t self = 0;
  self = world().add_phase_hook(Phase::Animate, [&] {
    ++calls;
    world().remove_phase_hook(self);  // its own function keeps running to its end
    world().add_phase_hook(Phase::Animate, [&] { calls += 10; });  // from the next frame
  });
  tick();
  EXPECT_EQ(calls, 1);
  tick();
  EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace engine
