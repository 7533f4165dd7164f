// What calling a hook costs beside calling the plain std::function it replaced: both hold the same
// callable, and the calls go through one call of the function's own. The two should be equal:
// the hook's "x_plain_function" counter is its time per call over the plain function's, timed in
// the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "AnchorRatio.h"
#include "engine/core/hook.h"

namespace {

std::function<int64_t(int64_t)> g_plain;
engine::Hook<int64_t(int64_t)> g_hook{"HookBench::Hook"};

void Install() {
  g_plain = [](int64_t v) { return v * 3 + 1; };
  g_hook = [](int64_t v) { return v * 3 + 1; };
}

// The caller's form: test the slot, then call it.
template <class Slot>
void Call(const Slot& slot, int64_t& v) {
  if (slot) v = slot(v) & 0xffff;
  benchmark::DoNotOptimize(v);
}

template <class Slot>
void CallLoop(benchmark::State& state, const Slot& slot) {
  Install();
  int64_t v = 1;
  for (auto _ : state) Call(slot, v);
}

void BM_CallPlainFunction(benchmark::State& state) { CallLoop(state, g_plain); }
BENCHMARK(BM_CallPlainFunction);

void BM_CallHook(benchmark::State& state) {
  const benchanchor::Clock::time_point start = benchanchor::Clock::now();
  CallLoop(state, g_hook);
  const double seconds = benchanchor::SecondsSince(start);
  int64_t v = 1;
  benchanchor::ReportRatio(state, "plain_function", seconds,
                           static_cast<double>(state.iterations()),
                           benchanchor::SecondsPerCall([&] { Call(g_plain, v); }));
}
BENCHMARK(BM_CallHook);

}  // namespace
