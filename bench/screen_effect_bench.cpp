// The cost of a camera shake, the one screen effect a battle requests: a request starts its phase
// sequences (the execute phase with its transition, later the undo phase with its own) and the
// frames while it runs allocate nothing.

#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "battle/presentation/ScreenEffectManager.h"
#include "core/Singleton.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "support/SingletonWorld.h"

namespace {

void BM_ShakeRequestAndFrames(benchmark::State& state) {
  auto world = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
  Singleton::AbleInstance::isAble = true;
  engine::SceneObject* cameraObject = world->create_object("Main Camera");
  cameraObject->set_tag("MainCamera");
  cameraObject->add_component<engine::ui::Camera>();
  ScreenEffectManager* effects = ScreenEffectManager::Instance();
  world->tick();
  // Warm the scheduler's slots and lists once.
  effects->ApplyEffect_Shake(0.2f, 0.1f, 0.1f);
  world->run_frames(30);
  long requestAllocations = 0, frameAllocations = 0, allocatingFrames = 0;
  for (auto _ : state) {
    {
      benchalloc::CountAllocations counting;
      effects->ApplyEffect_Shake(0.2f, 0.1f, 0.1f);
      requestAllocations += counting.count();
    }
    // Full power for 0.1 s, then the decay: the undo phase starts in these frames.
    for (int i = 0; i < 16; ++i) {
      benchalloc::CountAllocations counting;
      world->tick();
      frameAllocations += counting.count();
      if (counting.count() > 0) ++allocatingFrames;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["allocations_per_request"] = static_cast<double>(requestAllocations) / n;
  state.counters["allocations_per_16_frames"] = static_cast<double>(frameAllocations) / n;
  // Only the frame that hands the execute phase over to the undo phase should allocate.
  state.counters["allocating_frames_per_16"] = static_cast<double>(allocatingFrames) / n;
  testsupport::SingletonWorld::ReleaseWorld(world);
}
BENCHMARK(BM_ShakeRequestAndFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
