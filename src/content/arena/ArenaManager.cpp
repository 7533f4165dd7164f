#include "content/arena/ArenaManager.h"

#include "tables/registry/Arena.h"

float ArenaManager::GetTrainingStat(StatType statType, int32_t level) {
  const int32_t position = TableManager::WorldArena::GetTrainingIndex(statType);
  const TableData::TableData_Trainingroom* row = TableManager::WorldArena::GetTraining(statType);
  if (position < 0 || !row) return 0.0f;
  const auto stepCount = static_cast<int32_t>(TableManager::WorldArena::TrainingAll().size());
  return TableData::TrainingStepBonus(*row, position, level, stepCount);
}
