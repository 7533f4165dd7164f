#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> MiniGames(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> WorldBossAndPve(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
