#include "tables/rows/RaceRelationRunTables.h"

#include <string>

#include "core/Utils.h"

namespace TableData {

HEROGRADE RelationGrade(std::string_view gradeText) {
  std::string name;
  name.reserve(gradeText.size() + 8);
  for (char c : gradeText) {
    if (c == '+') {
      name += "_Plus";
    } else {
      name.push_back(c);
    }
  }
  return Utils::ParseEnum<HEROGRADE>(name, HEROGRADE::NONE);
}

int32_t RunLifeOfGrade(const TableData_Runlife& row, int32_t grade) {
  if (grade >= static_cast<int32_t>(HEROGRADE::SSS)) return row.SSS_Life;
  if (grade >= static_cast<int32_t>(HEROGRADE::SS)) return row.SS_Life;
  if (grade >= static_cast<int32_t>(HEROGRADE::S)) return row.S_Life;
  return row.A_Life;
}

}  // namespace TableData
