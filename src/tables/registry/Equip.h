#pragma once
// The equipment and artifact indexes: pieces by table id, by type and grade, by slot, grade and
// class; enhancement curves; promotion costs; artifacts by id and level.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/EquipFields.h).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "model/EquipSubType.h"
#include "model/battle/BattleEnums.h"
#include "model/define/ServerEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/EquipmentTables.h"

namespace ZKShare::Define {
struct SArtifact;
}  // namespace ZKShare::Define

namespace TableManager {

using EquipTypeGradeKey = std::tuple<std::string, int32_t>;  // (Type, Grade)
using EquipSlotGradeClassKey = std::tuple<ZKShare::Define::EquipParts, int32_t, std::string>;
using ArtifactKey = std::tuple<int32_t, int32_t>;  // (EquipID, EquipLV)

namespace Equip {

// The piece with that table id; a default row (all zero and empty) when absent.
const TableData::TableData_Equipment* Find(int32_t nTableID);
// The worn piece of that type and grade; a default row when absent.
const TableData::TableData_Equipment* FindByTypeGrade(const std::string& type, int32_t grade);
// Nothing when absent.
const TableData::TableData_Equipment* FindBySlotGradeClass(ZKShare::Define::EquipParts parts,
                                                           int32_t grade,
                                                           const std::string& classType);
// The pieces of a class type; nothing when absent.
const Rows<TableData::TableData_Equipment>* FindByClass(const std::string& classType);
// Every piece whose Type cell names the type, in table order (a new list).
Rows<TableData::TableData_Equipment> FindAllPartsType(EquipSubType type);
// The slot of a piece; -1 when absent or when its slot cell names no slot.
int32_t FindEquipSlot(int32_t nTableID);

namespace Advance {

// The promotion cost text of a class group's grade; nothing when either is absent.
std::optional<std::string> FindRequireCost(int32_t classGroup, int32_t advanceGrade);

}  // namespace Advance

namespace Enhance {

// The enhancement curve; a default row when absent.
const TableData::TableData_Enhanceequip* Find(int32_t index);

}  // namespace Enhance

}  // namespace Equip

namespace Artifact {

// Nothing when absent.
const TableData::TableData_Artifact* Find(int32_t artifactID, int32_t level);
const TableData::TableData_Artifact* FindWithEquipIDLV(int32_t equipID, int32_t equipLV);
// CIRCLE when absent.
Battle::ColliderType FindColliderType(int32_t artifactID, int32_t level);
// The levels of an artifact; nothing when absent.
const Rows<TableData::TableData_Artifact>* FindUniqueList(int32_t artifactID);
// The first row of every artifact, artifacts in the order of their first row (a new list).
Rows<TableData::TableData_Artifact> FindUniqueAll();
// The row of an owned artifact: with `current`, the last table entry of that artifact at or below
// its level; otherwise the first entry above its level. Without such an entry the pair (0, 0) is
// looked up (nothing when the table has no such row).
const TableData::TableData_Artifact* Find(const ZKShare::Define::SArtifact& artifact, bool current);

}  // namespace Artifact

}  // namespace TableManager
