#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../LookupFixture.h"
#include "content/heroes/RelationManager.h"
#include "support/TableGroups.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace {

class RelationLookups : public contenttest::LookupTest {};

TEST_F(RelationLookups, RelationOfAHeroAndItsLevelEntries) {
  auto add = [this](int32_t idx, bool enable, std::vector<int32_t> heroes, std::string stat1) {
    auto row = registrytest::AddRow(group->RelationTable);
    row->Relation_Idx = idx;
    row->Enable = enable;
    row->HeroN_ID = std::move(heroes);
    row->LV1_StatType1 = std::move(stat1);
    return row;
  };
  add(1, false, {101, 0, 0}, "HP");  // disabled: never found
  auto second = add(2, true, {102, 101, 0}, "ATK");
  add(3, true, {101, 103, 0}, "DEF");  // 101 is already in relation 2
  second->LV1_StatType2 = "MR";
  second->LV1_StatQty2 = 4;
  second->LV1_Grade1 = "S+";
  second->LV1_Qty1 = 2;
  second->LV2_StatType1 = "DEF_P";
  second->LV8_StatType1 = "CRI";
  second->LV8_StatQty1 = 8;
  second->LV8_Grade2 = "SS";
  InitOk();

  const auto* found = RelationManager::FindRelationTableData(101);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Relation_Idx, 2);
  EXPECT_EQ(RelationManager::FindRelationTableData(103)->Relation_Idx, 3);
  EXPECT_EQ(RelationManager::FindRelationTableData(999), nullptr);

  const auto statuses = RelationManager::GetRelationStatusArray(2);
  ASSERT_TRUE(statuses.has_value());
  // Entries 0 and 1 are both level 1 with its two stats; entry n is level n.
  EXPECT_EQ((*statuses)[0].StatType, "ATK");
  EXPECT_EQ((*statuses)[0].ConditionGrade1, "S+");
  EXPECT_EQ((*statuses)[0].ConditionAmount1, 2);
  EXPECT_EQ((*statuses)[1].StatType, "MR");
  EXPECT_EQ((*statuses)[1].StatValue, 4.0f);
  EXPECT_EQ((*statuses)[1].ConditionGrade1, "S+");
  EXPECT_EQ((*statuses)[2].StatType, "DEF_P");
  EXPECT_EQ((*statuses)[8].StatType, "CRI");
  EXPECT_EQ((*statuses)[8].StatValue, 8.0f);
  EXPECT_EQ((*statuses)[8].ConditionGrade2, "SS");
  EXPECT_FALSE(RelationManager::GetRelationStatusArray(1).has_value());  // disabled
  EXPECT_FALSE(RelationManager::GetRelationStatusArray(9).has_value());
}

}  // namespace
