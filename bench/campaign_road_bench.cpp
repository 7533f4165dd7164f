// The main job's campaign road, in process, against the loopback game server playing the battle
// sample's campaign on the sample's packed art: after a start-up to the lobby (not timed), the
// road from the lobby's battle button through the stage popup, the formation editor, the battle
// of stage 1-1 at the HUD's fastest speed and the result popup back to the lobby on stage 1-2,
// on frames of a sixtieth of a second that never wait (as the headless runner steps), must stay
// within 300 ms of wall time. Counters: the road's milliseconds (mean and worst), its frames and
// the battle's fixed steps.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/base/log.h"
#include "support/CampaignRoad.h"

namespace {

void BM_CampaignRoad_FirstStage(benchmark::State& state) {
  engine::log::set_echo(false);
  testsupport::CampaignStand stand;
  if (!stand.Open()) {
    state.SkipWithError(stand.error.c_str());
    return;
  }
  double totalMs = 0, worst = 0, frames = 0, steps = 0;
  bool ok = true;
  for (auto _ : state) {
    // A new device and a new player's campaign every time: the stage is 1-1 again.
    stand.NewDevice();
    stand.Serve();
    const testsupport::CampaignPlay play = testsupport::PlayFirstStage(stand.Url(), false);
    ok = ok && play.road.ok() && play.road.win;
    state.SetIterationTime(play.wallMs / 1000.0);
    totalMs += play.wallMs;
    worst = std::max(worst, play.wallMs);
    frames += static_cast<double>(play.road.frames);
    steps += play.road.battleSteps;
  }
  engine::log::set_echo(true);
  if (!ok) state.SkipWithError("the road did not win stage 1-1 and come back to the lobby on 1-2");
  const double n = static_cast<double>(state.iterations());
  state.counters["road_ms"] = totalMs / n;
  state.counters["worst_ms"] = worst;
  state.counters["frames"] = frames / n;
  state.counters["battle_steps"] = steps / n;
  state.counters["within_300ms"] = worst <= 300.0 ? 1 : 0;
}

BENCHMARK(BM_CampaignRoad_FirstStage)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
