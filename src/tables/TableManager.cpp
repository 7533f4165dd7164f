#include "tables/TableManager.h"

#include "engine/base/strings.h"

namespace TableManager {

engine::OrderedMap<std::string, std::string> mConfig1;

namespace Config {

std::optional<std::string> Find(std::string_view name) {
  if (const std::string* value = mConfig1.find(engine::to_lower_ascii(name))) return *value;
  return std::nullopt;
}

}  // namespace Config

}  // namespace TableManager
