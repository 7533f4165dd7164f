/*
 * Builds the paths of built-in resources and keeps the named pools in poolDict. InitPool finds a
 * template and stores a pool for it under its name. ReturnObjectToPool finds that pool again
 * through the object's marker, and DeleteAllPoolItems picks pools by the bundle type InitPool
 * recorded.
 */
#include "core/ResourceManager.h"

#include "engine/core/world.h"

std::string_view ResourcePath::GetPath(ResourceType type) {
  switch (type) {
    case ResourceType::Atlas:
      return ATLAS_PATH;
    case ResourceType::Config:
      return CONFIG_PATH;
    case ResourceType::LoadPage:
      return LOAD_PAGE_PATH;
    case ResourceType::Localize:
      return LOCALIZE_PATH;
    case ResourceType::UI:
      return UI_PATH;
    case ResourceType::Balance:
      return BALANCE_PATH;
    default:
      return {};
  }
}

bool ResourceManager::CheckResourceName(std::string_view filename) {
  if (engine::is_key_name(filename)) return true;
  engine::log::warning("resource name refused: " + std::string(filename));
  return false;
}

// Only joins the two parts, so the name must have passed CheckResourceName: UI and "Row" give
// "UI/Popup/Row".
std::string ResourceManager::ResourcePathOf(ResourceType type, std::string_view filename) {
  return std::string(ResourcePath::GetPath(type)) + std::string(filename);
}

void ResourceManager::InitPool(AssetBundleType type, std::string_view poolName, int32_t size,
                               SG::PoolInflationType inflation) {
  if (poolDict.contains(poolName)) return;
  engine::Ref<engine::TemplateAsset> prefab =
      LoadAsset<engine::TemplateAsset>(type, poolName, {"prefab"});
  // A popup row built into the client stands in when the bundle lacks it.
  if (!prefab) prefab = LoadResource<engine::TemplateAsset>(ResourceType::UI, poolName);
  // Nothing is stored here, so a later request for the name tries both sources again.
  if (!prefab) return;
  engine::SceneObject* root = PoolRoot ? PoolRoot() : nullptr;
  auto pool =
      std::make_unique<SG::Pool>(std::string(poolName), prefab.get(), root, size, inflation);
  // This is the requested type even when the template came from the built-in resources.
  pool->bundleType = type;
  poolDict.emplace(std::string(poolName), std::move(pool));
}

void ResourceManager::DeleteAllPoolItems(AssetBundleType type) {
  for (auto it = poolDict.begin(); it != poolDict.end();) {
    if (it->second->bundleType != type) {
      ++it;
      continue;
    }
    // Must come before the erase, which destroys the pool and its rootObj. The holder is null when
    // the pool's constructor stopped early.
    if (engine::SceneObject* holder = it->second->rootObj.get()) holder->world().destroy(holder);
    it = poolDict.erase(it);
  }
}

void ResourceManager::ReturnObjectToPool(engine::SceneObject* go) {
  if (!go) return;
  auto* marker = go->get_component<SG::PoolObject>();
  if (!marker) return;
  auto it = poolDict.find(marker->poolName);
  if (it != poolDict.end()) it->second->ReturnObjectToPool(marker);
}
