// The cost of start-up's table work on a full-size table set (2000 rows in every table keyed by
// ids): reading every table's CSV text into the table group, and building the registry from the
// loaded group (TableManager::Init, run at every start).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "tables/TableManager.h"
#include "tables/registry/GeneratedTables.h"

namespace {

constexpr int32_t kRowsPerLargeTable = 2000;

// A group with the same loaders' lists as `group` in new loader objects, sharing the rows: Init
// filters the lists in place, so each build of the registry takes its own copy.
Shared<TableData::TableGroup> CopyGroup(const TableData::TableGroup& group) {
  auto copy = std::make_shared<TableData::TableGroup>();
#define REGISTRYBENCH_COPY_(Name)                                                     \
  if (group.Name##Table) {                                                            \
    copy->Name##Table = std::make_shared<TableData::Name##Table>(*group.Name##Table); \
  }
  ZK_TABLE_LIST(REGISTRYBENCH_COPY_)
#undef REGISTRYBENCH_COPY_
  return copy;
}

const registrytest::GeneratedTables& FullSet() {
  static const registrytest::GeneratedTables set = registrytest::GenerateTables(kRowsPerLargeTable);
  return set;
}

// CSV text -> table group.
void BM_LoadTables(benchmark::State& state) {
  const registrytest::GeneratedTables& set = FullSet();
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

// Loaded table group -> registry.
void BM_BuildRegistry(benchmark::State& state) {
  const registrytest::GeneratedTables& set = FullSet();
  engine::Result<Shared<TableData::TableGroup>> loaded = registrytest::LoadGeneratedTables(set);
  // A group of one row per large table: building from it between runs drops the previous run's
  // indexes outside the timed part, so every timed build starts from a nearly empty registry, as
  // at start-up.
  const registrytest::GeneratedTables tinySet = registrytest::GenerateTables(1);
  engine::Result<Shared<TableData::TableGroup>> tiny = registrytest::LoadGeneratedTables(tinySet);
  if (!loaded.ok() || !tiny.ok()) {
    state.SkipWithError("the generated tables do not load");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    const bool reset = TableManager::Init(CopyGroup(**tiny)).ok();
    Shared<TableData::TableGroup> group = CopyGroup(**loaded);
    state.ResumeTiming();
    const bool built = TableManager::Init(group).ok();
    if (!reset || !built) {
      state.SkipWithError("the registry does not build from the generated tables");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * set.rows);
  static_cast<void>(TableManager::Init(CopyGroup(**tiny)));
}

// A load takes a good part of a second: a longer minimum time gives it several runs.
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BuildRegistry)->Unit(benchmark::kMillisecond);

}  // namespace
