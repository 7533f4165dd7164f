/*
 * Keeps ready-made copies of one template on a stack, inactive and hung under a holder object.
 * BuildObject makes and marks a copy, AddObjectToPool puts it on the stack, and PopAvailable takes
 * one off, growing the stack first when it runs low.
 */
#include "core/SGPool.h"

#include "engine/core/world.h"

namespace SG {

Pool::Pool(std::string name, const engine::TemplateAsset* poolObjectPrefab,
           engine::SceneObject* rootPoolObj, int32_t initialCount, PoolInflationType type) {
  const engine::TemplateBuilder* found =
      poolObjectPrefab ? engine::TemplateRegistry::find(poolObjectPrefab->builder()) : nullptr;
  engine::World* world = engine::World::current();
  if (!found || !world) return;
  builder = *found;  // kept: a later registration under the name does not change the pool
  poolName = std::move(name);
  inflationType = type;
  engine::SceneObject* holder = world->create_object(poolName + "Pool");
  holder->set_parent(rootPoolObj, false);
  rootObj = holder;

  // This first object comes on top of the initial count: 5 gives six ready objects, and 0 or less
  // gives two.
  PoolObject* first = BuildObject();
  if (!first) return;
  AddObjectToPool(first);
  PopulatePool(std::max(initialCount, 1));
}

PoolObject* Pool::BuildObject() {
  engine::SceneObject* obj =
      engine::instantiate_named(builder, poolName, rootObj.get(), engine::Placement::Local);
  if (!obj) return nullptr;
  PoolObject* po = obj->get_or_add_component<PoolObject>();
  po->poolName = poolName;
  return po;
}

void Pool::AddObjectToPool(PoolObject* po) {
  engine::SceneObject& obj = po->object();
  obj.set_active(false);
  obj.set_name(poolName);
  availableObjStack.emplace_back(po);
  // Lets ReturnObjectToPool skip an object that is already on the stack, so a second return does
  // not push it twice.
  po->isPooled = true;
  obj.set_parent(rootObj.get(), false);
}

void Pool::PopulatePool(int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    PoolObject* po = BuildObject();
    if (!po) return;
    AddObjectToPool(po);
  }
}

PoolObject* Pool::PopAvailable() {
  // Growth starts with one object still ready. With INCREMENT, 1 ready becomes 2 and one stays
  // after the pop; with DOUBLE, 1 ready and 3 in use build 4 more. Any other rule hands out
  // nothing at this point.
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
