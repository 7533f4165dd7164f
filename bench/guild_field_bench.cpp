// The guild main field at the lowest guild level: hundreds of locked overlays and camp sites move
// into the middle layer the frame after the map opens, and the layer is depth-sorted once for all
// of them. The two frames after InitGuildMap(MAIN) (the moves, then their one sort) must cost at
// most twice one UpdateSortObjects of the filled layer; the "ratio" counter shows it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/world.h"
#include "screens/guild/home/GuildMap.h"

namespace {

void BM_GuildFieldOpeningFrames(benchmark::State& state) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  engine::SceneObject* canvas = world.create_object("Front");
  GuildMap* map = GuildMap::Build(*canvas, GuildDefine::GUILD_MAP_TYPE::MAIN);
  double frames = 0, sorts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    map->InitGuildMap(GuildDefine::GUILD_MAP_TYPE::MAIN);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    world.tick();
    world.tick();
    const auto middle = std::chrono::steady_clock::now();
    map->UpdateSortObjects();
    const auto end = std::chrono::steady_clock::now();
    frames += std::chrono::duration<double>(middle - start).count();
    sorts += std::chrono::duration<double>(end - middle).count();
    state.PauseTiming();
    world.tick();
    state.ResumeTiming();
  }
  state.counters["ratio"] = sorts > 0 ? frames / sorts : 0.0;
}
BENCHMARK(BM_GuildFieldOpeningFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
