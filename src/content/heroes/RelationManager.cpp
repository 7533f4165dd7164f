#include "content/heroes/RelationManager.h"

#include <algorithm>

#include "tables/registry/UnitLookup.h"
#include "tables/rows/RaceRelationRunTables.h"

const TableData::TableData_Relation* RelationManager::FindRelationTableData(int32_t unitId) {
  for (const auto& row : TableManager::Relation::FindAll()) {
    if (std::find(row->HeroN_ID.begin(), row->HeroN_ID.end(), unitId) != row->HeroN_ID.end()) {
      return row.get();
    }
  }
  return nullptr;
}

std::optional<RelationManager::StatusArray> RelationManager::GetRelationStatusArray(int32_t index) {
  const TableData::TableData_Relation* row = TableManager::Relation::Find(index);
  if (!row) return std::nullopt;
  return BuildStatusArray(*row);
}

RelationManager::StatusArray RelationManager::BuildStatusArray(const TableData::TableData_Relation& r) {
#define ZK_RELATION_STATUS_(n)                                                          \
  RelationStatus{r.LV##n##_Grade1, r.LV##n##_Qty1, r.LV##n##_Grade2, r.LV##n##_Qty2, \
                 r.LV##n##_StatType1, r.LV##n##_StatQty1}
  StatusArray out = {
      ZK_RELATION_STATUS_(1),
      RelationStatus{r.LV1_Grade1, r.LV1_Qty1, r.LV1_Grade2, r.LV1_Qty2, r.LV1_StatType2,
                     r.LV1_StatQty2},
      ZK_RELATION_STATUS_(2), ZK_RELATION_STATUS_(3), ZK_RELATION_STATUS_(4),
      ZK_RELATION_STATUS_(5), ZK_RELATION_STATUS_(6), ZK_RELATION_STATUS_(7),
      ZK_RELATION_STATUS_(8),
  };
#undef ZK_RELATION_STATUS_
  return out;
}
