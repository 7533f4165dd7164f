#include "core/SGPool.h"

#include <mutex>

#include "engine/core/world.h"

namespace SG {

namespace {

// Copies of pooled objects carry their marker with them.
void RegisterMarkerCopier() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::ComponentCopiers::add<PoolObject>([](const PoolObject& from, PoolObject& to) {
      to.poolName = from.poolName;
      to.isPooled = from.isPooled;
    });
  });
}

}  // namespace

Pool::Pool(std::string name, const engine::TemplateAsset* poolObjectPrefab,
           engine::SceneObject* rootPoolObj, int32_t initialCount, PoolInflationType type) {
  RegisterMarkerCopier();
  const engine::TemplateBuilder* builder =
      poolObjectPrefab ? engine::TemplateRegistry::find(poolObjectPrefab->builder()) : nullptr;
  engine::World* world = engine::World::current();
  if (!builder || !world) return;
  poolName = std::move(name);
  inflationType = type;
  engine::SceneObject* holder = world->create_object(poolName + "Pool");
  holder->set_parent(rootPoolObj, false);
  rootObj = holder;

  engine::SceneObject* first =
      engine::instantiate_named(*builder, poolName, nullptr, engine::Placement::World);
  if (!first) return;
  PoolObject* po = first->get_or_add_component<PoolObject>();
  po->poolName = poolName;
  AddObjectToPool(po);
  PopulatePool(std::max(initialCount, 1));
}

void Pool::AddObjectToPool(PoolObject* po) {
  engine::SceneObject& obj = po->object();
  obj.set_active(false);
  obj.set_name(poolName);
  availableObjStack.emplace_back(po);
  po->isPooled = true;
  obj.set_parent(rootObj.get(), false);
}

void Pool::PopulatePool(int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    if (availableObjStack.empty()) return;
    PoolObject* top = availableObjStack.back().get();
    if (!top) return;
    engine::SceneObject* copy =
        engine::copy_object(top->object(), poolName, rootObj.get(), engine::Placement::Local);
    if (!copy) return;
    PoolObject* po = copy->get_or_add_component<PoolObject>();
    po->poolName = poolName;
    AddObjectToPool(po);
  }
}

PoolObject* Pool::PopAvailable() {
  if (availableObjStack.size() <= 1) {
    int32_t increment = 0;
    if (inflationType == PoolInflationType::INCREMENT) {
      increment = 1;
    } else if (inflationType == PoolInflationType::DOUBLE) {
      increment = static_cast<int32_t>(availableObjStack.size()) + std::max(objectsInUse, 0);
    } else {
      return nullptr;
    }
    if (increment >= 1) PopulatePool(increment);
  }
  if (availableObjStack.empty()) return nullptr;
  PoolObject* po = availableObjStack.back().get();
  availableObjStack.pop_back();
  return po;
}

void Pool::ReturnObjectToPool(PoolObject* po) {
  if (!po || po->poolName != poolName) return;
  --objectsInUse;
  if (!po->isPooled) AddObjectToPool(po);
}

}  // namespace SG
