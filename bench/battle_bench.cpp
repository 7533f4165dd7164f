// One sample 5-versus-5 battle run headless to its result: its sides deal no damage to each
// other, so it runs its whole 90-second limit. The tables are loaded once, outside the timing.
// Counters: fixed steps per wall second and the ratio of battle seconds to wall seconds.
// The sample-set case runs the endurance line-ups of samples/battle (bulwarks and menders that
// hit, heal and dodge, but cannot finish each other) through their whole 90-second limit.

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"

namespace {

// Runs the battle once per iteration; a battle that ends before its time limit stops the case.
void RunToTimeLimit(benchmark::State& state, const headless::BattleOptions& options) {
  headless::HeadlessBattle battle;
  double steps = 0.0, battleSeconds = 0.0;
  for (auto _ : state) {
    const headless::BattleOutcome out = battle.Run(options);
    benchmark::DoNotOptimize(out.digest);
    if (!out.timeOut) {
      state.SkipWithError("the battle ended before its time limit");
      return;
    }
    steps += out.steps;
    battleSeconds += out.battleSeconds;
  }
  state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["battle_s_per_wall_s"] = benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
}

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
  RunToTimeLimit(state, options);
}
BENCHMARK(BM_HeadlessBattleToTimeLimit)->Unit(benchmark::kMillisecond);

void BM_SampleEnduranceBattleToTimeLimit(benchmark::State& state) {
  auto loaded = headless::LoadBattleSamples(headless::DefaultSamplesFolder());
  if (!loaded.ok()) {
    state.SkipWithError(loaded.error().message.c_str());
    return;
  }
  std::shared_ptr<const headless::BattleSamples> samples = std::move(loaded).value();
  if (!samples->InitTables().ok()) {
    state.SkipWithError("the sample tables did not build");
    return;
  }
  headless::BattleOptions options;
  options.seed = 7;
  options.samples = samples;
  options.allies.assign(std::begin(headless::SampleLineUps::kEnduranceAllies),
                        std::end(headless::SampleLineUps::kEnduranceAllies));
  options.enemies.assign(std::begin(headless::SampleLineUps::kEnduranceEnemies),
                         std::end(headless::SampleLineUps::kEnduranceEnemies));
  options.keepHashes = false;
  RunToTimeLimit(state, options);
}
BENCHMARK(BM_SampleEnduranceBattleToTimeLimit)->Unit(benchmark::kMillisecond);

}  // namespace
