/*
 * Picks the password with which BalanceManager::FinishUnZip opens a downloaded archive.
 */
#include "tables/BalanceConfig.h"

#include <string>

#include "model/DataStorage/PrefsManager.h"

namespace BalanceConfig {

engine::Secret DefaultArchivePassword() { return engine::Secret(ZK_BALANCE_ARCHIVE_PASSWORD); }

// Nothing is cached here: each unpacking asks again, so a changed setting applies from the next
// archive on.
engine::Secret ArchivePassword() {
  if (DataStorage::PrefsManager::HasKey(kArchivePasswordKey)) {
    return engine::Secret(
        DataStorage::PrefsManager::GetString(kArchivePasswordKey, ZK_BALANCE_ARCHIVE_PASSWORD));
  }
  return DefaultArchivePassword();
}

}  // namespace BalanceConfig
