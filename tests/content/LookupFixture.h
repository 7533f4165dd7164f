#pragma once
// The fixture of the content managers' table lookups: a minimal table group that each test fills
// before it builds the registry, and the data singletons the test reached released after it.

#include "core/Singleton.h"
#include "support/RegistryFixture.h"

namespace contenttest {

class LookupTest : public registrytest::RegistryTest {
 protected:
  void TearDown() override {
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }
};

}  // namespace contenttest
