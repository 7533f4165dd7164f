// What a frame and the object life cycle cost.
//   - A frame of 5,000 components of which 100 override on_update, next to a plain loop that
//     calls those 100 through a virtual call: the frame should cost at most twice the loop (the
//     frame's "x_plain_loop" counter, the loop timed in the same run).
//   - Pool-style take and return of an effect (re-parent, activate; deactivate, re-parent back)
//     under a holder of 2,000: no heap allocation once warmed up.
//   - Creating and destroying a 3-object effect, with its allocations per cycle.
// Allocations are counted by the program's replaced global operator new, only while a benchmark
// asks (AllocationCounter.h).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "AnchorRatio.h"
#include "engine/core/world.h"

using benchalloc::CountAllocations;

namespace {

class Idle : public engine::Component {};

class Ticking : public engine::Component {
 public:
  int ticks = 0;
  // Public here so that the floor below can call it through a virtual call.
  void on_update() override { benchmark::DoNotOptimize(++ticks); }
};

// 5,000 objects with one component each; every 50th overrides on_update.
std::vector<Ticking*> FillWorld(engine::World& world) {
  std::vector<Ticking*> ticking;
  for (int i = 0; i < 5000; ++i) {
    engine::SceneObject* o = world.create_object("o");
    if (i % 50 == 0)
      ticking.push_back(o->add_component<Ticking>());
    else
      o->add_component<Idle>();
  }
  world.run_frames(3);  // starts, and the hooks nobody overrides leave their lists
  return ticking;
}

// The floor's work: the frame's 100 updating components called by a plain loop of virtual calls.
void CallEach(const std::vector<Ticking*>& ticking) {
  for (Ticking* t : ticking) t->on_update();
  benchmark::ClobberMemory();
}

void BM_FrameOf5000ComponentsWith100Updating(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  const std::vector<Ticking*> ticking = FillWorld(world);
  const benchanchor::Clock::time_point start = benchanchor::Clock::now();
  for (auto _ : state) world.tick();
  const double seconds = benchanchor::SecondsSince(start);
  benchanchor::ReportRatio(state, "plain_loop", seconds, static_cast<double>(state.iterations()),
                           benchanchor::SecondsPerCall([&] { CallEach(ticking); }));
}
BENCHMARK(BM_FrameOf5000ComponentsWith100Updating);

// The floor for the frame above: the same 100 components updated by a plain loop of virtual
// calls.
void BM_PlainLoopOf100VirtualUpdates(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  const std::vector<Ticking*> ticking = FillWorld(world);
  for (auto _ : state) CallEach(ticking);
}
BENCHMARK(BM_PlainLoopOf100VirtualUpdates);

// One take and return: what a pool does with an effect 10,000 times.
void BM_PoolTakeAndReturn(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  engine::SceneObject* holder = world.create_object("pool");
  engine::SceneObject* user = world.create_object("unit");
  std::vector<engine::SceneObject*> effects;
  for (int i = 0; i < 2000; ++i) {
    engine::SceneObject* e = world.create_object("effect", holder);
    world.create_object("spark", e)->add_component<Idle>();
    e->add_component<Ticking>();
    e->set_active(false);
    effects.push_back(e);
  }
  auto cycle = [&](engine::SceneObject* e) {
    e->set_parent(user, false);
    e->set_active(true);
    e->set_active(false);
    e->set_parent(holder, false);
  };
  for (int i = 0; i < 10000; ++i) cycle(effects[static_cast<size_t>(i) % effects.size()]);
  world.tick();
  long allocations = 0;
  for (auto _ : state) {
    CountAllocations counting;
    for (int i = 0; i < 10000; ++i) cycle(effects[static_cast<size_t>(i * 7) % effects.size()]);
    allocations += counting.count();
  }
  state.counters["allocations_per_10000"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolTakeAndReturn);

void BM_EffectCreateAndDestroy(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  for (int i = 0; i < 2000; ++i) world.create_object("scenery")->add_component<Idle>();
  world.tick();
  long allocations = 0;
  for (auto _ : state) {
    CountAllocations counting;
    engine::SceneObject* root = world.create_object("effect");
    root->add_component<Ticking>();
    world.create_object("trail", root)->add_component<Idle>();
    world.create_object("spark", root)->add_component<Idle>();
    world.destroy(root);
    world.tick();
    allocations += counting.count();
  }
  state.counters["allocations"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EffectCreateAndDestroy);

}  // namespace

namespace {

// What a frame costs with nothing to do: the fixed price of the loop's passes.
void BM_EmptyFrame(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  world.tick();
  for (auto _ : state) world.tick();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
namespace {
void BM_FrameOf100Updating(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  for (int i = 0; i < 100; ++i) world.create_object("o")->add_component<Ticking>();
  world.run_frames(3);
  for (auto _ : state) world.tick();
}
BENCHMARK(BM_FrameOf100Updating);
}  // namespace
