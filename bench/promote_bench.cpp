// The promotion lists over a long-played roster (2,000 heroes, 500 at each of the grades 1 to 4,
// 200 types over the six factions): the fast list (grades 1, 2 and 4 sharing their exclusions)
// then the recommended list (grade 3), as every promotion reply and the promotion screen compute
// them. Both together must stay under 5 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <tuple>

#include "BenchRosters.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroPromoteManager.h"
#include "core/Singleton.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

constexpr int32_t kTypes = 200;
constexpr int32_t kPerGrade = 500;

// The hero types and the feed rules of grades 1 to 4; false when the registry does not build.
bool BuildRules() {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 1000, kTypes);
  for (auto [grade, type, qty] : {std::tuple{1, "SameUnit", 2},
                                  {2, "SameFaction", 1},
                                  {3, "SameUnit", 2},
                                  {4, "SameFaction", 1}}) {
    auto row = registrytest::AddRow(group->UnitGradeLVTable);
    row->Grade = grade;
    row->Upgradable = true;
    row->CostType = type;
    row->CostGrade = grade;
    row->CostQTY = qty;
  }
  return TableManager::Init(group).ok();
}

void BM_FastThenRecommendPromote(benchmark::State& state) {
  if (!BuildRules()) {
    state.SkipWithError("the promotion rules do not build");
    return;
  }
  auto roster = benchroster::CyclingRoster(4 * kPerGrade, 1000, kTypes, false);
  for (size_t i = 0; i < roster->size(); ++i) {
    auto& hero = *(*roster)[i];
    hero.grade = 1 + static_cast<int32_t>(i) / kPerGrade;
    hero.factionid = 1 + (hero.tableid - 1000) % 6;
    hero.locking = i % 17 == 0;
  }
  HeroManager::Instance()->SetHeroList(roster);
  HeroPromoteManager& promote = *HeroPromoteManager::Instance();
  for (auto _ : state) {
    promote.FastPromote();
    promote.RecommendPromote();
    benchmark::DoNotOptimize(promote.FastPromotes.data());
    benchmark::DoNotOptimize(promote.RecommendPromotes.data());
  }
  state.counters["fast"] = static_cast<double>(promote.FastPromotes.size());
  state.counters["recommended"] = static_cast<double>(promote.RecommendPromotes.size());
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_FastThenRecommendPromote)->Unit(benchmark::kMillisecond);

}  // namespace
