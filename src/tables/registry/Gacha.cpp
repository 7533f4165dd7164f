#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> Gacha(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
