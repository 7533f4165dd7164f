#pragma once
// The template pool of one asset-bundle type: per template name a record with the loaded
// template and the objects made from it. An object's state is the holder it hangs under:
// "UsedObjects" (active: handed out), "UnusedObjects" (inactive: ready) or "DisableObjects"
// (inactive: given back but held out of circulation). Objects are moved between the holders,
// never switched on or off themselves, and keep their world placement when they move.
//
// Every object of a record carries the template's own name, and a return finds the record by the
// object's name: a template must be asked for under its asset name.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AssetBundleType.h"
#include "engine/assets/templates.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

class ObjectPool : public engine::Component {
 public:
  static constexpr std::string_view UnusedParentName = "UnusedObjects";
  static constexpr std::string_view UsedParentName = "UsedObjects";
  static constexpr std::string_view DisableParentName = "DisableObjects";

  // The objects of one template name within a pool.
  class ObjectPoolTemplate {
   public:
    engine::Ref<engine::TemplateAsset> Template;                      // the loaded asset template
    std::vector<engine::Ref<engine::SceneObject>> UnusedObjectStack;  // top at the back
    std::vector<engine::Ref<engine::SceneObject>> UsedObjectList;
    std::vector<engine::Ref<engine::SceneObject>> DisableObjectList;
    AssetBundleType m_AssetBundleType = AssetBundleType::None;
    std::string m_sTemplateName;
    engine::Ref<engine::SceneObject> m_UnusedParent, m_UsedParent, m_DisableParent;

    void SetTemplateName(std::string name) { m_sTemplateName = std::move(name); }
    // Clears the stack and lists, keeps the holders and the type, loads the template named
    // m_sTemplateName from the type's bundle and, when it loaded, makes one object. Answers
    // whether the template loaded.
    bool Init(engine::SceneObject* unused, engine::SceneObject* used, engine::SceneObject* disable,
              AssetBundleType type);
    // A copy of the template under "UnusedObjects" (world placement), named exactly
    // m_sTemplateName, pushed onto the unused stack. Nothing when the template is gone.
    void CreateObject();
    // Pops an object (making one first when the stack is empty) and hangs it under
    // "UsedObjects"; nullptr when the popped entry was destroyed elsewhere (it is dropped).
    engine::SceneObject* GetItem();
    // Nothing while no object is in use; otherwise the object leaves the used list and goes
    // under "UnusedObjects" onto the stack, or with disable under "DisableObjects".
    void ReturnItem(engine::SceneObject* obj, bool disable);
    // A disabled object (hanging under "DisableObjects") back onto the unused stack.
    void ReturnItemDisableToUnused(engine::SceneObject* obj);
    // Every used, then every disabled object back onto the unused stack, in list order; dead
    // entries are dropped.
    void ReturnAllItems();
    void ReturnAllItemsDisableToUnused();
    // Destroys every object (used and disabled last to first, the stack from its top); the
    // record and its template stay.
    void DeleteAllItems();

   private:
    void PushUnused(engine::SceneObject* obj);
  };

  AssetBundleType m_AssetBundleType = AssetBundleType::None;
  std::vector<std::unique_ptr<ObjectPoolTemplate>> objectList;  // creation order
  std::map<std::string, ObjectPoolTemplate*, std::less<>> objectDic;
  engine::Ref<engine::SceneObject> m_UnusedParent, m_UsedParent, m_DisableParent;

  // Keeps the type and makes the three holders under the pool's object at local position zero.
  void Init(AssetBundleType type);
  AssetBundleType GetAssetBundleType() const { return m_AssetBundleType; }
  // The record of the name, nullptr when this pool has not loaded it.
  ObjectPoolTemplate* FindTemplate(std::string_view name) const;
  // An object of the template of that name, loading the template on the first request; nullptr
  // when it does not load (nothing is kept: the next request tries again).
  engine::SceneObject* GetItem(std::string_view _sName);
  // Both answer whether the pool has a record of the object's name.
  bool ReturnItem(engine::SceneObject* obj, bool _bDisable);
  bool ReturnItemDisableToUnused(engine::SceneObject* obj);
};
