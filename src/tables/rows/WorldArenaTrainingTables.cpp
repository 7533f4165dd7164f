/*
 * Works out training room bonuses and matches revert rows to hero grades; TrainingStepBonus builds
 * on SplitTrainingLevel, and IsRevertGrade on RevertGradeName.
 */
#include "tables/rows/WorldArenaTrainingTables.h"

#include "engine/base/enum.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

TrainingLevel SplitTrainingLevel(int32_t level, int32_t stepCount) {
  if (stepCount <= 0) return {};
  return {level / stepCount, level % stepCount};
}

float TrainingStepBonus(const TableData_Trainingroom& row, int32_t position, int32_t level,
                        int32_t stepCount) {
  const TrainingLevel split = SplitTrainingLevel(level, stepCount);
  // With 5 steps, level 13 splits into group 2 and individual 3: positions 0 to 2 count 3 levels,
  // positions 3 and 4 count 2.
  const int32_t levels = split.group + (position < split.individual ? 1 : 0);
  return row.RaiseCount * static_cast<float>(levels);
}

std::string RevertGradeName(const TableData_Revert& row) {
  return PlusGradeName(row.RevertHeroGrade);
}

bool IsRevertGrade(const TableData_Revert& row, HEROGRADE grade) {
  return RevertGradeName(row) == engine::enum_name(grade);
}

// The loaders of this group's tables.
ZK_TABLES_WorldArenaTraining(ZK_TABLE_DEFINE)

}  // namespace TableData
