/*
 * Indexes the equipment, enhancement, promotion and artifact tables and answers lookups from those
 * indexes. The two Build functions fill the globals, parsing slot and collider names once so that
 * lookups need not, and the finders only read them. Misses are reported in different ways: some
 * finders give a default row, some null, and others a fixed fallback value, so callers must know
 * which one they use. The lookup for an owned artifact first picks a key from the artifact's list
 * of levels and then fetches the row by that key.
 */
#include "tables/registry/Equip.h"

#include <utility>

#include "core/Utils.h"
#include "model/define/HeroRecords.h"
#include "tables/registry/Build.h"
#include "tables/registry/EquipFields.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Enhanceequip> mEnhanceEquip;
RowMap<int32_t, TableData::TableData_Equipment> mEquipment;
RowMap<EquipTypeGradeKey, TableData::TableData_Equipment> mEquipmentTypeGrade;
RowMap<EquipSlotGradeClassKey, TableData::TableData_Equipment> mEquipmentSlotGradeClass;
GroupMap<std::string, TableData::TableData_Equipment> mEquipmentClassType;
// Holds the number of the parsed slot, with NONE stored as its own value, so a lookup does no text
// parsing.
Map<int32_t, int32_t> mEquipmentIndexEquipSlot;
GroupMap<int32_t, TableData::TableData_Advanceequip> mAdvanceEquip;
Map<int32_t, Map<int32_t, std::string>> mAdvanceEquipClassGrade;
RowMap<ArtifactKey, TableData::TableData_Artifact> mArtifact;
// A copy of mArtifact taken during the build; it does not follow later changes to mArtifact by
// itself.
RowMap<ArtifactKey, TableData::TableData_Artifact> mArtifactEquip;
Map<ArtifactKey, Battle::ColliderType> mArtifactColliderType;
GroupMap<int32_t, TableData::TableData_Artifact> mArtifactUnique;

namespace {

using EquipRow = TableData::TableData_Equipment;
using EnhanceRow = TableData::TableData_Enhanceequip;
using AdvanceRow = TableData::TableData_Advanceequip;
using ArtifactRow = TableData::TableData_Artifact;
using ZKShare::Define::EquipParts;

// A slot cell that names no slot becomes NONE, so such a row stays in the table indexes and does
// not stop the build.
EquipParts SlotOf(const EquipRow& r) { return Utils::ParseEnum(r.EquipSlot, EquipParts::NONE); }

// Serves as the key function of both artifact maps and of the owned-artifact lookup, so the order
// (EquipID, EquipLV) is kept in one place.
ArtifactKey ArtifactKeyOf(const ArtifactRow& r) { return ArtifactKey(r.EquipID, r.EquipLV); }

}  // namespace

using Index::RowOrDefault;
using Index::RowOrNull;
using Index::ValueOr;

namespace Build {

engine::Result<void> Equipment(Group& group) {
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.EnhanceEquipTable), "EnhanceEquip",
                         ZK_FIELD(mEnhanceEquip), [](const EnhanceRow& r) { return r.Index; }));

  const Rows<EquipRow>& rows = Index::RowsOf(group.EquipmentTable);
  ZK_BUILD(Index::RowsBy(rows, "Equipment", ZK_FIELD(mEquipment),
                         [](const EquipRow& r) { return r.Index; }));
  // Helmets, armours, weapons and boots, and pieces whose slot names none (-1 is below 4 too);
  // signature items and artifacts are left out.
  ZK_BUILD(Index::MapWhere(
      rows, "Equipment", ZK_FIELD(mEquipmentTypeGrade),
      [](const EquipRow& r) { return EquipTypeGradeKey(r.Type, r.Grade); },
      [](const Shared<const EquipRow>& r) { return r; },
      [](const EquipRow& r) {
        // Rests on the numeric order of EquipParts: a slot added with a number below SIGNATURE
        // would join this index without further change.
        return engine::to_underlying(SlotOf(r)) < engine::to_underlying(EquipParts::SIGNATURE);
      }));
  // No filter here, so signature items and artifacts are found by slot, grade and class although
  // the type and grade index leaves them out.
  ZK_BUILD(Index::RowsBy(
      rows, "Equipment", ZK_FIELD(mEquipmentSlotGradeClass),
      [](const EquipRow& r) { return EquipSlotGradeClassKey(SlotOf(r), r.Grade, r.ClassType); }));
  mEquipmentClassType =
      Index::GroupBy<std::string>(rows, [](const EquipRow& r) { return r.ClassType; });
  ZK_BUILD(Index::MapOf(
      rows, "Equipment", ZK_FIELD(mEquipmentIndexEquipSlot),
      [](const EquipRow& r) { return r.Index; },
      [](const Shared<const EquipRow>& r) { return engine::to_underlying(SlotOf(*r)); }));

  const Rows<AdvanceRow>& advance = Index::RowsOf(group.AdvanceEquipTable);
  mAdvanceEquip =
      Index::GroupBy<int32_t>(advance, [](const AdvanceRow& r) { return r.ClassGroup; });
  auto costs = Index::NestedRowsBy<int32_t, int32_t>(
      advance, "AdvanceEquip", "mAdvanceEquipClassGrade",
      [](const AdvanceRow& r) { return r.ClassGroup; },
      [](const AdvanceRow& r) { return r.AdvanceGrade; });
  // On failure the previous cost texts stay in place, although mAdvanceEquip has already been
  // replaced.
  if (!costs) return costs.error();
  // Only the cost text of each row is kept. The map is filled aside and moved in at the end, so
  // mAdvanceEquipClassGrade is never seen half built.
  Map<int32_t, Map<int32_t, std::string>> costText;
  for (const auto& [classGroup, grades] : *costs) {
    Map<int32_t, std::string> inner;
    for (const auto& [grade, row] : grades) inner.try_add(grade, row->RequireCost);
    costText.try_add(classGroup, std::move(inner));
  }
  mAdvanceEquipClassGrade = std::move(costText);
  return engine::ok();
}

engine::Result<void> Artifacts(Group& group) {
  const Rows<ArtifactRow>& rows = Index::RowsOf(group.ArtifactTable);
  ZK_BUILD(Index::RowsBy(rows, "Artifact", ZK_FIELD(mArtifact), ArtifactKeyOf));
  // Has to follow the step that fills mArtifact, or it would copy the entries of the previous
  // build.
  mArtifactEquip = mArtifact;  // the same entries, under the name the equipment screens use
  ZK_BUILD(Index::MapOf(rows, "Artifact", ZK_FIELD(mArtifactColliderType), ArtifactKeyOf,
                        [](const Shared<const ArtifactRow>& r) {
                          // An unreadable collider name becomes CIRCLE, the same answer
                          // FindColliderType gives for a missing row, so callers cannot tell the
                          // two apart.
                          return Utils::ParseEnum(r->SightColliderType,
                                                  Battle::ColliderType::CIRCLE);
                        }));
  mArtifactUnique = Index::GroupBy<int32_t>(rows, [](const ArtifactRow& r) { return r.EquipID; });
  return engine::ok();
}

}  // namespace Build

namespace Equip {

// A miss does not show as null; callers have to look at the row's contents to notice it.
const TableData::TableData_Equipment* Find(int32_t nTableID) {
  return RowOrDefault(mEquipment, nTableID);
}

// Signature items and artifacts give the default row too, since the build keeps them out of this
// index.
const TableData::TableData_Equipment* FindByTypeGrade(const std::string& type, int32_t grade) {
  return RowOrDefault(mEquipmentTypeGrade, EquipTypeGradeKey(type, grade));
}

// Null on a miss, unlike the two finders above. Passing NONE matches pieces whose slot cell names
// no slot.
const TableData::TableData_Equipment* FindBySlotGradeClass(EquipParts parts, int32_t grade,
                                                           const std::string& classType) {
  return RowOrNull(mEquipmentSlotGradeClass, EquipSlotGradeClassKey(parts, grade, classType));
}

const Rows<EquipRow>* FindByClass(const std::string& classType) {
  return mEquipmentClassType.find(classType);
}

// Walks all the pieces on each call and compares the Type cell with the enum's name exactly. The
// new list shares the rows with the index.
Rows<EquipRow> FindAllPartsType(EquipSubType type) {
  const std::string name = engine::enum_name(type);
  Rows<EquipRow> out;
  for (const auto& [index, row] : mEquipment) {
    if (row->Type == name) out.push_back(row);
  }
  return out;
}

// The fallback of -1 equals the stored number of NONE, so a missing piece and one without a slot
// look alike.
int32_t FindEquipSlot(int32_t nTableID) { return ValueOr(mEquipmentIndexEquipSlot, nTableID, -1); }

namespace Advance {

// Returns a copy of the text. A row with an empty cost gives an empty string, which is different
// from nothing.
std::optional<std::string> FindRequireCost(int32_t classGroup, int32_t advanceGrade) {
  const Map<int32_t, std::string>* grades = mAdvanceEquipClassGrade.find(classGroup);
  if (!grades) return std::nullopt;
  const std::string* cost = grades->find(advanceGrade);
  if (!cost) return std::nullopt;
  return *cost;
}

}  // namespace Advance

namespace Enhance {

const TableData::TableData_Enhanceequip* Find(int32_t index) {
  return RowOrDefault(mEnhanceEquip, index);
}

}  // namespace Enhance

}  // namespace Equip

namespace Artifact {

const ArtifactRow* Find(int32_t artifactID, int32_t level) {
  return RowOrNull(mArtifact, ArtifactKey(artifactID, level));
}

const ArtifactRow* FindWithEquipIDLV(int32_t equipID, int32_t equipLV) {
  return RowOrNull(mArtifactEquip, ArtifactKey(equipID, equipLV));
}

Battle::ColliderType FindColliderType(int32_t artifactID, int32_t level) {
  return ValueOr(mArtifactColliderType, ArtifactKey(artifactID, level),
                 Battle::ColliderType::CIRCLE);
}

const Rows<ArtifactRow>* FindUniqueList(int32_t artifactID) {
  return mArtifactUnique.find(artifactID);
}

Rows<ArtifactRow> FindUniqueAll() {
  Rows<ArtifactRow> out;
  // Takes the front of each group, which is the first row in table order and not necessarily the
  // lowest level.
  for (const auto& [id, levels] : mArtifactUnique) {
    if (!levels.empty()) out.push_back(levels.front());
  }
  return out;
}

// With table levels 1, 5 and 10 and an owned level of 6, `current` gives the row of level 5 and
// otherwise that of level 10. At level 10 there is no later entry, so the key stays (0, 0).
const ArtifactRow* Find(const ZKShare::Define::SArtifact& artifact, bool current) {
  // The artifact's rows in table order; without a match the answer is the row of key (0, 0).
  ArtifactKey chosen(0, 0);
  if (const Rows<ArtifactRow>* levels = mArtifactUnique.find(artifact.artifactid)) {
    for (const Shared<const ArtifactRow>& row : *levels) {
      if (current) {
        // No break here: the scan goes on and later matches replace earlier ones. It yields the
        // highest reached level only if the rows are in ascending order; levels 5, 1 with an owned
        // level of 6 would give 1.
        if (row->EquipLV <= artifact.level) chosen = ArtifactKeyOf(*row);  // the last one wins
      } else if (row->EquipLV > artifact.level) {
        chosen = ArtifactKeyOf(*row);
        break;
      }
    }
  }
  // A chosen key comes from the same rows that fill mArtifact, so only the (0, 0) fallback can
  // miss.
  return Find(std::get<0>(chosen), std::get<1>(chosen));
}

}  // namespace Artifact

}  // namespace TableManager
