/*
 * Finds, opens, counts and closes asset bundles. The shipped list is read into
 * _loadedBundleManifest, and a load resolves its name there, opens the listed dependencies first
 * and registers the result in _loadedAssetBundles. While that list is empty, loads look for the
 * files directly, so reading the list first changes how names are resolved. Uses of single assets
 * are kept in _usingAssetDic, and an unload consults them before it closes a bundle.
 * AssetDirectMode turns both loading and unloading of bundles off.
 */
#include "core/AssetBundleManager.h"

#include <optional>
#include <string>

#include "core/AssetBundlePath.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"

namespace {

constexpr std::string_view kNotFound = "not found cached asset bundle";
constexpr std::string_view kDirectMode = "simulate asset bundle mode";
constexpr std::string_view kManifestFile = "manifest.txt";

// Upper-case letters are refused, which fits the lower-casing done by GetBundleName.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// The file of a bundle when no bundle list was read: the cached copy, else the shipped one. A
// name that is no valid bundle name is refused.
std::optional<engine::fs::Path> FindUnlistedBundleFile(std::string_view name) {
  // The check comes before the name is joined to a folder, since a segment such as ".." would lead
  // out of AssetBundle.
  if (!BundleManifest::IsValidName(name)) {
    engine::log::warning("asset bundle name refused: " + std::string(name));
    return std::nullopt;
  }
  const engine::Paths& paths = engine::paths();
  for (const engine::fs::Path& base : {paths.data, paths.shipped}) {
    engine::fs::Path file = base / "AssetBundle" / std::string(name);
    if (engine::fs::exists(file)) return file;
  }
  return std::nullopt;
}

// A downloaded bundle that does not open is damaged on the disk (its length can still be right):
// it goes with its hash file, so the next start finds it missing and downloads it again. Shipped
// bundles are never touched.
void ForgetDamagedCachedBundle(const engine::fs::Path& file) {
  // The hash file lies beside the bundle under the same stem: "shop.pak" goes with "shop.hash".
  engine::fs::Path hash = file;
  hash.replace_extension(".hash");
  const auto removed = engine::fs::remove(file);
  (void)engine::fs::remove(hash);
  engine::log::warning("asset bundle " + file.filename().string() + " did not open; " +
                       (removed.ok() ? "removed, to be downloaded again at the next start"
                                     : "not removed: " + removed.error().message));
}

bool InCache(const engine::fs::Path& file) {
  // The closing slash matters: without it a sibling folder whose name merely begins with
  // "AssetBundle" would count as the cache. Both paths are normalized first, so "." and ".."
  // segments cannot mislead the prefix test.
  const std::string cache =
      (engine::paths().data / "AssetBundle").lexically_normal().string() + "/";
  return file.lexically_normal().string().starts_with(cache);
}

// The sub-bundle name: the argument list's elements after the extension, joined.
std::string SubName(const std::vector<std::string>& args) {
  std::string sub;
  // No separator is put between the elements: {"prefab", "ui/", "shop"} gives "ui/shop". With one
  // element or none the result is empty.
  for (size_t i = 1; i < args.size(); ++i) sub += args[i];
  return sub;
}

std::string WithEnding(std::string_view name) {
  std::string key(name);
  // LoadBundleInTempCache and LoadBundleInTempCache_Internal both apply this to the same name, so
  // a finished key must come back unchanged.
  if (!key.ends_with(ResExtension::ASSET_BUNDLE)) key += ".pak";
  return key;
}

}  // namespace

// ---- BundleManifest ---------------------------------------------------------------------------

bool BundleManifest::IsValidName(std::string_view name) {
  // "ui/shop.pak" passes; "UI/shop.pak" fails on its capitals and "ui/../shop.pak" on its middle
  // segment.
  if (!name.ends_with(".pak")) return false;
  for (const std::string& segment : engine::split(name, '/')) {
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      if (!IsNameChar(c)) return false;
    }
  }
  return true;
}

std::optional<BundleManifest> BundleManifest::Make(std::string name, int64_t bytes,
                                                   std::string hash,
                                                   std::vector<std::string> dependency,
                                                   bool streamingasset) {
  if (!IsValidName(name)) {
    engine::log::warning("asset bundle record refused, bad name: " + name);
    return std::nullopt;
  }
  BundleManifest record;
  // The path is built before the name is moved away below. streamingPath() already ends in a
  // slash, while cachePath() does not.
  record.path = streamingasset ? AssetBundleManager::streamingPath() + name
                               : AssetBundleManager::cachePath() + "/AssetBundle/" + name;
  record.name = std::move(name);
  record.bytes = bytes;
  record.hash = std::move(hash);
  record.dependency = std::move(dependency);
  record.streamingasset = streamingasset;
  return record;
}

// ---- StreamingAssetEnumerator -----------------------------------------------------------------

StreamingAssetEnumerator::StreamingAssetEnumerator(std::string uri, bool isStreamingAsset)
    : _uri(std::move(uri)), _isFile(isStreamingAsset) {
  Start();
}

StreamingAssetEnumerator::StreamingAssetEnumerator(const std::string& folder,
                                                   const std::string& bundleName)
    : _uri((engine::fs::Path(folder) / bundleName).string()), _isFile(true) {
  Start();
}

void StreamingAssetEnumerator::Start() {
  if (_isFile) {
    // A bundle is opened at once, so this form is done as soon as it is constructed; a failed open
    // leaves no bundle.
    _assetbundle = engine::AssetBundle::load_from_file(_uri);
    return;
  }
  // The whole body is kept; a missing file reads as an empty body.
  auto body = engine::fs::read_all(_uri);
  _text = body ? std::move(body).value() : std::string();
  engine::World* world = engine::World::current();
  // The text is already read, but it counts as ready only from the next frame: started in frame
  // 100, it is done in frame 101. Without a world there are no frames to wait for, and IsDone is
  // true at once.
  _readyFrame = world ? world->time().frame_count() + 1 : 0;
}

bool StreamingAssetEnumerator::IsDone() const {
  if (_isFile) return true;
  engine::World* world = engine::World::current();
  return !world || world->time().frame_count() >= _readyFrame;
}

// True means "keep waiting", which lets a coroutine loop on it and yield one frame per turn. It is
// false from the start for a bundle.
bool StreamingAssetEnumerator::MoveNext() const { return !_isFile && !IsDone(); }

void StreamingAssetEnumerator::Reset() {
  // The old result is dropped and the same address is read again. Dispose clears that address, so
  // a reset belongs before it.
  _assetbundle.reset();
  _text.clear();
  Start();
}

void StreamingAssetEnumerator::Dispose() {
  _assetbundle.reset();
  _text.clear();
  _uri.clear();
}

// ---- Paths and names --------------------------------------------------------------------------

std::string AssetBundleManager::streamingPath() {
  return (engine::paths().shipped / "AssetBundle").string() + "/";
}

std::string AssetBundleManager::cachePath() {
  const engine::fs::Path& data = engine::paths().data;
  // Asking for the path also makes the folder when it is missing. A failure is only logged and the
  // path is returned all the same, so callers cannot take its existence for granted.
  if (!engine::fs::exists(data)) {
    if (auto made = engine::fs::ensure_dir(data); !made) {
      engine::log::warning("the data folder could not be made: " + made.error().message);
    }
  }
  return data.string();
}

std::string AssetBundleManager::GetBundleName(AssetBundleType type,
                                              const std::vector<std::string>& args) {
  const std::string sub = SubName(args);
  std::string name(AssetBundlePath::GetPath(type));
  if (!sub.empty()) name += "/" + sub;
  name += ".pak";
  // The whole name is lowered, which IsValidName requires. If GetPath gave "UI", the arguments
  // {"prefab", "Shop"} would lead to "ui/shop.pak".
  return engine::to_lower_ascii(name);
}

std::string AssetBundleManager::GetBundleName(AssetBundleSceneType sceneType) {
  // No ending is added here, unlike in the form for assets; a load completes the name through
  // WithEnding.
  return engine::to_lower_ascii(AssetBundlePath::GetPath(sceneType));
}

std::string AssetBundleManager::GetResourcePath(AssetBundleType type,
                                                const std::vector<std::string>& args) {
  const std::string sub = SubName(args);
  std::string path = std::string(AssetBundlePath::ASSET_BUNDLE_PATH) +
                     std::string(AssetBundlePath::GetPath(type)) + "/";
  if (!sub.empty()) path += sub + "/";
  return path;
}

std::string AssetBundleManager::GetSimulateAssetBundlePath(
    const std::vector<std::string>& assetPaths, AssetBundleType type, std::string_view fileName,
    const std::vector<std::string>& args) {
  // With one candidate there is nothing to choose, and the type, file name and arguments are
  // ignored. Only two or more candidates need the path built below.
  if (assetPaths.size() <= 1) return assetPaths.empty() ? std::string() : assetPaths.front();
  const std::string sub = SubName(args);
  std::string path =
      std::string(AssetBundlePath::ROOT_PATH) + std::string(AssetBundlePath::GetPath(type));
  // The slash before the sub-name is left out when there is none, because the next line adds one
  // anyway. For a type path "UI", file "Icon" and extension "png", the part after the root is
  // "UI/Icon.png", or "UI/Shop/Icon.png" with the sub-name "Shop".
  if (!sub.empty()) path += "/";
  path += sub + "/" + std::string(fileName) + "." + (args.empty() ? std::string() : args[0]);
  return path;
}

// ---- Bundle list ------------------------------------------------------------------------------

engine::Sequence AssetBundleManager::FindStreamingBundleManifest() {
  StreamingAssetEnumerator request(streamingPath() + std::string(kManifestFile), false);
  while (request.MoveNext()) co_await engine::next_frame();
  std::string text = request.GetText();
  request.Dispose();
  // Carriage returns go before the split; otherwise the last field of a line, a hash or a
  // dependency name, would keep one.
  std::erase(text, '\r');
  for (const std::string& line : engine::split(text, '\n')) {
    std::vector<std::string> fields = engine::split(line, ',');
    // Blank and short lines are skipped, as a record needs at least name, size and hash.
    if (fields.size() < 3) continue;
    std::optional<int64_t> bytes = engine::parse_int64(fields[1]);
    if (!bytes) {
      engine::log::error("shipped manifest: the size of " + fields[0] + " is no number");
      // A bad size ends the whole read, while the records added from earlier lines stay listed. A
      // bad name, by contrast, costs only its own line.
      co_return;
    }
    // The fields from the fourth on are dependencies: "ui/shop.pak,2048,ab12,ui/common.pak" has
    // one, and a line of exactly three fields has none.
    std::vector<std::string> dependency(fields.begin() + 3, fields.end());
    if (auto record =
            BundleManifest::Make(fields[0], *bytes, fields[2], std::move(dependency), true)) {
      AddBundleManifest(std::move(*record));
    }
  }
}

void AssetBundleManager::AddBundleManifest(BundleManifest record) {
  // Records are made by BundleManifest::Make; one built by hand passes the same check.
  if (!BundleManifest::IsValidName(record.name)) {
    engine::log::warning("asset bundle record refused, bad name: " + record.name);
    return;
  }
  for (BundleManifest& listed : _loadedBundleManifest) {
    if (listed.name == record.name) {
      // A newer record takes the place of the old one, so names stay unique and the list order,
      // which decides the first match in FindContaining, does not change.
      listed = std::move(record);
      return;
    }
  }
  // Growing the list can move its records, so a pointer from FindContaining must not be kept
  // across this call.
  _loadedBundleManifest.push_back(std::move(record));
}

const BundleManifest* AssetBundleManager::FindContaining(std::string_view name,
                                                         bool withDependency) const {
  for (const BundleManifest& record : _loadedBundleManifest) {
    // The name may be any part of the record's name, and the first match in list order wins:
    // "shop.pak" is also found in "ui/shop.pak". With withDependency, matches without dependencies
    // are passed over and the search goes on.
    if (record.name.find(name) == std::string::npos) continue;
    if (withDependency && !record.IsExistDependency()) continue;
    return &record;
  }
  return nullptr;
}

bool AssetBundleManager::IsStreamingAssetBundle(std::string_view name) const {
  const BundleManifest* record = FindContaining(name, false);
  return record && record->streamingasset;
}

std::optional<std::string> AssetBundleManager::GetBundleURLWithHash(std::string_view name) const {
  for (const BundleManifest& record : _loadedBundleManifest) {
    // Unlike FindContaining, this compares the whole name. The stored path is returned as it is,
    // with no hash added.
    if (record.name == name) return record.path;
  }
  return std::nullopt;
}

// ---- Bundles ----------------------------------------------------------------------------------

void AssetBundleManager::LoadAssetBundle(std::string_view name, bool orDownload) {
  if (AssetDirectMode) return;
  std::string error;
  LoadBundleInTempCache(name, error, orDownload);
}

// The last parameter has no name and no effect: nothing is downloaded here, and a bundle that is
// not on the disk ends in the not-found error.
LoadedAssetBundle* AssetBundleManager::LoadBundleInTempCache(std::string_view name,
                                                             std::string& error, bool) {
  error.clear();
  if (AssetDirectMode) {
    error = kDirectMode;
    return nullptr;
  }
  const std::string key = WithEnding(name);
  LoadBundleInTempCache_Internal(key, true);
  // The internal load returns nothing, so success is read from the registry under the same
  // completed key.
  LoadedAssetBundle* loaded = GetLoadedBundle(key);
  if (!loaded) error = kNotFound;
  return loaded;
}

void AssetBundleManager::LoadBundleInTempCache_Internal(std::string name, bool checkDependency) {
  name = WithEnding(name);
  // A bundle that is already registered only gets a higher count; its dependencies are not walked
  // again, so their counts do not rise with it.
  if (LoadedAssetBundle* loaded = GetLoadedBundle(name)) {
    ++loaded->referencedCount;
    return;
  }
  // A null record means either that the load failed or that a dependency registered the bundle
  // meanwhile; in both cases there is nothing to add.
  if (std::unique_ptr<LoadedAssetBundle> record =
          LoadBundleInTempCache_Impl(name, checkDependency)) {
    // The registry owns the bundle on the heap, so pointers from GetLoadedBundle stay valid until
    // UnloadAssetBundle erases the entry.
    _loadedAssetBundles.emplace(name, std::move(record));
  }
}

std::unique_ptr<LoadedAssetBundle> AssetBundleManager::LoadBundleInTempCache_Impl(
    const std::string& name, bool checkDependency) {
  if (checkDependency) {
    if (const BundleManifest* owner = FindContaining(name, true)) {
      // A copy: loading a dependency never changes the list, but keep the walk independent of it.
      const std::vector<std::string> dependency = owner->dependency;
      // Dependencies are loaded without their own, which also keeps two records that name each
      // other from recursing without end. If A lists B and B lists C, loading A opens B but not C.
      // A dependency that fails to load does not stop the bundle itself.
      for (const std::string& dep : dependency) LoadBundleInTempCache_Internal(dep, false);
    }
  }
  // A dependency of its own record may have registered the bundle meanwhile; the caller then
  // finds it registered.
  if (GetLoadedBundle(name)) return nullptr;
  auto loaded = std::make_unique<LoadedAssetBundle>();
  loaded->Name = name;
  if (_loadedBundleManifest.empty()) {
    std::optional<engine::fs::Path> file = FindUnlistedBundleFile(name);
    loaded->assetBundle = file ? engine::AssetBundle::load_from_file(*file) : nullptr;
    // Only a file from the cache is removed; a shipped one that does not open is left in place and
    // the load just fails.
    if (file && !loaded->assetBundle && InCache(*file)) ForgetDamagedCachedBundle(*file);
    return loaded->assetBundle ? std::move(loaded) : nullptr;
  }
  const BundleManifest* record = FindContaining(name, false);
  // A record without a hash is not loaded, even if its file is there.
  if (!record || record->hash.empty()) return nullptr;
  // FindContaining may have matched a longer name. The exact lookup then ends the load, unless the
  // requested name is listed too.
  std::optional<std::string> path = GetBundleURLWithHash(name);
  if (!path) return nullptr;
  if (!record->streamingasset) {
    // A missing file is told apart from a damaged one: only a file that exists but does not open
    // is handed to ForgetDamagedCachedBundle.
    if (!engine::fs::exists(*path)) return nullptr;
    loaded->assetBundle = engine::AssetBundle::load_from_file(*path);
    if (!loaded->assetBundle) {
      ForgetDamagedCachedBundle(*path);
      return nullptr;
    }
    return loaded;
  }
  StreamingAssetEnumerator file(*path, true);
  // The bundle must be taken before Dispose, which resets the enumerator's own pointer.
  loaded->assetBundle = file.TakeAssetBundle();
  file.Dispose();
  return loaded;
}

LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(std::string_view name,
                                                            std::string& error) {
  error.clear();
  // This only looks up: it loads nothing, raises no count and adds no ending, so the name must be
  // the full registered key.
  LoadedAssetBundle* loaded = GetLoadedBundle(name);
  if (!loaded) error = "don't load assetbundle " + std::string(name);
  return loaded;
}

LoadedAssetBundle* AssetBundleManager::GetLoadedBundle(std::string_view name) {
  auto it = _loadedAssetBundles.find(name);
  return it == _loadedAssetBundles.end() ? nullptr : it->second.get();
}

bool AssetBundleManager::IsNeverUnloaded(std::string_view name) {
  for (AssetBundleType type : {AssetBundleType::Font, AssetBundleType::Localize,
                               AssetBundleType::MapData, AssetBundleType::GameBinData}) {
    // The names are compared whole, ending included, and without a sub-name, so a sub-bundle of
    // one of these types can still be unloaded.
    if (GetBundleName(type, {}) == name) return true;
  }
  return false;
}

void AssetBundleManager::UnloadAssetBundle(std::string_view name) {
  if (AssetDirectMode || IsNeverUnloaded(name)) return;
  auto it = _loadedAssetBundles.find(name);
  if (it == _loadedAssetBundles.end()) return;
  LoadedAssetBundle& bundle = *it->second;
  // usingData is null when no use is recorded on the bundle, hence the test before the count is
  // read.
  const bool assetInUse = bundle.usingData && bundle.usingData->refCount >= 1;
  if (assetInUse || bundle.referencedCount > 1) return;
  if (--bundle.referencedCount <= 0) {
    // The name may be the bundle's own or a use record's: a copy outlives both.
    const std::string unloaded(name);
    bundle.Unload();
    _loadedAssetBundles.erase(it);
    // The use records go with their bundle, so that after a reload CountUse starts with a new
    // record and attaches it to the new bundle.
    ForgetUses(unloaded);
  }
}

LoadedAssetBundle* AssetBundleManager::FindOrLoadBundle(const std::string& bundleName) {
  // Looking first keeps the count of a loaded bundle unchanged, since LoadBundleInTempCache would
  // raise it. The name needs its ending here, or the lookup misses a bundle that is registered.
  if (LoadedAssetBundle* loaded = GetLoadedBundle(bundleName)) return loaded;
  std::string error;
  return LoadBundleInTempCache(bundleName, error);
}

// ---- Scenes -----------------------------------------------------------------------------------

void AssetBundleManager::LoadLevel(AssetBundleSceneType sceneType, std::string_view sceneName,
                                   bool isAdditive) {
  // The bundle is opened before the scene is requested. A failed load is not reported here and
  // does not hold the scene back; without a current world only the bundle is loaded.
  LoadAssetBundle(GetBundleName(sceneType));
  if (engine::World* world = engine::World::current()) {
    world->load_scene(sceneName,
                      isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
  }
}

void AssetBundleManager::UnloadAllLevelAssetBundles() {
  for (AssetBundleSceneType type : {AssetBundleSceneType::Battle, AssetBundleSceneType::Main,
                                    AssetBundleSceneType::Maze, AssetBundleSceneType::Dungeon}) {
    UnloadAssetBundleScene(type);
  }
}

void AssetBundleManager::UnloadAssetBundleScene(AssetBundleSceneType sceneType) {
  // The bare level name is never registered (registered names end in "pak").
  const std::string name = GetBundleName(sceneType);
  // A name without the ending could not match a registered key, so there would be nothing to
  // unload.
  if (!name.ends_with(ResExtension::ASSET_BUNDLE)) return;
  UnloadAssetBundle(name);
}

void AssetBundleManager::UnloadLevelAndDecRef(AssetBundleSceneType sceneType,
                                              std::string_view sceneName) {
  // Scenes are unloaded with their objects when the next scene replaces them; the headless
  // world has no separate unload, so nothing more is done here.
  (void)sceneName;
  UnloadAssetBundleScene(sceneType);
}

void AssetBundleManager::UnloadLevelAndAssetBundle(AssetBundleSceneType sceneType,
                                                   std::string_view sceneName) {
  UnloadLevelAndDecRef(sceneType, sceneName);
}

// ---- Assets -----------------------------------------------------------------------------------

void AssetBundleManager::CountUse(LoadedAssetBundle& bundle, const engine::Asset& asset) {
  // Slot and generation together identify the asset, so a slot used again under another generation
  // is counted apart.
  const AssetKey key{asset.handle_slot(), asset.handle_generation()};
  if (auto it = _usingAssetDic.find(key); it != _usingAssetDic.end()) {
    ++it->second->refCount;
    return;
  }
  auto data = std::make_shared<UsingAssetData>();
  data->refCount = 1;
  data->assetBundleName = bundle.Name;
  // The bundle and the dictionary share one record, so a count raised later through the dictionary
  // is also seen by UnloadAssetBundle.
  bundle.usingData = data;
  _usingAssetDic.emplace(key, std::move(data));
}

void AssetBundleManager::ForgetUses(std::string_view bundleName) {
  std::erase_if(_usingAssetDic, [bundleName](const auto& entry) {
    return entry.second->assetBundleName == bundleName;
  });
}

void AssetBundleManager::UnloadAsset(const engine::Asset* asset) {
  if (!asset) return;
  auto it = _usingAssetDic.find({asset->handle_slot(), asset->handle_generation()});
  if (it == _usingAssetDic.end()) return;
  // This shared copy keeps the record alive after it is erased from the dictionary below; its
  // bundle name is still needed then.
  Shared<UsingAssetData> use = it->second;
  for (const BundleManifest& record : _loadedBundleManifest) {
    // Uses of assets from shipped bundles are not counted down, so releasing such an asset does
    // not close its bundle.
    if (record.name == use->assetBundleName && record.streamingasset) return;
  }
  // A count of 2 falls to 1 and the record stays; a count of 1 falls to 0 and the record goes.
  if (--use->refCount <= 0) _usingAssetDic.erase(it);
  LoadedAssetBundle* bundle = GetLoadedBundle(use->assetBundleName);
  if (bundle && bundle->referencedCount <= 1) {
    // The record is detached first, because UnloadAssetBundle returns early while usingData shows
    // a count of 1 or more. The bundle pointer must not be used after the unload, which may
    // destroy it.
    bundle->usingData.reset();
    UnloadAssetBundle(use->assetBundleName);
  }
}
