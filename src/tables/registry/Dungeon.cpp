#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> Maze(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> Dungeon(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> Bounty(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
