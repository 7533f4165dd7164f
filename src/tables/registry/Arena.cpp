#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> ArenaRank(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> ProfileAndArena(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
