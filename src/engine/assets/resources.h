#pragma once
// The resources built into the application, under the configured folder paths().resources.
// A resource is addressed by its path without extension ("UI/Popup/ServerList" finds
// UI/Popup/ServerList.txt); the kind asked for decides which extensions count. Every segment of
// the path must be a plain file name (fs::safe_name): a path that could leave the folder is
// refused and gives none, like a missing resource.
//
// A loaded resource stays loaded (the same object for every later load) until unload_all.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

class Resources {
 public:
  // The resource of kind T at path, or none when there is none (or the path is refused).
  template <LoadableAsset T>
  static Ref<T> load(std::string_view path) {
    return Ref<T>(static_cast<T*>(load_kind(path, T::kKind, &T::accepts_extension, &make<T>)));
  }

  // The same load, delivered over frames: the request is done from the next frame on. nullptr
  // when no request can be started (a refused path); a missing resource gives a request that
  // completes with none.
  template <LoadableAsset T>
  static std::shared_ptr<AssetRequest> load_async(std::string_view path) {
    if (!valid_path(path)) return nullptr;
    return AssetRequest::after_frames(Ref<Asset>(load<T>(path).get()), 1);
  }

  // Unloads every loaded resource: handles to them read missing.
  static void unload_all();
  // Unloads one loaded resource (its handles read missing); nothing for any other asset.
  static void unload(const Asset* asset);

  // Unloads the assets nothing uses any more. Assets here are owned by what loaded them, so
  // nothing else goes; the calls are counted for tests.
  static void unload_unused();
  static int64_t unload_unused_calls();
  // Asks the runtime to reclaim freed memory; counted for tests.
  static void reclaim_memory();
  static int64_t reclaim_memory_calls();

  // Whether every "/"-separated segment of the path is a plain file name.
  static bool valid_path(std::string_view path);

 private:
  using Factory = std::unique_ptr<Asset> (*)(std::string name, std::string bytes);
  using Accepts = bool (*)(std::string_view ext);

  template <class T>
  static std::unique_ptr<Asset> make(std::string name, std::string bytes) {
    return T::from_bytes(std::move(name), std::move(bytes));
  }

  static Asset* load_kind(std::string_view path, std::string_view kind, Accepts accepts,
                          Factory factory);
};

}  // namespace engine
