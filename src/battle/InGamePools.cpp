/*
 * Forwards the battle's pool requests to the ObjectPoolManager singleton. The manager is looked up
 * again on every call and no pointer to it is kept, so a request made during shutdown does nothing
 * and GetItem then gives nullptr.
 */
#include "battle/InGamePools.h"

#include "core/ObjectPoolManager.h"

namespace {

ClientPools g_clientPools;

// IsQuitting is asked first, so Instance() is not called during shutdown; each caller must test
// the result for nullptr.
ObjectPoolManager* Manager() {
  return ObjectPoolManager::IsQuitting() ? nullptr : ObjectPoolManager::Instance();
}

}  // namespace

engine::HookSlot<InGamePools> InGamePools::Installed{"InGamePools::Installed", &g_clientPools};

void ClientPools::DeleteAllItems() {
  if (ObjectPoolManager* m = Manager()) m->DeleteAllItems();
}

void ClientPools::DeleteAllPoolItems(AssetBundleType type) {
  if (ObjectPoolManager* m = Manager()) m->DeleteAllPoolItems(type);
}

engine::SceneObject* ClientPools::GetItem(std::string_view name, AssetBundleType type) {
  ObjectPoolManager* m = Manager();
  return m ? m->GetItem(name, type) : nullptr;
}

void ClientPools::ReturnAllPoolItems(AssetBundleType type) {
  if (ObjectPoolManager* m = Manager()) m->ReturnAllPoolItems(type);
}

void ClientPools::ReturnItem(engine::SceneObject* item, AssetBundleType type, bool disable) {
  if (ObjectPoolManager* m = Manager()) m->ReturnItem(item, type, disable);
}

void ClientPools::ReturnItemDisableToUnused(engine::SceneObject* item, AssetBundleType type) {
  if (ObjectPoolManager* m = Manager()) m->ReturnItemDisableToUnused(item, type);
}
