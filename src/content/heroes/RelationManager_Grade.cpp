// The grade texts of the relation table's conditions. A file of its own: the fuzz target of this
// reader compiles it without the rest of the content layer.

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
