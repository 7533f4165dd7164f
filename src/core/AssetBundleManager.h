#pragma once
// The scene-object singleton that owns what the game loads from asset bundles: the loaded
// bundles by name, and the use count of every asset handed out.
//
// A bundle is named by its asset-bundle type and the argument list every load passes: element 0
// is the asset's file extension, elements 1 and following name a sub-bundle. The name is the
// type's folder, then "/" and the joined sub-name when there is one, then ".pak", in lower case
// (Prefab_UI_Tooltip with "prefab" gives prefabs/ui/tooltip.pak). A bundle is read from its copy
// in the local cache (paths().data/AssetBundle/<name>) when there is one, else from the copy
// shipped with the client (paths().shipped/AssetBundle/<name>).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AssetBundleType.h"
#include "core/Singleton.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/core/sequence.h"

// The use count of an asset handed out, and the bundle it came from.
struct UsingAssetData {
  int32_t refCount = 0;
  std::string assetBundleName;
};

// A loaded bundle: the engine's bundle, how often it was asked for, and the use record of the
// asset most recently taken from it.
struct LoadedAssetBundle {
  std::unique_ptr<engine::AssetBundle> assetBundle;
  int32_t referencedCount = 1;
  Shared<UsingAssetData> usingData;
  std::string Name;
};

class AssetBundleManager : public Singleton::Component::SingletonComponent<AssetBundleManager> {
 public:
  // Assets handed out, by identity (handle slot and generation), with their use counts. One
  // table for the whole application: a restart does not empty it.
  using AssetKey = std::pair<uint32_t, uint32_t>;
  static inline std::map<AssetKey, Shared<UsingAssetData>> _usingAssetDic;

  // The bundle of a type for the argument list (see above). An empty list names the main bundle.
  static std::string GetBundleName(AssetBundleType type, const std::vector<std::string>& args);

  // The registered bundle, or nullptr.
  LoadedAssetBundle* GetLoadedBundle(std::string_view name);

  // Loads the bundle (".pak" appended when the name does not end in "pak"), or adds one to its
  // referencedCount when it is registered already, and returns its record; nullptr with the
  // error "not found cached asset bundle" when there is no such bundle. The error is empty on
  // success.
  LoadedAssetBundle* LoadBundleInTempCache(std::string_view name, std::string& error);

  // The asset fileName + "." + args[0] of kind T from the type's bundle, loading the bundle when
  // needed; counts the asset's use. None when args is empty, or the bundle or the asset is
  // missing.
  template <engine::LoadableAsset T>
  engine::Ref<T> LoadAsset(AssetBundleType type, std::string_view fileName,
                           const std::vector<std::string>& args) {
    if (args.empty()) {
      engine::log::warning("LoadAsset " + std::string(fileName) + ": no file extension given");
      return {};
    }
    const std::string bundleName = GetBundleName(type, args);
    LoadedAssetBundle* bundle = FindOrLoadBundle(bundleName);
    if (!bundle || !bundle->assetBundle) return {};
    engine::Ref<T> asset =
        bundle->assetBundle->template load_asset<T>(std::string(fileName) + "." + args[0]);
    if (T* found = asset.get()) CountUse(*bundle, *found);
    return asset;
  }

  // A timed sequence that finds or loads the bundle as LoadAsset does, loads the asset named
  // fileName (without extension) over frames, counts its use and calls callback once with it or
  // none. Without a callback it does nothing. Run it on the caller's component.
  template <engine::LoadableAsset T>
  engine::Sequence LoadAsync_Asset(std::function<void(engine::Ref<T>)> callback,
                                   AssetBundleType type, std::string fileName,
                                   std::vector<std::string> args) {
    return CoLoadAsync_Asset<T>(engine::Ref<AssetBundleManager>(this), std::move(callback), type,
                                std::move(fileName), std::move(args));
  }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  // Unloads every bundle with every asset taken from it.
  void ReleaseInstance() override { _loadedAssetBundles.clear(); }

 private:
  LoadedAssetBundle* FindOrLoadBundle(const std::string& bundleName);
  void CountUse(LoadedAssetBundle& bundle, const engine::Asset& asset);

  // The sequence reaches the manager through a handle: a restart may release it while the
  // sequence waits, and then the asset is gone with its bundle.
  template <engine::LoadableAsset T>
  static engine::Sequence CoLoadAsync_Asset(engine::Ref<AssetBundleManager> self,
                                            std::function<void(engine::Ref<T>)> callback,
                                            AssetBundleType type, std::string fileName,
                                            std::vector<std::string> args) {
    if (!callback) co_return;
    AssetBundleManager* manager = self.get();
    const std::string bundleName = GetBundleName(type, args);
    LoadedAssetBundle* bundle = manager ? manager->FindOrLoadBundle(bundleName) : nullptr;
    if (!bundle || !bundle->assetBundle) {
      callback({});
      co_return;
    }
    std::shared_ptr<engine::AssetRequest> request =
        bundle->assetBundle->template load_asset_async<T>(fileName);
    if (!request) {
      callback({});
      co_return;
    }
    while (!request->done()) co_await engine::next_frame();
    engine::Ref<T> asset = request->template asset_as<T>();
    manager = self.get();
    bundle = manager ? manager->GetLoadedBundle(bundleName) : nullptr;
    if (T* found = asset.get(); found && bundle) manager->CountUse(*bundle, *found);
    callback(asset);
  }

  std::map<std::string, std::unique_ptr<LoadedAssetBundle>, std::less<>> _loadedAssetBundles;
};
