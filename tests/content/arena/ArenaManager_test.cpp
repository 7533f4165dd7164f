#include <gtest/gtest.h>

#include <cstdint>

#include "../LookupFixture.h"
#include "content/arena/ArenaManager.h"
#include "support/TableGroups.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace {

using StatType = Battle::CharacterStatEnums::StatType;

class ArenaTraining : public contenttest::LookupTest {};

// Eight steps of RaiseCount 10: level 19 is two full passes and three steps of the third.
TEST_F(ArenaTraining, TrainingBonusPerStepPosition) {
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
  const Case cases[] = {
      {StatType::HP, 19, 30},  {StatType::DEF, 19, 30}, {StatType::MR, 19, 20},
      {StatType::MR_P, 19, 20}, {StatType::HP, 0, 0},   {StatType::ATK, 1, 0},
      {StatType::HP, 1, 10},   {StatType::SPD, 19, 0},  // no step names SPD
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArenaManager::GetTrainingStat(c.stat, c.level), c.bonus)
        << engine::enum_name(c.stat) << " " << c.level;
  }
  ArenaManager::Instance()->nTrainingLevel = 9;
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingStat(StatType::HP), 20.0f);
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingStat(StatType::ATK), 10.0f);
}

}  // namespace
