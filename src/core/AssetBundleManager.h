#pragma once
// The scene-object singleton that owns what the game loads from asset bundles: the list of known
// bundles (one record per manifest line), the loaded bundles by name, and the use count of every
// asset handed out.
//
// A bundle is named by its asset-bundle type and the argument list every load passes: element 0
// is the asset's file extension, elements 1 and following name a sub-bundle. The name is the
// type's folder, then "/" and the joined sub-name when there is one, then ".pak", in lower case
// (Prefab_UI_Tooltip with "prefab" gives prefabs/ui/tooltip.pak). A bundle is read from the path
// of its record in the bundle list: the shipped folder for a shipped record, else the local cache.
// Until a bundle list is read (before the boot task lists the bundles) a bundle is read from its
// cached copy, else from the shipped one.
//
// Reference rules. Loading a registered bundle again adds one to its referencedCount; a bundle is
// unloaded (with every asset taken from it) only while its count is 1 or less and no asset of it
// is counted as used, so a bundle referenced more than once stays until the manager's release.
// Releasing any asset of a bundle loaded once unloads that bundle. The font, text, map-data and
// scenes bundles are never unloaded before the release.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
#include "engine/core/hook.h"
#include "engine/core/sequence.h"

// One known bundle: a line of a manifest. Names come from shipped and downloaded manifests, so a
// record is made only for a name that IsValidName accepts; its path is built from that name.
struct BundleManifest {
  std::string name;
  int64_t bytes = 0;
  std::string hash;
  std::vector<std::string> dependency;
  bool streamingasset = false;
  // The shipped folder + name for a shipped record, else the cache folder + "/AssetBundle/" +
  // name.
  std::string path;

  // A relative, lower-case name of "/"-separated segments of [a-z0-9_.-], none of them empty,
  // "." or "..", ending in ".pak".
  static bool IsValidName(std::string_view name);
  // The record, or nothing (logged) for a name that is refused.
  static std::optional<BundleManifest> Make(std::string name, int64_t bytes, std::string hash,
                                            std::vector<std::string> dependency,
                                            bool streamingasset);

  bool IsExistDependency() const { return !dependency.empty(); }
};

// The use count of an asset handed out, and the bundle it came from (looked up by name when the
// asset is released, so a record never points at a bundle that is gone).
struct UsingAssetData {
  int32_t refCount = 0;
  std::string assetBundleName;
};

// A loaded bundle: the engine's bundle (none when a shipped file could not be read), how often it
// was asked for, and the use record of the asset most recently taken from it. Destroying the
// record unloads the engine bundle with every object loaded from it.
struct LoadedAssetBundle {
  std::unique_ptr<engine::AssetBundle> assetBundle;
  int32_t referencedCount = 1;
  Shared<UsingAssetData> usingData;
  std::string Name;

  void Unload() { assetBundle.reset(); }
};

// One file of the shipped folder. File mode loads a bundle from the path at once; request mode
// reads the file through a request that is done from the next frame on.
class StreamingAssetEnumerator {
 public:
  StreamingAssetEnumerator(std::string uri, bool isStreamingAsset);
  StreamingAssetEnumerator(const std::string& folder, const std::string& bundleName);

  // True while the request runs (request mode); false at once in file mode.
  bool MoveNext() const;
  // Whether the request has finished; always true in file mode.
  bool IsDone() const;
  const std::string& GetText() const { return _text; }
  engine::AssetBundle* GetAssetBundle() const { return _assetbundle.get(); }
  std::unique_ptr<engine::AssetBundle> TakeAssetBundle() { return std::move(_assetbundle); }
  void Reset();
  void Dispose();

 private:
  void Start();

  std::string _uri;
  bool _isFile = false;
  std::unique_ptr<engine::AssetBundle> _assetbundle;
  std::string _text;
  int64_t _readyFrame = 0;
};

class AssetBundleManager : public Singleton::Component::SingletonComponent<AssetBundleManager> {
 public:
  // Assets handed out, by identity (handle slot and generation), with their use counts. One
  // table for the whole application; a record lives as long as its bundle is loaded: unloading a
  // bundle (the release too) erases the records of its assets, whose identities are gone.
  using AssetKey = std::pair<uint32_t, uint32_t>;
  static inline std::map<AssetKey, Shared<UsingAssetData>> _usingAssetDic;

  // Set when the build reads assets straight from the project: no bundle is ever loaded or
  // unloaded, and every bundle load answers none.
  static inline bool AssetDirectMode = false;

  // ---- Paths ----
  // The bundle server's base address (the gate reply's bundle address); start-up installs the
  // network layer's. Empty without one.
  static inline engine::Hook<std::string()> BaseDownloadURLSource{
      "AssetBundleManager::BaseDownloadURLSource"};
  static std::string baseDownloadURL() {
    return BaseDownloadURLSource ? BaseDownloadURLSource() : std::string();
  }
  // The shipped bundle folder, "<shipped>/AssetBundle/".
  static std::string streamingPath();
  // The persistent data folder, created when missing; the cache proper is cachePath() +
  // "/AssetBundle".
  static std::string cachePath();

  // ---- Names ----
  // The bundle of a type for the argument list (see above). An empty list names the main bundle.
  static std::string GetBundleName(AssetBundleType type, const std::vector<std::string>& args);
  static std::string GetBundleName_ForBuild(AssetBundleType type,
                                            const std::vector<std::string>& args) {
    return GetBundleName(type, args);
  }
  // The level bundle of the bundle scenes, "scenes" (without ending); empty for None.
  static std::string GetBundleName(AssetBundleSceneType sceneType);
  // The source folder of a type's assets in the project: "Drav_Assets/<folder>/" and the
  // sub-name with "/" when there is one (case kept).
  static std::string GetResourcePath(AssetBundleType type, const std::vector<std::string>& args);
  // The project path of one source asset when more than one path is given, else the first.
  static std::string GetSimulateAssetBundlePath(const std::vector<std::string>& assetPaths,
                                                AssetBundleType type, std::string_view fileName,
                                                const std::vector<std::string>& args);

  // ---- Bundle list ----
  // Reads the shipped manifest ("manifest.txt" of the shipped folder) a frame later and adds one
  // shipped record per line of at least three fields: name, size, hash, dependencies. A size
  // that is no number stops the reading there.
  engine::Sequence FindStreamingBundleManifest();
  // Replaces the listed record of the same name in place, or appends it.
  void AddBundleManifest(BundleManifest record);
  // The shipped flag of the first record whose name contains the name; false without one.
  bool IsStreamingAssetBundle(std::string_view name) const;
  // The path of the record whose name equals the name; nothing without one.
  std::optional<std::string> GetBundleURLWithHash(std::string_view name) const;
  const std::vector<BundleManifest>& GetBundleManifest() const { return _loadedBundleManifest; }

  // ---- Bundles ----
  // Loads or re-references the bundle (outside the direct mode).
  void LoadAssetBundle(std::string_view name, bool orDownload = false);
  // Loads the bundle (".pak" appended when the name does not end in "pak") with the dependencies
  // its record lists (one level; loaded ones get one more reference), or adds one to its
  // referencedCount when it is registered already, and returns its record. Nullptr with the error
  // "simulate asset bundle mode" in the direct mode and "not found cached asset bundle" when the
  // bundle is not listed, has no hash or cannot be read. The error is empty on success.
  LoadedAssetBundle* LoadBundleInTempCache(std::string_view name, std::string& error,
                                           bool orDownload = false);
  // The registered record; nullptr with the error "don't load assetbundle <name>".
  LoadedAssetBundle* GetLoadedAssetBundle(std::string_view name, std::string& error);
  // The registered bundle, or nullptr.
  LoadedAssetBundle* GetLoadedBundle(std::string_view name);
  // Unloads the bundle by the reference rules above.
  void UnloadAssetBundle(std::string_view name);

  // ---- Scenes ----
  // Loads or re-references the scenes bundle, then loads the scene by name, replacing the
  // loaded scenes or added to them.
  void LoadLevel(AssetBundleSceneType sceneType, std::string_view sceneName, bool isAdditive);
  // These look for the scenes bundle under its bare level name, which no registered name has:
  // the scenes bundle, once loaded, stays until the release.
  void UnloadAllLevelAssetBundles();
  void UnloadAssetBundleScene(AssetBundleSceneType sceneType);
  // Start unloading the scene over frames; the scenes bundle stays for the same reason.
  void UnloadLevelAndDecRef(AssetBundleSceneType sceneType, std::string_view sceneName);
  void UnloadLevelAndAssetBundle(AssetBundleSceneType sceneType, std::string_view sceneName);

  // ---- Assets ----
  // Releases one use of an asset handed out (see the reference rules); assets of shipped
  // bundles are never released.
  void UnloadAsset(const engine::Asset* asset);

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
  // Unloads every bundle with every asset taken from it and empties the bundle list.
  void ReleaseInstance() override {
    for (const auto& loaded : _loadedAssetBundles) ForgetUses(loaded.first);
    _loadedAssetBundles.clear();
    _loadedBundleManifest.clear();
  }

 private:
  LoadedAssetBundle* FindOrLoadBundle(const std::string& bundleName);
  void LoadBundleInTempCache_Internal(std::string name, bool checkDependency);
  std::unique_ptr<LoadedAssetBundle> LoadBundleInTempCache_Impl(const std::string& name,
                                                                bool checkDependency);
  // The first record whose name contains the name (with dependencies only when asked).
  const BundleManifest* FindContaining(std::string_view name, bool withDependency) const;
  static bool IsNeverUnloaded(std::string_view name);
  void CountUse(LoadedAssetBundle& bundle, const engine::Asset& asset);
  // Erases the use records of the bundle's assets.
  static void ForgetUses(std::string_view bundleName);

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
  std::vector<BundleManifest> _loadedBundleManifest;
};
