#include "core/AssetBundleManager.h"

#include <optional>

#include "core/AssetBundlePath.h"
#include "engine/base/strings.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"

namespace {

constexpr std::string_view kNotFound = "not found cached asset bundle";

// The file of a bundle: the cached copy, else the shipped one. A name with a segment that is no
// plain file name is refused.
std::optional<engine::fs::Path> FindBundleFile(std::string_view name) {
  engine::fs::Path relative("AssetBundle");
  for (const std::string& segment : engine::split(name, '/')) {
    if (!engine::fs::safe_name(segment)) {
      engine::log::warning("asset bundle name refused: " + std::string(name));
      return std::nullopt;
    }
    relative /= segment;
  }
  const engine::Paths& paths = engine::paths();
  for (const engine::fs::Path& base : {paths.data, paths.shipped}) {
    engine::fs::Path file = base / relative;
    if (engine::fs::exists(file)) return file;
  }
  return std::nullopt;
}

}  // namespace

std::string AssetBundleManager::GetBundleName(AssetBundleType type,
                                              const std::vector<std::string>& args) {
  std::string sub;
  for (size_t i = 1; i < args.size(); ++i) sub += args[i];
  std::string name(AssetBundlePath::GetPath(type));
  if (!sub.empty()) name += "/" + sub;
  name += ".pak";
  return engine::to_lower_ascii(name);
}

LoadedAssetBundle* AssetBundleManager::GetLoadedBundle(std::string_view name) {
  auto it = _loadedAssetBundles.find(name);
  return it == _loadedAssetBundles.end() ? nullptr : it->second.get();
}

LoadedAssetBundle* AssetBundleManager::LoadBundleInTempCache(std::string_view name,
                                                             std::string& error) {
  std::string key(name);
  if (!key.ends_with("pak")) key += ".pak";
  error.clear();
  if (LoadedAssetBundle* loaded = GetLoadedBundle(key)) {
    ++loaded->referencedCount;
    return loaded;
  }
  std::optional<engine::fs::Path> file = FindBundleFile(key);
  std::unique_ptr<engine::AssetBundle> bundle =
      file ? engine::AssetBundle::load_from_file(*file) : nullptr;
  if (!bundle) {
    error = kNotFound;
    return nullptr;
  }
  auto record = std::make_unique<LoadedAssetBundle>();
  record->assetBundle = std::move(bundle);
  record->Name = key;
  LoadedAssetBundle* out = record.get();
  _loadedAssetBundles.emplace(std::move(key), std::move(record));
  return out;
}

LoadedAssetBundle* AssetBundleManager::FindOrLoadBundle(const std::string& bundleName) {
  if (LoadedAssetBundle* loaded = GetLoadedBundle(bundleName)) return loaded;
  std::string error;
  return LoadBundleInTempCache(bundleName, error);
}

void AssetBundleManager::CountUse(LoadedAssetBundle& bundle, const engine::Asset& asset) {
  const AssetKey key{asset.handle_slot(), asset.handle_generation()};
  if (auto it = _usingAssetDic.find(key); it != _usingAssetDic.end()) {
    ++it->second->refCount;
    return;
  }
  auto data = std::make_shared<UsingAssetData>();
  data->refCount = 1;
  data->assetBundleName = bundle.Name;
  bundle.usingData = data;
  _usingAssetDic.emplace(key, std::move(data));
}
