#pragma once
// The template pools of the client, one per asset-bundle type (ObjectPool), under the manager's
// object. A request loads the template on first use and grows its record by one object whenever
// the record has none ready; returns go back by the object's name; pools never shrink on their
// own. Init, run by the post-login load task, builds the pools once and afterwards only gives
// everything back. A restart takes the pools with the manager's object; the next manager builds
// them anew.
//
// The searches by name without a type look in the pools in the order of assetBundleTypeList.

#include <map>
#include <string_view>
#include <vector>

#include "core/AssetBundleType.h"
#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

class ObjectPoolManager : public Singleton::Component::SingletonComponent<ObjectPoolManager> {
 public:
  // The types that get a pool, in order: every type whose bundles hold pooled templates.
  std::vector<AssetBundleType> assetBundleTypeList = DefaultAssetBundleTypes();
  std::vector<engine::Ref<ObjectPool>> m_lisObjectPool;  // creation order
  std::map<AssetBundleType, engine::Ref<ObjectPool>> m_dicObjectPool;
  bool IsInitialized = false;

  // The template bundles: every type named Prefab_ or Prefeb_, and Effect, Chat, ui and
  // Tutorial, in the order of their values.
  static std::vector<AssetBundleType> DefaultAssetBundleTypes();

  // Gives every used and disabled object back; the first call builds the pools.
  void Init();

  // An object of the template from the type's pool; a type without a pool searches by name.
  engine::SceneObject* GetItem(std::string_view _sObjectName, AssetBundleType _eAssetBundleType);
  // An object from the first pool that has loaded the name already; nullptr when none has
  // (nothing is loaded).
  engine::SceneObject* GetItem(std::string_view _sObjectName);
  // As the typed GetItem, but nullptr when the type has no pool.
  engine::SceneObject* GetItemNoSearchPool(std::string_view _sObjectName,
                                           AssetBundleType _eAssetBundleType);

  // The typed family: takes an object as the untyped GetItem of the same type (Unknown, that is
  // None, when no type is given), then sets, in this order and each only when given, its
  // position (_bLocalPosition: local, relative to "UsedObjects"; else world), its local scale and
  // its parent (world placement kept), and answers its component T. nullptr when no object is
  // handed out; nothing is placed then.
  template <class T>
  T* GetItem(std::string_view name) {
    return Place<T>(GetItem(name), nullptr, false, nullptr, nullptr);
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type) {
    return Place<T>(GetItem(name, type), nullptr, false, nullptr, nullptr);
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type, engine::Transform* _parent) {
    return Place<T>(GetItem(name, type), nullptr, false, nullptr, Parent(_parent));
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type, engine::Vec3 _vecScale) {
    return Place<T>(GetItem(name, type), nullptr, false, &_vecScale, nullptr);
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type, engine::Transform* _parent,
             engine::Vec3 _vecScale) {
    return Place<T>(GetItem(name, type), nullptr, false, &_vecScale, Parent(_parent));
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type, bool _bLocalPosition,
             engine::Vec3 _vecPOS) {
    return Place<T>(GetItem(name, type), &_vecPOS, _bLocalPosition, nullptr, nullptr);
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type, engine::Transform* _parent,
             bool _bLocalPosition, engine::Vec3 _vecPOS) {
    return Place<T>(GetItem(name, type), &_vecPOS, _bLocalPosition, nullptr, Parent(_parent));
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type, bool _bLocalPosition,
             engine::Vec3 _vecPOS, engine::Vec3 _vecScale) {
    return Place<T>(GetItem(name, type), &_vecPOS, _bLocalPosition, &_vecScale, nullptr);
  }
  template <class T>
  T* GetItem(std::string_view name, AssetBundleType type, engine::Transform* _parent,
             bool _bLocalPosition, engine::Vec3 _vecPOS, engine::Vec3 _vecScale) {
    return Place<T>(GetItem(name, type), &_vecPOS, _bLocalPosition, &_vecScale, Parent(_parent));
  }
  template <class T>
  T* GetItem(std::string_view name, engine::Transform* _parent) {
    return GetItem<T>(name, AssetBundleType::None, _parent);
  }
  template <class T>
  T* GetItem(std::string_view name, engine::Vec3 _vecScale) {
    return GetItem<T>(name, AssetBundleType::None, _vecScale);
  }
  template <class T>
  T* GetItem(std::string_view name, engine::Transform* _parent, engine::Vec3 _vecScale) {
    return GetItem<T>(name, AssetBundleType::None, _parent, _vecScale);
  }
  template <class T>
  T* GetItem(std::string_view name, bool _bLocalPosition, engine::Vec3 _vecPOS) {
    return GetItem<T>(name, AssetBundleType::None, _bLocalPosition, _vecPOS);
  }
  template <class T>
  T* GetItem(std::string_view name, engine::Transform* _parent, bool _bLocalPosition,
             engine::Vec3 _vecPOS) {
    return GetItem<T>(name, AssetBundleType::None, _parent, _bLocalPosition, _vecPOS);
  }
  template <class T>
  T* GetItem(std::string_view name, bool _bLocalPosition, engine::Vec3 _vecPOS,
             engine::Vec3 _vecScale) {
    return GetItem<T>(name, AssetBundleType::None, _bLocalPosition, _vecPOS, _vecScale);
  }
  template <class T>
  T* GetItem(std::string_view name, engine::Transform* _parent, bool _bLocalPosition,
             engine::Vec3 _vecPOS, engine::Vec3 _vecScale) {
    return GetItem<T>(name, AssetBundleType::None, _parent, _bLocalPosition, _vecPOS, _vecScale);
  }

  // Back to the type's pool (nothing for a type without pool), or to the first pool that knows
  // the object's name; with _bDisable it is held back until moved to the unused stack again.
  void ReturnItem(engine::SceneObject* _go, AssetBundleType _eAssetBundleType, bool _bDisable);
  void ReturnItem(engine::SceneObject* _go, bool _bDisable);
  void ReturnItemDisableToUnused(engine::SceneObject* _go, AssetBundleType _eAssetBundleType);
  void ReturnItemDisableToUnused(engine::SceneObject* _go);
  void ReturnAllItemsDisableToUnused();
  void ReturnAllItemsDisableToUnused(AssetBundleType assetBundleType);
  // Every record of every pool (of one type; one record of one type; the record of the name in
  // the first pool that has it) gives back all its objects.
  void ReturnAllUsedItems();
  void ReturnAllPoolItems(AssetBundleType _eAssetBundleType);
  void ReturnPoolItemsWithSameName(AssetBundleType _eAssetBundleType,
                                   std::string_view _sObjectName);
  void ReturnSameItems(std::string_view _sObjectName);
  void ReturnSameItems(engine::SceneObject* _go);
  // Every record of every pool (of one type) destroys its objects; records and templates stay.
  void DeleteAllItems();
  void DeleteAllPoolItems(AssetBundleType _eAssetBundleType);
  void Destroy() { ReleaseInstance(); }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  ObjectPool* PoolOf(AssetBundleType type) const;
  // The first pool, in list order, with a record of the name.
  ObjectPool* PoolKnowing(std::string_view name) const;
  template <class F>
  void EachRecord(F&& f) const {
    for (const auto& pool : m_lisObjectPool) {
      if (ObjectPool* p = pool.get()) {
        for (const auto& record : p->objectList) f(*record);
      }
    }
  }
  static engine::SceneObject* Parent(engine::Transform* t) { return t ? &t->object() : nullptr; }

  template <class T>
  static T* Place(engine::SceneObject* obj, const engine::Vec3* pos, bool local,
                  const engine::Vec3* scale, engine::SceneObject* parent) {
    if (!obj) return nullptr;
    if (pos) {
      if (local)
        obj->transform().set_local_position(*pos);
      else
        obj->transform().set_position(*pos);
    }
    if (scale) obj->transform().set_local_scale(*scale);
    if (parent) obj->set_parent(parent, true);
    return obj->get_component<T>();
  }
};
