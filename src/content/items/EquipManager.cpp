#include "content/items/EquipManager.h"

#include "core/Utils.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"

std::vector<Shared<ZKShare::Define::SEquip>> EquipManager::FindEquipListToType(
    ZKShare::Define::EquipParts part, ZKShare::Define::EquipmentType type) const {
  using ZKShare::Define::EquipmentType;
  using ZKShare::Define::EquipParts;
  std::vector<Shared<ZKShare::Define::SEquip>> out;
  for (const auto& piece : liUnequipped) {
    if (!piece) continue;
    const TableData::TableData_Equipment* row = TableManager::Equip::Find(piece->tableid);
    if (!row) continue;
    if (Utils::ParseEnum(row->EquipSlot, EquipParts::NONE) != part) continue;
    if (Utils::ParseEnum(row->ClassType, EquipmentType::NONE) != type) continue;
    out.push_back(piece);
  }
  return out;
}
