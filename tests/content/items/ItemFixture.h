#pragma once
// The item inventory's fixture: Item rows of known kinds, inventories built from (table id,
// count) pairs, and the stacks and event count read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../LookupFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/items/ItemManager.h"
#include "support/TableGroups.h"
#include "tables/Helper_Equipment.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ItemGachaTables.h"

namespace itemtest {

namespace D = ZKShare::Define;
using Stacks = std::vector<std::pair<int32_t, int32_t>>;  // (table id, count) in list order

// Takes back what ItemServices::Install put below the inventories.
inline void ClearItemServices() {
  AccountRequestHooks::Inventory = nullptr;
  AccountRequestHooks::ImportItems = nullptr;
  namespace reward = RewardEnvironment;
  reward::ItemAmount = nullptr;
  reward::IsVaildItemAmount = nullptr;
  reward::IncreaseItem = nullptr;
  reward::IncreaseEquipment = nullptr;
  reward::IncreaseArtifact = nullptr;
  Helper_Equipment::OwnedEquipList = nullptr;
}

// The rows: 1 consumable, 2 fixed box, 3 soul stone needing 10, 4 equipment item, 5 a kind name
// that names no kind, 6 random box, 7 event item. Table id 99 has no row.
struct RowSpec {
  int32_t index;
  const char* type;
  int32_t count = 0;
};
inline constexpr RowSpec kRows[] = {{1, "Consumable"}, {2, "Fixed"}, {3, "SoulStone", 10},
                                    {4, "Equipment"},  {5, "Bogus"}, {6, "Random"},
                                    {7, "Event"}};

inline ItemManager::ItemList List(const Stacks& stacks) {
  auto list = MakeSharedList<Shared<D::SItem>>();
  for (auto [id, count] : stacks) list->push_back(std::make_shared<D::SItem>(id, count));
  return list;
}

inline Stacks Read(const ItemManager::ItemList& list) {
  Stacks out;
  for (const auto& item : *list) out.emplace_back(item->tableid, item->count);
  return out;
}

class ItemTest : public contenttest::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    changed_ = ItemManager::OnChangeItemValue.add([this] { ++events; });
  }
  void TearDown() override {
    ItemManager::OnChangeItemValue.remove(changed_);
    LookupTest::TearDown();
  }

  // Adds the rows (all of kRows unless given) and builds the registry.
  void Rows(std::initializer_list<RowSpec> rows = {}) {
    auto add = [this](const RowSpec& r) {
      auto row = registrytest::AddRow(group->ItemTable);
      row->Index = r.index;
      row->Type = r.type;
      row->Count = r.count;
    };
    if (rows.size() == 0) {
      for (const RowSpec& r : kRows) add(r);
    } else {
      for (const RowSpec& r : rows) add(r);
    }
    InitOk();
  }
  // The inventory holds exactly these stacks in this order (not sorted), events reset.
  void Hold(const Stacks& stacks) {
    ItemManager& m = items();
    m.SetItemList(nullptr);
    for (auto [id, count] : stacks) m.CreateItem(std::make_shared<D::SItem>(id, count));
    events = 0;
  }

  ItemManager& items() { return *ItemManager::Instance(); }
  Stacks Held() { return Read(items().GetItemList()); }

  int events = 0;

 private:
  engine::Connection changed_;
};

}  // namespace itemtest
