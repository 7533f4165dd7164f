#pragma once
// Asset bundles: zip files ("name.pak") holding an index and the assets' files.
//
//   index.json   [{"name": "ServerList", "type": "text", "file": "ServerList.txt", "ext": "txt"}]
//
// An asset is asked for by its name with its extension ("ServerList.txt") or by its bare name
// ("ServerList"), ASCII case ignored, and only as the kind its index entry gives. Asset names are
// keys, never paths: a name with "/", "\" or ".." is refused and gives none. Assets are read from
// the archive on first request and then stay loaded, the same object for every later request,
// until the bundle is unloaded (destroyed), which unloads them too: their handles read missing.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/result.h"
#include "engine/io/fs.h"

namespace engine {

class AssetBundle {
 public:
  // The bundle in the file, or nullptr (logged) when the file is missing or no bundle.
  static std::unique_ptr<AssetBundle> load_from_file(const fs::Path& path);

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // The file name the bundle was loaded from.
  const std::string& name() const { return name_; }

  template <LoadableAsset T>
  Ref<T> load_asset(std::string_view name) {
    return Ref<T>(static_cast<T*>(load_kind(name, T::kKind, &make<T>)));
  }

  // The same load delivered over frames: done `frames` frames from now (at least one).
  template <LoadableAsset T>
  std::shared_ptr<AssetRequest> load_asset_async(std::string_view name, int64_t frames = 1) {
    return AssetRequest::after_frames(Ref<Asset>(load_asset<T>(name).get()), frames);
  }

  // How many assets have been read from the archive so far.
  size_t loaded_count() const;

 private:
  struct Impl;
  using Factory = std::unique_ptr<Asset> (*)(std::string name, std::string bytes);

  template <class T>
  static std::unique_ptr<Asset> make(std::string name, std::string bytes) {
    return T::from_bytes(std::move(name), std::move(bytes));
  }

  explicit AssetBundle(std::unique_ptr<Impl> impl);
  Asset* load_kind(std::string_view name, std::string_view kind, Factory factory);

  std::unique_ptr<Impl> impl_;
  std::string name_;
};

// One asset to pack: its name without extension, its kind, its extension and its bytes.
struct BundleFile {
  std::string name;
  std::string type;
  std::string ext;
  std::string bytes;
};

// Writes a bundle file holding the assets (for the packing tool and test fixtures). Names must be
// keys (is_key_name) and the extension a plain name or empty. The same files in the same order
// give the same bytes (every entry carries one fixed time).
Result<void> pack_bundle(const fs::Path& path, const std::vector<BundleFile>& files);

}  // namespace engine
