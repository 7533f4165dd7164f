#pragma once
// The ability tests' small builders: option value rows from short descriptions, and an ability
// group record.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "support/TableGroups.h"
#include "tables/TableGroup.h"
#include "tables/rows/AbilityTables.h"

namespace abilitytest {

struct OptionValue {
  int32_t index;
  const char* option;  // the AbilityOptionID
  const char* grade;   // "A" to "SSS"
  int32_t valueIndex;
  int32_t condition;  // the level step, 0 for a plain value
  float value;
  float percent = 0;  // the chance of the value within its option and grade
};

inline void AddOptionValues(TableData::TableGroup& group, std::initializer_list<OptionValue> rows) {
  for (const OptionValue& v : rows) {
    auto row = registrytest::AddRow(group.AbilityOptionValueTable);
    row->index = v.index;
    row->AbilityOptionID = v.option;
    row->AbilityGrade = v.grade;
    row->ValueIndex = v.valueIndex;
    row->AbilityValueCondition = v.condition;
    row->AbilityValue = v.value;
    row->AbilityValuePercent = v.percent;
  }
}

inline Shared<ZKShare::Define::SAbilityGroup> Group(int32_t tableid, int32_t grade,
                                                    std::vector<int32_t> lines) {
  auto group = std::make_shared<ZKShare::Define::SAbilityGroup>();
  group->tableid = tableid;
  group->abilitygrade = grade;
  group->abilitys = std::make_shared<std::vector<int32_t>>(std::move(lines));
  return group;
}

}  // namespace abilitytest
