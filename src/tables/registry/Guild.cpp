#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> Guild(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
