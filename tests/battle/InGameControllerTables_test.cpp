/*
 * Checks how the controller turns the equipment type text of a unit row into an enum value and
 * keeps it per unit ID. The fixture builds a small table group with a valid, an unknown and an
 * empty text, and the test compares both the returned type and the cache entry. It then changes a
 * row and loads the tables again to show that the cached value wins.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

using ZKShare::Define::EquipmentType;

class EquipmentTypes : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    group = registrytest::MakeMinimalGroup();
    for (auto [id, text] : {std::pair{101, "STR"}, {102, "bow"}, {103, ""}}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = id;
      unit->ID = id;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->EquipmentType = text;
      // Kept so the test can change this row after its type has been cached.
      if (id == 101) first = unit;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }

  Shared<TableData::TableGroup> group;
  Shared<TableData::TableData_Unitbase> first;
};

TEST_F(EquipmentTypes, AreReadFromTheUnitRowAndCachedWhenTheRowExists) {
  struct Case {
    int32_t unit;
    EquipmentType type;
    bool cached;
  };
  const Case cases[] = {{101, EquipmentType::STR, true},
                        {102, EquipmentType::NONE, true},  // not a type name: -1
                        {103, EquipmentType::NONE, true},
                        {999, EquipmentType::NONE, false}};  // no row: nothing cached
  for (const Case& c : cases) {
    EXPECT_EQ(Controller().GetEquipmentTypeWithUnitID(c.unit), c.type) << c.unit;
    EXPECT_EQ(Controller().m_DicEquipmentTypeWithUnitID.count(c.unit), c.cached ? 1u : 0u)
        << c.unit;
  }
  // Cached for the controller's lifetime, whatever the tables say later.
  first->EquipmentType = "DEX";
  // The tables now say DEX for unit 101, so an answer of STR can only come from the cache.
  ASSERT_TRUE(TableManager::Init(group).ok());
  EXPECT_EQ(Controller().GetEquipmentTypeWithUnitID(101), EquipmentType::STR);
}

}  // namespace
