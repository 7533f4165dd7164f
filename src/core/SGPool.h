#pragma once
// Named pools (ResourceManager's pools by pool name): a stack of ready objects under a holder
// named pool name + "Pool", an in-use count and a growth rule. An object is deactivated when it
// enters its pool and activated on request when it leaves; every object carries a PoolObject
// marker with its pool's name. Every object is built from the pool's template, the first as the
// later ones, so each holds every component the template makes, with its references inside its
// own hierarchy. A request never takes the stack's last object.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AssetBundleType.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

#define ZK_ENUM_SG_PoolInflationType(X) X(INCREMENT, 0) X(DOUBLE, 1)

namespace SG {

ENGINE_ENUM(PoolInflationType, int32_t, ZK_ENUM_SG_PoolInflationType)

// The marker of a pooled object.
class PoolObject : public engine::Component {
 public:
  std::string poolName;
  bool isPooled = false;  // true while the object is in its pool
};

class Pool {
 public:
  std::vector<engine::Ref<PoolObject>> availableObjStack;  // top at the back
  engine::Ref<engine::SceneObject> rootObj;                // the holder, pool name + "Pool"
  PoolInflationType inflationType = PoolInflationType::INCREMENT;
  std::string poolName;
  AssetBundleType bundleType = AssetBundleType::None;  // the bundle type its template came from
  int32_t objectsInUse = 0;  // handed out minus given back; may fall below 0

  // Without a template the pool stays empty and unnamed. Otherwise it keeps the template's
  // builder, makes its holder under rootPoolObj and builds initialCount + 1 objects, at least 2.
  Pool(std::string poolName, const engine::TemplateAsset* poolObjectPrefab,
       engine::SceneObject* rootPoolObj, int32_t initialCount, PoolInflationType type);

  // Pops an object, growing the pool first when the stack holds one or none (INCREMENT: one
  // object; DOUBLE: the stack count plus the in-use count, a negative count as 0). Answers its
  // component T, activating its object with autoActive; nullptr when the popped object is gone,
  // or for an unknown growth rule.
  template <class T>
  T* NextAvailableObject(bool autoActive) {
    PoolObject* po = PopAvailable();
    if (!po) return nullptr;
    ++objectsInUse;
    po->isPooled = false;
    T* component = po->object().template get_component<T>();
    if (autoActive) po->object().set_active(true);
    return component;
  }

  // Nothing for an object of another pool. Otherwise the in-use count drops (also for an object
  // already pooled) and an object not yet pooled goes back onto the stack.
  void ReturnObjectToPool(PoolObject* po);

 private:
  PoolObject* PopAvailable();
  void AddObjectToPool(PoolObject* po);
  // Builds n objects from the template (fewer when a build fails) and pools them.
  void PopulatePool(int32_t n);
  // One object built from the template under the holder, named after the pool and marked; nullptr
  // when the build failed.
  PoolObject* BuildObject();

  engine::TemplateBuilder builder;
};

}  // namespace SG
