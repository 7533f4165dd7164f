#pragma once
// An artifact of the artifact screens' tests: its equipment row and its effect rows by level.

#include <cstdint>
#include <string>
#include <vector>

#include "support/TableGroups.h"
#include "tables/rows/EquipmentTables.h"

namespace herotest {

// The equipment row "artifact_name_<id>" (returned for the test's stat columns) and one effect row
// "effect_<id>_<level>" per level, obtained where "get_<id>" says, moving to `move`, obtainable
// unless `enabled` is false.
inline Shared<TableData::TableData_Equipment> AddArtifact(TableData::TableGroup& group, int32_t id,
                                                          const std::vector<int32_t>& levels,
                                                          const std::string& move = "",
                                                          bool enabled = true) {
  auto equip = registrytest::AddRow(group.EquipmentTable);
  equip->Index = id;
  equip->EquipSlot = "ARTIFACT";
  equip->Type = "artifact_" + std::to_string(id);
  equip->ClassType = equip->Type;
  equip->Name = "artifact_name_" + std::to_string(id);
  for (int32_t lv : levels) {
    auto row = registrytest::AddRow(group.ArtifactTable);
    row->EquipID = id;
    row->EquipLV = lv;
    row->EffectDesc = "effect_" + std::to_string(id) + "_" + std::to_string(lv);
    row->GetDesc = "get_" + std::to_string(id);
    row->Move = move;
    row->Enable = enabled;
  }
  return equip;
}

}  // namespace herotest
