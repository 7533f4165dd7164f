#pragma once
// What the battle benchmarks share: the sample set of samples/battle read with its tables in the
// registry, its endurance line-ups, and a battle's heap allocations per fixed step of play.

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <utility>

#include "AllocationCounter.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"

namespace benchbattle {

// The sample set, its tables built into the registry; none, and the case skipped with the
// reason, when it does not load.
inline std::shared_ptr<const headless::BattleSamples> LoadSamples(benchmark::State& state) {
  auto loaded = headless::LoadBattleSamples(headless::DefaultSamplesFolder());
  if (!loaded.ok()) {
    state.SkipWithError(loaded.error().message.c_str());
    return nullptr;
  }
  std::shared_ptr<const headless::BattleSamples> samples = std::move(loaded).value();
  if (!samples->InitTables().ok()) {
    state.SkipWithError("the sample tables did not build");
    return nullptr;
  }
  return samples;
}

// The set's endurance line-ups (bulwarks and menders that stand until the time limit), seed 7.
inline headless::BattleOptions Endurance(std::shared_ptr<const headless::BattleSamples> samples) {
  headless::BattleOptions options;
  options.seed = 7;
  options.samples = std::move(samples);
  options.allies.assign(std::begin(headless::SampleLineUps::kEnduranceAllies),
                        std::end(headless::SampleLineUps::kEnduranceAllies));
  options.enemies.assign(std::begin(headless::SampleLineUps::kEnduranceEnemies),
                         std::end(headless::SampleLineUps::kEnduranceEnemies));
  return options;
}

// Heap allocations per fixed step of play: two runs stopped in play at 1,000 and 3,000 steps,
// after a first one as long as the longer that takes the first-use allocations (function-local
// statics, the pools' blocks up to the most a run has in use at once); their difference leaves
// out the set-up, the game over and the release.
inline double AllocationsPerStep(headless::HeadlessBattle& battle,
                                 const headless::BattleOptions& options) {
  auto allocationsOfSteps = [&](int32_t maxSteps) {
    headless::BattleOptions capped = options;
    capped.maxSteps = maxSteps;
    benchalloc::CountAllocations counting;
    battle.Run(capped);
    return counting.count();
  };
  allocationsOfSteps(3000);
  const long shortRun = allocationsOfSteps(1000);
  const long longRun = allocationsOfSteps(3000);
  return static_cast<double>(longRun - shortRun) / 2000.0;
}

}  // namespace benchbattle
