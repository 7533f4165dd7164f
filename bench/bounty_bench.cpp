// The automatic pick of a six-star team quest (five slots over two factions, three heroes of grade
// SSS) over a long-played roster of 2,000 heroes with 300 of them busy on other quests and twenty
// support heroes offered, as the dispatch popup's automatic button and the automatic dispatch run
// it. It must stay under 0.5 ms.
// The automatic dispatch's filling of 30 offered solo quests over the same roster: the star sort,
// a pick per quest and the reservations of the chosen heroes (freed again after each run). It
// must stay under 10 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchRosters.h"
#include "content/bounty/BountyManager.h"
#include "content/heroes/HeroManager.h"
#include "core/Singleton.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "screens/bounty/BountyAutoDispatchPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/BountyTables.h"
#include "tables/rows/UnitTables.h"

namespace {

namespace D = ZKShare::Define;

constexpr int32_t kHeroes = 2000;
constexpr int32_t kTypes = 200;
constexpr int32_t kBusy = 300;

constexpr int32_t kOfferedQuests = 30;

// Quest 1: the team quest above; quests 2 to 7: solo quests of one to six stars, three slots over
// two factions, two heroes of the star's grade.
bool BuildTables() {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddHeroTypes(*group, 1000, kTypes);
  group->BountyQuestTable = std::make_shared<TableData::BountyQuestTable>();
  auto row = registrytest::AddRow(group->BountyQuestTable);
  row->Index = 1;
  row->BountyType = "TEAM";
  row->Star = 6;
  row->StarUnitQty = 3;
  row->Faction1Qty = 3;
  row->Faction2Qty = 2;
  row->Reward = "CURRENCY,GOLD,1000";
  row->SpendTime = 8;
  for (int32_t star = 1; star <= 6; ++star) {
    auto solo = registrytest::AddRow(group->BountyQuestTable);
    solo->Index = 1 + star;
    solo->BountyType = "SOLO";
    solo->Star = star;
    solo->StarUnitQty = 2;
    solo->Faction1Qty = 2;
    solo->Faction2Qty = 1;
    solo->Reward = "CURRENCY,GOLD,1000";
    solo->SpendTime = 4;
  }
  return TableManager::Init(group).ok();
}

void ReleaseAll() {
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}

// The roster of kHeroes heroes of grades 1 to 10 in turn.
HeroManager::HeroList SetRoster() {
  auto roster = benchroster::CyclingRoster(kHeroes, 1000, kTypes, false);
  for (size_t i = 0; i < roster->size(); ++i)
    (*roster)[i]->grade = 1 + static_cast<int32_t>(i % 10);
  HeroManager::Instance()->SetHeroList(roster);
  return roster;
}

void BM_BountyAutoPickTeamQuest(benchmark::State& state) {
  engine::World world{std::make_unique<engine::ManualTimeSource>()};
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  auto roster = SetRoster();
  BountyManager& bounty = *BountyManager::Instance();
  // The quest wants factions 1 (three slots) and 4 (two); the latest heroes are busy.
  auto quest = std::make_shared<D::SBountyQuest>();
  quest->id = 1;
  quest->index = 1;
  quest->faction1 = 1;
  quest->faction2 = 4;
  bounty.SetQuestData(MakeSharedList<Shared<D::SBountyQuest>>({quest}));
  for (int32_t i = 0; i < kBusy; ++i)
    bounty.AddBusyHero(BountyManager::FindBountyPlayerId(D::SBountyHero{}),
                       (*roster)[kHeroes - 1 - i]->heroid);
  for (int32_t i = 0; i < 20; ++i) {
    auto lent = std::make_shared<D::SBountyHeroExtend>();
    lent->playerid = 9000 + i;
    lent->heroid = 50000 + i;
    lent->tableid = 1000 + (i * 7) % kTypes;
    lent->grade = 10;
    bounty.m_supportList->push_back(lent);
  }
  const DefineBounty::BountyData& data = *bounty.GetRaidBountyDataList().front();
  bool full = false;
  for (auto _ : state) {
    bounty.ClearSelectDispatchHero();
    full = bounty.AutoSelectBountyQuest(data, DefineBounty::BOUNTY_TYPE::TEAM);
    benchmark::DoNotOptimize(full);
  }
  state.counters["filled"] = full ? 1.0 : 0.0;
  ReleaseAll();
}
BENCHMARK(BM_BountyAutoPickTeamQuest)->Unit(benchmark::kMicrosecond);

void BM_BountyAutoDispatchFill(benchmark::State& state) {
  engine::World world{std::make_unique<engine::ManualTimeSource>()};
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  auto roster = SetRoster();
  BountyManager& bounty = *BountyManager::Instance();
  auto quests = MakeSharedList<Shared<D::SBountyQuest>>();
  for (int32_t i = 0; i < kOfferedQuests; ++i) {
    auto quest = std::make_shared<D::SBountyQuest>();
    quest->id = 100 + i;
    quest->index = 2 + i % 6;
    quest->faction1 = 1 + i % 4;
    quest->faction2 = 1 + (i + 1) % 4;
    quests->push_back(quest);
  }
  bounty.SetQuestData(quests);
  size_t listed = 0;
  for (auto _ : state) {
    BountyAutoDispatchPopup::Filled filled =
        BountyAutoDispatchPopup::FillQuests(DefineBounty::BOUNTY_TYPE::SOLO);
    listed = filled.quests.size();
    BountyAutoDispatchPopup::ReleaseHeroes(filled.heroes, filled.quests);
    benchmark::DoNotOptimize(listed);
  }
  state.counters["listed"] = static_cast<double>(listed);
  ReleaseAll();
}
BENCHMARK(BM_BountyAutoDispatchFill)->Unit(benchmark::kMillisecond);

}  // namespace
