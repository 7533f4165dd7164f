// A new player's opening road, in process, against the loopback game server playing the battle
// sample's opening on the sample's packed art: after a start-up to the first opening battle (not
// timed), the road through both opening battles (their tutorial steps answered through the UI
// driver), the fade between them, the final flash and the change to the lobby, on frames of a
// sixtieth of a second that never wait (as the headless runner steps), must stay within 600 ms
// of wall time on one core. Counters: the road's milliseconds (mean and worst), its frames and
// the battles' fixed steps.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/base/log.h"
#include "support/CampaignRoad.h"

namespace {

void BM_OpeningRoad_ToTheLobby(benchmark::State& state) {
  engine::log::set_echo(false);
  testsupport::CampaignStand stand;
  if (!stand.Open()) {
    state.SkipWithError(stand.error.c_str());
    return;
  }
  stand.data.tutorial = 0;
  double totalMs = 0, worst = 0, frames = 0, steps = 0;
  bool ok = true;
  for (auto _ : state) {
    // A new device every time: the player is new again.
    stand.NewDevice();
    stand.Serve();
    const testsupport::OpeningPlay play = testsupport::PlayOpening(stand.Url());
    ok = ok && play.road.ok();
    state.SetIterationTime(play.wallMs / 1000.0);
    totalMs += play.wallMs;
    worst = std::max(worst, play.wallMs);
    frames += static_cast<double>(play.road.frames);
    for (const OpeningRun::OpeningBattle& b : play.road.battles) steps += b.steps;
  }
  engine::log::set_echo(true);
  if (!ok) state.SkipWithError("the opening did not end in the lobby with one completion value");
  const double n = static_cast<double>(state.iterations());
  state.counters["road_ms"] = totalMs / n;
  state.counters["worst_ms"] = worst;
  state.counters["frames"] = frames / n;
  state.counters["battle_steps"] = steps / n;
  state.counters["within_600ms"] = worst <= 600.0 ? 1 : 0;
}

BENCHMARK(BM_OpeningRoad_ToTheLobby)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
