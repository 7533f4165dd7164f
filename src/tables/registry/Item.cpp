#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> Items(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> Progress(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
