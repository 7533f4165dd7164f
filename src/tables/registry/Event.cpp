#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> Events(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> FBEventLog(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
