#include "engine/assets/asset_bundle.h"

#include <zip.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/json.h"
#include "engine/io/zip.h"

namespace engine {
namespace {

constexpr std::string_view kIndexName = "index.json";

#define ENGINE_FIELDS_BundleIndexEntry(F, W) \
  F(std::string, name, "") F(std::string, type, "") F(std::string, file, "") F(std::string, ext, "")
struct BundleIndexEntry {
  ENGINE_FIELDS(BundleIndexEntry, ENGINE_FIELDS_BundleIndexEntry)
};

bool matches(const BundleIndexEntry& e, std::string_view name) {
  if (iequals_ascii(e.name, name)) return true;
  if (e.ext.empty()) return false;
  return name.size() == e.name.size() + 1 + e.ext.size() &&
         iequals_ascii(name.substr(0, e.name.size()), e.name) && name[e.name.size()] == '.' &&
         iequals_ascii(name.substr(e.name.size() + 1), e.ext);
}

}  // namespace

struct AssetBundle::Impl {
  zip::Archive archive;
  std::vector<BundleIndexEntry> index;
  std::vector<std::optional<size_t>> entry_of;  // the archive entry of each index entry
  std::vector<std::unique_ptr<Asset>> assets;   // per index entry, once read

  explicit Impl(zip::Archive a) : archive(std::move(a)) {}
};

AssetBundle::AssetBundle(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AssetBundle::~AssetBundle() = default;

std::unique_ptr<AssetBundle> AssetBundle::load_from_file(const fs::Path& path) {
  auto bytes = fs::read_all(path);
  if (!bytes) {
    log::warning("asset bundle not loaded: " + bytes.error().message);
    return nullptr;
  }
  auto archive = zip::Archive::open(std::move(bytes).value());
  if (!archive) {
    log::warning("asset bundle " + path.filename().string() +
                 " is no archive: " + archive.error().message);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(std::move(archive).value());
  const auto& entries = impl->archive.entries();
  std::optional<size_t> index_at;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name == kIndexName) index_at = i;
  }
  if (!index_at) {
    log::warning("asset bundle " + path.filename().string() + " has no index");
    return nullptr;
  }
  auto index_text = impl->archive.read(*index_at);
  if (!index_text) {
    log::warning("asset bundle " + path.filename().string() +
                 " index unreadable: " + index_text.error().message);
    return nullptr;
  }
  auto index = json::decode<std::vector<BundleIndexEntry>>(index_text.value());
  if (!index) {
    log::warning("asset bundle " + path.filename().string() +
                 " index malformed: " + index.error().message);
    return nullptr;
  }
  impl->index = std::move(index).value();
  for (const BundleIndexEntry& e : impl->index) {
    std::optional<size_t> at;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].name == e.file) {
        at = i;
        break;
      }
    }
    impl->entry_of.push_back(at);
  }
  impl->assets.resize(impl->index.size());
  auto bundle = std::unique_ptr<AssetBundle>(new AssetBundle(std::move(impl)));
  bundle->name_ = path.filename().string();
  return bundle;
}

Asset* AssetBundle::load_kind(std::string_view name, std::string_view kind, Factory factory) {
  if (!is_key_name(name)) {
    log::warning("asset name refused: " + std::string(name));
    return nullptr;
  }
  Impl& m = *impl_;
  for (size_t i = 0; i < m.index.size(); ++i) {
    const BundleIndexEntry& e = m.index[i];
    if (e.type != kind || !matches(e, name)) continue;
    if (m.assets[i]) return m.assets[i].get();
    if (!m.entry_of[i]) {
      log::warning("asset " + e.name + " of bundle " + name_ + " has no file");
      return nullptr;
    }
    auto bytes = m.archive.read(*m.entry_of[i]);
    if (!bytes) {
      log::warning("asset " + e.name + " of bundle " + name_ +
                   " unreadable: " + bytes.error().message);
      return nullptr;
    }
    m.assets[i] = factory(e.name, std::move(bytes).value());
    return m.assets[i].get();
  }
  return nullptr;
}

size_t AssetBundle::loaded_count() const {
  size_t n = 0;
  for (const auto& a : impl_->assets) n += a ? 1 : 0;
  return n;
}

namespace {
constexpr time_t kPackedEntryTime = 946684800;  // 2000-01-01 00:00:00 UTC
}  // namespace

Result<void> pack_bundle(const fs::Path& path, const std::vector<BundleFile>& files) {
  std::vector<BundleIndexEntry> index;
  for (const BundleFile& f : files) {
    if (!is_key_name(f.name) || (!f.ext.empty() && !fs::safe_name(f.ext))) {
      return Error("pack_bundle: bad asset name " + f.name);
    }
    BundleIndexEntry e;
    e.name = f.name;
    e.type = f.type;
    e.ext = f.ext;
    e.file = f.ext.empty() ? f.name : f.name + "." + f.ext;
    index.push_back(std::move(e));
  }
  const std::string index_text = json::encode(index);

  if (auto dir = fs::ensure_dir(path.parent_path()); !dir) return dir.error();
  const fs::Path temp = path.string() + ".tmp";
  (void)fs::remove(temp);
  int err = 0;
  zip_t* za = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) return Error("pack_bundle: cannot create " + temp.string());
  auto add = [&](const std::string& name, const std::string& bytes) {
    zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    if (!src) return false;
    const zip_int64_t at = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (at < 0) {
      zip_source_free(src);
      return false;
    }
    // One fixed time on every entry: the same files always pack to the same bytes, so a bundle's
    // size and hash change only with its contents.
    return zip_file_set_mtime(za, static_cast<zip_uint64_t>(at), kPackedEntryTime, 0) == 0;
  };
  bool ok = add(std::string(kIndexName), index_text);
  for (size_t i = 0; ok && i < files.size(); ++i) ok = add(index[i].file, files[i].bytes);
  if (!ok) {
    const std::string why = zip_strerror(za);
    zip_discard(za);
    return Error("pack_bundle: " + why);
  }
  if (zip_close(za) != 0) {
    const std::string why = zip_strerror(za);
    zip_discard(za);
    return Error("pack_bundle: " + why);
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) return Error("pack_bundle: cannot rename to " + path.string() + ": " + ec.message());
  return {};
}

}  // namespace engine
