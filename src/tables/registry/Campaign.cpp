#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> Campaign(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> Tower(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> StageBattles(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
