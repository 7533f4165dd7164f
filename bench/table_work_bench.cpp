// Start-up's table work side by side on the full-size generated table set (the set of the
// registry benchmark): the floor, a pass that takes each table's text the way the reader gets it
// (a copy of the file's bytes) and finds every line and cell boundary in it; loading the whole
// table group through the real reader and loaders; and building the registry from the loaded
// group. Each run times all three; the counters are the best run of each, in milliseconds, with
// the load as a multiple of the floor. The argument is the load's thread count (1: one table
// after another).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/GeneratedTables.h"
#include "tables/TableGroup.h"
#include "tables/TableManager.h"

namespace {

// The boundaries of one text: how many cell separators and line breaks it holds, and a sum of
// their positions, so that the scan cannot be cut short. Each line is found with memchr, then
// each comma inside it.
struct Boundaries {
  uint64_t commas = 0;
  uint64_t breaks = 0;
  uint64_t positions = 0;
};

Boundaries Scan(const std::string& text) {
  Boundaries b;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const char* line = begin; line < end;) {
    const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', end - line));
    if (!lineEnd) lineEnd = end;
    ++b.breaks;
    b.positions += static_cast<uint64_t>(lineEnd - begin);
    for (const char* p = line;;) {
      const char* comma = static_cast<const char*>(std::memchr(p, ',', lineEnd - p));
      if (!comma) break;
      ++b.commas;
      b.positions += static_cast<uint64_t>(comma - begin);
      p = comma + 1;
    }
    line = lineEnd + 1;
  }
  return b;
}

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_TableWork(benchmark::State& state) {
  const size_t savedThreads = TableData::TableLoadThreads();
  TableData::SetTableLoadThreads(static_cast<size_t>(state.range(0)));
  const registrytest::GeneratedTables& set = registrytest::FullSizeTables();
  const registrytest::GeneratedTables tinySet = registrytest::GenerateTables(1);
  std::vector<const std::string*> texts;
  size_t bytes = 0;
  for (const auto& [name, text] : set.files) {
    texts.push_back(&text);
    bytes += text.size();
  }
  double floorBest = 1e300;
  double loadBest = 1e300;
  double buildBest = 1e300;
  double totalBest = 1e300;
  uint64_t boundaries = 0;
  for (auto _ : state) {
    // Nearly empty registry and no previous group, as at start-up; outside the timing.
    {
      auto tiny = registrytest::LoadGeneratedTables(tinySet);
      if (!tiny.ok() || !TableManager::Init(*tiny).ok()) {
        state.SkipWithError("the one-row table set does not build");
        break;
      }
    }

    const Clock::time_point t0 = Clock::now();
    Boundaries total;
    for (const std::string* text : texts) {
      const std::string copy = *text;
      const Boundaries b = Scan(copy);
      total.commas += b.commas;
      total.breaks += b.breaks;
      total.positions += b.positions;
    }
    benchmark::DoNotOptimize(total);
    const Clock::time_point t1 = Clock::now();
    engine::Result<Shared<TableData::TableGroup>> group = registrytest::LoadGeneratedTables(set);
    const Clock::time_point t2 = Clock::now();
    if (!group.ok()) {
      state.SkipWithError("the generated tables do not load");
      break;
    }
    const bool built = TableManager::Init(*group).ok();
    const Clock::time_point t3 = Clock::now();
    if (!built) {
      state.SkipWithError("the registry does not build from the generated tables");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
    boundaries = total.commas + total.breaks;
    floorBest = std::min(floorBest, Millis(t0, t1));
    loadBest = std::min(loadBest, Millis(t1, t2));
    buildBest = std::min(buildBest, Millis(t2, t3));
    totalBest = std::min(totalBest, Millis(t1, t3));
  }
  if (auto tiny = registrytest::LoadGeneratedTables(tinySet); tiny.ok()) {
    static_cast<void>(TableManager::Init(*tiny));
  }
  TableData::SetTableLoadThreads(savedThreads);
  state.counters["floor_ms"] = floorBest;
  state.counters["load_ms"] = loadBest;
  state.counters["load_x_floor"] = loadBest / floorBest;
  state.counters["build_ms"] = buildBest;
  state.counters["load_build_ms"] = totalBest;
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["rows"] = static_cast<double>(set.rows);
  state.counters["boundaries"] = static_cast<double>(boundaries);
}

BENCHMARK(BM_TableWork)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(12);

}  // namespace
