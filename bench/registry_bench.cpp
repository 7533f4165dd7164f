// The cost of start-up's table work on a full-size table set (2000 rows in every table keyed by
// ids): reading every table's CSV text into the table group, and building the registry from the
// loaded group (TableManager::Init, run at every start).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "support/GeneratedTables.h"
#include "tables/TableManager.h"

namespace {

// CSV text -> table group.
void BM_LoadTables(benchmark::State& state) {
  const registrytest::GeneratedTables& set = registrytest::FullSizeTables();
  Shared<TableData::TableGroup> previous;
  for (auto _ : state) {
    // The previous run's group is dropped outside the timed part: start-up keeps its group.
    state.PauseTiming();
    previous.reset();
    state.ResumeTiming();
    engine::Result<Shared<TableData::TableGroup>> group = registrytest::LoadGeneratedTables(set);
    if (!group.ok()) {
      state.SkipWithError("the generated tables do not load");
      break;
    }
    previous = *group;
    benchmark::DoNotOptimize(previous);
  }
  state.SetItemsProcessed(state.iterations() * set.rows);
}

// Loaded table group -> registry. Init filters the loaders' lists in place, so every timed build
// gets a group of its own, read outside the timed part.
void BM_BuildRegistry(benchmark::State& state) {
  const registrytest::GeneratedTables& set = registrytest::FullSizeTables();
  // A group of one row per large table: building from it between runs drops the previous run's
  // indexes outside the timed part, so every timed build starts from a nearly empty registry, as
  // at start-up.
  const registrytest::GeneratedTables tinySet = registrytest::GenerateTables(1);
  for (auto _ : state) {
    state.PauseTiming();
    engine::Result<Shared<TableData::TableGroup>> tiny = registrytest::LoadGeneratedTables(tinySet);
    engine::Result<Shared<TableData::TableGroup>> group = registrytest::LoadGeneratedTables(set);
    if (!tiny.ok() || !group.ok()) {
      state.SkipWithError("the generated tables do not load");
      break;
    }
    const bool reset = TableManager::Init(*tiny).ok();
    state.ResumeTiming();
    const bool built = TableManager::Init(*group).ok();
    if (!reset || !built) {
      state.SkipWithError("the registry does not build from the generated tables");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * set.rows);
  if (auto tiny = registrytest::LoadGeneratedTables(tinySet); tiny.ok()) {
    static_cast<void>(TableManager::Init(*tiny));
  }
}

// A load takes a good part of a second: a longer minimum time gives it several runs.
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BuildRegistry)->Unit(benchmark::kMillisecond);

}  // namespace
