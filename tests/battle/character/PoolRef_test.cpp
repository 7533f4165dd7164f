// The handle to one use of a pooled battle object: it reads the object until the object is
// destroyed or begins another use, and a handle taken in the new use reads it again.

#include "battle/character/PoolRef.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace {

TEST(PoolRefTest, AHandleReadsItsUseOfTheObjectOnly) {
  enum class Then { Nothing, NewUse, Destroyed };
  struct Case {
    const char* name;
    Then then;
    bool present;
  } cases[] = {
      {"kept", Then::Nothing, true},
      {"begun another use", Then::NewUse, false},
      {"destroyed", Then::Destroyed, false},
  };
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  for (const Case& c : cases) {
    auto* particle = world.create_object("fx")->add_component<ParticleBase>();
    const PoolRef<ParticleBase> handle = particle;
    if (c.then == Then::NewUse) particle->BeginPoolUse();
    if (c.then == Then::Destroyed) {
      engine::destroy(&particle->object());
      world.tick();
    }
    EXPECT_EQ(handle.present(), c.present) << c.name;
    EXPECT_TRUE(handle == (c.present ? particle : nullptr)) << c.name;
    if (c.then == Then::NewUse) {
      EXPECT_TRUE(PoolRef<ParticleBase>(particle) == particle) << c.name;
    }
  }
  PoolRef<ParticleBase> empty;
  EXPECT_FALSE(empty.present());
  EXPECT_TRUE(empty == nullptr);
}

}  // namespace
