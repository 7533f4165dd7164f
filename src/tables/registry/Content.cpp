#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> TutorialAndContent(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> Demo(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> MenuAndTriggers(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
