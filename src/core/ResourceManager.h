#pragma once
// The typed loads through which features take art, data and asset templates: two from asset
// bundles (through the asset-bundle manager), two from the resources built into the client.
// During a restart, when scene-object singletons may not be reached, a bundle load quietly
// answers none (or, asynchronously, does nothing) instead of failing.
//
// It also keeps the named pools (SG::Pool) by pool name, their holders under the pool root: the
// game manager's object, which start-up installs (PoolRoot); the pools are forgotten, not
// destroyed, on a release and at the application's quit (ReleaseData).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AssetBundleManager.h"
#include "core/AssetBundleType.h"
#include "core/SGPool.h"
#include "core/Singleton.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"

// The kinds of built-in resources, each with its folder prefix (ResourcePath::GetPath).
#define ZK_ENUM_ResourceType(X) \
  X(Atlas, 1)                   \
  X(Config, 2) X(Effect, 3) X(LoadPage, 4) X(Localize, 5) X(Sprites, 6) X(UI, 7) X(Balance, 8)
ENGINE_ENUM(ResourceType, int32_t, ZK_ENUM_ResourceType)

class ResourcePath {
 public:
  static constexpr std::string_view ATLAS_PATH = "Atlas/";
  static constexpr std::string_view CONFIG_PATH = "Config/";
  static constexpr std::string_view LOAD_PAGE_PATH = "LoadPage/";
  static constexpr std::string_view LOCALIZE_PATH = "Localize/";
  static constexpr std::string_view UI_PATH = "UI/Popup/";
  static constexpr std::string_view BALANCE_PATH = "BalanceData/";

  // The folder prefix of a resource type; empty for Effect, Sprites and any other value, whose
  // resources are addressed by their bare names.
  static std::string_view GetPath(ResourceType type);
};

class ResourceManager : public Singleton::Data::SingletonData<ResourceManager> {
 public:
  // Unloads a built-in resource.
  void UnloadResource(const engine::Asset* asset) { engine::Resources::unload(asset); }
  // Releases one use of a bundle asset (the asset-bundle manager's reference rules); nothing
  // while that manager may not be reached.
  void UnloadAsset(const engine::Asset* asset) {
    if (!asset || AssetBundleManager::IsQuitting()) return;
    AssetBundleManager::Instance()->UnloadAsset(asset);
  }
  // The asset filename + "." + arg[0] of kind T from the bundle named by the type and arg; none
  // while the asset-bundle manager may not be reached (a restart), or when the bundle or the
  // asset is missing.
  template <engine::LoadableAsset T>
  engine::Ref<T> LoadAsset(AssetBundleType type, std::string_view filename,
                           const std::vector<std::string>& arg) {
    if (AssetBundleManager::IsQuitting()) return {};
    return AssetBundleManager::Instance()->LoadAsset<T>(type, filename, arg);
  }

  // Releases an asset its reader is done with: its use is given back to the bundle (as the
  // pointer form does), the handle emptied and the release counted.
  template <class T>
  void UnloadAsset(engine::Ref<T>& asset) {
    if (!asset) return;
    UnloadAsset(asset.get());
    ++releasedAssetCount;
    asset = engine::Ref<T>();
  }
  // How many assets UnloadAsset has released.
  int32_t releasedAssetCount = 0;

  // Starts on _parent the asset-bundle manager's load over frames, which looks the asset up by
  // filename alone and calls resultFunc once with it or none. While the manager may not be
  // reached nothing starts and resultFunc is never called; without a host resultFunc gets none
  // at once. The load stops when _parent stops its sequences or is destroyed.
  template <engine::LoadableAsset T>
  void LoadAsync_Asset(engine::Component* _parent, std::function<void(engine::Ref<T>)> resultFunc,
                       AssetBundleType type, std::string filename, std::vector<std::string> arg) {
    if (AssetBundleManager::IsQuitting()) return;
    if (!_parent) {
      engine::log::warning("LoadAsync_Asset " + filename + ": no host to run the load");
      if (resultFunc) resultFunc({});
      return;
    }
    _parent->start(AssetBundleManager::Instance()->LoadAsync_Asset<T>(
                       std::move(resultFunc), type, std::move(filename), std::move(arg)),
                   "LoadAsync_Asset");
  }

  // The built-in resource of kind T at the type's folder prefix + filename, or none. The file
  // name is a key: one with "/", "\" or ".." is refused and gives none.
  template <engine::LoadableAsset T>
  engine::Ref<T> LoadResource(ResourceType type, std::string_view filename) {
    if (!CheckResourceName(filename)) return {};
    return engine::Resources::load<T>(ResourcePathOf(type, filename));
  }

  // A timed sequence for the caller to run: loads the same built-in resource over frames and
  // calls resultFunc once with it or none.
  template <engine::LoadableAsset T>
  static engine::Sequence LoadAsync_Resource(std::function<void(engine::Ref<T>)> resultFunc,
                                             ResourceType type, std::string filename) {
    std::shared_ptr<engine::AssetRequest> request;
    if (CheckResourceName(filename)) {
      request = engine::Resources::load_async<T>(ResourcePathOf(type, filename));
    }
    if (!request) {
      if (resultFunc) resultFunc({});
      co_return;
    }
    while (!request->done()) co_await engine::next_frame();
    if (resultFunc) resultFunc(request->template asset_as<T>());
  }

  // The object the named pools' holders hang under: the game manager's, installed by
  // start-up. Without it (or when it answers nullptr) the holders are roots of the scene.
  static inline engine::Hook<engine::SceneObject*()> PoolRoot{"ResourceManager::PoolRoot"};

  std::map<std::string, std::unique_ptr<SG::Pool>, std::less<>> poolDict;

  // When no pool of the name exists: takes the asset template of that name from the type's
  // bundle, else the built-in popup template of that name (ResourceType::UI), and makes the pool
  // with size as its initial count; no pool when neither has it. An existing name is left as it
  // is, whatever the size or growth rule.
  void InitPool(AssetBundleType type, std::string_view poolName, int32_t size,
                SG::PoolInflationType inflation);

  // An object of the named pool (made first with InitPool(type, name, autoCreate, INCREMENT)
  // when missing), as its component T; nullptr without a pool.
  template <class T>
  T* GetObjectFromPool(AssetBundleType _assetBundleType, std::string_view poolName, bool autoActive,
                       int32_t autoCreate) {
    if (!poolDict.contains(poolName)) {
      InitPool(_assetBundleType, poolName, autoCreate, SG::PoolInflationType::INCREMENT);
    }
    auto it = poolDict.find(poolName);
    if (it == poolDict.end()) return nullptr;
    return it->second->template NextAvailableObject<T>(autoActive);
  }

  // Back to the pool its SG::PoolObject marker names; nothing for an object without marker or of
  // an unknown pool.
  void ReturnObjectToPool(engine::SceneObject* go);
  void ReturnTransformToPool(engine::Transform* t) {
    if (t) ReturnObjectToPool(&t->object());
  }

  // Forgets the named pools (their objects stay where they hang); the application's quit calls
  // it (start-up connects it, boot/GameManager.cpp).
  void ReleaseData() { poolDict.clear(); }
  // Destroys the holders of the named pools made for the bundle type, with the objects ready in
  // them, and forgets those pools; objects handed out stay where they hang. The next request
  // makes a new pool.
  void DeleteAllPoolItems(AssetBundleType type);

  // The inherited release, then the named pools go.
  void ReleaseSingleton() override {
    SingletonData<ResourceManager>::ReleaseSingleton();
    ReleaseData();
  }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  static bool CheckResourceName(std::string_view filename);
  static std::string ResourcePathOf(ResourceType type, std::string_view filename);
};
