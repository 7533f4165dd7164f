#pragma once
// The equip indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Equip.h read them; tests reach them here. Each is defined
// once, in tables/registry/Equip.cpp.

#include "tables/registry/Equip.h"
#include "tables/registry/Index.h"

namespace TableManager {

// EnhanceEquip.csv and Equipment.csv by Index.
extern RowMap<int32_t, TableData::TableData_Enhanceequip> mEnhanceEquip;
extern RowMap<int32_t, TableData::TableData_Equipment> mEquipment;
// The worn pieces (slot below SIGNATURE, or a slot cell that names no slot) by (Type, Grade).
extern RowMap<EquipTypeGradeKey, TableData::TableData_Equipment> mEquipmentTypeGrade;
// Every piece by (slot, Grade, ClassType), the slot NONE where its cell names none.
extern RowMap<EquipSlotGradeClassKey, TableData::TableData_Equipment> mEquipmentSlotGradeClass;
extern GroupMap<std::string, TableData::TableData_Equipment> mEquipmentClassType;
// Every piece's slot by Index, -1 where its cell names none.
extern Map<int32_t, int32_t> mEquipmentIndexEquipSlot;
// AdvanceEquip.csv: the steps of a class group; the RequireCost of a step by group and grade.
extern GroupMap<int32_t, TableData::TableData_Advanceequip> mAdvanceEquip;
extern Map<int32_t, Map<int32_t, std::string>> mAdvanceEquipClassGrade;

// Artifact.csv by (EquipID, EquipLV); mArtifactEquip holds the same entries.
extern RowMap<ArtifactKey, TableData::TableData_Artifact> mArtifact;
extern RowMap<ArtifactKey, TableData::TableData_Artifact> mArtifactEquip;
extern Map<ArtifactKey, Battle::ColliderType> mArtifactColliderType;
// The levels of each artifact, in table order.
extern GroupMap<int32_t, TableData::TableData_Artifact> mArtifactUnique;

}  // namespace TableManager
