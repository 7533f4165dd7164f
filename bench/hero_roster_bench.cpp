// The hero roster at the size of a long-played account (2,000 heroes of 200 types over the six
// factions): sorting it in roster order with the faction index rebuilt, as every login and every
// re-sort of a hero list does, and one overwrite of a record, as every hero reply does. Each must
// stay under 1 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "content/heroes/HeroManager.h"
#include "core/Singleton.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

constexpr int32_t kTypes = 200;
constexpr int32_t kHeroes = 2000;

// The registry of the hero types; false when it does not build.
bool BuildTypes() {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 1000, kTypes);
  return TableManager::Init(group).ok();
}

// A roster in no particular order: levels, grades and types spread so every key is used.
SharedList<Shared<ZKShare::Define::SHero>> MakeRoster() {
  auto list = MakeSharedList<Shared<ZKShare::Define::SHero>>();
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) & 0xFFFF);
  };
  for (int32_t i = 0; i < kHeroes; ++i) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = i + 1;
    hero->tableid = 1000 + next() % kTypes;
    hero->level = 1 + next() % 300;
    hero->grade = 1 + next() % 25;
    hero->levelsync = next() % 3;
    hero->factionid = next() % 7;
    hero->equips = MakeSharedList<Shared<ZKShare::Define::SEquip>>();
    list->push_back(std::move(hero));
  }
  return list;
}

void BM_SortHeroList(benchmark::State& state) {
  if (!BuildTypes()) {
    state.SkipWithError("the hero types do not build");
    return;
  }
  HeroManager& heroes = *HeroManager::Instance();
  const auto shuffled = MakeRoster();
  for (auto _ : state) {
    state.PauseTiming();
    auto roster = std::make_shared<std::vector<Shared<ZKShare::Define::SHero>>>(*shuffled);
    heroes.m_liHeroList = roster;
    state.ResumeTiming();
    heroes.SortHeroList(roster);
    benchmark::DoNotOptimize(heroes.m_dicPropertyHero);
  }
  state.SetItemsProcessed(state.iterations() * kHeroes);
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_SortHeroList)->Unit(benchmark::kMicrosecond);

void BM_OverWriteGradebyHero(benchmark::State& state) {
  if (!BuildTypes()) {
    state.SkipWithError("the hero types do not build");
    return;
  }
  HeroManager& heroes = *HeroManager::Instance();
  heroes.SetHeroList(MakeRoster());
  int32_t id = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A hero from the middle of the roster onwards, its record replaced by a copy one grade up.
    const auto& stored = heroes.GetHeroList()->at(kHeroes / 2 + id++ % (kHeroes / 2));
    auto next = stored->Clone();
    next->grade += 1;
    state.ResumeTiming();
    heroes.OverWriteGradebyHero(next, true);
  }
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}
BENCHMARK(BM_OverWriteGradebyHero)->Unit(benchmark::kMicrosecond);

}  // namespace
