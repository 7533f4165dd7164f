/*
 * Builds one pool object per asset bundle type and routes requests and returns to the right pool.
 * Calls that give a type look the pool up in a map; calls without one search the pool list for a
 * record of the object's name. Such a search finds only templates that have been loaded already,
 * so the first request for a template must name its type. Init has to run first, as without pools
 * requests give nullptr and returns do nothing.
 */
#include "core/ObjectPoolManager.h"

#include <string>

#include "engine/base/enum.h"
#include "engine/core/world.h"

// Picks the types by the text of their enum names, so renaming an enum value can add or remove its
// pool. The first two tests match a prefix, the other four the whole name: "Prefab_X" would be
// taken, "Effect_X" would not.
std::vector<AssetBundleType> ObjectPoolManager::DefaultAssetBundleTypes() {
  std::vector<AssetBundleType> types;
  for (const auto& m : engine::enum_table<AssetBundleType>().by_value()) {
    const std::string_view name = m.name;
    if (name.starts_with("Prefab_") || name.starts_with("Prefeb_") || name == "Effect" ||
        name == "Chat" || name == "ui" || name == "Tutorial") {
      types.push_back(m.value);
    }
  }
  return types;
}

void ObjectPoolManager::Init() {
  // Comes before the IsInitialized check, so a repeated Init takes objects back into their pools
  // yet keeps the pools and their loaded templates.
  EachRecord([](ObjectPool::ObjectPoolTemplate& r) { r.ReturnAllItems(); });
  ReturnAllItemsDisableToUnused();
  if (IsInitialized) return;
  m_dicObjectPool.clear();
  for (AssetBundleType type : assetBundleTypeList) {
    // A type listed twice gets one pool. Without this check the map would refuse the second pool
    // while the list still took it.
    if (m_dicObjectPool.contains(type)) continue;
    engine::SceneObject* obj = object().world().create_object("Pool_" + engine::enum_name(type));
    auto* pool = obj->add_component<ObjectPool>();
    obj->set_parent(&object(), true);
    pool->Init(type);
    m_dicObjectPool.emplace(type, pool);
    // The list holds the same pools as the map, in the order of assetBundleTypeList, which is the
    // order of a search by name.
    m_lisObjectPool.emplace_back(pool);
  }
  IsInitialized = true;
}

ObjectPool* ObjectPoolManager::PoolOf(AssetBundleType type) const {
  auto it = m_dicObjectPool.find(type);
  return it == m_dicObjectPool.end() ? nullptr : it->second.get();
}

// The first pool in list order with a record of the name wins, so the forms without a type suit
// names loaded in a single pool.
ObjectPool* ObjectPoolManager::PoolKnowing(std::string_view name) const {
  for (const auto& pool : m_lisObjectPool) {
    if (ObjectPool* p = pool.get(); p && p->FindTemplate(name)) return p;
  }
  return nullptr;
}

engine::SceneObject* ObjectPoolManager::GetItem(std::string_view _sObjectName,
                                                AssetBundleType _eAssetBundleType) {
  ObjectPool* pool = PoolOf(_eAssetBundleType);
  // A type without a pool falls back to the search by name, which can still find the template if
  // another pool has loaded it.
  if (!pool) return GetItem(_sObjectName);
  engine::SceneObject* obj = pool->GetItem(_sObjectName);
  return obj && !obj->dying() ? obj : nullptr;
}

engine::SceneObject* ObjectPoolManager::GetItem(std::string_view _sObjectName) {
  // Requires an existing record, so this form does not load a template for the first time.
  ObjectPool* pool = PoolKnowing(_sObjectName);
  if (!pool) return nullptr;
  engine::SceneObject* obj = pool->GetItem(_sObjectName);
  return obj && !obj->dying() ? obj : nullptr;
}

// Unlike GetItem with a type, gives nullptr when the type has no pool instead of searching the
// others.
engine::SceneObject* ObjectPoolManager::GetItemNoSearchPool(std::string_view _sObjectName,
                                                            AssetBundleType _eAssetBundleType) {
  ObjectPool* pool = PoolOf(_eAssetBundleType);
  if (!pool) return nullptr;
  engine::SceneObject* obj = pool->GetItem(_sObjectName);
  return obj && !obj->dying() ? obj : nullptr;
}

void ObjectPoolManager::ReturnItem(engine::SceneObject* _go, AssetBundleType _eAssetBundleType,
                                   bool _bDisable) {
  // There is no fallback to a search by name here: when the type has no pool, the object stays
  // where it is.
  if (ObjectPool* pool = PoolOf(_eAssetBundleType)) pool->ReturnItem(_go, _bDisable);
}

void ObjectPoolManager::ReturnItem(engine::SceneObject* _go, bool _bDisable) {
  if (!_go) return;
  if (ObjectPool* pool = PoolKnowing(_go->name())) pool->ReturnItem(_go, _bDisable);
}

void ObjectPoolManager::ReturnItemDisableToUnused(engine::SceneObject* _go,
                                                  AssetBundleType _eAssetBundleType) {
  if (ObjectPool* pool = PoolOf(_eAssetBundleType)) pool->ReturnItemDisableToUnused(_go);
}

void ObjectPoolManager::ReturnItemDisableToUnused(engine::SceneObject* _go) {
  if (!_go) return;
  if (ObjectPool* pool = PoolKnowing(_go->name())) pool->ReturnItemDisableToUnused(_go);
}

void ObjectPoolManager::ReturnAllItemsDisableToUnused() {
  EachRecord([](ObjectPool::ObjectPoolTemplate& r) { r.ReturnAllItemsDisableToUnused(); });
}

void ObjectPoolManager::ReturnAllItemsDisableToUnused(AssetBundleType assetBundleType) {
  for (const auto& pool : m_lisObjectPool) {
    ObjectPool* p = pool.get();
    if (!p || p->GetAssetBundleType() != assetBundleType) continue;
    for (const auto& record : p->objectList) record->ReturnAllItemsDisableToUnused();
  }
}

void ObjectPoolManager::ReturnAllUsedItems() {
  // Disabled objects come back too, despite the method's name, because the record's ReturnAllItems
  // ends by releasing them.
  EachRecord([](ObjectPool::ObjectPoolTemplate& r) { r.ReturnAllItems(); });
}

void ObjectPoolManager::ReturnAllPoolItems(AssetBundleType _eAssetBundleType) {
  if (ObjectPool* pool = PoolOf(_eAssetBundleType)) {
    for (const auto& record : pool->objectList) record->ReturnAllItems();
  }
}

void ObjectPoolManager::ReturnPoolItemsWithSameName(AssetBundleType _eAssetBundleType,
                                                    std::string_view _sObjectName) {
  ObjectPool* pool = PoolOf(_eAssetBundleType);
  if (!pool) return;
  // A name this pool has not loaded is ignored; FindTemplate does not load it.
  if (ObjectPool::ObjectPoolTemplate* record = pool->FindTemplate(_sObjectName)) {
    record->ReturnAllItems();
  }
}

void ObjectPoolManager::ReturnSameItems(std::string_view _sObjectName) {
  if (ObjectPool* pool = PoolKnowing(_sObjectName)) {
    // The result needs no null check, since PoolKnowing picked this pool for having that record.
    pool->FindTemplate(_sObjectName)->ReturnAllItems();
  }
}

void ObjectPoolManager::ReturnSameItems(engine::SceneObject* _go) {
  // Passes a copy of the name, so the search and the return do not rely on a string owned by one
  // of the objects being moved.
  if (_go) ReturnSameItems(std::string(_go->name()));
}

void ObjectPoolManager::DeleteAllItems() {
  // The records survive, so a later request by name alone still finds its pool and gets a newly
  // built object.
  EachRecord([](ObjectPool::ObjectPoolTemplate& r) { r.DeleteAllItems(); });
}

void ObjectPoolManager::DeleteAllPoolItems(AssetBundleType _eAssetBundleType) {
  if (ObjectPool* pool = PoolOf(_eAssetBundleType)) {
    for (const auto& record : pool->objectList) record->DeleteAllItems();
  }
}
