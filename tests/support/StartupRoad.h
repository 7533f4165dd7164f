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

// `setServices` sees the stand-ins before the road starts: a test chooses their answers there (a
// failed guest sign-in, say) and may keep them to change the answers while the road runs.
inline StartupRun::Result StartOnce(
    const StartupRun::Options& options, const std::function<void()>& beforeRelease = {},
    const std::function<void(engine::services::LocalServices&)>& setServices = {}) {
  auto world = std::make_unique<engine::World>(std::make_unique<engine::UnpacedRealTimeSource>());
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
