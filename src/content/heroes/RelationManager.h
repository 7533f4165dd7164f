#pragma once
// The relation lookups the stat code reads: the relation a hero type belongs to and the per-level
// stat table of a relation. The player's relation states, their local recomputation and the
// activation request are not built yet.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Singleton.h"

namespace TableData {
struct TableData_Relation;
}

// One level entry of a relation: the two hero-grade conditions and the stat it grants.
struct RelationStatus {
  std::string ConditionGrade1;
  int32_t ConditionAmount1 = 0;
  std::string ConditionGrade2;
  int32_t ConditionAmount2 = 0;
  std::string StatType;  // a stat name
  float StatValue = 0.0f;
};

class RelationManager : public Singleton::Data::SingletonData<RelationManager> {
 public:
  // Entry 0 and 1 are level 1 (its two stats), entry n (2 to 8) is level n.
  static constexpr size_t kStatusCount = 9;
  using StatusArray = std::array<RelationStatus, kStatusCount>;

  // The first enabled relation, in table order, whose hero types contain the hero type; nothing
  // when none does.
  static const TableData::TableData_Relation* FindRelationTableData(int32_t unitId);
  // The 9 level entries of a relation, from the first relation row with that index; nothing for
  // an unknown relation.
  static std::optional<StatusArray> GetRelationStatusArray(int32_t index);
  // The 9 level entries of a relation row.
  static StatusArray BuildStatusArray(const TableData::TableData_Relation& row);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
