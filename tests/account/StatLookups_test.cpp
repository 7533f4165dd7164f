/*
 * Checks three lookups over table rows: the training bonus per stat, the relation a hero belongs
 * to with its level entries, and unworn pieces by slot and family. Each test adds its rows to the
 * fixture's group, loads them with InitOk and then queries the managers, so the rows have to be
 * complete before that call. The training level and the unworn list live in manager singletons,
 * which are released after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/ArenaManager.h"
#include "account/EquipManager.h"
#include "account/RelationManager.h"
#include "support/RegistryFixture.h"
#include "support/TableGroups.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace {

using StatType = Battle::CharacterStatEnums::StatType;

class StatLookups : public registrytest::RegistryTest {
 protected:
  // Drops the manager singletons, so a training level or an unworn list set in one test does not
  // reach the next.
  void TearDown() override {
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }
};

// Eight steps of RaiseCount 10: level 19 is two full passes and three steps of the third.
TEST_F(StatLookups, TrainingBonusPerStepPosition) {
  // The order of this list is the order of the steps: HP is first and MR fourth. The lower-case
  // "hp" shows that the stat name is matched without regard to case.
  for (const char* contents : {"hp", "ATK", "DEF", "MR", "HP_P", "ATK_P", "DEF_P", "MR_P"}) {
    auto row = registrytest::AddRow(group->TrainingRoomTable);
    row->index = static_cast<int32_t>(group->TrainingRoomTable->List.size());
    row->Contents = contents;
    row->RaiseCount = 10;
  }
  InitOk();
  struct Case {
    StatType stat;
    int32_t level;
    float bonus;
  };
  // Level 19 is 2 × 8 + 3, so the first three steps have been raised three times (30) and the
  // others twice (20). Level 1 reaches the first step only: HP has 10 and ATK still 0.
  const Case cases[] = {
      {StatType::HP, 19, 30},  {StatType::DEF, 19, 30}, {StatType::MR, 19, 20},
      {StatType::MR_P, 19, 20}, {StatType::HP, 0, 0},   {StatType::ATK, 1, 0},
      {StatType::HP, 1, 10},   {StatType::SPD, 19, 0},  // no step names SPD
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArenaManager::GetTrainingStat(c.stat, c.level), c.bonus)
        << engine::enum_name(c.stat) << " " << c.level;
  }
  // The member overload takes its level from this field. Level 9 is one full pass plus the first
  // step, which gives HP 20 and ATK 10.
  ArenaManager::Instance()->nTrainingLevel = 9;
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingStat(StatType::HP), 20.0f);
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingStat(StatType::ATK), 10.0f);
}

TEST_F(StatLookups, RelationOfAHeroAndItsLevelEntries) {
  // Returns the row so that more level cells can be filled in before InitOk loads the table.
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
  // Hero 101 is listed in all three rows. Row 1 is disabled, and of the other two the earlier one
  // wins.
  EXPECT_EQ(found->Relation_Idx, 2);
  EXPECT_EQ(RelationManager::FindRelationTableData(103)->Relation_Idx, 3);
  EXPECT_EQ(RelationManager::FindRelationTableData(999), nullptr);

  const auto statuses = RelationManager::GetRelationStatusArray(2);
  ASSERT_TRUE(statuses.has_value());
  // Entries 0 and 1 are both level 1 with its two stats; entry n is level n.
  EXPECT_EQ((*statuses)[0].StatType, "ATK");
  // The grade and amount conditions belong to the level, so both level 1 entries carry the same
  // "S+".
  EXPECT_EQ((*statuses)[0].ConditionGrade1, "S+");
  EXPECT_EQ((*statuses)[0].ConditionAmount1, 2);
  EXPECT_EQ((*statuses)[1].StatType, "MR");
  EXPECT_EQ((*statuses)[1].StatValue, 4.0f);
  EXPECT_EQ((*statuses)[1].ConditionGrade1, "S+");
  EXPECT_EQ((*statuses)[2].StatType, "DEF_P");
  // Entry 8 is level 8, so the array needs nine entries for eight levels, because level 1 takes
  // two.
  EXPECT_EQ((*statuses)[8].StatType, "CRI");
  EXPECT_EQ((*statuses)[8].StatValue, 8.0f);
  EXPECT_EQ((*statuses)[8].ConditionGrade2, "SS");
  EXPECT_FALSE(RelationManager::GetRelationStatusArray(1).has_value());  // disabled
  EXPECT_FALSE(RelationManager::GetRelationStatusArray(9).has_value());
}

TEST_F(StatLookups, UnwornPiecesBySlotAndFamily) {
  struct Row {
    int32_t index;
    const char* slot;
    const char* family;
  };
  for (Row r : {Row{1, "WEAPON", "STR"}, Row{2, "WEAPON", "INT"}, Row{3, "HELMET", "STR"},
                Row{4, "WEAPON", "STR"}, Row{5, "NOSLOT", "STR"}}) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = r.index;
    row->Grade = r.index;
    row->Type = "T" + std::to_string(r.index);
    row->EquipSlot = r.slot;
    row->ClassType = r.family;
  }
  InitOk();
  auto& owned = EquipManager::Instance()->liUnequipped;
  // The order is mixed on purpose: results keep the owned order and repeated pieces, hence 4, 1, 1
  // below. Id 77 has no table row and the null entry has no piece; the search passes over both.
  for (int32_t id : {4, 1, 2, 3, 5, 77, 1}) owned.push_back(std::make_shared<ZKShare::Define::SEquip>(id));
  owned.push_back(nullptr);

  using ZKShare::Define::EquipmentType;
  using ZKShare::Define::EquipParts;
  // Reads through each pointer, so a null piece in a result would crash here rather than go
  // unnoticed.
  auto ids = [](const std::vector<Shared<ZKShare::Define::SEquip>>& pieces) {
    std::vector<int32_t> out;
    for (const auto& p : pieces) out.push_back(p->tableid);
    return out;
  };
  const EquipManager& manager = *EquipManager::Instance();
  // Slot and family both have to match: piece 2 fails on family, 3 on slot, and 5 has no valid
  // slot.
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::WEAPON, EquipmentType::STR)),
            (std::vector<int32_t>{4, 1, 1}));
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::WEAPON, EquipmentType::INT)),
            (std::vector<int32_t>{2}));
  EXPECT_EQ(ids(manager.FindEquipListToType(EquipParts::NONE, EquipmentType::STR)),
            (std::vector<int32_t>{5}));  // a slot cell naming no slot reads as NONE
  EXPECT_TRUE(manager.FindEquipListToType(EquipParts::BOOTS, EquipmentType::STR).empty());
}

}  // namespace
