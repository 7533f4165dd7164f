// The bag at the size of a long-played account: 5,000 item stacks, 400 equipment groups and 300
// furniture sets. Opening it on All and each switch of tab stay under 2 ms; a reply's 500 stacks
// imported while it is open raise 500 changes but cost one rebuild at the end of the frame, the
// import and the frame together under 2 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/items/EquipManager.h"
#include "content/items/ItemManager.h"
#include "content/items/ItemServices.h"
#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/core/world.h"
#include "model/EquipSubType.h"
#include "screens/items/ItemInventoryPopup.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

constexpr int32_t kStacks = 5000;
constexpr int32_t kGroups = 400;
constexpr int32_t kFurniture = 300;
constexpr int32_t kImported = 500;
// (Type, Grade) repeats after lcm(14, 6) = 42 rows; the groups differ by row and level.
constexpr int32_t kEquipRows = 42;

// Empty when the tables built, else why not.
std::string BuildTables() {
  auto group = registrytest::MakeMinimalGroup();
  for (int32_t i = 1; i <= kStacks; ++i) {
    auto row = registrytest::AddRow(group->ItemTable);
    row->Index = i;
    row->Type = engine::enum_name(static_cast<ItemType>(1 + i % 13));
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
  const auto built = TableManager::Init(group);
  return built.ok() ? "" : built.error().message;
}

struct Bag {
  std::unique_ptr<engine::World> world =
      std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>(1.0 / 60.0));
  ItemInventoryPopup* popup = nullptr;

  // Why the bag could not be opened, empty when it was.
  std::string Open() {
    Singleton::AbleInstance::isAble = true;
    if (std::string failed = BuildTables(); !failed.empty()) return failed;
    ItemServices::Install();
    auto stacks = MakeSharedList<Shared<D::SItem>>();
    for (int32_t i = 1; i <= kStacks; ++i)
      stacks->push_back(std::make_shared<D::SItem>(i, 1 + i % 7));
    ItemManager::Instance()->SetItemList(stacks);
    auto pieces = MakeSharedList<Shared<D::SEquip>>();
    for (int32_t i = 0; i < kGroups; ++i) {
      auto piece = std::make_shared<D::SEquip>(1 + i % kEquipRows);
      piece->equipid = i + 1;
      piece->lv = i / kEquipRows;
      pieces->push_back(piece);
    }
    EquipManager::Instance()->SetEquipList(pieces);
    ItemInventoryPopup::FurnitureSets = [] {
      std::vector<HousingObjSet> sets(kFurniture);
      for (int32_t i = 0; i < kFurniture; ++i) sets[static_cast<size_t>(i)].tableId = i + 1;
      return sets;
    };
    GuiManager::Instance();
    ItemInventoryPopup::Register();
    popup = GuiManager::Instance()->Show<ItemInventoryPopup>(GuiManager::ELayerType::Front, true);
    world->run_frames(2);
    return popup ? "" : "the bag does not open";
  }
  ~Bag() {
    ItemInventoryPopup::FurnitureSets = nullptr;
    GuiManager::ClearAll();
    testsupport::SingletonWorld::ReleaseWorld(world);
  }
};

void BM_BagOpenAndTabs(benchmark::State& state) {
  Bag bag;
  if (const std::string failed = bag.Open(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  for (auto _ : state) {
    bag.popup->InitializeInventory(ItemInventoryType::ALL);
    for (auto tab : {ItemInventoryType::EQUIPMENT, ItemInventoryType::ITEM,
                     ItemInventoryType::FURNITURE, ItemInventoryType::ALL}) {
      bag.popup->CallbackToggle(true, tab);
    }
    benchmark::DoNotOptimize(bag.popup->m_ScrollContent->itemCount());
  }
  state.counters["rows"] = bag.popup->m_ScrollContent->itemCount();
  // The opening and the four switches each fill the list once: a fill is a fifth of the time.
  state.counters["fills"] = 5;
}
BENCHMARK(BM_BagOpenAndTabs)->Unit(benchmark::kMicrosecond);

void BM_BagImportWhileOpen(benchmark::State& state) {
  Bag bag;
  if (const std::string failed = bag.Open(); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  auto reply = MakeSharedList<Shared<D::SItem>>();
  for (int32_t i = 0; i < kImported; ++i)
    reply->push_back(std::make_shared<D::SItem>(1 + i * 7, 9));
  int32_t rebuilds = 0;
  for (auto _ : state) {
    const int32_t before = bag.popup->m_nRebuildCount;
    ItemManager::Instance()->ImportItem(reply);
    bag.world->run_frames(1);
    rebuilds = bag.popup->m_nRebuildCount - before;
  }
  state.counters["rebuilds_per_frame"] = rebuilds;
}
BENCHMARK(BM_BagImportWhileOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
