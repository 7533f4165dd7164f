/*
 * Reads a relation's grade condition and picks a hero's lives in the runner game by grade.
 */
#include "tables/rows/RaceRelationRunTables.h"

#include <string>

#include "core/Utils.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

HEROGRADE RelationGrade(std::string_view gradeText) {
  return Utils::ParseEnum<HEROGRADE>(PlusGradeName(gradeText), HEROGRADE::NONE);
}

int32_t RunLifeOfGrade(const TableData_Runlife& row, int32_t grade) {
  // Each test is only a lower bound, so the highest grade must come first; otherwise an SSS hero
  // would get S_Life.
  if (grade >= static_cast<int32_t>(HEROGRADE::SSS)) return row.SSS_Life;
  if (grade >= static_cast<int32_t>(HEROGRADE::SS)) return row.SS_Life;
  if (grade >= static_cast<int32_t>(HEROGRADE::S)) return row.S_Life;
  return row.A_Life;
}

// The loaders of this group's tables.
ZK_TABLES_RaceRelationRun(ZK_TABLE_DEFINE)

}  // namespace TableData
