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

inline StartupRun::Result StartOnce(const std::string& url, double maxSeconds,
                                    const std::function<void()>& beforeRelease = {}) {
  auto world = std::make_unique<engine::World>(std::make_unique<engine::UnpacedRealTimeSource>());
  Singleton::AbleInstance::isAble = true;
  engine::services::LocalServices services;
  services.install();
  StartupRun::Options options;
  options.server = url;
  options.maxSeconds = maxSeconds;
  StartupRun::Prepare(*world, options);
  StartupRun::Result r = StartupRun::Run(*world, options);
  if (beforeRelease) beforeRelease();
  SingletonWorld::ReleaseWorld(world);
  return r;
}

}  // namespace testsupport
