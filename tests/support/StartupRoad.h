#pragma once
// One start of the client's start-up road in a fresh world, as the main job runs it: the local
// stand-ins of the phone's services installed, the road prepared and run against the game server
// at `url`, then the world and its singletons released. `beforeRelease` reads what the test needs
// of the finished world. For the start-up tests and the start-up benchmark (header only: it needs
// the start-up layer, which the shared test support does not link).

#include <functional>
#include <memory>
#include <string>

#include "boot/startup/StartupRun.h"
#include "core/Singleton.h"
#include "engine/core/world.h"
#include "engine/services/local_services.h"
#include "support/SingletonWorld.h"

namespace testsupport {

// The unpaced real clock until Manual() is called, then fixed steps from where it stood, never
// waiting: the start-up road runs on real time, the road after the lobby as the headless runner
// steps a battle.
class RealThenManualTimeSource final : public engine::TimeSource {
 public:
  double now() const override { return manual_ ? now_ : real_.now(); }
  void wait_next_frame(int) override {
    if (manual_) now_ += step_;
  }
  void Manual(double step) {
    if (!manual_) now_ = real_.now();
    manual_ = true;
    step_ = step;
  }

 private:
  engine::UnpacedRealTimeSource real_;
  bool manual_ = false;
  double now_ = 0.0;
  double step_ = 1.0 / 60.0;
};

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
