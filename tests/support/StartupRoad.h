#pragma once
// One start of the client's start-up road in a fresh world, as the main job runs it: the local
// stand-ins of the phone's services installed, the road prepared and run against the game server
// at `url`, then the world and its singletons released. `beforeRelease` reads what the test needs
// of the finished world. For the start-up tests and the start-up benchmark (header only: it needs
// the start-up layer, which the shared test support does not link).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "boot/startup/StartupRun.h"
#include "core/Singleton.h"
#include "engine/core/hook.h"
#include "engine/core/world.h"
#include "engine/services/local_services.h"
#include "engine/ui/input.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "support/SingletonWorld.h"

namespace testsupport {

// The unpaced real clock until Manual() is called, then fixed steps from where it stood, never
// waiting: the start-up road runs on real time, the road after the lobby as the headless runner
// steps a battle. On the fixed steps the clock stands still while a request to the game server
// is in flight, so that the road's game time (its limit, every timer and animation) does not
// depend on how quickly the server's reply comes: a loaded machine plays the same road. A reply
// that has not come after kMaxStillSeconds of real time lets the clock go on, so that the
// request's own time-out (on this clock) can end it.
class RealThenManualTimeSource final : public engine::TimeSource {
 public:
  static constexpr double kMaxStillSeconds = 30.0;

  double now() const override { return manual_ ? now_ : real_.now(); }
  void wait_next_frame(int) override {
    if (!manual_) return;
    if (NetworkManager::RequestsInFlight() == 0) {
      stillSince_.reset();
    } else {
      if (!stillSince_) stillSince_ = real_.now();
      if (real_.now() - *stillSince_ < kMaxStillSeconds) return;
    }
    now_ += step_;
  }
  void Manual(double step) {
    if (!manual_) now_ = real_.now();
    manual_ = true;
    step_ = step;
  }

 private:
  engine::UnpacedRealTimeSource real_;
  std::optional<double> stillSince_;  // the real time the clock stood still from
  bool manual_ = false;
  double now_ = 0.0;
  double step_ = 1.0 / 60.0;
};

// What a start of the client changes for the rest of its process, kept at its making and put
// back when it goes: every hook (the start-up installs all of the client's), the build's modes,
// and the game server's addresses and what its gate told; and the simulated input cleared, whose
// presses are kept by frame number, so that a key pressed in the road's world (the back key that
// closes a window) does not press itself again when the next world reaches that frame. A road
// test holds one as its first member, so that the tests after it in the same program find the
// process as it was.
class ProcessState {
 public:
  ProcessState() = default;
  ProcessState(const ProcessState&) = delete;
  ProcessState& operator=(const ProcessState&) = delete;
  ~ProcessState() {
    hooks_.restore();
    engine::ui::InputSim::reset();
    DefineManager::ServerMode = serverMode_;
    DefineManager::AssetMode = assetMode_;
    DefineManager::CsvMode = csvMode_;
    DefineManager::DebuggingMode = debuggingMode_;
    DefineManager::SdkMode = sdkMode_;
    GameServer::regionDics = regionDics_;
    GameServer::curSetBaseAddress = curSetBaseAddress_;
    GameServer::initialLiveAddress = initialLiveAddress_;
    GameServer::curLiveAddress = curLiveAddress_;
    GameServer::InspectionTime = inspectionTime_;
    GameServer::UserIP = userIP_;
    GameServer::ProtocolVersion = protocolVersion_;
    GameServer::UseCouponSystem = useCouponSystem_;
    GameServer::UseMoveRegion = useMoveRegion_;
    GameServer::CurrentZone = currentZone_;
    GameServer::URL = url_;
    GameServer::CommunityURL = communityURL_;
  }

 private:
  engine::HookSnapshot hooks_;
  DefineManager::SERVER_MODE serverMode_ = DefineManager::ServerMode;
  DefineManager::ASSET_MODE assetMode_ = DefineManager::AssetMode;
  DefineManager::CSV_MODE csvMode_ = DefineManager::CsvMode;
  DefineManager::DEBUGGING_MODE debuggingMode_ = DefineManager::DebuggingMode;
  DefineManager::SDK_MODE sdkMode_ = DefineManager::SdkMode;
  decltype(GameServer::regionDics) regionDics_ = GameServer::regionDics;
  std::string curSetBaseAddress_ = GameServer::curSetBaseAddress;
  std::string initialLiveAddress_ = GameServer::initialLiveAddress;
  std::string curLiveAddress_ = GameServer::curLiveAddress;
  engine::DateTime inspectionTime_ = GameServer::InspectionTime;
  std::string userIP_ = GameServer::UserIP;
  int32_t protocolVersion_ = GameServer::ProtocolVersion;
  bool useCouponSystem_ = GameServer::UseCouponSystem;
  bool useMoveRegion_ = GameServer::UseMoveRegion;
  ServerRegion currentZone_ = GameServer::CurrentZone;
  decltype(GameServer::URL) url_ = GameServer::URL;
  Shared<GameServer::CommunityMap> communityURL_ = GameServer::CommunityURL;
};

// The start-up's limit on the real clock in the road tests: it only ends a stuck start, far above
// what a start takes on a loaded machine (a few seconds under the sanitizers), so that the roads'
// results never depend on the machine's speed.
inline constexpr double kStartupSafetySeconds = 120.0;

// `setServices` sees the stand-ins before the road starts: a test chooses their answers there (a
// failed guest sign-in, say) and may keep them to change the answers while the road runs.
// `clock` is the world's time source (the unpaced real clock when none is given).
inline StartupRun::Result StartOnce(
    const StartupRun::Options& options, const std::function<void()>& beforeRelease = {},
    const std::function<void(engine::services::LocalServices&)>& setServices = {},
    std::unique_ptr<engine::TimeSource> clock = nullptr) {
  auto world = std::make_unique<engine::World>(
      clock ? std::move(clock) : std::make_unique<engine::UnpacedRealTimeSource>());
  Singleton::AbleInstance::isAble = true;
  engine::services::LocalServices local;
  if (setServices) setServices(local);
  local.install();
  StartupRun::Prepare(*world, options);
  StartupRun::Result r = StartupRun::Run(*world, options);
  if (beforeRelease) beforeRelease();
  SingletonWorld::ReleaseWorld(world);
  return r;
}

inline StartupRun::Result StartOnce(const std::string& url, double maxSeconds,
                                    const std::function<void()>& beforeRelease = {}) {
  StartupRun::Options options;
  options.server = url;
  options.maxSeconds = maxSeconds;
  return StartOnce(options, beforeRelease);
}

}  // namespace testsupport
