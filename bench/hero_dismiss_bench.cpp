// A dismissal reply on a long-played roster (2,000 heroes of 200 types, every hero wearing a
// piece, 500 unworn pieces owned): 500 heroes leave the roster with their worn pieces going back
// to the equipment list and the faction index updated, as the dismissal reply applies them. It
// must stay under 5 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchRosters.h"
#include "content/heroes/HeroManager.h"
#include "content/items/EquipManager.h"
#include "core/Singleton.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

constexpr int32_t kTypes = 200;
constexpr int32_t kHeroes = 2000;
constexpr int32_t kDismissed = 500;
constexpr int32_t kOwnedPieces = 500;

void BM_DismissReply(benchmark::State& state) {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 1000, kTypes);
  if (!TableManager::Init(group).ok()) {
    state.SkipWithError("the hero types do not build");
    return;
  }
  HeroManager& heroes = *HeroManager::Instance();
  const auto roster = benchroster::CyclingRoster(kHeroes, 1000, kTypes, true);
  auto owned = MakeSharedList<Shared<ZKShare::Define::SEquip>>();
  for (int32_t i = 0; i < kOwnedPieces; ++i) {
    auto piece = std::make_shared<ZKShare::Define::SEquip>();
    piece->equipid = i + 1;
    owned->push_back(std::move(piece));
  }
  for (auto _ : state) {
    state.PauseTiming();
    heroes.SetHeroList(std::make_shared<std::vector<Shared<ZKShare::Define::SHero>>>(*roster));
    EquipManager::Instance()->SetEquipList(
        std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>(*owned));
    // Every fourth hero, spread over the roster.
    auto gone = MakeSharedList<Shared<ZKShare::Define::SHero>>();
    for (int32_t i = 0; i < kDismissed; ++i) gone->push_back((*roster)[static_cast<size_t>(i * 4)]);
    state.ResumeTiming();
    heroes.DecreaseHero(gone);
    benchmark::DoNotOptimize(heroes.GetHeroList());
  }
  state.SetItemsProcessed(state.iterations() * kDismissed);
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_DismissReply)->Unit(benchmark::kMicrosecond);

}  // namespace
