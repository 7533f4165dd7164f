// The start-up road, in process, against the loopback game server on the sample tables and the
// sample's art as the packing tool packs it, unpaced: client start to the lobby window must stay
// within 300 ms. A second start on the same data folder (bundles cached, terms accepted) is
// measured too. Counters: the frames, and the share of the time the sample art's own waits take
// (logo clip, title "in" and "out" animations, which wait in real time).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "boot/startup/LogoScene.h"
#include "boot/startup/StartupRun.h"
#include "engine/base/log.h"
#include "engine/io/paths.h"
#include "engine/testing/loopback_server.h"
#include "support/StartupRoad.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "tables/CSVBank.h"
#include "tools/Packing.h"

namespace {

StartupRun::Result OneStart(const std::string& url) { return testsupport::StartOnce(url, 10.0); }

void StartupRoad(benchmark::State& state, bool keepData) {
  engine::log::set_echo(false);
  std::optional<testsupport::TempPaths> temp;
  temp.emplace();
  const std::filesystem::path server = temp->paths().data.parent_path() / "bundle-server";
  auto packed =
      Packing::PackSample(ZK_SAMPLE_DIR, {temp->paths().resources, server, temp->paths().shipped});
  auto data = gametest::MakeStartupData(2);
  if (!packed || !data || !gametest::LoadPackedBundles(*data, server)) {
    state.SkipWithError("no sample data");
    return;
  }
  engine::testing::LoopbackServer http;
  http.keep_last_received(64);
  gametest::LoopbackGameServer game(http);
  if (!http.start(0)) {
    state.SkipWithError("no loopback port");
    return;
  }
  gametest::ServeStartupData(game, *data, http.url(""));
  const LogoScene::SampleArt& art = LogoScene::Art;
  const double artMs = (art.clipLength + art.titleInLength + art.titleOutLength) * 1000.0;
  if (keepData) OneStart(http.url(""));  // the first start fills the cache
  double totalMs = 0, frames = 0, worst = 0;
  bool ok = true;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!keepData) {
      // A fresh data folder per start, as on a new device.
      engine::Paths p = engine::paths();
      p.data = temp->paths().data.parent_path() / ("data-" + std::to_string(++run));
      engine::set_paths(p);
    }
    state.ResumeTiming();
    StartupRun::Result r = OneStart(http.url(""));
    ok = ok && r.lobby;
    totalMs += r.ms;
    worst = std::max(worst, r.ms);
    frames += static_cast<double>(r.frames);
  }
  http.stop();
  CSVBank::Map.clear();
  temp.reset();
  engine::log::set_echo(true);
  if (!ok) state.SkipWithError("the road did not reach the lobby");
  const double n = static_cast<double>(state.iterations());
  state.counters["lobby_ms"] = totalMs / n;
  state.counters["worst_ms"] = worst;
  state.counters["frames"] = frames / n;
  state.counters["art_wait_share"] = artMs / (totalMs / n);
  state.counters["within_300ms"] = worst <= 300.0 ? 1 : 0;
}

void BM_StartupRoad_FirstStart(benchmark::State& state) { StartupRoad(state, false); }
void BM_StartupRoad_SecondStart(benchmark::State& state) { StartupRoad(state, true); }

BENCHMARK(BM_StartupRoad_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupRoad_SecondStart)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
