#pragma once
// The measured loop of a screen's frame benchmark: a few frames to settle, then one frame per
// iteration with its heap allocations counted into the "allocations" counter; afterwards the
// singletons the screen made are released.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/Singleton.h"
#include "engine/core/world.h"

namespace benchscreens {

inline void TimeFrames(benchmark::State& state, engine::World& world) {
  for (int i = 0; i < 3; ++i) world.tick();
  long allocations = 0;
  for (auto _ : state) {
    benchalloc::CountAllocations counting;
    world.tick();
    allocations += counting.count();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}

}  // namespace benchscreens
