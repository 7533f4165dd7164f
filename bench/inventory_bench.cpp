// The inventories at the size of a long-played account: 5,000 item stacks of 5,000 item rows
// over every kind, sorted by kind (login and every gain), a reply's 500 stacks imported as
// absolute counts, the inventory red dot read (the lobby reads it on every change), and 2,000
// unworn pieces sorted (login and every gain). Each sort and the import stay under 1 ms, the red
// dot under 0.3 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "BenchPieces.h"
#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "model/EquipSubType.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"

namespace {

namespace D = ZKShare::Define;

constexpr int32_t kStacks = 5000;
constexpr int32_t kImported = 500;
constexpr int32_t kPieces = 2000;
// (Type, Grade) repeats after lcm(14, 6) = 42 rows.
constexpr int32_t kEquipRows = 42;

using benchpieces::Sequence;

// Item rows 1 to 5,000 of the kinds Consumable to Ability in turn, box kinds left out so that
// the red dot reads every soul stone and finds nothing; soul stones need more than is held.
// Equipment rows of 6 grades over the parts and sub-types.
bool BuildTables() {
  auto group = registrytest::MakeMinimalGroup();
  const ItemType kinds[] = {ItemType::Consumable, ItemType::Recover,   ItemType::Enhance,
                            ItemType::SoulStone,  ItemType::Equipment, ItemType::Artifact,
                            ItemType::Event,      ItemType::Ability};
  for (int32_t i = 1; i <= kStacks; ++i) {
    auto row = registrytest::AddRow(group->ItemTable);
    row->Index = i;
    row->Type = engine::enum_name(kinds[i % 8]);
    row->Count = 1000;
  }
  const char* slots[] = {"HELMET", "ARMOR", "WEAPON", "BOOTS"};
  for (int32_t i = 1; i <= kEquipRows; ++i) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = i;
    row->Grade = 1 + i % 6;
    row->EquipSlot = slots[i % 4];
    row->Type = engine::enum_name(static_cast<EquipSubType>(1 + i % 14));
    row->ClassType = "C" + std::to_string(i);  // (slot, grade, class) is a key
  }
  return TableManager::Init(group).ok();
}

// 5,000 stacks, one per row, in a shuffled order.
ItemManager::ItemList MakeStacks() {
  auto list = MakeSharedList<Shared<D::SItem>>();
  Sequence seq;
  for (int32_t i = 1; i <= kStacks; ++i) list->push_back(std::make_shared<D::SItem>(i, 1 + i % 7));
  for (int32_t i = kStacks - 1; i > 0; --i) std::swap((*list)[i], (*list)[seq.next() % (i + 1)]);
  return list;
}

void Release() {
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
}

void BM_SortItem(benchmark::State& state) {
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  ItemManager& items = *ItemManager::Instance();
  const auto shuffled = MakeStacks();
  for (auto _ : state) {
    state.PauseTiming();
    items.SetItemList(nullptr);
    for (const auto& s : *shuffled) items.CreateItem(s);
    state.ResumeTiming();
    items.SortItem();
    benchmark::DoNotOptimize(items.GetItemList());
  }
  state.SetItemsProcessed(state.iterations() * kStacks);
  Release();
}
BENCHMARK(BM_SortItem)->Unit(benchmark::kMicrosecond);

// A reply's stacks: 450 new counts of held stacks and 50 stacks not held before.
void BM_ImportItemList(benchmark::State& state) {
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  ItemManager& items = *ItemManager::Instance();
  const auto held = MakeStacks();
  auto reply = MakeSharedList<Shared<D::SItem>>();
  for (int32_t i = 0; i < kImported; ++i) {
    const int32_t id = i < 450 ? 1 + i * 11 : kStacks + i;
    reply->push_back(std::make_shared<D::SItem>(id, 9));
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto list = MakeSharedList<Shared<D::SItem>>();
    for (const auto& s : *held) list->push_back(s);
    items.SetItemList(list);
    state.ResumeTiming();
    items.ImportItem(reply);
    benchmark::DoNotOptimize(items.GetItemList());
  }
  state.SetItemsProcessed(state.iterations() * kImported);
  Release();
}
BENCHMARK(BM_ImportItemList)->Unit(benchmark::kMicrosecond);

void BM_GetItemReddot(benchmark::State& state) {
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  ItemManager& items = *ItemManager::Instance();
  items.SetItemList(MakeStacks());
  for (auto _ : state) benchmark::DoNotOptimize(items.GetItemReddot());
  Release();
}
BENCHMARK(BM_GetItemReddot)->Unit(benchmark::kMicrosecond);

void BM_SortEquip(benchmark::State& state) {
  if (!BuildTables()) {
    state.SkipWithError("the tables do not build");
    return;
  }
  EquipManager& equipment = *EquipManager::Instance();
  const auto pieces = benchpieces::MakePieces(kPieces, kEquipRows, 16);
  for (auto _ : state) {
    state.PauseTiming();
    auto list = MakeSharedList<Shared<D::SEquip>>();
    for (const auto& p : *pieces) list->push_back(p);
    equipment.m_liEquipList = list;
    state.ResumeTiming();
    equipment.SortEquip();
    benchmark::DoNotOptimize(equipment.GetEquipList());
  }
  state.SetItemsProcessed(state.iterations() * kPieces);
  Release();
}
BENCHMARK(BM_SortEquip)->Unit(benchmark::kMicrosecond);

}  // namespace
