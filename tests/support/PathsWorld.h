#pragma once
// The singleton world of SingletonWorld with temporary data, resource and shipped folders made
// current for the test (TempPaths), removed after the singletons are gone.

#include <optional>

#include "support/SingletonWorld.h"
#include "support/TempPaths.h"

namespace testsupport {

class PathsWorld : public SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    temp_.emplace();
  }
  void TearDown() override {
    SingletonWorld::TearDown();
    temp_.reset();
  }
  const engine::Paths& paths() const { return temp_->paths(); }

  std::optional<TempPaths> temp_;
};

}  // namespace testsupport
