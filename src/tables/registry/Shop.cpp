#include "tables/registry/Build.h"

namespace TableManager::Build {

engine::Result<void> CashShop(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> ContentShop(Group& group) {
  (void)group;
  return engine::ok();
}

engine::Result<void> Vip(Group& group) {
  (void)group;
  return engine::ok();
}

}  // namespace TableManager::Build
