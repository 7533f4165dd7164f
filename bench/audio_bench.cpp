// The cost of a hit sound in battle: several come every frame, each a cached effect play by name
// whose track exists (re-trigger on, so it restarts), with 40 sources alive on the audio
// manager's object. It should cost well under a microsecond and allocate nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "battle/presentation/AudioManager.h"
#include "core/Singleton.h"
#include "engine/core/world.h"
#include "support/AudioClips.h"
#include "support/SingletonWorld.h"

namespace {

void BM_CachedEffectPlay(benchmark::State& state) {
  auto world = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
  Singleton::AbleInstance::isAble = true;
  AudioManager* audio = AudioManager::Instance();
  // 40 hit sounds, each with its track; the benchmark plays the last of them.
  std::vector<std::pair<TrackPlayType, AudioManager::Clip>> clips;
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    names.push_back("Hit_Unit_" + std::to_string(i));
    clips.emplace_back(TrackPlayType::SFX, testsupport::MakeClip(names.back(), 0.3f));
  }
  audio->PrepareClipGroups(clips);
  for (const std::string& n : names)
    audio->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, n, false, true, 1.0f);
  world->tick();
  const std::string& hit = names.back();
  for (int i = 0; i < 1000; ++i)
    audio->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, hit, false, true, 1.0f);
  long allocations = 0;
  for (auto _ : state) {
    benchalloc::CountAllocations counting;
    for (int i = 0; i < 1000; ++i)
      audio->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, hit, false, true, 1.0f);
    allocations += counting.count();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["sources"] = static_cast<double>(engine::AudioMixer::ensure()->sources().size());
  state.counters["allocations_per_1000"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  engine::AudioLog::clear();
  testsupport::SingletonWorld::ReleaseWorld(world);
}
BENCHMARK(BM_CachedEffectPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
