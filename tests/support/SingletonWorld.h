#pragma once
// A fixture for game-side tests that use singletons: a fresh world on a manual clock, and a
// teardown that releases both registries the way a restart does, so no manager outlives its test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/world.h"

namespace testsupport {

class SingletonWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
    Singleton::AbleInstance::isAble = true;
  }

  void TearDown() override { ReleaseWorld(world_); }

 public:
  // Releases both registries the way a restart does, then ends the world.
  static void ReleaseWorld(std::unique_ptr<engine::World>& world) {
    Singleton::AbleInstance::isAble = false;
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
    world.reset();
    Singleton::Component::SingletonComponent<>::DontDestroyParent.reset();
    Singleton::AbleInstance::isAble = true;
  }

 protected:
  engine::World& world() { return *world_; }

  std::unique_ptr<engine::World> world_;
};

// Hook calls recorded by test managers, in order.
inline std::vector<std::string>& trace() {
  static std::vector<std::string> t;
  return t;
}

}  // namespace testsupport
