// The hero-grade texts of the relation table's conditions: any text reads as a grade number, a
// text without "+" that names a grade reads as that grade, and the count of met levels over any
// best grades stays within the levels there are.
#include <string>
#include <vector>

#include "content/heroes/RelationManager.h"
#include "fuzz/FuzzTarget.h"
#include "model/HEROGRADE.h"

ZK_FUZZ_TARGET(relation_grades) {
  const std::string text(fuzz::Text(data, size));
  const int32_t grade = RelationManager::ParseConditionGrade(text);
  if (text.find('+') == std::string::npos) {
    if (const HEROGRADE* named = engine::enum_table<HEROGRADE>().find(text)) {
      ZK_FUZZ_CHECK(grade == static_cast<int32_t>(*named));
    }
  }
  // The text as both conditions of every level, each byte a best grade.
  RelationManager::StatusArray levels;
  for (auto& level : levels)
    level = RelationStatus{text, size > 0 ? data[0] % 4 : 0, text, 1, "", 0};
  std::vector<int32_t> grades;
  for (size_t i = 0; i < size && i < 8; ++i) grades.push_back(data[i] % 26);
  const int32_t met = RelationManager::CountSatisfiedLevels(levels, grades);
  ZK_FUZZ_CHECK(met >= 0 && met <= 8);
  return 0;
}
