// The grade texts of the relation table's conditions and the count of the levels best grades
// meet. A file of its own: the fuzz target of this reader compiles it without the rest of the
// content layer.

#include <string>

#include "content/heroes/RelationManager.h"
#include "core/Utils.h"
#include "model/HEROGRADE.h"

int32_t RelationManager::ParseConditionGrade(std::string_view text) {
  std::string name;
  name.reserve(text.size());
  for (const char c : text) {
    if (c == '+') {
      name += "_Plus";
    } else {
      name.push_back(c);
    }
  }
  return static_cast<int32_t>(Utils::ParseEnum(name, HEROGRADE::NONE));
}

int32_t RelationManager::CountSatisfiedLevels(const StatusArray& statuses,
                                              const std::vector<int32_t>& grades) {
  // Entry 0 shares level 1's conditions with entry 1; the count runs over entries 1 to 8.
  int32_t level = 0;
  for (size_t entry = 1; entry < statuses.size(); ++entry) {
    const RelationStatus& status = statuses[entry];
    const int32_t grade1 = ParseConditionGrade(status.ConditionGrade1);
    const int32_t grade2 = ParseConditionGrade(status.ConditionGrade2);
    // A hero counts for one condition at most, the first one first.
    int32_t k = 0;
    int32_t j = 0;
    for (const int32_t best : grades) {
      if (k < status.ConditionAmount1 && best >= grade1) {
        ++k;
      } else if (j < status.ConditionAmount2 && best >= grade2) {
        ++j;
      }
    }
    if (k != status.ConditionAmount1 || j != status.ConditionAmount2) break;
    level = static_cast<int32_t>(entry);
  }
  return level;
}
