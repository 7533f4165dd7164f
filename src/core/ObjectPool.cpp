/*
 * Hands out copies of templates by name and takes them back for reuse. A pool's first request for
 * a name loads the template into a record and makes one copy; later requests pop the record's
 * unused stack and build a copy only when it is empty. An object's list entry and its parent
 * holder change together, because the return paths test both. Init on the pool must run before
 * items are requested, since records take their holders and bundle type from it.
 */
#include "core/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "core/ResourceManager.h"
#include "engine/core/world.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using RefList = std::vector<Ref<SceneObject>>;

// Removes the first entry for obj; answers whether there was one.
bool RemoveFirst(RefList& list, const SceneObject* obj) {
  // Compares by object, not by name, since the copies of one record share a name.
  auto it = std::find(list.begin(), list.end(), Ref<SceneObject>(obj));
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool Holds(const RefList& list, const SceneObject* obj) {
  return std::find(list.begin(), list.end(), Ref<SceneObject>(obj)) != list.end();
}

SceneObject* MakeHolder(SceneObject& pool, std::string_view name, bool active) {
  SceneObject* holder = pool.world().create_object(std::string(name), &pool);
  holder->transform().set_local_position({0, 0, 0});
  holder->set_active(active);
  return holder;
}

}  // namespace

// ---- One template's record ---------------------------------------------------------------

bool ObjectPool::ObjectPoolTemplate::Init(SceneObject* unused, SceneObject* used,
                                          SceneObject* disable, AssetBundleType type) {
  // Only the references are dropped here; the objects behind them are not destroyed.
  UnusedObjectStack.clear();
  UsedObjectList.clear();
  DisableObjectList.clear();
  m_UnusedParent = unused;
  m_UsedParent = used;
  m_DisableParent = disable;
  m_AssetBundleType = type;
  Template = ResourceManager::Instance()->LoadAsset<engine::TemplateAsset>(type, m_sTemplateName,
                                                                           {"prefab"});
  if (!Template) return false;
  // A template whose builder is not registered could not produce a copy. Failing here makes the
  // pool discard the record instead of keeping one that can only answer nullptr.
  if (!engine::TemplateRegistry::has(Template->builder())) {
    engine::log::error("ObjectPool: template " + m_sTemplateName + " names no known builder");
    Template.reset();
    return false;
  }
  CreateObject();
  return true;
}

void ObjectPool::ObjectPoolTemplate::CreateObject() {
  const engine::TemplateAsset* asset = Template.get();
  const engine::TemplateBuilder* builder =
      asset ? engine::TemplateRegistry::find(asset->builder()) : nullptr;
  SceneObject* holder = m_UnusedParent.get();
  if (!builder || !holder) return;
  // The copy must carry the template's name, because ObjectPool::ReturnItem finds the record
  // through it.
  SceneObject* copy =
      engine::instantiate_named(*builder, m_sTemplateName, holder, engine::Placement::World);
  if (copy) UnusedObjectStack.emplace_back(copy);
}

SceneObject* ObjectPool::ObjectPoolTemplate::GetItem() {
  // After Init the stack holds one object: a first request takes it, and a second one, with
  // nothing returned between, builds a new copy.
  if (UnusedObjectStack.empty()) CreateObject();
  if (UnusedObjectStack.empty()) return nullptr;
  SceneObject* obj = UnusedObjectStack.back().get();
  UnusedObjectStack.pop_back();
  // Only one entry is tried per call. With a live A below a destroyed B, this call drops B and
  // gives nullptr, and the next call gives A.
  if (!obj || obj->dying()) return nullptr;  // destroyed elsewhere: the entry is gone
  obj->set_parent(m_UsedParent.get(), true);
  UsedObjectList.emplace_back(obj);
  return obj;
}

void ObjectPool::ObjectPoolTemplate::PushUnused(SceneObject* obj) {
  obj->set_parent(m_UnusedParent.get(), true);
  UnusedObjectStack.emplace_back(obj);
}

// The call to RemoveFirst inside the condition below is also what takes the object off the used
// list, so it has to run before the two Holds checks.
void ObjectPool::ObjectPoolTemplate::ReturnItem(SceneObject* obj, bool disable) {
  if (!obj || UsedObjectList.empty()) return;
  // An object the record does not list as used is taken back too, but never a second time:
  // an object on the stack twice would be handed out twice.
  if (!RemoveFirst(UsedObjectList, obj) &&
      (Holds(UnusedObjectStack, obj) || Holds(DisableObjectList, obj))) {
    // A disabled object given back again ends here and stays disabled, even with disable false;
    // ReturnItemDisableToUnused is the way to release it.
    return;
  }
  if (disable) {
    obj->set_parent(m_DisableParent.get(), true);
    DisableObjectList.emplace_back(obj);
  } else {
    PushUnused(obj);
  }
}

void ObjectPool::ObjectPoolTemplate::ReturnItemDisableToUnused(SceneObject* obj) {
  // The parent check also stops a repeated call: after the first one the object hangs under the
  // unused holder and is not pushed twice.
  if (!obj || DisableObjectList.empty() || obj->parent() != m_DisableParent.get()) return;
  PushUnused(obj);
  RemoveFirst(DisableObjectList, obj);
}

// With an empty stack, used objects A and B and disabled C are pushed as A, B, C, so the next
// GetItem hands out C.
void ObjectPool::ObjectPoolTemplate::ReturnAllItems() {
  // The exchange empties the member before the first object is moved, so no object is on the used
  // list and the stack at once.
  for (const Ref<SceneObject>& r : std::exchange(UsedObjectList, {})) {
    if (SceneObject* obj = r.get(); obj && !obj->dying()) PushUnused(obj);
  }
  ReturnAllItemsDisableToUnused();
}

void ObjectPool::ObjectPoolTemplate::ReturnAllItemsDisableToUnused() {
  for (const Ref<SceneObject>& r : std::exchange(DisableObjectList, {})) {
    if (SceneObject* obj = r.get(); obj && !obj->dying()) PushUnused(obj);
  }
}

// Also destroys objects that callers still hold. The lists end up empty while the template stays,
// so the next GetItem builds a new copy.
void ObjectPool::ObjectPoolTemplate::DeleteAllItems() {
  auto destroyBackwards = [](RefList& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (SceneObject* obj = it->get()) engine::destroy(obj);
    }
    list.clear();
  };
  destroyBackwards(UsedObjectList);
  destroyBackwards(UnusedObjectStack);  // from the top of the stack
  destroyBackwards(DisableObjectList);
}

// ---- The pool of one type ------------------------------------------------------------------

void ObjectPool::Init(AssetBundleType type) {
  m_AssetBundleType = type;
  // The map holds plain pointers to records that objectList owns, so it is cleared first.
  objectDic.clear();
  objectList.clear();
  m_UnusedParent = MakeHolder(object(), UnusedParentName, false);
  m_UsedParent = MakeHolder(object(), UsedParentName, true);
  m_DisableParent = MakeHolder(object(), DisableParentName, false);
}

ObjectPool::ObjectPoolTemplate* ObjectPool::FindTemplate(std::string_view name) const {
  auto it = objectDic.find(name);
  return it == objectDic.end() ? nullptr : it->second;
}

SceneObject* ObjectPool::GetItem(std::string_view _sName) {
  ObjectPoolTemplate* record = FindTemplate(_sName);
  if (!record) {
    auto made = std::make_unique<ObjectPoolTemplate>();
    made->SetTemplateName(std::string(_sName));
    if (!made->Init(m_UnusedParent.get(), m_UsedParent.get(), m_DisableParent.get(),
                    m_AssetBundleType)) {
      return nullptr;  // not kept: the next request loads again
    }
    record = made.get();
    // The map keeps the record's address, which stays valid when ownership moves into the vector
    // and when the vector grows.
    objectDic.emplace(std::string(_sName), record);
    objectList.push_back(std::move(made));
  }
  return record->GetItem();
}

bool ObjectPool::ReturnItem(SceneObject* obj, bool _bDisable) {
  if (!obj) return false;
  // An object renamed since it was handed out no longer leads to its record, and the answer is
  // then false.
  ObjectPoolTemplate* record = FindTemplate(obj->name());
  if (!record) return false;
  // The true below means that a record exists, not that it accepted the object: a repeated return
  // also answers true.
  record->ReturnItem(obj, _bDisable);
  return true;
}

bool ObjectPool::ReturnItemDisableToUnused(SceneObject* obj) {
  if (!obj) return false;
  ObjectPoolTemplate* record = FindTemplate(obj->name());
  if (!record) return false;
  record->ReturnItemDisableToUnused(obj);
  return true;
}
