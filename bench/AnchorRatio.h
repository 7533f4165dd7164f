#pragma once
// A benchmark's anchor: the work the case is measured against (a plain loop, simdjson's DOM parse
// of the same bytes, a simpler algorithm giving the same answer), timed in the same run on the
// same core right after the case's own loop. The case reports its time per iteration as a
// multiple of the anchor's time per call in a counter named "x_<anchor>", so a reader sees the
// figure that matters without dividing two lines of the report. Both are timed on the thread's
// CPU clock, as the report's CPU column is: on a shared machine the time the thread waits for
// its core counts for neither.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <string>

namespace benchanchor {

// The calling thread's CPU time.
struct Clock {
  using time_point = double;  // seconds
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
};

inline double SecondsSince(Clock::time_point start) { return Clock::now() - start; }

// The CPU seconds of one call of `work`: the median of five batches, after a warm-up call and
// after the batch size is doubled until one batch lasts at least `batchSeconds`.
template <class Work>
double SecondsPerCall(Work&& work, double batchSeconds = 0.02) {
  work();
  long calls = 1;
  for (;;) {
    const Clock::time_point start = Clock::now();
    for (long i = 0; i < calls; ++i) work();
    if (SecondsSince(start) >= batchSeconds || calls >= (1L << 30)) break;
    calls *= 2;
  }
  std::array<double, 5> perCall{};
  for (double& seconds : perCall) {
    const Clock::time_point start = Clock::now();
    for (long i = 0; i < calls; ++i) work();
    seconds = SecondsSince(start) / static_cast<double>(calls);
  }
  std::sort(perCall.begin(), perCall.end());
  return perCall[perCall.size() / 2];
}

// Sets the counter "x_<anchor>": `seconds` (the case's CPU seconds over its `iterations`) per
// iteration, as a multiple of the anchor's seconds per call. No counter without both.
inline void ReportRatio(benchmark::State& state, const std::string& anchor, double seconds,
                        double iterations, double anchorSeconds) {
  if (iterations <= 0.0 || anchorSeconds <= 0.0) return;
  state.counters["x_" + anchor] = seconds / iterations / anchorSeconds;
}

}  // namespace benchanchor
