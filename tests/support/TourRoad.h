#pragma once
// The lobby tour in process, for its test and its benchmark (header only: it needs the start-up
// layer, which the shared test support does not link). TourStand is the main job's stand (the
// sample's packed art, the battle sample's tables) serving the loopback world of samples/world/;
// PlayTour starts the client to the lobby on the real clock and runs the tour from there on frames
// of fixed length, in one fresh world, with the network client's requests watched.
//
//   testsupport::TourStand stand;
//   ASSERT_TRUE(stand.Open()) << stand.error;
//   testsupport::TourPlay play = testsupport::PlayTour(stand.Url());

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "boot/startup/TourRun.h"
#include "content/chat/ChatServerManager.h"
#include "engine/base/result.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "support/CampaignRoad.h"
#include "support/net/LoopbackChatHub.h"
#include "support/net/LoopbackWorld.h"
#include "support/net/WorldChat.h"

namespace testsupport {

// The loopback world's folder beside the battle samples.
inline std::filesystem::path WorldFolder() {
  return headless::DefaultSamplesFolder().parent_path() / "world";
}

// The local services' settings the world's player plays with, from the world's "services.json"
// (the store's prices and the amounts its payments carry, as a real store's receipt does); the
// defaults without the file.
inline engine::Result<engine::services::LocalServicesSettings> WorldServices() {
  const std::filesystem::path file = WorldFolder() / "services.json";
  if (!std::filesystem::exists(file)) return engine::services::LocalServicesSettings{};
  return engine::services::LocalServices::load_settings(file);
}

class TourStand {
 public:
  bool Open() {
    auto loaded = gametest::LoadWorld(WorldFolder());
    if (!loaded) {
      error = loaded.error().message;
      return false;
    }
    world = std::move(loaded).value();
    if (!campaign.Open({}, world.tables)) {
      error = campaign.error;
      return false;
    }
    if (auto used = gametest::UseWorldTexts(campaign.data, world); !used) {
      error = used.error().message;
      return false;
    }
    // The world's chat hub, whose other players talk to the client once it logs in (a
    // hundredth of the script's seconds apart: the road runs on a manual clock).
    if (!chat.start()) {
      error = "the chat hub does not start";
      return false;
    }
    gametest::PlayWorldChat(chat, world.chat, 0.01);
    campaign.data.chatip = chat.address();
    Serve();
    return true;
  }
  // Serves the start-up data and the world again (scripted answers dropped).
  void Serve() {
    campaign.Serve();
    unknown = gametest::ServeWorld(campaign.game, campaign.data, world, {});
  }
  std::string Url() { return campaign.Url(); }
  gametest::LoopbackGameServer& game() { return campaign.game; }

  CampaignStand campaign;
  gametest::LoopbackChatHub chat;
  gametest::World world;
  std::shared_ptr<gametest::UnknownCalls> unknown;
  std::string error;
};

struct TourPlay {
  StartupRun::Result startup;
  TourRun::Result tour;
  double wallMs = 0;  // of the tour alone
};

// Start-up to the lobby on the real clock, then the tour on frames of a sixtieth of a second;
// or the whole road on `clock` when one is given (the main job's --fast clock).
// `beforeTour` runs in the lobby, before the first entry (a test breaks a wiring there).
inline TourPlay PlayTour(const std::string& url, const std::function<void()>& beforeTour = {},
                         const TourRun::Options& options = {},
                         std::unique_ptr<engine::TimeSource> clock = nullptr) {
  TourPlay play;
  engine::Result<engine::services::LocalServicesSettings> services = WorldServices();
  if (!services) {
    play.startup.lastStep = "the world's services.json: " + services.error().message;
    return play;
  }
  StartupRun::Options startup;
  startup.server = url;
  startup.maxSeconds = kStartupSafetySeconds;
  RealThenManualTimeSource* frames = nullptr;
  if (!clock) {
    auto realThenManual = std::make_unique<RealThenManualTimeSource>();
    frames = realThenManual.get();
    clock = std::move(realThenManual);
  }
  TourRun::WatchCalls();
  play.startup = StartOnce(
      startup,
      [&] {
        engine::World* world = engine::World::current();
        if (world == nullptr || !engine::ui::driver::visible("Front/MainUserWindow")) return;
        if (frames != nullptr) frames->Manual(1.0 / 60.0);
        if (beforeTour) beforeTour();
        const auto begin = std::chrono::steady_clock::now();
        play.tour = TourRun::Run(*world, options);
        play.wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count();
        // The chat logs out and closes its stream while the world still runs: its channel's
        // shutdown completes in later frames, before the world and the hub go.
        if (ChatServerManager* chat = ChatServerManager::ExistingInstance()) {
          chat->ReleaseSingleton();
          const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
          while (std::chrono::steady_clock::now() < until) {
            world->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }
      },
      [&](engine::services::LocalServices& local) { local.settings = services.value(); },
      std::move(clock));
  TourRun::StopWatchingCalls();
  return play;
}

}  // namespace testsupport
