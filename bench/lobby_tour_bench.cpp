// The lobby tour, in process, against the loopback game server serving the loopback world on the
// sample's packed art: after a start-up to the lobby (not timed), every entry of the lobby shell
// tapped, its window checked, its tabs opened and closed back to the lobby, on frames of a
// sixtieth of a second that never wait, on one core. Counters: the tour's milliseconds (mean and
// worst), its frames and the windows it checked.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "support/TourRoad.h"

namespace {

void BM_LobbyTour(benchmark::State& state) {
  engine::log::set_echo(false);
  testsupport::TourStand stand;
  if (!stand.Open()) {
    state.SkipWithError(stand.error.c_str());
    return;
  }
  double totalMs = 0, worst = 0, frames = 0, windows = 0;
  bool ok = true;
  std::string why;
  for (auto _ : state) {
    stand.campaign.NewDevice();
    stand.Serve();
    const testsupport::TourPlay play = testsupport::PlayTour(stand.Url());
    if (!play.tour.ok() && why.empty())
      why = "the tour stopped at " + play.tour.failedEntry + ": " + play.tour.failure;
    ok = ok && play.tour.ok();
    state.SetIterationTime(play.wallMs / 1000.0);
    totalMs += play.wallMs;
    worst = std::max(worst, play.wallMs);
    frames += static_cast<double>(play.tour.frames);
    windows += play.tour.windows;
  }
  engine::log::set_echo(true);
  if (!ok) state.SkipWithError(why.c_str());
  const double n = static_cast<double>(state.iterations());
  state.counters["tour_ms"] = totalMs / n;
  state.counters["worst_ms"] = worst;
  state.counters["frames"] = frames / n;
  state.counters["windows"] = windows / n;
}

BENCHMARK(BM_LobbyTour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
