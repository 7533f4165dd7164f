// The dungeon map's grid work on a 100 × 100 grid: a click's route search that spends its 300
// expansions round a long wall without reaching the goal (under 0.3 ms); a stand's two floods
// (hide to the after-view range 3, light the view range 1) on the map, the minimap and the full
// map (under 0.3 ms); and an explore tile's flood of power 30, walked with the repeats that can
// spread nothing cut off (under 2 ms).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "model/content/dungeon/DefineDungeon.h"
#include "screens/dungeon/DungeonRoute.h"
#include "ui/tilemap/TileGrid.h"

namespace {

using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

constexpr int32_t kSize = 100;

bool DungeonBenchInGrid(GridPoint p) { return p.x >= 0 && p.y >= 0 && p.x < kSize && p.y < kSize; }

void BM_DungeonRouteSearch(benchmark::State& state) {
  // A wall at x = 50 up to y = 90 between the party and the goal.
  DungeonRoute route(
      [](GridPoint p) -> std::optional<TILETYPE> {
        if (!DungeonBenchInGrid(p)) return std::nullopt;
        return p.x == 50 && p.y < 90 ? TILETYPE::BLOCK : TILETYPE::NORMAL;
      },
      [](GridPoint) { return false; });
  for (auto _ : state) {
    auto found = route.FindRoute({40, 10}, {60, 10}, true, 100);
    benchmark::DoNotOptimize(found);
  }
  state.counters["expanded"] = static_cast<double>(route.CloseList().size());
}
BENCHMARK(BM_DungeonRouteSearch)->Unit(benchmark::kMicrosecond);

// A pruned flood over the whole grid that counts its spreads.
struct DungeonBenchFlood {
  std::vector<GridPoint> closeList;
  int64_t spreads = 0;
  TileGrid::SpreadWalk walk{closeList, DungeonBenchInGrid,
                            [this](GridPoint, int32_t) { ++spreads; }, true};
};

void BM_DungeonStandFloods(benchmark::State& state) {
  DungeonBenchFlood flood;
  for (auto _ : state) {
    for (int view = 0; view < 3; ++view) {
      flood.walk.Run({50, 50}, 2, 3);
      flood.walk.Run({50, 50}, 0, 1);
    }
  }
  benchmark::DoNotOptimize(flood.spreads);
}
BENCHMARK(BM_DungeonStandFloods)->Unit(benchmark::kMicrosecond);

void BM_DungeonExploreFlood(benchmark::State& state) {
  DungeonBenchFlood flood;
  for (auto _ : state) {
    flood.spreads = 0;
    flood.walk.Run({50, 50}, 0, 30);
  }
  state.counters["spread"] = static_cast<double>(flood.spreads);
}
BENCHMARK(BM_DungeonExploreFlood)->Unit(benchmark::kMillisecond);

}  // namespace
