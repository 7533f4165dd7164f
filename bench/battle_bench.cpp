// One sample 5-versus-5 battle run headless to its result: its sides deal no damage to each
// other, so it runs its whole 90-second limit. The tables are loaded once, outside the timing.
// Argument 1: with the runner's per-step state digest; 0: the battle alone.
// Counters: fixed steps per wall second, the ratio of battle seconds to wall seconds, heap
// allocations per battle (counted in the timed loop, after the first battle) and per fixed step of
// play (two runs stopped in play at different step counts, outside the timing: their difference
// leaves out the set-up, the game over and the release).
// The sample-set cases run the endurance line-ups of samples/battle (bulwarks and menders that
// hit, heal and dodge, but cannot finish each other) through their whole 90-second limit, and the
// boss line-up (the needle volleys' countdowns and clips in every step of play) through its own.

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

#include "AllocationCounter.h"
#include "SampleBattles.h"
#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"

namespace {

// Runs the battle once per iteration; a battle that ends before its time limit stops the case.
void RunToTimeLimit(benchmark::State& state, headless::BattleOptions options) {
  options.keepHashes = false;
  options.digests = state.range(0) != 0;
  headless::HeadlessBattle battle;
  const double allocationsPerStep = benchbattle::AllocationsPerStep(battle, options);
  double steps = 0.0, battleSeconds = 0.0, allocations = 0.0, counted = 0.0;
  for (auto _ : state) {
    benchalloc::CountAllocations counting;
    const headless::BattleOutcome out = battle.Run(options);
    benchmark::DoNotOptimize(out.digest);
    benchmark::DoNotOptimize(out.limitLeft);
    if (!out.timeOut) {
      state.SkipWithError("the battle ended before its time limit");
      return;
    }
    steps += out.steps;
    battleSeconds += out.battleSeconds;
    if (steps > out.steps) {  // not the first battle
      allocations += static_cast<double>(counting.count());
      counted += 1.0;
    }
  }
  state.counters["steps_per_s"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
  state.counters["battle_s_per_wall_s"] =
      benchmark::Counter(battleSeconds, benchmark::Counter::kIsRate);
  if (counted > 0.0) state.counters["allocs_per_battle"] = allocations / counted;
  state.counters["allocs_per_step"] = allocationsPerStep;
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
  RunToTimeLimit(state, options);
}
BENCHMARK(BM_HeadlessBattleToTimeLimit)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SampleEnduranceBattleToTimeLimit(benchmark::State& state) {
  std::shared_ptr<const headless::BattleSamples> samples = benchbattle::LoadSamples(state);
  if (!samples) return;
  RunToTimeLimit(state, benchbattle::Endurance(samples));
}
BENCHMARK(BM_SampleEnduranceBattleToTimeLimit)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_SampleBossBattleToTimeLimit(benchmark::State& state) {
  std::shared_ptr<const headless::BattleSamples> samples = benchbattle::LoadSamples(state);
  if (!samples) return;
  headless::BattleOptions options = benchbattle::Endurance(samples);
  options.allies.assign(std::begin(headless::SampleLineUps::kBossAllies),
                        std::end(headless::SampleLineUps::kBossAllies));
  options.enemies.assign(std::begin(headless::SampleLineUps::kBossEnemies),
                         std::end(headless::SampleLineUps::kBossEnemies));
  RunToTimeLimit(state, options);
}
BENCHMARK(BM_SampleBossBattleToTimeLimit)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
