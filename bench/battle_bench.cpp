// One sample 5-versus-5 battle run headless to its result: its sides deal no damage to each
// other, so it runs its whole 90-second limit. The tables are loaded once, outside the timing.
// Counters: fixed steps per wall second and the ratio of battle seconds to wall seconds.

#include <benchmark/benchmark.h>

#include <iterator>

#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tools/battle/HeadlessBattle.h"

namespace {

void BM_HeadlessBattleToTimeLimit(benchmark::State& state) {
  if (!TableManager::Init(battlesample::MakeGroup()).ok()) {
    state.SkipWithError("the sample tables did not load");
    return;
  }
  headless::BattleOptions options;
  options.seed = 7;
  options.allies.assign(std::begin(battlesample::kHeroes), std::end(battlesample::kHeroes));
  options.enemies.assign(std::begin(battlesample::kMonsters), std::end(battlesample::kMonsters));
  options.keepHashes = false;
  headless::HeadlessBattle battle;
  double steps = 0.0, battleSeconds = 0.0;
  for (auto _ : state) {
    const headless::BattleOutcome out = battle.Run(options);
    benchmark::DoNotOptimize(out.digest);
    steps += out.steps;
    battleSeconds += out.battleSeconds;
  }
  state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["battle_s_per_wall_s"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBattleToTimeLimit)->Unit(benchmark::kMillisecond);

}  // namespace
