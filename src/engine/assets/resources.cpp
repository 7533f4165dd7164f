#include "engine/assets/resources.h"

#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"

namespace engine {
namespace {

using Loaded = std::map<std::pair<std::string, std::string>, std::unique_ptr<Asset>>;

// Loaded resources by kind and file. Never destroyed at exit: the assets' handle table may be
// gone by then.
Loaded& loaded() {
  static Loaded* m = new Loaded;
  return *m;
}

int64_t unload_unused_count = 0;
int64_t reclaim_count = 0;

}  // namespace

bool Resources::valid_path(std::string_view path) {
  if (path.empty()) return false;
  for (const std::string& segment : split(path, '/')) {
    if (!fs::safe_name(segment)) return false;
  }
  return true;
}

Asset* Resources::load_kind(std::string_view path, std::string_view kind, Accepts accepts,
                            Factory factory) {
  if (!valid_path(path)) {
    log::warning("resource path refused: " + std::string(path));
    return nullptr;
  }
  const std::vector<std::string> segments = split(path, '/');
  fs::Path dir = paths().resources;
  for (size_t i = 0; i + 1 < segments.size(); ++i) dir /= segments[i];
  const std::string& stem = segments.back();

  auto files = fs::list(dir, stem + ".*", false);
  if (!files) return nullptr;  // no such folder: no such resource
  for (const fs::Path& file : files.value()) {
    if (file.stem().string() != stem) continue;  // "Name.part.txt" is not "Name"
    std::string ext = file.extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    if (!accepts(ext)) continue;

    auto key = std::make_pair(std::string(kind), file.string());
    if (auto it = loaded().find(key); it != loaded().end()) return it->second.get();
    auto bytes = fs::read_all(file);
    if (!bytes) {
      log::warning("resource " + std::string(path) + " unreadable: " + bytes.error().message);
      return nullptr;
    }
    std::unique_ptr<Asset> asset = factory(stem, std::move(bytes).value());
    if (!asset) return nullptr;
    Asset* out = asset.get();
    loaded().emplace(std::move(key), std::move(asset));
    return out;
  }
  return nullptr;
}

void Resources::unload_all() { loaded().clear(); }

void Resources::unload(const Asset* asset) {
  if (!asset) return;
  for (auto it = loaded().begin(); it != loaded().end(); ++it) {
    if (it->second.get() == asset) {
      loaded().erase(it);
      return;
    }
  }
}

void Resources::unload_unused() { ++unload_unused_count; }
int64_t Resources::unload_unused_calls() { return unload_unused_count; }
void Resources::reclaim_memory() { ++reclaim_count; }
int64_t Resources::reclaim_memory_calls() { return reclaim_count; }

}  // namespace engine
