#pragma once
// The main job's whole road in process, for its test and its benchmark (header only: it needs the
// start-up layer, which the shared test support does not link). CampaignStand packs the sample's
// art as the main job does and runs the loopback game server on it, playing the battle sample's
// campaign; PlayFirstStage starts the client to the lobby on the real clock and plays the first
// stage from there on frames of fixed length, in one fresh world; PlayOpening does the same for
// a new player's opening battles, from the first one to the lobby.
//
//   testsupport::CampaignStand stand;
//   ASSERT_TRUE(stand.Open()) << stand.error;
//   testsupport::CampaignPlay play = testsupport::PlayFirstStage(stand.Url(), /*lose=*/false);

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/startup/CampaignRun.h"
#include "boot/startup/LogoScene.h"
#include "boot/startup/OpeningRun.h"
#include "boot/startup/StartupRun.h"
#include "engine/services/local_services.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "net/NetworkManager.h"
#include "support/StartupRoad.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "tables/CSVBank.h"
#include "tools/Packing.h"
#include "tools/battle/BattleSamples.h"

namespace testsupport {

class CampaignStand {
 public:
  CampaignStand() { http.keep_last_received(256); }
  ~CampaignStand() {
    http.stop();
    CSVBank::Map.clear();
    temp_.reset();
  }
  CampaignStand(const CampaignStand&) = delete;
  CampaignStand& operator=(const CampaignStand&) = delete;

  // Packs the art into temporary folders, makes the server's data with the battle sample's
  // tables, registers the sample's skeletons and events with the client and starts the server;
  // false with `error` set when a part fails.
  // `tables`, when given, replaces the sample's table folder on the server's side; `more` are
  // further tables by name (the loopback world's).
  bool Open(const std::filesystem::path& tables = {},
            const std::map<std::string, std::string>& more = {}) {
    temp_.emplace();
    const std::filesystem::path server = temp_->paths().data.parent_path() / "bundle-server";
    auto packed = Packing::PackSample(ZK_SAMPLE_DIR,
                                      {temp_->paths().resources, server, temp_->paths().shipped});
    if (!packed) return Fail(packed.error().message);
    auto made = gametest::MakeStartupData(2);
    if (!made) return Fail(made.error().message);
    data = std::move(made).value();
    const std::filesystem::path samples = headless::DefaultSamplesFolder();
    if (auto used =
            gametest::UseBattleSamples(data, 2, tables.empty() ? samples / "tables" : tables, more);
        !used)
      return Fail(used.error().message);
    if (auto loaded = gametest::LoadPackedBundles(data, server); !loaded)
      return Fail(loaded.error().message);
    if (auto used = CampaignRun::UseBattleSamples(samples); !used)
      return Fail(used.error().message);
    if (!http.start(0)) return Fail("no loopback port");
    Serve();
    return true;
  }
  // Serves the data again: the campaign's progress and currencies start over.
  void Serve() { gametest::ServeStartupData(game, data, http.url("")); }
  std::string Url() { return http.url(""); }

  // A fresh data folder for the next start, as on a new device.
  void NewDevice() {
    engine::Paths p = engine::paths();
    p.data = temp_->paths().data.parent_path() / ("data-" + std::to_string(++devices_));
    engine::set_paths(p);
  }

  gametest::StartupData data;
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game{http};
  std::string error;

 private:
  bool Fail(std::string why) {
    error = std::move(why);
    return false;
  }
  std::optional<TempPaths> temp_;
  int devices_ = 0;
};

struct CampaignPlay {
  StartupRun::Result startup;
  CampaignRun::Result road;
  double wallMs = 0;  // of the campaign road alone
};

// Start-up to the lobby on the real clock, then the first campaign stage on frames of a
// sixtieth of a second.
inline CampaignPlay PlayFirstStage(const std::string& url, bool lose) {
  CampaignPlay play;
  StartupRun::Options startup;
  startup.server = url;
  startup.maxSeconds = kStartupSafetySeconds;
  auto clock = std::make_unique<RealThenManualTimeSource>();
  RealThenManualTimeSource* frames = clock.get();
  play.startup = StartOnce(
      startup,
      [&] {
        // The road goes on only from the lobby.
        engine::World* world = engine::World::current();
        if (world == nullptr || !engine::ui::driver::visible("Front/MainUserWindow")) return;
        CampaignRun::Options options;
        options.lose = lose;
        frames->Manual(1.0 / 60.0);
        const auto begin = std::chrono::steady_clock::now();
        play.road = CampaignRun::Run(*world, options);
        play.wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count();
      },
      {}, std::move(clock));
  return play;
}

struct OpeningPlay {
  StartupRun::Result startup;
  OpeningRun::Result road;
  double wallMs = 0;  // of the opening road alone
  // The attribution events the local services were handed, by token, in order.
  std::vector<std::string> attribution;
};

// Start-up of a new player to the first opening battle on the real clock, then the opening
// on frames of a sixtieth of a second, in one fresh world; the network client's Account/Tutorial
// answers are watched meanwhile.
inline OpeningPlay PlayOpening(const std::string& url, const OpeningRun::Options& options = {}) {
  OpeningPlay play;
  StartupRun::Options startup;
  startup.server = url;
  startup.maxSeconds = kStartupSafetySeconds;
  auto clock = std::make_unique<RealThenManualTimeSource>();
  RealThenManualTimeSource* frames = clock.get();
  OpeningRun::ForgetTutorialCalls();
  OpeningRun::WatchTutorialCalls();
  engine::services::LocalServices* services = nullptr;
  play.startup = StartOnce(
      startup,
      [&] {
        engine::World* world = engine::World::current();
        // The road goes on only from the first opening battle.
        if (world == nullptr || LogoSceneInitializer::LastStep != "opening battle") return;
        frames->Manual(1.0 / 60.0);
        const auto begin = std::chrono::steady_clock::now();
        play.road = OpeningRun::Run(*world, options);
        play.wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count();
        if (services != nullptr) {
          for (const auto& e : services->attribution_events()) play.attribution.push_back(e.token);
        }
      },
      [&](engine::services::LocalServices& local) { services = &local; }, std::move(clock));
  NetworkManager::TransportFactory = nullptr;
  return play;
}

}  // namespace testsupport
