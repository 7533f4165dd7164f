#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../LookupFixture.h"
#include "content/items/EquipManager.h"
#include "support/TableGroups.h"
#include "tables/rows/EquipmentTables.h"

namespace {

class EquipLookups : public contenttest::LookupTest {};

TEST_F(EquipLookups, UnwornPiecesBySlotAndFamily) {
  struct Row {
    int32_t index;
    const char* slot;
    const char* family;
  };
  for (Row r : {Row{1, "WEAPON", "STR"}, Row{2, "WEAPON", "INT"}, Row{3, "HELMET", "STR"},
                Row{4, "WEAPON", "STR"}, Row{5, "NOSLOT", "STR"}}) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = r.index;
    row->Grade = r.index;
    row->Type = "T" + std::to_string(r.index);
    row->EquipSlot = r.slot;
    row->ClassType = r.family;
  }
  InitOk();
  auto& owned = EquipManager::Instance()->liUnequipped;
  for (int32_t id : {4, 1, 2, 3, 5, 77, 1}) owned.push_back(std::make_shared<ZKShare::Define::SEquip>(id));
  owned.push_back(nullptr);

  using ZKShare::Define::EquipmentType;
  using ZKShare::Define::EquipParts;
  auto ids = [](const std::vector<Shared<ZKShare::Define::SEquip>>& pieces) {
    std::vector<int32_t> out;
    for (const auto& p : pieces) out.push_back(p->tableid);
    return out;
  };
  const EquipManager& manager = *EquipManager::Instance();
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::WEAPON, EquipmentType::STR)),
            (std::vector<int32_t>{4, 1, 1}));
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::WEAPON, EquipmentType::INT)),
            (std::vector<int32_t>{2}));
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::NONE, EquipmentType::STR)),
            (std::vector<int32_t>{5}));  // a slot cell naming no slot reads as NONE
  EXPECT_TRUE(manager.FindEquipListToType(EquipParts::BOOTS, EquipmentType::STR).empty());
}

}  // namespace
