// The equipment upgrade feed at the size of a long-played account: 2,000 owned pieces over 42
// rows (and 16 levels for the list), grouped and ordered into the feed list (each opening and
// refill of the upgrade screen), and the automatic selection walking it to the next level (each
// press). Both stay under 2 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchPieces.h"
#include "content/items/EquipUpgradeFeed.h"
#include "core/Singleton.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"

namespace {

namespace D = ZKShare::Define;

constexpr int32_t kPieces = 2000;
constexpr int32_t kEquipRows = 42;
constexpr int32_t kItems = 20;

// Equipment rows of 6 grades worth 10 to 50 experience, on one curve of five steps of 100,000;
// 20 reinforce items worth 5 each.
bool BuildTables() {
  auto group = registrytest::MakeMinimalGroup();
  const char* slots[] = {"HELMET", "ARMOR", "WEAPON", "BOOTS"};
  for (int32_t i = 1; i <= kEquipRows; ++i) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = i;
    row->Grade = 1 + i % 6;
    row->EquipSlot = slots[i % 4];
    row->Type = "T" + std::to_string(i);
    row->ClassType = "C" + std::to_string(i);  // (slot, grade, class) is a key
    row->EnhanceEquip = 1;
    row->EquipExp = 10 * (1 + i % 5);
  }
  auto curve = registrytest::AddRow(group->EnhanceEquipTable);
  curve->Index = 1;
  curve->GradeExpN = {100000, 100000, 100000, 100000, 100000};
  for (int32_t i = 1; i <= kItems; ++i) {
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = 5000 + i;
    item->Name = "item_" + std::to_string(i);
    item->Type = "Enhance";
    item->EquipExp = 5;
  }
  return TableManager::Init(group).ok();
}

SharedList<Shared<D::SEquip>> MakePieces(int32_t levels) {
  return benchpieces::MakePieces(kPieces, kEquipRows, levels);
}

std::vector<Shared<D::SItem>> MakeItems() {
  auto stacks = MakeSharedList<Shared<D::SItem>>();
  for (int32_t i = 1; i <= kItems; ++i) stacks->push_back(std::make_shared<D::SItem>(5000 + i, 9));
  return EquipUpgradeFeed::EnhanceItems(stacks);
}

void Release() {
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}

void BM_FeedList(benchmark::State& state) {
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  const auto pieces = MakePieces(16);
  for (auto _ : state) benchmark::DoNotOptimize(EquipUpgradeFeed::FeedGroups(pieces));
  state.SetItemsProcessed(state.iterations() * kPieces);
  Release();
}
BENCHMARK(BM_FeedList)->Unit(benchmark::kMicrosecond);

// Pieces at level 0 only (42 groups of about 48): from level 0 the whole feed is not enough for
// the first step, so the walk takes every unit.
void BM_FastSelect(benchmark::State& state) {
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  EquipUpgradeFeed feed;
  feed.SetFeed(MakeItems(), EquipUpgradeFeed::FeedGroups(MakePieces(1)));
  D::SEquip worn(1);
  const std::vector<int32_t> steps = {100000, 100000, 100000, 100000, 100000};
  for (auto _ : state) {
    state.PauseTiming();
    feed.Release(worn, steps);
    state.ResumeTiming();
    benchmark::DoNotOptimize(feed.FastSelect());
  }
  state.SetItemsProcessed(state.iterations() * kPieces);
  Release();
}
BENCHMARK(BM_FastSelect)->Unit(benchmark::kMicrosecond);

}  // namespace
