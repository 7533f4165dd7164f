// The cost of one frame while many timed sequences wait. Timers sit in deadline heaps, so a frame
// should cost little per sequence that is not due; predicates are polled once per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"

namespace {

class Owner : public engine::Component {};

engine::Sequence CoWaitLong() {
  for (;;) co_await engine::seconds(1000.0f);
}

engine::Sequence CoWaitCondition(const bool* flag) {
  co_await engine::until([flag] { return *flag; });
}

engine::Sequence CoEveryFrame() {
  for (;;) co_await engine::next_frame();
}

enum Kind { kTimers, kConditions, kEveryFrame };

void BM_FrameWithWaitingSequences(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto kind = static_cast<Kind>(state.range(1));
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  static const bool never = false;
  // Ten sequences per owner, as managers and widgets hold a few each.
  for (int i = 0; i < count / 10; ++i) {
    auto* owner = world.create_object("owner")->add_component<Owner>();
    for (int k = 0; k < 10; ++k) {
      switch (kind) {
        case kTimers:
          owner->start(CoWaitLong());
          break;
        case kConditions:
          owner->start(CoWaitCondition(&never));
          break;
        case kEveryFrame:
          owner->start(CoEveryFrame());
          break;
      }
    }
  }
  world.tick();
  for (auto _ : state) world.tick();
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel(kind == kTimers ? "timers" : kind == kConditions ? "conditions" : "every frame");
}

BENCHMARK(BM_FrameWithWaitingSequences)
    ->ArgsProduct({{1000, 10000}, {kTimers, kConditions, kEveryFrame}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
